#include "framework/core/StringList.h"

#include <algorithm>

#include "framework/core/Errors.h"
#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"

namespace tamsenvue {
namespace {

template <class Predicate>
int FindIndex(const TStrings& strings, Predicate matches) {
  for (int index = 0, count = strings.GetCount(); index < count; ++index) {
    if (matches(index)) {
      return index;
    }
  }
  return -1;
}

bool SortsBefore(const WideString& a, const WideString& b) {
  return CompareText(a, b) < 0;
}

}  // namespace

void TStrings::Put(int index, const WideString& text) {
  TObject* object = GetObject(index);
  Delete(index);
  InsertObject(index, text, object);
}

int TStrings::Add(const WideString& text) {
  const int index = GetCount();
  Insert(index, text);
  return index;
}

int TStrings::AddObject(const WideString& text, TObject* object) {
  const int index = Add(text);
  if (index >= 0 && object != nullptr) {
    PutObject(index, object);
  }
  return index;
}

void TStrings::InsertObject(int index, const WideString& text, TObject* object) {
  Insert(index, text);
  PutObject(index, object);
}

void TStrings::AddStrings(const TStrings& strings) {
  const auto update = UpdateScope(*this);
  for (int index = 0, count = strings.GetCount(); index < count; ++index) {
    AddObject(strings.Get(index), strings.GetObject(index));
  }
}

void TStrings::Exchange(int first, int second) {
  const WideString text = Get(first);
  TObject* object = GetObject(first);
  const auto update = UpdateScope(*this);
  Put(first, Get(second));
  PutObject(first, GetObject(second));
  Put(second, text);
  PutObject(second, object);
}

void TStrings::Move(int from, int to) {
  CheckIndex(to, GetCount());
  const WideString text = Get(from);
  TObject* object = GetObject(from);
  const auto update = UpdateScope(*this);
  Delete(from);
  InsertObject(to, text, object);
}

int TStrings::IndexOf(const WideString& text) const {
  return FindIndex(*this, [&](int index) { return CompareText(Get(index), text) == 0; });
}

int TStrings::IndexOfObject(const TObject* object) const {
  return FindIndex(*this, [&](int index) { return GetObject(index) == object; });
}

std::vector<WideString> TStrings::ToVector() const {
  std::vector<WideString> strings;
  for (int index = 0, count = GetCount(); index < count; ++index) {
    strings.push_back(Get(index));
  }
  return strings;
}

WideString TStrings::GetName(int index) const {
  const WideString text = Get(index);
  const std::size_t sign = text.find(L'=');
  return sign != WideString::npos ? text.substr(0, sign) : WideString();
}

int TStrings::IndexOfName(const WideString& name) const {
  return name.empty() ? -1 : FindIndex(*this, [&](int index) { return CompareText(GetName(index), name) == 0; });
}

WideString TStrings::GetValue(const WideString& name) const {
  const int index = IndexOfName(name);
  return index >= 0 ? Get(index).substr(GetName(index).size() + 1) : WideString();
}

WideString TStrings::GetText() const {
  WideString text;
  for (const WideString& line : ToVector()) {
    text += line + L"\r\n";
  }
  return text;
}

void TStrings::SetText(const WideString& text) {
  const auto update = UpdateScope(*this);
  Clear();
  std::wstring_view rest = text;
  while (!rest.empty()) {
    const std::wstring_view line = rest.substr(0, rest.find_first_of(L"\r\n"));
    Add(WideString(line));
    rest.remove_prefix(line.size());
    rest.remove_prefix(rest.starts_with(L'\r') ? 1 : 0);
    rest.remove_prefix(rest.starts_with(L'\n') ? 1 : 0);
  }
}

void TStrings::LoadFromStream(TStream& stream) {
  SetText(ToWide(stream.ReadChars(stream.GetRemaining())));
}

void TStrings::SaveToStream(TStream& stream) const {
  const AnsiString text = ToAnsi(GetText());
  stream.WriteBuffer(text.data(), text.size());
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) {
    SetUpdateState(true);
  }
}

void TStrings::EndUpdate() {
  if (--FUpdateCount == 0) {
    SetUpdateState(false);
  }
}

void TStrings::Assign(const TPersistent* source) {
  const auto* strings = dynamic_cast<const TStrings*>(source);
  if (strings == nullptr) {
    inherited::Assign(source);
  } else if (strings != this) {
    const auto update = UpdateScope(*this);
    Clear();
    AddStrings(*strings);
  }
}

void TStrings::DefineProperties(TFiler& filer) {
  const auto read = [this](TReader& reader) {
    reader.ReadListBegin();
    const auto update = UpdateScope(*this);
    Clear();
    while (!reader.EndOfList()) {
      Add(reader.ReadWideString());
    }
    reader.ReadListEnd();
  };
  const auto write = [this](TWriter& writer) {
    writer.WriteListBegin();
    for (const WideString& text : ToVector()) {
      writer.WriteWideString(text);
    }
    writer.WriteListEnd();
  };
  filer.DefineProperty("Strings", read, write, GetCount() > 0);
}

WideString TStringList::Get(int index) const {
  CheckIndex(index, GetCount());
  return FEntries[index].Text;
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index, GetCount());
  return FEntries[index].Object;
}

void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index, GetCount());
  FEntries[index].Object = object;
  Changed();
}

void TStringList::Put(int index, const WideString& text) {
  RequireUnsorted();
  CheckIndex(index, GetCount());
  FEntries[index].Text = text;
  Changed();
}

void TStringList::Insert(int index, const WideString& text) {
  RequireUnsorted();
  CheckIndex(index, GetCount() + 1);
  FEntries.insert(FEntries.begin() + index, {text});
  Changed();
}

int TStringList::Add(const WideString& text) {
  const auto place = FSorted ? std::ranges::lower_bound(FEntries, text, SortsBefore, &TEntry::Text) : FEntries.end();
  const auto index = static_cast<int>(place - FEntries.begin());
  // A sorted list keeps a string once.
  if (place == FEntries.end() || CompareText(place->Text, text) != 0) {
    FEntries.insert(place, {text});
    Changed();
  }
  return index;
}

void TStringList::Delete(int index) {
  CheckIndex(index, GetCount());
  FEntries.erase(FEntries.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (!FEntries.empty()) {
    FEntries.clear();
    Changed();
  }
}

void TStringList::Exchange(int first, int second) {
  CheckIndex(first, GetCount());
  CheckIndex(second, GetCount());
  std::swap(FEntries[first], FEntries[second]);
  Changed();
}

void TStringList::Sort() {
  std::ranges::stable_sort(FEntries, SortsBefore, &TEntry::Text);
  Changed();
}

void TStringList::SetSorted(bool value) {
  if (Store(FSorted, value) && FSorted) {
    Sort();
  }
}

void TStringList::Changed() {
  if (!IsUpdating()) {
    OnChange(this);
  }
}

void TStringList::SetUpdateState(bool updating) {
  if (!updating) {
    Changed();
  }
}

void TStringList::RequireUnsorted() const {
  if (FSorted) {
    throw EListError(L"Operation not allowed on sorted list");
  }
}

}  // namespace tamsenvue
