#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Persistent.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

class TStream;

// A list of strings, each with an object that it does not own. Descendants decide where the strings are kept.
// Look-ups ignore case; a bad index raises EListError. In a form it is the entry "Strings".
class TStrings : public TPersistent {
  DECLARE_CLASS(TStrings, TPersistent);

 public:
  virtual int GetCount() const = 0;
  virtual WideString Get(int index) const = 0;
  virtual void Put(int index, const WideString& text);
  virtual TObject* GetObject(int index) const = 0;
  virtual void PutObject(int index, TObject* object) = 0;
  virtual void Insert(int index, const WideString& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // Returns the index. Assign, SetText and reading all add through this.
  virtual int Add(const WideString& text);
  int AddObject(const WideString& text, TObject* object);
  void InsertObject(int index, const WideString& text, TObject* object);
  void AddStrings(const TStrings& strings);
  virtual void Exchange(int first, int second);
  void Move(int from, int to);
  // -1 when absent.
  virtual int IndexOf(const WideString& text) const;
  int IndexOfObject(const TObject* object) const;
  std::vector<WideString> ToVector() const;

  // For strings of the form "name=value".
  WideString GetName(int index) const;
  int IndexOfName(const WideString& name) const;
  WideString GetValue(const WideString& name) const;

  // All strings, each followed by CR LF. Setting splits at CR, LF or both.
  virtual WideString GetText() const;
  virtual void SetText(const WideString& text);
  // The text in the ANSI code page. Loading takes the rest of the stream.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

  void BeginUpdate();
  void EndUpdate();
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  bool IsUpdating() const { return FUpdateCount > 0; }
  // Called at the two ends of the outermost update bracket.
  virtual void SetUpdateState(bool /*updating*/) {}

 private:
  int FUpdateCount = 0;
};

// Strings in memory, optionally kept sorted.
class TStringList : public TStrings {
  DECLARE_CLASS(TStringList, TStrings);

 public:
  int GetCount() const override { return static_cast<int>(FEntries.size()); }
  WideString Get(int index) const override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  // These two raise EListError in a sorted list.
  void Put(int index, const WideString& text) override;
  void Insert(int index, const WideString& text) override;
  int Add(const WideString& text) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int first, int second) override;

  void Sort();
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);

  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
  void SetUpdateState(bool updating) override;

 private:
  struct TEntry {
    WideString Text;
    TObject* Object = nullptr;
  };

  void RequireUnsorted() const;

  std::vector<TEntry> FEntries;
  bool FSorted = false;
};

}  // namespace tamsenvue
