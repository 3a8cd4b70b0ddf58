#include "support/appearance/FaceController.h"

#include <gtest/gtest.h>

#include "framework/streaming/FileStream.h"
#include "framework/streaming/FormText.h"
#include "support/appearance/Bevel.h"
#include "support/appearance/Caption3D.h"
#include "support/core/OdcInterfaces.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

class TFacedControl : public TControl, public IOdcFaceController {
  DECLARE_CLASS(TFacedControl, TControl);

 public:
  using TControl::TControl;

  bool fcGetFocused() const override { return HasFocus; }
  bool fcGetMouseAbove() const override { return true; }
  bool fcGetTransparent() const override { return true; }
  bool fcGetBackCtlXP() const override { return true; }
  bool fcGetBorderCtlXP() const override { return false; }
  bool fcGetBorderCtl3D() const override { return true; }
  bool fcGetEnabled() const override { return true; }
  TColor fcGetBackColor() const override { return clLime; }
  void Invalidate() override { ++Invalidations; }

  bool HasFocus = false;
  int Invalidations = 0;
  TOdcFaceController* Controller = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    if (component == Controller) {
      std::exchange(Controller, nullptr)->UnregisterControl(this);
    }
  }
};

// A controller whose "Hot" state has a red colour, a bevel and a rotated caption, and a control that is hot.
class FaceController : public testing::Test {
 protected:
  FaceController() {
    Hot->setKind(OdcCFCGetStateByDescription(L"Hot"));
    for (const TOdcCFCSettingObjectKind kind : {cfcColor, cfcBevel, cfcFontFX}) {
      Hot->Add(Objects.GetItem(Controller->AddSettingObject(kind)), false);
    }
    static_cast<TOdcColorObject*>(Objects.GetItem(0))->SetColor(clRed);
  }

  void ExpectOwnCopyOfTheLook(TOdcFaceController& controller) {
    ASSERT_EQ(controller.GetSettingObjects().GetCount(), 3);
    EXPECT_EQ(controller.GetStates().GetCount(), 1);
    EXPECT_EQ(controller.GetBackColor(Control.get()), clRed);
    EXPECT_EQ(controller.GetBevel(Control.get()), controller.GetSettingObjects().GetItem(1));
  }

  TOwned<TFacedControl> Control = MakeOwned<TFacedControl>(nullptr);
  TOwned<TOdcFaceController> Controller = MakeOwned<TOdcFaceController>(nullptr);
  TOwned<TOdcFaceController> Other = MakeOwned<TOdcFaceController>(nullptr);
  TOdcCFCSettingObjects& Objects = Controller->GetSettingObjects();
  TOdcCFCStateObject* Hot = Controller->GetStates().Add();
};

TEST(FaceStates, FirstConditionThatHoldsDecides) {
  for (unsigned bits = 0; bits < 128; ++bits) {
    const TOdcStateList state =
        OdcCFCFindState(bits & 1, bits & 2, bits & 4, bits & 8, bits & 16, bits & 32, bits & 64);
    EXPECT_EQ(state, OdcCFCGetAvailableState(std::countr_zero(bits | 128))) << bits;
  }
  EXPECT_EQ(OdcCFCGetStateDescription(OdcCFCGetStateByDescription(L"hot")), L"Normal");
  EXPECT_EQ(OdcCFCGetStateDescription(TOdcStateList{}), L"");
}

TEST_F(FaceController, AnswersFromTheStateOrFromTheControl) {
  ExpectOwnCopyOfTheLook(*Controller);
  EXPECT_EQ(Controller->GetFont3D(Control.get()), Objects.GetItem(2));
  EXPECT_EQ(Controller->GetFont(Control.get()), nullptr);
  EXPECT_TRUE(Controller->GetTransparent(Control.get()));
  Hot->Add(Objects.GetItem(Objects.Add(cfcCtlSettings)), false);
  EXPECT_FALSE(Controller->GetTransparent(Control.get()));
  EXPECT_TRUE(Controller->GetBorderCtlXP(Control.get()));

  Control->HasFocus = true;
  EXPECT_EQ(Controller->GetBevel(Control.get()), nullptr);
  EXPECT_EQ(Controller->GetBackColor(Control.get()), clLime);
  EXPECT_EQ(Controller->GetBackColor(MakeOwned<TControl>(nullptr).get()), clBackground);
}

