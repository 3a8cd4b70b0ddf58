#include "controls/trackbar/TrackBar.h"

#include <climits>

#include "framework/streaming/FormText.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class TrackBar : public TControlFixture {
 protected:
  TrackBar() {
    Bar->SetPosition(5);
    Bar->OnChange = [this](TObject*) { Log += Format("=%d ", Bar->GetPosition()); };
    Bar->OnTrack = [this](TObject*, TScrollCode code, int& position) {
      Log += Format("%s%d ", EnumName(code).substr(2), position);
    };
  }

  TPoint OnThumb(int value) const { return Bar->ClientToScreen(Bar->GetGeometry().GetThumbRect(value).Center()); }

  TOdcTrackBar* Bar = Add<TOdcTrackBar>({10, 10, 230, 230});
};

TEST(TrackGeometry, PlacesTrackAndThumb) {
  struct TCase {
    TOdcOrientation Orientation;
    TOdcTickMarks Marks;
    TRect Track;
    TRect ThumbAtMaximum;
  };
  const TCase cases[] = {
      {toHorizontal, tmBottomRight, {6, 7, 96, 17}, {91, 3, 101, 21}},
      {toHorizontal, tmTopLeft, {6, 86, 96, 96}, {91, 82, 101, 100}},
      {toHorizontal, tmBoth, {6, 46, 96, 56}, {91, 42, 101, 60}},
      {toVertical, tmBottomRight, {6, 6, 16, 96}, {2, 1, 20, 11}},
      {toVertical, tmTopLeft, {86, 6, 96, 96}, {82, 1, 100, 11}},
  };
  for (const TCase& c : cases) {
    const TOdcTrackGeometry geometry{c.Orientation, c.Marks, {1, 1, 101, 101}, 10, 10, 18, INT_MIN, INT_MAX};
    EXPECT_EQ(geometry.GetTrackRect(), c.Track);
    EXPECT_EQ(geometry.GetThumbRect(INT_MAX), c.ThumbAtMaximum);
    EXPECT_EQ(geometry.GetDragValue({30000, -30000}), INT_MAX);
  }
}

TEST_F(TrackBar, KeysAndTheWheelMoveItWithEventsInOrder) {
  const std::pair<WORD, std::string> cases[] = {
      {VK_PRIOR, "PageUp7 =7 EndScroll7"},
      {VK_LEFT, "LineDown6 =6 EndScroll6"},
      {VK_UP, "LineUp7 =7 EndScroll7"},
      {VK_END, "Bottom10 =10"},
      {VK_END, ""},
      {VK_RIGHT, "LineUp10 EndScroll10"},
      {VK_HOME, "Top0 =0"},
      {VK_UP, "LineUp1 =1 EndScroll1"},
      {VK_NEXT, "PageDown0 Top0 =0 EndScroll0"},
  };
  Bar->SetFocus();
  for (const auto& [key, events] : cases) {
    TypeKeys({key});
    EXPECT_EQ(TakeLog(), events);
  }
  EXPECT_EQ(Bar->Perform(CM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)), 1);
  EXPECT_EQ(TakeLog(), "LineUp1 =1 EndScroll1");
}

