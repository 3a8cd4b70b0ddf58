#include "support/system/Log.h"

#include <filesystem>
#include <fstream>

#include "framework/forms/Application.h"
#include "framework/system/DateTime.h"
#include "framework/system/Files.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

constexpr wchar_t kLogExtension[] = L".LOG";
constexpr int kLargestIgnoredLimit = 100;
constexpr std::size_t kRuleLength = 80;

void WriteLine(std::ostream& file, std::wstring_view text = {}) {
  file << ToAnsi(text) << '\n';
}

void WriteRule(std::ostream& file) {
  WriteLine(file, WideString(kRuleLength, L'*'));
}

}  // namespace

TOdcLog::TOdcLog(TOdcApplication& application) : FApplication(application) {
  SetLogName({});
}

void TOdcLog::SetLogName(const WideString& value) {
  WideString name = value.empty() ? ChangeFileExt(ProgramFileName(), kLogExtension) : value;
  if (ExtractFileExt(name).empty()) {
    name += kLogExtension;
  }
  FLogName = OdcApplyPathPrefix(FLogPrefix, name);
}

void TOdcLog::SetLogPrefix(TOdcPathPrefix value) {
  FLogPrefix = value;
  SetLogName(FLogName);
}

void TOdcLog::Write(const WideString& text) {
  bool cleared = false;
  if (IsOverLimit()) {
    bool cancel = false;
    OnMaxLogSize(&FApplication, FLogName, cancel);
    if (cancel) {
      return;
    }
    cleared = MakeRoom();
  }

  const TOdcApplicationOptions options = FApplication.GetOptions();
  const bool rewrite = cleared || (!FLogStarted && options.Has(aoLogAlwaysClear));
  std::ofstream file(std::filesystem::path(FLogName), rewrite ? std::ios::trunc : std::ios::app);
  if (!file) {
    return;
  }
  // Set ahead of the header, whose handler may log something itself.
  const bool first = !std::exchange(FLogStarted, true);
  if (cleared || (first && options.Has(aoLogHeader))) {
    WriteHeader(file);
  }

  if (text == L"#CR") {
    WriteLine(file);
  } else if (text == L"#Header") {
    WriteHeader(file);
  } else if (text == L"#Line") {
    WriteRule(file);
  } else {
    ++FLogCount;
    WriteLine(file, FormatEntry(text));
  }
}

bool TOdcLog::IsOverLimit() const {
  if (FMaxLogSize <= kLargestIgnoredLimit) {
    return false;
  }
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(FLogName, missing);
  return !missing && std::cmp_greater(size, FMaxLogSize);
}

// Returns whether the file starts anew. It does not when its content could not be put aside.
bool TOdcLog::MakeRoom() const {
  if (FLogAction == laBackupLog && RenameToBackup()) {
    Application().ProcessMessages();
    return true;
  }
  return FLogAction == laClearLog;
}

bool TOdcLog::RenameToBackup() const {
  for (int number = 0;; ++number) {
    const WideString backup = ChangeFileExt(FLogName, Format(L".l%d", number));
    if (::GetFileAttributesW(backup.c_str()) == INVALID_FILE_ATTRIBUTES) {
      return ::MoveFileW(FLogName.c_str(), backup.c_str()) != FALSE;
    }
  }
}

void TOdcLog::WriteHeader(std::ostream& file) const {
  const TDateTime now = Now();
  WriteLine(file);
  WriteLine(file, L"LogFile started: " + DateToStr(now) + L" " + TimeToStr(now));
  WriteLine(file, L"Application    : " + Application().GetTitle());
  WriteLine(file, L"Path/ExeName   : " + ProgramFileName());
  if (!FApplication.GetVersion().empty()) {
    WriteLine(file, L"Version        : " + FApplication.GetVersion());
  }
  OnHeaderWrite(&FApplication, file);
  WriteRule(file);
  WriteLine(file);
  WriteLine(file, L"Entries:");
}

WideString TOdcLog::FormatEntry(const WideString& text) const {
  const TOdcApplicationOptions options = FApplication.GetOptions();
  const TDateTime now = Now();
  WideString line;
  for (const wchar_t field : FLogFormat) {
    if (field == L'#' && options.Has(aoLogNr)) {
      line += Format(L"%.5d: ", FLogCount);
    } else if (field == L't' && options.Has(aoLogTime)) {
      line += L" [" + TimeToStr(now) + L"]";
    } else if (field == L'd' && options.Has(aoLogDate)) {
      line += L" [" + DateToStr(now) + L"]";
    } else if (field == L'l') {
      line += text;
    }
  }
  return line;
}

}  // namespace tamsenvue
