#include "tree/model/TreePart.h"

#include <string>

namespace tamsenvue {

TTreeStates TTreePart::Owned(TTreeStates states) const {
#ifdef TAMSENVUE_CHECKED
  if (!FOwnStates.HasAll(states)) [[unlikely]] {
    std::string message = "A tree part changes a state that it does not own:";
    for (int ordinal = 0; ordinal < kEnumCount<TTreeState>; ++ordinal) {
      if ((states - FOwnStates).Has(static_cast<TTreeState>(ordinal))) {
        message.append(" ").append(EnumName(static_cast<TTreeState>(ordinal)));
      }
    }
    RaiseAssertion(message, __FILE__, __LINE__);
  }
#endif
  return states;
}

void TTreePart::ChangeStates(TTreeStates enter, TTreeStates leave) const {
  ApplyStates(Owned(enter), Owned(leave));
}

void TTreePart::ChangeStates(const TTreeStateChange& change) const {
  ApplyStates(change.Enter, change.Leave);
}

TTreeStates TTreePart::EnterForScope(TTreeState state) const {
  const TTreeStates entered = TreeStates().Has(state) ? TTreeStates() : TTreeStates{state};
  EnterState(state);
  return entered;
}

}  // namespace tamsenvue
