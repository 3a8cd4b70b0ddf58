#include "tree/model/TreeTypes.h"

#include <algorithm>

namespace tamsenvue {
namespace {

const wchar_t* MessageOf(TTreeErrorCode code) {
  switch (code) {
    case TTreeErrorCode::EditLinkIsNil:
      return L"Edit link must not be nil.";
    case TTreeErrorCode::WrongMoveTarget:
      return L"Target node cannot be a child node of the node to be moved.";
    case TTreeErrorCode::WrongStreamFormat:
      return L"Unable to load tree structure, the format is wrong.";
    case TTreeErrorCode::WrongStreamVersion:
      return L"Unable to load tree structure, the version is unknown.";
    case TTreeErrorCode::StreamTooSmall:
      return L"Unable to load tree structure, not enough data available.";
    case TTreeErrorCode::MissingAnchorChunk:
      return L"Stream data corrupt. A node's anchor chunk is missing.";
    case TTreeErrorCode::DataAfterNodeEnd:
      return L"Stream data corrupt. Unexpected data after node's end position.";
    case TTreeErrorCode::ClipboardFailed:
      return L"Clipboard operation failed.";
    case TTreeErrorCode::NoUserDataSpace:
      return L"Cannot set initial user data because there is not enough user data space allocated.";
  }
  RaiseRangeError();
}

}  // namespace

void RaiseTreeError(const WideString& message, int code) {
  throw ETreeError(message, code);
}

void RaiseTreeError(TTreeErrorCode code) {
  RaiseTreeError(MessageOf(code), Ord(code));
}

TRect NormalizeRect(const TRect& rect) {
  const auto [left, right] = std::minmax(rect.left, rect.right);
  const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
  return {left, top, right, bottom};
}

}  // namespace tamsenvue
