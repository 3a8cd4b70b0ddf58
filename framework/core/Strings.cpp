#include "framework/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;
// The least code point that takes 1, 2 and 3 continuation bytes.
constexpr std::array<char32_t, 3> kUtf8Limits = {0x80, 0x800, kSupplementary};

bool IsSurrogate(char32_t c) {
  return c >= kHighSurrogates && c < kSurrogatesEnd;
}

void AppendUtf8(std::string& out, char32_t c) {
  const auto trail = std::count_if(kUtf8Limits.begin(), kUtf8Limits.end(), [c](char32_t limit) { return c >= limit; });
  const unsigned lead = trail == 0 ? 0 : 0xFF80U >> trail;
  out += static_cast<char>(lead | (c >> (6 * trail)));
  for (auto i = trail - 1; i >= 0; --i) {
    out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
}

char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4) {
    return kReplacement;
  }
  char32_t c = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) {
      return kReplacement;
    }
    c = (c << 6) | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return c < kUtf8Limits[length - 2] || c > kLastCodePoint || IsSurrogate(c) ? kReplacement : c;
}

template <class Char>
Char AsciiLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class View>
bool SameAscii(View a, View b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](auto x, auto y) { return AsciiLower(x) == AsciiLower(y); });
}

template <class View>
View Trimmed(View text) {
  const auto isBlank = [](auto c) { return static_cast<std::make_unsigned_t<decltype(c)>>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

template <class Char>
class TFormatter {
 public:
  using TString = std::basic_string<Char>;
  using TView = std::basic_string_view<Char>;

  TFormatter(TView pattern, std::initializer_list<TFormatArgument> arguments) : FRest(pattern), FArguments(arguments) {}

  TString Run() {
    TString result;
    while (!FRest.empty()) {
      const Char c = Take();
      if (c != '%' || Skip('%')) {
        result += c;
      } else {
        result += Field();
      }
    }
    return result;
  }

 private:
  [[noreturn]] static void Fail() { throw EConvertError(L"Format invalid or incompatible with its arguments"); }

  Char Take() {
    if (FRest.empty()) {
      Fail();
    }
    const Char c = FRest.front();
    FRest.remove_prefix(1);
    return c;
  }

  bool Skip(char c) { return FRest.starts_with(c) && Take() != 0; }

  std::size_t Number() {
    std::size_t value = 0;
    while (!FRest.empty() && FRest.front() >= '0' && FRest.front() <= '9') {
      value = value * 10 + (Take() - '0');
    }
    return value;
  }

  TString Field() {
    std::size_t width = Number();
    if (Skip(':')) {
      FNext = width;
      width = Number();
    }
    const bool alignLeft = Skip('-');
    width = alignLeft ? Number() : width;
    std::optional<std::size_t> precision;
    if (Skip('.')) {
      precision = Number();
    }
    TString text = Convert(AsciiLower(Take()), precision);
    text.insert(alignLeft ? text.size() : 0, width - std::min(width, text.size()), ' ');
    return text;
  }

  template <class T>
  const T* Peek() const {
    return FNext < FArguments.size() ? std::get_if<T>(&FArguments.begin()[FNext].Value) : nullptr;
  }

  template <class T>
  T Next() {
    const T* value = Peek<T>();
    if (value == nullptr) {
      Fail();
    }
    ++FNext;
    return *value;
  }

  template <class... Args>
  static TString Chars(Args... args) {
    std::array<char, 512> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), args...);
    if (error != std::errc()) {
      Fail();
    }
    std::transform(buffer.data(), end, buffer.data(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    return TString(buffer.data(), end);
  }

  static TString Digits(std::uint64_t value, int base, std::size_t least) {
    const TString digits = Chars(value, base);
    return TString(least - std::min(least, digits.size()), '0') + digits;
  }

  TString Text() {
    if (Peek<TView>() != nullptr) {
      return TString(Next<TView>());
    }
    if constexpr (std::same_as<Char, char>) {
      return ToUtf8(Next<std::wstring_view>());
    } else {
      return FromUtf8(Next<std::string_view>());
    }
  }

  TString Convert(Char type, const std::optional<std::size_t>& precision) {
    switch (type) {
      case 'd': {
        const auto value = Next<std::int64_t>();
        const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        return TString(value < 0 ? 1 : 0, '-') + Digits(magnitude, 10, precision.value_or(0));
      }
      case 'x':
        return Digits(static_cast<std::uint64_t>(Next<std::int64_t>()), 16, precision.value_or(0));
      case 'p':
        return Digits(reinterpret_cast<std::uintptr_t>(Next<const void*>()), 16, 2 * sizeof(void*));
      case 'f':
        return Chars(Next<double>(), std::chars_format::fixed, static_cast<int>(precision.value_or(2)));
      case 's':
        return Text().substr(0, precision.value_or(TString::npos));
      default:
        Fail();
    }
  }

  TView FRest;
  std::initializer_list<TFormatArgument> FArguments;
  std::size_t FNext = 0;
};

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<char32_t>(text[i]);
    const auto next = static_cast<char32_t>(i + 1 < text.size() ? text[i + 1] : 0);
    if (!IsSurrogate(c)) {
      AppendUtf8(result, c);
    } else if (c < kLowSurrogates && next >= kLowSurrogates && next < kSurrogatesEnd) {
      AppendUtf8(result, kSupplementary + ((c - kHighSurrogates) << 10) + (next - kLowSurrogates));
      ++i;
    }
  }
  return result;
}

