#include "support/core/Conversions.h"

#include <set>

#include "framework/core/Numbers.h"
#include "framework/core/StringList.h"
#include "framework/graphics/GraphicsObjects.h"
#include "framework/streaming/Stream.h"
#include "support/core/OdcStrings.h"

namespace tamsenvue {
namespace {

constexpr int kFallbackFontSize = 10;
constexpr std::array kFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut};
enum TFontField { kName, kSize, kColor, kFirstStyle };

std::vector<WideString> FieldsOf(std::wstring_view text) {
  TStringList fields;
  OdcParseToStrList(text, IDS_DEFAULTDELIMITER, fields);
  return fields.ToVector();
}

}  // namespace

WideString OdcRectToString(const TRect& rect) {
  return OdcCodeInt({rect.left, rect.top, rect.right, rect.bottom}, IDS_DEFAULTDELIMITER);
}

TRect OdcStringToRect(std::wstring_view text) {
  const std::vector<WideString> sides = FieldsOf(text);
  if (sides.size() != 4) {
    return {};
  }
  return {StrToIntDef(sides[0], 0), StrToIntDef(sides[1], 0), StrToIntDef(sides[2], 0), StrToIntDef(sides[3], 0)};
}

WideString OdcPointToString(TPoint point) {
  return OdcCodeInt({point.x, point.y}, IDS_DEFAULTDELIMITER);
}

TPoint OdcStringToPoint(std::wstring_view text) {
  const std::size_t separator = text.find(IDS_DEFAULTDELIMITER);
  if (separator == std::wstring_view::npos || separator + 1 == text.size()) {
    return {};
  }
  return {StrToIntDef(Trim(text.substr(0, separator)), 0), StrToIntDef(Trim(text.substr(separator + 1)), 0)};
}

WideString OdcFontToString(const TFont& font) {
  std::vector<WideString> fields{font.GetName(), std::to_wstring(font.GetSize()), ColorToString(font.GetColor())};
  for (const TFontStyle style : kFontStyles) {
    fields.emplace_back(font.GetStyle().Has(style) ? L"1" : L"0");
  }
  return OdcCodeString(fields, IDS_DEFAULTDELIMITER);
}

void OdcStringToFont(std::wstring_view text, TFont& font) {
  const std::vector<WideString> fields = FieldsOf(text);
  if (fields.size() != kFirstStyle + kFontStyles.size()) {
    return;
  }
  const TColor color = StringToColor(fields[kColor]);
  TFontStyles styles;
  for (int index = 0; index < CountOf(kFontStyles); ++index) {
    styles.Set(kFontStyles[index], LOBYTE(StrToInt(fields[kFirstStyle + index])) != 0);
  }
  font.SetName(fields[kName]);
  font.SetSize(StrToIntDef(fields[kSize], kFallbackFontSize));
  font.SetColor(color);
  font.SetStyle(styles);
}

void OdcStringToStream(std::string_view text, TStream& stream) {
  stream.WriteBuffer(text.data(), text.size());
}

AnsiString OdcStreamToString(TStream& stream, int count) {
  return stream.ReadChars(std::max<std::int64_t>(std::min<std::int64_t>(count, stream.GetRemaining()), 0));
}

void OdcGetDivider(TStrings& strings, int number) {
  std::set<int> divisors;
  for (int divisor = 1; number > 1 && divisor <= number / divisor; ++divisor) {
    if (number % divisor == 0) {
      divisors.insert({divisor, number / divisor});
    }
  }
  strings.Clear();
  for (const int divisor : divisors) {
    strings.Add(std::to_wstring(divisor));
  }
}

}  // namespace tamsenvue
