#include "framework/core/Errors.h"

#include <new>
#include <utility>

namespace tamsenvue {

Exception::Exception(WideString message, int helpContext)
    : FMessage(std::move(message)),
      FWhat(ToUtf8(FMessage)),
      FHelpContext(helpContext),
      FAddress(__builtin_return_address(0)) {}

void RaiseAssertion(std::string_view message, const char* file, int line) {
  const std::string_view path = file;
  throw EAssertionFailed(Format(L"%s (%s, line %d)", message, path.substr(path.find_last_of("/\\") + 1), line));
}

void RaiseOverflowError() {
  throw EIntOverflow(L"Integer overflow");
}

void RaiseRangeError() {
  throw ERangeError(L"Range check error");
}

void RaiseListIndexError(std::int64_t index) {
  throw EListError(Format(L"List index out of bounds (%d)", index));
}

void RaiseReadError() {
  throw EReadError(L"Stream read error");
}

void WithCurrentException(const std::function<void(const Exception&)>& use) {
  try {
    throw;
  } catch (const Exception& error) {
    use(error);
  } catch (const std::bad_alloc&) {
    use(Exception(L"Out of memory"));
  } catch (const std::exception& error) {
    use(Exception(FromUtf8(error.what())));
  } catch (...) {
    use(Exception(L""));
  }
}

}  // namespace tamsenvue