WideString FromUtf8(std::string_view text) {
  WideString result;
  result.reserve(text.size());
  while (!text.empty()) {
    const char32_t c = TakeUtf8(text);
    if (c < kSupplementary) {
      result += static_cast<wchar_t>(c);
    } else {
      result += static_cast<wchar_t>(kHighSurrogates + ((c - kSupplementary) >> 10));
      result += static_cast<wchar_t>(kLowSurrogates + (c & 0x3FF));
    }
  }
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  return SameAscii(a, b);
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  return SameAscii(a, b);
}

std::string Trim(std::string_view text) {
  return std::string(Trimmed(text));
}

WideString Trim(std::wstring_view text) {
  return WideString(Trimmed(text));
}

std::optional<int> TryStrToInt(std::wstring_view text) {
  const std::string ascii = ToUtf8(text.substr(std::min(text.find_first_not_of(L' '), text.size())));
  std::string_view rest = ascii;
  const auto skip = [&rest](std::string_view prefix) {
    const bool found = SameText(rest.substr(0, prefix.size()), prefix);
    rest.remove_prefix(found ? prefix.size() : 0);
    return found;
  };
  const bool negative = !skip("+") && skip("-");
  const bool hexadecimal = skip("$") || skip("0x");

  std::uint32_t magnitude = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, hexadecimal ? 16 : 10);
  const std::uint32_t limit = std::uint32_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
  if (error != std::errc() || end != rest.data() + rest.size() || (!hexadecimal && magnitude > limit)) {
    return std::nullopt;
  }
  return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

int StrToIntDef(std::wstring_view text, int fallback) {
  return TryStrToInt(text).value_or(fallback);
}

int StrToInt(std::wstring_view text) {
  if (const auto value = TryStrToInt(text)) {
    return *value;
  }
  throw EConvertError(Format(L"'%s' is not a valid integer value", text));
}

WideString FormatArguments(std::wstring_view pattern, std::initializer_list<TFormatArgument> arguments) {
  return TFormatter<wchar_t>(pattern, arguments).Run();
}

std::string FormatArguments(std::string_view pattern, std::initializer_list<TFormatArgument> arguments) {
  return TFormatter<char>(pattern, arguments).Run();
}

}  // namespace tamsenvue
