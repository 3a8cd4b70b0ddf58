// The exception classes, assertions, and the edge at which exceptions stop.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/Strings.h"

// Declares an exception class that adds nothing but its type.
#define DECLARE_EXCEPTION(Type, Base) \
  class Type : public Base {          \
   public:                            \
    using Base::Base;                 \
  }

namespace tamsenvue {

// The base of the framework's errors: a message and a help context.
class Exception : public std::exception {
 public:
  explicit Exception(WideString message, int helpContext = 0);

  const WideString& GetMessage() const { return FMessage; }
  int GetHelpContext() const { return FHelpContext; }
  // The code address at which the exception was made.
  const void* GetAddress() const { return FAddress; }
  // The message in UTF-8.
  const char* what() const noexcept override { return FWhat.c_str(); }

 private:
  WideString FMessage;
  std::string FWhat;
  int FHelpContext;
  const void* FAddress;
};

DECLARE_EXCEPTION(EAssertionFailed, Exception);
DECLARE_EXCEPTION(EConvertError, Exception);
DECLARE_EXCEPTION(EIntOverflow, Exception);
DECLARE_EXCEPTION(ERangeError, Exception);
DECLARE_EXCEPTION(EListError, Exception);
DECLARE_EXCEPTION(EInvalidOperation, Exception);
DECLARE_EXCEPTION(EOutOfResources, Exception);
DECLARE_EXCEPTION(EComponentError, Exception);
DECLARE_EXCEPTION(EInvalidGraphic, Exception);
DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
DECLARE_EXCEPTION(EStreamError, Exception);
DECLARE_EXCEPTION(EReadError, EStreamError);
DECLARE_EXCEPTION(EWriteError, EStreamError);
DECLARE_EXCEPTION(EFCreateError, EStreamError);
DECLARE_EXCEPTION(EFOpenError, EStreamError);

// A failed call of the system, with the code that it gave: a Win32 error or an HRESULT.
class EOSError : public Exception {
 public:
  EOSError(WideString message, std::uint32_t errorCode) : Exception(std::move(message)), FErrorCode(errorCode) {}

  std::uint32_t GetErrorCode() const { return FErrorCode; }

 private:
  std::uint32_t FErrorCode;
};

[[noreturn]] void RaiseAssertion(std::string_view message, const char* file, int line);
[[noreturn]] void RaiseOverflowError();
[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseListIndexError(std::int64_t index);
[[noreturn]] void RaiseReadError();

// Raises EAssertionFailed with the message and the caller's position. Active in every build.
inline void Assert(bool condition, std::string_view message = "Assertion failure", const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) {
  if (!condition) [[unlikely]] {
    RaiseAssertion(message, file, line);
  }
}

// Raises EListError unless 0 <= index < count.
inline void CheckIndex(std::int64_t index, std::int64_t count) {
  if (index < 0 || index >= count) [[unlikely]] {
    RaiseListIndexError(index);
  }
}

// Calls `use` with the exception that is being handled, turned into an Exception if it is of another kind.
void WithCurrentException(const std::function<void(const Exception&)>& use);

}  // namespace tamsenvue
