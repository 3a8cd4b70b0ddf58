// The trace files' side of the file system: claiming a free name, and the temporary file of a save and its rename.
#include <utility>

#include "app/TraceFile.h"
#include "framework/core/Errors.h"
#include "framework/core/Win32.h"
#include "framework/streaming/FileStream.h"

namespace tamsenvue {
namespace {

constexpr const wchar_t* kTempPrefix = L"trc";

// Tries the names of the minute in turn. `claim` takes the file name or answers false when a file has it already; the
// choice and the taking are one step, so two writers never get one name.
WideString ClaimFreeName(const WideString& folder, const TDateTime& moment,
                         const std::function<bool(const WideString&)>& claim) {
  for (int number = 1;; ++number) {
    WideString fileName = folder + TraceFileName(moment, number);
    if (claim(fileName)) {
      return fileName;
    }
  }
}

// A file, a folder or anything else of that name.
bool Exists(const WideString& name) {
  return ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsTakenError(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// An empty file of a name of its own in `folder`.
WideString CreateTempFile(const WideString& folder) {
  WideString name(MAX_PATH, L'\0');
  if (::GetTempFileNameW(folder.c_str(), kTempPrefix, 0, name.data()) == 0) {
    throw EFCreateError(Format(L"Cannot create file %s", folder));
  }
  name.resize(name.find(L'\0'));
  return name;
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
  const WideString tempName = CreateTempFile(folder);
  try {
    {
      std::unique_ptr<TStream> stream = std::make_unique<TFileStream>(tempName, fmCreate);
      TTraceFile file(wrap ? wrap(std::move(stream)) : std::move(stream));
      writeRows(file);
      file.Flush();
    }
    return ClaimFreeName(folder, moment, [&](const WideString& fileName) {
      if (::MoveFileW(tempName.c_str(), fileName.c_str()) != FALSE) {
        return true;
      }
      if (!IsTakenError(::GetLastError())) {
        throw EFCreateError(Format(L"Cannot create file %s", fileName));
      }
      return false;
    });
  } catch (...) {
    ::DeleteFileW(tempName.c_str());
    throw;
  }
}

}  // namespace tamsenvue
