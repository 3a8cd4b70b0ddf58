// Small routines on texts, and on lists of fields that are parted by a separator. Positions count from 1, and fields
// from 0.
#pragma once

#include <string_view>
#include <vector>

#include "framework/core/Strings.h"

namespace tamsenvue {

class TStrings;

WideString OdcFillString(int count, wchar_t character);
WideString OdcSpace(int count);
// These fill a text up to a length, on the left or on the right.
WideString OdcAddCharL(std::wstring_view text, int length, wchar_t character);
WideString OdcAddCharR(std::wstring_view text, int length, wchar_t character);
WideString OdcAddSpaceL(std::wstring_view text, int length);
WideString OdcAddSpaceR(std::wstring_view text, int length);
WideString OdcAddZeroL(std::wstring_view text, int length);
WideString OdcAddZeroR(std::wstring_view text, int length);

// Whether there is nothing but spaces; a tab is text.
bool OdcEmpty(std::wstring_view text);
// These remove blanks and control characters.
WideString OdcTrimL(std::wstring_view text);
WideString OdcTrimR(std::wstring_view text);
WideString OdcTrim(std::wstring_view text);
WideString OdcUpperCase(std::wstring_view text);
WideString OdcLowerCase(std::wstring_view text);

int OdcCount(std::wstring_view text, wchar_t character);
// The position of the last such character, and that of the first digit; 0 when there is none.
int OdcBackPos(wchar_t character, std::wstring_view text);
int OdcScanToNumber(std::wstring_view text);
WideString OdcReplaceChar(std::wstring_view text, wchar_t from, wchar_t to);
// An index or a count outside the text is cut to it.
WideString OdcCopy(std::wstring_view text, int index, int count);
void OdcInsert(std::wstring_view source, WideString& text, int index);
// What is before the first separator, and at most 255 characters after it. Without one, both are the whole text.
WideString OdcGetFirstString(std::wstring_view text, wchar_t separator);
WideString OdcGetSecondString(std::wstring_view text, wchar_t separator);
// Null for an empty text.
const wchar_t* int_Ref(const WideString& text);

// These end the path with one backslash; OdcAddSlash leaves an empty path empty.
WideString OdcSlashAdd(std::wstring_view path);
WideString OdcAddSlash(std::wstring_view path);
WideString OdcSlashRemove(std::wstring_view path);

WideString OdcCodeString(const std::vector<WideString>& values, wchar_t separator);
WideString OdcCodeInt(const std::vector<int>& values, wchar_t separator);
// An empty text has no fields.
int OdcGetCodedCount(std::wstring_view text, wchar_t separator);
// Empty for a field that is not there.
WideString OdcGetCodedString(std::wstring_view text, wchar_t separator, int index);
// -1 for an empty field; one that is no number raises EConvertError.
int OdcGetCodedInt(std::wstring_view text, wchar_t separator, int index);
// Adds the empty fields that are missing before it. A negative index changes nothing.
void OdcSetCodedString(WideString& text, std::wstring_view value, wchar_t separator, int index);
// Replaces the strings by the fields. A separator at the very end starts no further one.
void OdcParseToStrList(std::wstring_view text, wchar_t separator, TStrings& strings);

}  // namespace tamsenvue
