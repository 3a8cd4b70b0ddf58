#include "support/system/Shell.h"

#include <cctype>
#include <initializer_list>

#include "framework/core/Strings.h"
#include "support/system/SystemCalls.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

constexpr std::wstring_view kMailScheme = L"mailto:";
constexpr std::wstring_view kWebScheme = L"http://";
constexpr std::wstring_view kSecureWebScheme = L"https://";
constexpr wchar_t kDeleteCharacter = 0x7F;
// The shell answers with an error code up to this.
constexpr INT_PTR kLastShellError = 32;

bool HasScheme(std::wstring_view address, std::wstring_view scheme) {
  return SameText(address.substr(0, scheme.size()), scheme);
}

WideString PercentCode(unsigned byte) {
  return Format(L"%%%.2x", byte);
}

// A quote could end the argument on the mail program's command line.
WideString EscapeAddress(std::wstring_view address) {
  WideString escaped;
  for (const wchar_t c : address) {
    escaped += c < L' ' || c == kDeleteCharacter || c == L'"' ? PercentCode(c) : WideString(1, c);
  }
  return escaped;
}

// Leaves only what RFC 3986 calls unreserved, so that the value cannot add a field.
WideString EscapeFieldValue(std::wstring_view value) {
  constexpr std::string_view kMarks = "-._~";
  WideString escaped;
  for (const char c : ToUtf8(value)) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = byte < kDeleteCharacter && (std::isalnum(byte) != 0 || kMarks.find(c) != kMarks.npos);
    escaped += unreserved ? WideString(1, byte) : PercentCode(byte);
  }
  return escaped;
}

bool Open(const WideString& command) {
  const HINSTANCE result = OdcSystemCalls().Execute(nullptr, nullptr, command.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

// Where a menu has its items. A separator stands before Close and before Switch.
struct TMenuLayout {
  static constexpr int kAbsent = -1;

  int Switch = kAbsent;
  int Close = kAbsent;
  int Maximize = kAbsent;
  int Minimize = kAbsent;
  int Size = kAbsent;
  int Move = kAbsent;
  int Restore = 0;
};

TMenuLayout LayoutOf(bool shortMenu) {
  const bool newStyle = OdcSINewStyleControls();
  if (shortMenu) {
    return newStyle ? TMenuLayout{.Close = 3, .Minimize = 1}
                    : TMenuLayout{.Switch = 6, .Close = 4, .Minimize = 2, .Move = 1};
  }
  return {
      .Switch = newStyle ? TMenuLayout::kAbsent : 8, .Close = 6, .Maximize = 4, .Minimize = 3, .Size = 2, .Move = 1};
}

}  // namespace

bool OdcMailTo(std::wstring_view address, std::wstring_view subject) {
  WideString command(HasScheme(address, kMailScheme) ? L"" : kMailScheme);
  command += EscapeAddress(address);
  if (!subject.empty()) {
    command += L"?subject=" + EscapeFieldValue(subject);
  }
  return Open(command);
}

bool OdcJumpTo(std::wstring_view address, bool plain) {
  const bool complete = plain || HasScheme(address, kWebScheme) || HasScheme(address, kSecureWebScheme);
  return Open(WideString(complete ? L"" : kWebScheme).append(address));
}

void OdcCheckSystemMenu(TOdcSysMenuEntries entries, HMENU menu, bool shortMenu) {
  if (menu == nullptr) {
    return;
  }
  const auto removeIf = [menu](bool unwanted, std::initializer_list<int> positions) {
    if (unwanted && *positions.begin() != TMenuLayout::kAbsent) {
      for (const int position : positions) {
        ::DeleteMenu(menu, position, MF_BYPOSITION);
      }
    }
  };
  // From the bottom up, so that the positions stay true.
  const TMenuLayout layout = LayoutOf(shortMenu);
  removeIf(!entries.Has(smSwitch), {layout.Switch, layout.Switch - 1});
  removeIf(!entries.Has(smClose), {layout.Close, layout.Close - 1});
  removeIf(entries == TOdcSysMenuEntries{smClose}, {layout.Close - 1});
  removeIf(!entries.Has(smMaximize), {layout.Maximize});
  removeIf(!entries.Has(smMinimize), {layout.Minimize});
  removeIf(!entries.Has(smSize), {layout.Size});
  removeIf(!entries.Has(smMove), {layout.Move});
  removeIf(!entries.Has(smRestore), {layout.Restore});
}

void OdcDelay(unsigned milliseconds) {
  if (milliseconds == 0) {
    return;
  }
  const auto& tickCount = OdcSystemCalls().TickCount;
  const DWORD start = tickCount();
  // The difference stays right when the count wraps.
  while (tickCount() - start <= milliseconds) {
    YieldProcessor();
  }
}

}  // namespace tamsenvue
