// The string tree's content as text, HTML and RTF, for the clipboard and for dragging.
#include "framework/core/Text.h"
#include "framework/system/Clipboard.h"
#include "tree/StringTree.h"
#include "tree/exchange/ContentExport.h"
#include "tree/exchange/Medium.h"

namespace tamsenvue {
namespace {

template <class String>
TGlobalMemory WithTerminator(const String& text) {
  return CopyToGlobalMemory(text.c_str(), (text.size() + 1) * sizeof(typename String::value_type));
}

char ListSeparator() {
  const AnsiString separator = ToAnsi(GetLocaleText(LOCALE_SLIST));
  return separator.empty() ? ',' : separator.front();
}

}  // namespace

void TCustomStringTree::GetRenderStartValues(TStringTreeTextSourceType source, TTreeNode*& node,
                                             TGetNextNodeProc& getNext) {
  const auto walk = [&](TTreeNode* first, auto next) {
    node = first;
    getNext = std::bind_front(next, this);
  };
  switch (source) {
    case tstInitialized:
      return walk(GetFirstInitialized(), &TBaseTree::GetNextInitialized);
    case tstSelected:
      return walk(GetFirstSelected(), &TBaseTree::GetNextSelected);
    case tstCutCopySet:
      return walk(GetFirstCutCopy(), &TBaseTree::GetNextCutCopy);
    case tstVisible:
      return walk(GetFirstVisible(), &TBaseTree::GetNextVisible);
    default:
      return walk(GetFirst(), &TBaseTree::GetNext);
  }
}

AnsiString TCustomStringTree::ContentToText(TStringTreeTextSourceType source, char separator) {
  return ExportText({*this, source}, separator);
}

WideString TCustomStringTree::ContentToUnicode(TStringTreeTextSourceType source, wchar_t separator) {
  return ExportUnicode({*this, source}, separator);
}

std::string TCustomStringTree::ContentToHTML(TStringTreeTextSourceType source, const WideString& caption) {
  return ExportHtml({*this, source}, caption);
}

AnsiString TCustomStringTree::ContentToRTF(TStringTreeTextSourceType source) {
  return ExportRtf({*this, source});
}

TGlobalMemory TCustomStringTree::ContentToClipboard(UINT format, TStringTreeTextSourceType source) {
  const auto isFormat = [format](const wchar_t* name) { return format == ::RegisterClipboardFormatW(name); };
  if (format == CF_TEXT) {
    return WithTerminator(ContentToText(source, '\t'));
  }
  if (format == CF_UNICODETEXT) {
    return WithTerminator(ContentToUnicode(source, L'\t'));
  }
  if (isFormat(kCsvFormatName)) {
    return WithTerminator(ContentToText(source, ListSeparator()));
  }
  if (isFormat(kRtfFormatName) || isFormat(kPlainRtfFormatName)) {
    return WithTerminator(ContentToRTF(source));
  }
  if (isFormat(kHtmlFormatName)) {
    return WithTerminator(WrapHtmlFragment(ContentToHTML(source)));
  }
  return nullptr;
}

HRESULT TCustomStringTree::RenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard) {
  const HRESULT result = inherited::RenderOLEData(format, medium, forClipboard);
  if (SUCCEEDED(result)) {
    return result;
  }
  TGlobalMemory block = ContentToClipboard(format.cfFormat, forClipboard ? tstCutCopySet : tstSelected);
  if (block == nullptr) {
    return result;
  }
  medium = MediumOf(std::move(block));
  return S_OK;
}

}  // namespace tamsenvue
