// The system calls of windows.h as this machine can answer them. The code pages are the C library's, and the ANSI
// code page is 949, as on the desktop that the other tests run on. Case follows the C library's Unicode tables, and
// the user's sort order is that of the characters' upper case.
#include <iconv.h>
#include <windows.h>

#include <locale.h>
#include <cstdio>
#include <cwctype>
#include <string>
#include <string_view>

namespace {

constexpr UINT kTestDesktopCodePage = 949;
constexpr wchar_t kWideDefault = L'?';
constexpr char kDefault = '?';

UINT Resolved(UINT codePage) {
  return codePage == 0 ? kTestDesktopCodePage : codePage;
}

// The code pages that the tests name; any other is read as 1252.
const char* CharsetOf(UINT codePage) {
  switch (Resolved(codePage)) {
    case 932:
      return "CP932";
    case 936:
      return "GBK";
    case 949:
      return "UHC";
    case 950:
      return "BIG5";
    case 65001:
      return "UTF-8";
    default:
      return "CP1252";
  }
}

// One conversion between a code page and the wide characters, a character at a time, so that a character that the
// other side lacks becomes the default one and the rest still converts.
class TConverter {
 public:
  TConverter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
  ~TConverter() { iconv_close(FHandle); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Appends the converted bytes of `character` to `out`; false, with nothing appended, when it has none.
  bool Convert(std::string_view character, std::string& out) {
    char buffer[16];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size();
    char* target = buffer;
    std::size_t targetLeft = sizeof(buffer);
    iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
    if (iconv(FHandle, &in, &inLeft, &target, &targetLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      return false;
    }
    out.append(buffer, target);
    return true;
  }

 private:
  iconv_t FHandle;
};

locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

// Copies `result` into the caller's buffer the way the system does: its size when there is no buffer, 0 when it does
// not fit.
template <class Char>
int Answer(const std::basic_string<Char>& result, Char* buffer, int size) {
  if (size == 0) {
    return static_cast<int>(result.size());
  }
  if (result.size() > static_cast<std::size_t>(size)) {
    return 0;
  }
  result.copy(buffer, result.size());
  return static_cast<int>(result.size());
}

std::wstring_view ViewOf(const wchar_t* text, int length) {
  return length < 0 ? std::wstring_view(text) : std::wstring_view(text, length);
}

}  // namespace

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE byte) {
  switch (Resolved(codePage)) {
    case 932:
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
      return byte >= 0x81 && byte <= 0xFE;
    default:
      return FALSE;
  }
}

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, wchar_t* wide, int wideLength) {
  const std::string_view bytes =
      length < 0 ? std::string_view(text, std::char_traits<char>::length(text) + 1) : std::string_view(text, length);
  TConverter converter("WCHAR_T", CharsetOf(codePage));
  std::wstring result;
  for (std::size_t offset = 0; offset < bytes.size();) {
    const bool isPair = offset + 1 < bytes.size() && IsDBCSLeadByteEx(codePage, bytes[offset]) != FALSE;
    const std::size_t size = isPair ? 2 : 1;
    std::string converted;
    if (converter.Convert(bytes.substr(offset, size), converted)) {
      result.append(reinterpret_cast<const wchar_t*>(converted.data()), converted.size() / sizeof(wchar_t));
    } else {
      result += kWideDefault;
    }
    offset += size;
  }
  return Answer(result, wide, wideLength);
}

int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t* wide, int wideLength, char* text, int length, const char*,
                        BOOL* usedDefaultChar) {
  const std::wstring_view characters =
      wideLength < 0 ? std::wstring_view(wide, std::wcslen(wide) + 1) : std::wstring_view(wide, wideLength);
  TConverter converter(CharsetOf(codePage), "WCHAR_T");
  std::string result;
  bool usedDefault = false;
  for (const wchar_t character : characters) {
    const std::string_view bytes(reinterpret_cast<const char*>(&character), sizeof(character));
    if (!converter.Convert(bytes, result)) {
      result += kDefault;
      usedDefault = true;
    }
  }
  if (usedDefaultChar != nullptr) {
    *usedDefaultChar = usedDefault ? TRUE : FALSE;
  }
  return Answer(result, text, length);
}

void OutputDebugStringW(const wchar_t* text) {
  std::fprintf(stderr, "%ls", text);
}

DWORD CharUpperBuffW(wchar_t* text, DWORD length) {
  for (DWORD index = 0; index < length; ++index) {
    text[index] = static_cast<wchar_t>(towupper_l(static_cast<wint_t>(text[index]), UnicodeLocale()));
  }
  return length;
}

DWORD CharLowerBuffW(wchar_t* text, DWORD length) {
  for (DWORD index = 0; index < length; ++index) {
    text[index] = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(text[index]), UnicodeLocale()));
  }
  return length;
}

int CompareStringW(LCID, DWORD flags, const wchar_t* a, int aLength, const wchar_t* b, int bLength) {
  std::wstring left(ViewOf(a, aLength)), right(ViewOf(b, bLength));
  if ((flags & NORM_IGNORECASE) != 0) {
    CharUpperBuffW(left.data(), static_cast<DWORD>(left.size()));
    CharUpperBuffW(right.data(), static_cast<DWORD>(right.size()));
  }
  const int order = left.compare(right);
  return order < 0 ? CSTR_LESS_THAN : order == 0 ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

// Only the decimal separator is asked for natively.
int GetLocaleInfoW(LCID, LCTYPE item, wchar_t* text, int length) {
  if (item != LOCALE_SDECIMAL) {
    return 0;
  }
  return Answer(std::wstring(L".", 2), text, length);
}
