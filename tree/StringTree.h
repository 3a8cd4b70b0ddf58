#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

class TCellText;

// A cell's text, and the second one that follows it under toShowStaticText.
DECLARE_ENUM(TStringTreeTextType, ttNormal, ttStatic);
// The nodes that an export takes.
DECLARE_ENUM(TStringTreeTextSourceType, tstAll, tstInitialized, tstSelected, tstCutCopySet, tstVisible);

DECLARE_ENUM(TTreeStringOption, toSaveCaptions, toShowStaticText, toAutoAcceptEditChange);
using TTreeStringOptions = TSet<TTreeStringOption>;

// The string tree's options: those of every tree, and the string options.
class TCustomStringTreeOptions : public TCustomTreeOptions {
  DECLARE_CLASS(TCustomStringTreeOptions, TCustomTreeOptions);

 public:
  static constexpr TTreeStringOptions kDefaultStringOptions{toSaveCaptions, toAutoAcceptEditChange};

  using TCustomTreeOptions::TCustomTreeOptions;

  TTreeStringOptions GetStringOptions() const { return FStringOptions; }
  void SetStringOptions(TTreeStringOptions value);
  using inherited::Has;
  using inherited::Set;
  bool Has(TTreeStringOption option) const { return FStringOptions.Has(option); }
  void Set(TTreeStringOption option, bool on = true) {
    SetStringOptions(on ? FStringOptions + option : FStringOptions - option);
  }

  // For the tree's form entry "StringOptions", which older forms have.
  void ReadOldStringOptions(TReader& reader);

 protected:
  static void Publish(TPropertyTable<TCustomStringTreeOptions>& table);
  void AssignTo(TPersistent& destination) const override;

 private:
  TTreeStringOptions FStringOptions = kDefaultStringOptions;
};

// The string tree's options with their properties published.
class TStringTreeOptions : public TCustomStringTreeOptions {
  DECLARE_CLASS(TStringTreeOptions, TCustomStringTreeOptions);

 public:
  using TCustomStringTreeOptions::TCustomStringTreeOptions;

 protected:
  static void Publish(TPropertyTable<TStringTreeOptions>& table);
};

// `cellText` arrives as the tree's DefaultText, or empty for ttStatic.
using TStringTreeGetTextEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column,
                                            TStringTreeTextType textType, WideString& cellText)>;
// The handler may change the canvas's font and text flags. It is also called for measuring.
using TTreePaintText = TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, TColumnIndex column,
                                   TStringTreeTextType textType)>;
// `hintText` arrives as the control's Hint.
using TStringTreeGetHintEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column,
                                            TTreeTooltipLineBreakStyle& lineBreakStyle, WideString& hintText)>;
using TStringTreeNewTextEvent =
    TEvent<void(TBaseTree* sender, TTreeNode* node, TColumnIndex column, const WideString& newText)>;
using TStringTreeShortenStringEvent =
    TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text,
                int textSpace, WideString& result, bool& done)>;

// One step of a walk; null ends it.
using TGetNextNodeProc = std::function<TTreeNode*(TTreeNode* node)>;

// The tree that shows text. It stores none: it asks OnGetText whenever it needs a cell's.
class TCustomStringTree : public TBaseTree {
  DECLARE_CLASS(TCustomStringTree, TBaseTree);

 public:
  explicit TCustomStringTree(TComponent* owner);

  TCustomStringTreeOptions& GetOptions() const {
    return static_cast<TCustomStringTreeOptions&>(inherited::GetOptions());
  }
  bool HasOption(auto option) const { return GetOptions().Has(option); }
  // What a cell shows unless the owner says otherwise.
  const WideString& GetDefaultText() const { return FDefaultText; }
  void SetDefaultText(const WideString& value);

  using inherited::GetText;
  using inherited::SetText;
  WideString GetText(TTreeNode* node, TColumnIndex column);
  // Hands the text to OnNewText.
  void SetText(TTreeNode* node, TColumnIndex column, const WideString& value);
  // The texts from the top level down to the node, each followed by the delimiter.
  WideString Path(TTreeNode* node, TColumnIndex column, TStringTreeTextType textType, wchar_t delimiter);
  // The height of the text when it is wrapped in its cell, in the canvas's font. An empty text stands for the cell's.
  virtual int ComputeNodeHeight(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text = {});

