// Words, paragraphs and matches in the text of an edit. Positions count as in TOdcEditModel; blanks part the words.
#pragma once

#include "controls/edit/EditModel.h"
#include "framework/core/Enum.h"

namespace tamsenvue {

// Word moves stop at the blank between two words.
int NextWordStop(std::string_view text, int caret);
int PreviousWordStop(std::string_view text, int caret);
int ParagraphStart(std::string_view text, int caret);
int ParagraphEnd(std::string_view text, int caret);

// The word around the caret or just before it, and its parts to the right and to the left of the caret.
TEditRange WordAt(std::string_view text, int caret);
TEditRange WordRightOf(std::string_view text, int caret);
TEditRange WordLeftOf(std::string_view text, int caret);
int WordCount(std::string_view text);

DECLARE_QUALIFIED_ENUM(TOdcSearchStart, stTop, stBottom, stCursor);
DECLARE_QUALIFIED_ENUM(TOdcSearchDirection, sdUp, sdDown);

// Where a search starts, which way it goes, and what counts as a match.
struct TOdcSearchOptions {
  TOdcSearchStart Start = TOdcSearchStart::stTop;
  TOdcSearchDirection Direction = TOdcSearchDirection::sdDown;
  bool CaseSensitive = false;
  bool WholeWord = false;
};

// The nearest match that lies wholly on the options' side of the position `from`.
std::optional<TEditRange> FindMatch(std::string_view text, std::string_view wanted, int from,
                                    const TOdcSearchOptions& options);

}  // namespace tamsenvue
