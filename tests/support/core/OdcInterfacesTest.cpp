#include "support/core/OdcInterfaces.h"

#include <gtest/gtest.h>

#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

template <class Base>
class TFake : public Base, public IOdcThemes, public IOdcBackground {
 public:
  using Base::Base;

  bool GetCtlXP() const override { return CtlXP; }
  void SetCtlXP(bool value) override { CtlXP = value; }
  bool ControlSupportsXP() const override { return true; }
  TBitmap* BackBitmap() override { return &Bitmap; }
  bool BackBitmapCheck() override { return true; }
  bool BackDrawArea(TCanvas&, const TRect&, TPoint, std::uint16_t) override { return false; }
  bool isTransparentSet() override { return Transparent; }
  TPoint BackMapPoint(TPoint point) override { return point + TPoint(100, 100); }
  HPALETTE BackBitmapPalette() override { return nullptr; }
  void BackUpdate() override { ++Updates; }
  TControl* BackControl(int index) override { return Clients.at(index); }
  int BackControlCount() override { return static_cast<int>(Clients.size()); }

  bool CtlXP = true;
  bool Transparent = false;
  TBitmap Bitmap;
  int Updates = 0;
  std::vector<TControl*> Clients;
};

class OdcInterfaces : public ::testing::Test {
 protected:
  TFake<TWinControl>* AddTo(TWinControl* parent) {
    auto* control = Create<TFake<TWinControl>>(Form.get());
    control->SetBounds(10, 20, 50, 50);
    control->SetParent(parent);
    return control;
  }

  TOwned<TForm> Form = MakeOwned<TForm>(nullptr);
  TFake<TWinControl>* Outer = AddTo(Form.get());
  TFake<TWinControl>* Child = AddTo(Outer);
  TFake<TWinControl>* Grandchild = AddTo(Child);
};

TEST_F(OdcInterfaces, AControlReachesItsChildrenAndAFormAllThatItOwns) {
  OdcSetCtlXP(Outer, false);
  EXPECT_TRUE(Outer->CtlXP && !Child->CtlXP && Grandchild->CtlXP);
  OdcSetCtlXP(Form.get(), false);
  EXPECT_FALSE(Outer->CtlXP || Grandchild->CtlXP);
}

TEST_F(OdcInterfaces, TheBackgroundIsTheParentsOrThatOfTheFormsProvider) {
  EXPECT_FALSE(OdcBackBitmapCheck(*Child));
  Child->Transparent = true;
  EXPECT_TRUE(OdcBackBitmapCheck(*Child));
  EXPECT_EQ(OdcBackBitmap(*Child), &Outer->Bitmap);
  EXPECT_EQ(OdcBackMapPoint(*Child, {1, 2}), TPoint(111, 122));

  EXPECT_FALSE(OdcBackBitmapCheck(*Outer));
  EXPECT_EQ(OdcBackMapPoint(*Outer, {1, 2}), TPoint(1, 2));
  auto* provider = Create<TFake<TComponent>>(Form.get());
  EXPECT_TRUE(OdcBackBitmapCheck(*Outer));
  EXPECT_EQ(OdcBackBitmap(*Outer), &provider->Bitmap);
  EXPECT_EQ(OdcBackMapPoint(*Outer, {1, 2}), TPoint(11, 22));
}

TEST_F(OdcInterfaces, AnUpdateSkipsTheControlThatBeganIt) {
  Outer->Clients = {Outer, Child, Form.get()};
  OdcBackUpdate(*Outer);
  EXPECT_EQ(Outer->Updates, 0);
  EXPECT_EQ(Child->Updates, 1);
}

TEST(OdcControlSizingHitTest, TheInnerRectangleIncludesItsEdges) {
  const std::pair<TPoint, int> cases[] = {{{1, 1}, HTTOPLEFT},   {{4, 3}, HTTOP},     {{4, 4}, HTNOWHERE},
                                          {{96, 46}, HTNOWHERE}, {{97, 46}, HTRIGHT}, {{3, 47}, HTBOTTOMLEFT}};
  for (const auto& [point, code] : cases) {
    EXPECT_EQ(OdcControlSizingHitTest(point, {0, 0, 100, 50}, 4), code);
  }
}

}  // namespace
}  // namespace tamsenvue
