// The text forms in which values are kept as settings.
#pragma once

#include "framework/core/Geometry.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

class TFont;
class TStream;
class TStrings;

inline constexpr wchar_t IDS_DEFAULTDELIMITER = L',';

// "left,top,right,bottom" and "x,y". A text of another shape is all zeros, and a part that is no number is 0.
WideString OdcRectToString(const TRect& rect);
TRect OdcStringToRect(std::wstring_view text);
WideString OdcPointToString(TPoint point);
TPoint OdcStringToPoint(std::wstring_view text);

// "name,size,colour,bold,italic,underline,strike-out". A text of another shape leaves the font as it is; so does a
// bad colour or style, which raises EConvertError.
WideString OdcFontToString(const TFont& font);
void OdcStringToFont(std::wstring_view text, TFont& font);

// The bytes alone, without a length. Reading gives at most what the stream still holds.
void OdcStringToStream(std::string_view text, TStream& stream);
AnsiString OdcStreamToString(TStream& stream, int count);

// Replaces the strings by the divisors of the number, ascending. A number below 2 has none.
void OdcGetDivider(TStrings& strings, int number);

}  // namespace tamsenvue
