#include "support/system/SystemCalls.h"

namespace tamsenvue {

TOdcSystemCalls& OdcSystemCalls() {
  static TOdcSystemCalls calls;
  return calls;
}

}  // namespace tamsenvue
