#include "support/core/OdcComponent.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

TEST(OdcObject, TheUpdateBracketIsOneFlagAndHoldsBackThePartsChanges) {
  TOdcObject whole;
  TOdcObject part;
  part.OnChange = {&whole, &TOdcObject::GetChange};
  int changes = 0;
  whole.OnChange = [&](TObject*) { ++changes; };

  whole.BeginUpdate();
  part.Change();
  part.Change();
  whole.EndUpdate(true);
  EXPECT_EQ(changes, 1);

  whole.BeginUpdate();
  whole.BeginUpdate();
  whole.EndUpdate(false);
  EXPECT_EQ(changes, 1);
  part.Change();
  EXPECT_EQ(changes, 2);
}

class OdcController : public ::testing::Test {
 protected:
  void Link(TOdcChangeLink& link, char name) {
    link.OnChange = [this, name](TObject* sender) { Log += sender == Controller.get() ? name : '?'; };
    Controller->RegisterChanges(&link);
  }
  std::string Change() {
    Controller->Change();
    return std::exchange(Log, {});
  }

  std::string Log;
  TOwned<TOdcBaseController> Controller = MakeOwned<TOdcBaseController>(nullptr);
};

TEST_F(OdcController, TellsItsOwnHandlerAndThenEachRegistration) {
  TOdcChangeLink a;
  TOdcChangeLink b;
  Controller->OnChange = [this](TObject*) { Log += '*'; };
  Link(a, 'a');
  Link(b, 'b');
  Link(a, 'a');
  EXPECT_EQ(Change(), "*aba");
  Controller->UnRegisterChanges(&a);
  EXPECT_EQ(Change(), "*ba");
  Controller->BeginUpdate();
  EXPECT_EQ(Change(), "");
}

TEST_F(OdcController, EitherSideMayGoFirstEvenDuringAChange) {
  TOdcChangeLink first;
  std::optional<TOdcChangeLink> second(std::in_place);
  TOdcChangeLink third;
  Link(first, 'a');
  Link(*second, 'b');
  Link(*second, 'b');
  Link(third, 'c');
  first.OnChange = [&](TObject*) { second.reset(); };
  EXPECT_EQ(Change(), "c");
  Controller.reset();
  EXPECT_EQ(third.GetSender(), nullptr);
}

TEST(OdcUniqueName, TakesTheFirstFreeNumber) {
  EXPECT_EQ(OdcUniqueName("tree", nullptr), "ree1");
  EXPECT_EQ(OdcUniqueName("100%s", nullptr), "100%s1");
  const auto owner = MakeOwned<TComponent>(nullptr);
  Create<TComponent>(owner.get())->SetName("ODCTIMER1");
  EXPECT_EQ(OdcUniqueName("TOdcTimer", owner.get()), "OdcTimer2");
}

}  // namespace
}  // namespace tamsenvue
