#include "controls/edit/EditWords.h"

#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

constexpr char kDelimiter = ' ';

bool IsDelimiterAt(std::string_view text, int position) {
  return position >= 1 && position <= CountOf(text) && text[position - 1] == kDelimiter;
}

// The first position from `position` on that holds the byte; past the end when there is none.
int ScanForward(std::string_view text, int position, char byte) {
  return static_cast<int>(std::min(text.find(byte, position - 1), text.size())) + 1;
}

// The last position up to `position` that holds the byte; 0 when there is none.
int ScanBack(std::string_view text, int position, char byte) {
  const std::size_t offset = position >= 1 ? text.rfind(byte, position - 1) : std::string_view::npos;
  return offset == std::string_view::npos ? 0 : static_cast<int>(offset) + 1;
}

bool IsWholeWord(std::string_view text, TEditRange range) {
  return (range.Start == 1 || IsDelimiterAt(text, range.Start - 1)) &&
         (range.End() > CountOf(text) || IsDelimiterAt(text, range.End()));
}

}  // namespace

int NextWordStop(std::string_view text, int caret) {
  return ScanForward(text, caret + (IsDelimiterAt(text, caret) ? 1 : 0), kDelimiter);
}

int PreviousWordStop(std::string_view text, int caret) {
  const int position = std::min(caret, CountOf(text));
  return std::max(ScanBack(text, position - (IsDelimiterAt(text, position) ? 1 : 0), kDelimiter), 1);
}

int ParagraphStart(std::string_view text, int caret) {
  return ScanBack(text, caret - 1, '\n') + 1;
}

int ParagraphEnd(std::string_view text, int caret) {
  return ScanForward(text, caret, '\r');
}

TEditRange WordAt(std::string_view text, int caret) {
  const int stop = PreviousWordStop(text, caret);
  const int start = stop == 1 ? 1 : stop + 1;
  return {start, ScanForward(text, caret, kDelimiter) - start};
}

TEditRange WordRightOf(std::string_view text, int caret) {
  return {caret, ScanForward(text, caret, kDelimiter) - caret};
}

TEditRange WordLeftOf(std::string_view text, int caret) {
  const int start = caret > CountOf(text) ? caret : std::min(ScanBack(text, caret, kDelimiter) + 1, caret);
  return {start, caret - start};
}

int WordCount(std::string_view text) {
  int count = 0;
  for (int position = 1; position <= CountOf(text); ++position) {
    const bool startsWord = !IsDelimiterAt(text, position) && (position == 1 || IsDelimiterAt(text, position - 1));
    count += startsWord ? 1 : 0;
  }
  return count;
}

std::optional<TEditRange> FindMatch(std::string_view text, std::string_view wanted, int from,
                                    const TOdcSearchOptions& options) {
  const AnsiString subject = options.CaseSensitive ? AnsiString(text) : AnsiUpperCase(text);
  const AnsiString pattern = options.CaseSensitive ? AnsiString(wanted) : AnsiUpperCase(wanted);
  const bool down = options.Direction == TOdcSearchDirection::sdDown;
  const std::size_t first = down ? from - 1 : 0;
  const std::size_t limit = down ? subject.size() : std::min<std::size_t>(from - 1, subject.size());

  // Only a walk from the left knows where characters start, so a search upwards keeps the last match that it meets.
  std::optional<TEditRange> found;
  for (std::size_t offset = first; !pattern.empty() && offset + pattern.size() <= limit && !(down && found);
       offset += CharLength(subject, offset)) {
    const TEditRange range{static_cast<int>(offset) + 1, CountOf(pattern)};
    if (subject.compare(offset, pattern.size(), pattern) == 0 && (!options.WholeWord || IsWholeWord(subject, range))) {
      found = range;
    }
  }
  return found;
}

}  // namespace tamsenvue