TEST_F(FaceController, StateHoldsOneObjectOfAClassAndFollowsRenames) {
  const int index = Objects.Add(cfcBevel);
  TPersistent* second = Objects.GetItem(index);
  EXPECT_EQ(Objects.NameOfObject(second), L"TOdcBevel1");
  TOdcBevel stranger;
  EXPECT_FALSE(Hot->Add(&stranger, true));
  EXPECT_FALSE(Hot->Add(second, false));
  EXPECT_TRUE(Hot->Add(second, true));

  Objects.SetObjName(index, L"TOdcBevel0");
  Controller->GetStates().SynchronizeNames();
  EXPECT_EQ(Hot->GetSettings().Get(Hot->IndexOfSetting(cfcBevel)), L"TOdcBevel00");
  EXPECT_EQ(Controller->GetBevel(Control.get()), second);
}

TEST_F(FaceController, StatesNeverKeepAFreedObject) {
  Other->Assign(Controller.get());
  ExpectOwnCopyOfTheLook(*Other);
  Controller->SetSettingObjects(Other->GetSettingObjects());
  Controller->Assign(Controller.get());
  ExpectOwnCopyOfTheLook(*Controller);
  Objects.SetItem(1, MakeOwned<TOdcBevel>());
  ExpectOwnCopyOfTheLook(*Controller);

  Controller->RemoveSettingObject(Objects.GetItem(1));
  EXPECT_EQ(Controller->GetBevel(Control.get()), nullptr);
  Objects.Clear();
  EXPECT_EQ(Hot->GetSettings().GetCount(), 0);
}

TEST_F(FaceController, LoadingReplacesTheContentUnlessTheFileIsDamaged) {
  const TTempFolder folder;
  const WideString file = folder.File(L"faces");
  Controller->SaveToFile(file);
  for (int round = 0; round < 2; ++round) {
    CopyThroughStream(*Controller, *Other);
    ExpectOwnCopyOfTheLook(*Other);
    Other->LoadFromFile(file);
    ExpectOwnCopyOfTheLook(*Other);
  }
  {
    TFileStream stream(file, fmOpenReadWrite);
    stream.SetSize(stream.GetSize() - 4);
  }
  EXPECT_THROW(Other->LoadFromFile(file), EReadError);
  ExpectOwnCopyOfTheLook(*Other);
}

TEST_F(FaceController, ReadsKindsOfAnyLengthAndSkipsUnknownSettings) {
  ReadFormText("TOdcFaceController { States = <{Kind = (0, 0, 0, 0, 0, 0, 1, 2, 2)}, {Kind = (1)}> }", *Other);
  EXPECT_EQ(OdcCFCGetStateDescription(Other->GetStates().GetItem(0)->getKind()), L"Disabled");
  EXPECT_EQ(OdcCFCGetStateDescription(Other->GetStates().GetItem(1)->getKind()), L"Normal");

  auto pen = MakeOwned<TPen>();
  pen->SetWidth(3);
  Objects.Insert(0, std::move(pen), L"Pen");
  CopyThroughStream(*Controller, *Other);
  ExpectOwnCopyOfTheLook(*Other);
}

TEST_F(FaceController, ControlsAreRepaintedAndMayUnregisterWhileItIsFreed) {
  Control->Controller = Controller.get();
  Controller->FreeNotification(Control.get());
  Controller->RegisterControl(Control.get());
  Controller->UpdateControls();
  EXPECT_EQ(Control->Invalidations, 1);
  Controller.reset();
  EXPECT_EQ(Control->Controller, nullptr);
}

}  // namespace
}  // namespace tamsenvue