  // The visible columns of some nodes, under their captions. In the plain texts a line is a node, and separators
  // indent it. The HTML is a table in UTF-8.
  AnsiString ContentToText(TStringTreeTextSourceType source, char separator);
  WideString ContentToUnicode(TStringTreeTextSourceType source, wchar_t separator);
  std::string ContentToHTML(TStringTreeTextSourceType source, const WideString& caption = {});
  AnsiString ContentToRTF(TStringTreeTextSourceType source);
  // One of those as the clipboard takes it; null for any other format.
  TGlobalMemory ContentToClipboard(UINT format, TStringTreeTextSourceType source);

  void GetTextInfo(TTreeNode* node, TColumnIndex column, TFont& font, TRect& bounds, WideString& text) override;
  TRect InvalidateNode(TTreeNode* node) override;
  void ReinitNode(TTreeNode* node, bool recursive) override;
  void DefineProperties(TFiler& filer) override;

  TStringTreeGetHintEvent OnGetHint;
  TStringTreeGetTextEvent OnGetText;
  TStringTreeNewTextEvent OnNewText;
  TTreePaintText OnPaintText;
  TStringTreeShortenStringEvent OnShortenString;

 protected:
  static void Publish(TPropertyTable<TCustomStringTree>& table);

  TTreeOptionsClass GetOptionsClass() const override;
  // The width of the node's text in the main column, or 0 while that is not measured.
  void* InternalData(const TTreeNode* node) const override;

  void GetRenderStartValues(TStringTreeTextSourceType source, TTreeNode*& node, TGetNextNodeProc& getNext);

  // With both text margins.
  virtual int CalculateTextWidth(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text);
  virtual void DoGetText(TTreeNode* node, TColumnIndex column, TStringTreeTextType textType, WideString& text);
  virtual void DoNewText(TTreeNode* node, TColumnIndex column, const WideString& text);
  virtual void DoPaintText(TTreeNode* node, TCanvas& canvas, TColumnIndex column, TStringTreeTextType textType);
  virtual WideString DoShortenString(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text,
                                     int width, int ellipsisWidth = 0);
  virtual void DoTextDrawing(TTreePaintInfo& paintInfo, const WideString& text, TRect cellRect, UINT drawFormat);
  virtual int DoTextMeasuring(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text);

  void AdjustPaintCellRect(TTreePaintInfo& paintInfo, TColumnIndex& nextNonEmpty) override;
  TComPtr<ITreeEditLink> DoCreateEditor(TTreeNode* node, TColumnIndex column) override;
  bool ColumnIsEmpty(TTreeNode* node, TColumnIndex column) override;
  WideString DoGetNodeHint(TTreeNode* node, TColumnIndex column, TTreeTooltipLineBreakStyle& lineBreakStyle) override;
  // Without a handler of OnGetHint, the cell's text.
  WideString DoGetNodeTooltip(TTreeNode* node, TColumnIndex column,
                              TTreeTooltipLineBreakStyle& lineBreakStyle) override;
  int DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas = nullptr) override;
  // Without a handler, a node matches when the text of the focused column starts with the search text.
  int DoIncrementalSearch(TTreeNode* node, const WideString& text) override;
  void DoPaintNode(TTreePaintInfo& paintInfo) override;
  void MainColumnChanged() override;
  HRESULT RenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard) override;
  void WriteChunks(TStream& stream, TTreeNode* node) override;
  bool ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) override;

 private:
  friend class TCellText;
  friend class TExportTable;

  static constexpr std::wstring_view kDefaultText = L"Node";

  WideString FDefaultText{kDefaultText};
  std::uint32_t FInternalDataOffset = 0;
  TCellText* FCellText;
};

// The string tree with its properties published, as a form names it.
class TStringTree : public TCustomStringTree {
  DECLARE_CLASS(TStringTree, TCustomStringTree);

 public:
  using TCustomStringTree::TCustomStringTree;

  TStringTreeOptions& GetOptions() const { return static_cast<TStringTreeOptions&>(inherited::GetOptions()); }

 protected:
  static void Publish(TPropertyTable<TStringTree>& table);

  TTreeOptionsClass GetOptionsClass() const override;
};

}  // namespace tamsenvue
