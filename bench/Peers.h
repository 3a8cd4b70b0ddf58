// Plain receivers of records, each a process of its own as another program would be: the baselines of the viewer's
// intake. Each has a top-level window of the viewer's class, so that the sample sender finds it.
#pragma once

#include <string_view>

#include "framework/core/Handle.h"

namespace tamsenvue {

enum class TPeer {
  // A bare window that drops each record in a GetMessage loop.
  Sink,
  // The system's list view, virtual, with the viewer's five columns and twenty rows: each record becomes a row as it
  // arrives, and the view is repainted five times a second, as often as the viewer's tick repaints it.
  ListView,
};

// The body of `bench peer NAME READY`, which sets the event READY, a handle that it inherits, once its window waits for
// records. False for a name that no peer has.
bool RunPeer(std::string_view name, std::string_view ready);

// A peer that is ready for records from its start to its end.
class TPeerProcess {
 public:
  explicit TPeerProcess(TPeer peer);
  ~TPeerProcess();
  TPeerProcess(const TPeerProcess&) = delete;
  TPeerProcess& operator=(const TPeerProcess&) = delete;

 private:
  TKernelHandle FProcess;
};

}  // namespace tamsenvue