TEST_F(TrackBar, AHandlerChoosesThePositionButCannotReachTheRange) {
  Bar->OnTrack = [](TObject*, TScrollCode code, int& position) { position = code == scLineUp ? 99 : 0; };
  Bar->Perform(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(Bar->GetPosition(), 10);
  EXPECT_EQ(Bar->GetMaxValue(), 10);
}

TEST_F(TrackBar, TheRangeStaysValidAndTakesThePositionAlong) {
  Bar->SetMaxValue(0);
  Bar->SetMinValue(10);
  Bar->SetMaxValue(3);
  EXPECT_EQ(TakeLog(), "Bottom3 =3");

  ReadFormText("TOdcTrackBar { MaxValue = -10 MinValue = -20 Position = -15 FocusStyle = tbNoFocus }", *Bar);
  EXPECT_EQ(std::tuple(Bar->GetMinValue(), Bar->GetMaxValue(), Bar->GetPosition()), std::tuple(-20, -10, -15));
  EXPECT_FALSE(Bar->GetTabStop());
  ReadFormText("TOdcTrackBar { MaxValue = 1 MinValue = 7 }", *Bar);
  EXPECT_EQ(std::tuple(Bar->GetMinValue(), Bar->GetMaxValue(), Bar->GetPosition()), std::tuple(7, 8, 7));

  Bar->SetMinValue(INT_MIN);
  Bar->SetMaxValue(INT_MAX);
  Bar->SetPageSize(INT_MAX);
  Bar->Perform(WM_KEYDOWN, VK_PRIOR);
  Bar->Repaint();
  EXPECT_EQ(Bar->GetPosition(), INT_MAX);
}

TEST_F(TrackBar, DraggingEndsWithTheReleaseOrTheCapture) {
  for (const TOdcOrientation orientation : {toHorizontal, toVertical}) {
    Bar->SetOrientation(orientation);
    Bar->SetPosition(5);
    MoveMouse(OnThumb(5));
    PressMouse();
    MoveMouse(OnThumb(2));
    EXPECT_TRUE(TakeLog().ends_with("Track2 =2"));
    if (orientation == toVertical) {
      ::ReleaseCapture();
      MoveMouse(OnThumb(8));
    }
    ReleaseMouse();
    EXPECT_TRUE(TakeLog().ends_with("Position2 EndScroll2"));
    EXPECT_FALSE(Bar->GetDragging());
  }
}

TEST_F(TrackBar, PressingTheTrackPagesTowardsTheMouse) {
  Bar->SetOrientation(toVertical);
  MoveMouse(OnThumb(9));
  PressMouse();
  EXPECT_TRUE(PumpUntil([&] { return Bar->GetPosition() == 9; }));
  ReleaseMouse();
  EXPECT_EQ(TakeLog(), "PageUp7 =7 =9 EndScroll9");
  Bar->SetOrientation(toHorizontal);
  ClickMouse(OnThumb(1));
  EXPECT_EQ(TakeLog(), "PageDown7 =7 EndScroll7");
}

TEST_F(TrackBar, OwnerDrawnTicksCountFromTheTop) {
  Bar->SetOrientation(toVertical);
  Bar->SetTickStyle(tsOwnerDraw);
  Bar->SetTickGap(5);
  Bar->OnDrawTick = [this](TObject*, TCanvas&, int value, TPoint at) { Log += Format("%d@%d,%d ", value, at.x, at.y); };
  Bar->Repaint();
  EXPECT_EQ(TakeLog(), "0@213,7 5@213,110 10@213,213");
}

TEST_F(TrackBar, ACustomThumbMovesWithoutLeavingATrace) {
  const auto frames = FilledBitmap(20, 10, clRed);
  frames->GetCanvas().SetPixel(0, 9, clWhite);
  Bar->SetThumb(frames.get());
  const auto isThumbAt = [&](int value) {
    return ShownPixel(*Bar, Bar->ScreenToClient(OnThumb(value))) == ColorToRGB(clRed);
  };
  EXPECT_TRUE(isThumbAt(5));
  Bar->SetPosition(8);
  EXPECT_TRUE(isThumbAt(8) && !isThumbAt(5));

  const auto copy = MakeOwned<TOdcTrackBar>(nullptr);
  const auto loaded = MakeOwned<TOdcTrackBar>(nullptr);
  copy->Assign(Bar);
  CopyThroughStream(*copy, *loaded);
  EXPECT_TRUE(loaded->IsCustom() && loaded->GetThumb()->GetWidth() == 20 && loaded->GetPosition() == 8);

  Bar->SetThumb(nullptr);
  EXPECT_FALSE(Bar->IsCustom());
  Bar->SetImageList(AddImageList({frames.get()}));
  EXPECT_TRUE(isThumbAt(8) && Bar->GetThumb() == nullptr);
  Bar->GetImageList()->Free();
  EXPECT_FALSE(Bar->IsCustom());
}

TEST_F(TrackBar, InitBuildsTheStandardThumbBeforeItIsPainted) {
  Bar->SetCtlXP(false);
  Bar->SetThumbColor(clRed);
  const int objects = CountGdiObjects();
  Bar->Init();
  EXPECT_GT(CountGdiObjects(), objects);
  EXPECT_EQ(ShownPixel(*Bar, Bar->ScreenToClient(OnThumb(5))), ColorToRGB(clRed));
  const int built = CountGdiObjects();
  Bar->Init();
  EXPECT_EQ(CountGdiObjects(), built);
}

}  // namespace
}  // namespace tamsenvue
