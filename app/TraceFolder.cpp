// The trace files' side of the file system: claiming a free name, the temporary file of a save and its rename, and
// the removal of what killed saves left.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/TraceFile.h"
#include "framework/core/Errors.h"
#include "framework/core/Handle.h"
#include "framework/core/Win32.h"
#include "framework/streaming/FileStream.h"

namespace tamsenvue {
namespace {

// A save's temporary file is named kTempPrefix, kTempDigits hexadecimal digits in upper case, kTempExtension.
constexpr std::wstring_view kTempPrefix = L"trace_saving_";
constexpr std::wstring_view kTempExtension = L".tmp";
constexpr std::size_t kTempDigits = 8;

DECLARE_HANDLE_OWNER(TFindHandle, HANDLE, ::FindClose);

WideString TempFileName(std::uint32_t number) {
  return WideString(kTempPrefix) + Format(L"%8.8X", number) + WideString(kTempExtension);
}

bool IsTempFileName(std::wstring_view name) {
  if (name.size() != kTempPrefix.size() + kTempDigits + kTempExtension.size() || !name.starts_with(kTempPrefix) ||
      !name.ends_with(kTempExtension)) {
    return false;
  }
  return std::ranges::all_of(name.substr(kTempPrefix.size(), kTempDigits), [](wchar_t digit) {
    return (digit >= L'0' && digit <= L'9') || (digit >= L'A' && digit <= L'F');
  });
}

// A file, a folder or anything else of that name.
bool Exists(const WideString& name) {
  return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Tries the names of the minute in turn. `claim` takes the file name or answers false when a file, a folder or anything
// else has it already; the choice and the taking are one step, so two writers never get one name.
WideString ClaimFreeName(const WideString& folder, const TDateTime& moment,
                         const std::function<bool(const WideString&)>& claim) {
  for (int number = 1;; ++number) {
    WideString fileName = folder + TraceFileName(moment, number);
    if (claim(fileName)) {
      return fileName;
    }
  }
}

bool IsTakenError(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

struct TTempFile {
  WideString Name;
  std::unique_ptr<TStream> Stream;
};

// A new empty file in `folder` under a name of a save's temporary file that nothing has.
TTempFile CreateTempFile(const WideString& folder) {
  for (std::uint32_t number = ::GetTickCount() ^ ::GetCurrentProcessId();; ++number) {
    WideString name = folder + TempFileName(number);
    try {
      return {name, std::make_unique<TFileStream>(name, fmCreateNew)};
    } catch (const EFCreateError&) {
      if (!Exists(name)) {
        throw;
      }
    }
  }
}

}  // namespace

TTraceFile::TTraceFile(const WideString& folder, const TDateTime& moment, const TStreamWrapper& wrap) {
  WideString tried;
  bool made = false;
  try {
    FFileName = ClaimFreeName(folder, moment, [&](const WideString& fileName) {
      tried = fileName;
      try {
        FStream = std::make_unique<TFileStream>(fileName, fmCreateNew);
        made = true;
      } catch (const EFCreateError&) {
        if (!Exists(fileName)) {
          throw;
        }
        return false;
      }
      return true;
    });
    if (wrap) {
      FStream = wrap(std::move(FStream));
    }
    WriteHeader();
  } catch (const EStreamError& error) {
    if (made) {
      FStream.reset();
      ::DeleteFileW(tried.c_str());
    }
    throw ETraceFileError(error, tried);
  }
}

TTraceFile OpenTraceFile(const WideString& folder, const TDateTime& moment) {
  return TTraceFile(folder, moment);
}

WideString SaveTraceFile(const WideString& folder, const TDateTime& moment,
                         const std::function<void(TTraceFile&)>& writeRows, const TStreamWrapper& wrap) {
  TTempFile temp = CreateTempFile(folder);
  try {
    {
      TTraceFile file(wrap ? wrap(std::move(temp.Stream)) : std::move(temp.Stream));
      writeRows(file);
      file.Flush();
    }
    return ClaimFreeName(folder, moment, [&](const WideString& fileName) {
      if (::MoveFileW(temp.Name.c_str(), fileName.c_str()) != FALSE) {
        return true;
      }
      if (!IsTakenError(::GetLastError())) {
        throw EFCreateError(Format(L"Cannot create file %s", fileName));
      }
      return false;
    });
  } catch (...) {
    temp.Stream.reset();
    ::DeleteFileW(temp.Name.c_str());
    throw;
  }
}

// A save that is still writing its file holds it open, which keeps the file from being removed.
void RemoveSaveLeftovers(const WideString& folder) {
  WIN32_FIND_DATAW found;
  const WideString pattern = folder + WideString(kTempPrefix) + L"*" + WideString(kTempExtension);
  HANDLE first = ::FindFirstFileW(pattern.c_str(), &found);
  if (first == INVALID_HANDLE_VALUE) {
    return;
  }
  const TFindHandle search(first);
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsTempFileName(found.cFileName)) {
      ::DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (::FindNextFileW(search.get(), &found) != FALSE);
}

}  // namespace tamsenvue
