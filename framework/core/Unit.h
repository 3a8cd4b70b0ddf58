// Explicit, ordered start-up and shut-down of a library's process-wide state.
#pragma once

namespace tamsenvue {

// Starts on the first Enter and stops on the last Leave. A unit enters the units that it needs in its own start-up.
class TUnit {
 public:
  constexpr TUnit(void (*start)(), void (*stop)()) : FStart(start), FStop(stop) {}

  void Enter() {
    if (FUsers == 0) {
      FStart();
    }
    ++FUsers;
  }

  void Leave() {
    if (--FUsers == 0) {
      FStop();
    }
  }

 private:
  void (*FStart)();
  void (*FStop)();
  int FUsers = 0;
};

class [[nodiscard]] TUnitScope {
 public:
  explicit TUnitScope(TUnit& unit) : FUnit(unit) { FUnit.Enter(); }
  ~TUnitScope() { FUnit.Leave(); }
  TUnitScope(const TUnitScope&) = delete;
  TUnitScope& operator=(const TUnitScope&) = delete;

 private:
  TUnit& FUnit;
};

}  // namespace tamsenvue
