#include "framework/controls/Menus.h"
#include "framework/forms/Screen.h"
#include "tests/tree/columns/HeaderFixture.h"
#include "tree/TreeUnit.h"

namespace tamsenvue {
namespace {

class HeaderMouse : public THeaderTest {
 protected:
  HeaderMouse() {
    Tree->OnHeaderClick = [this](TTreeHeader*, TColumnIndex column, TMouseButton button, TShiftState, int x, int y) {
      Note(Format("%s:%d(%d,%d)", EnumName(button), column, x, y));
    };
    Tree->OnHeaderDblClick = [this](TTreeHeader*, TColumnIndex column, TMouseButton, TShiftState, int, int) {
      Note(Format("double:%d", column));
    };
    Tree->OnHeaderDragged = [this](TTreeHeader*, TColumnIndex column, TColumnPosition oldPosition) {
      Note(Format("dragged:%d<%d", column, oldPosition));
    };
    Tree->OnHeaderDraggedOut = [this](TTreeHeader*, TColumnIndex column, TPoint) { Note(Format("out:%d", column)); };
  }

  TPoint InHeader(int x) const { return OnScreen({x, -kHeaderHeight / 2}); }

  // Presses at the first x and moves through the others.
  void Hold(std::initializer_list<int> path) const {
    // The press before must not make this one a double click.
    ClickMouse(OnScreen({200, 50}));
    for (const int& x : path) {
      MoveMouse(InHeader(x));
      if (&x == path.begin()) {
        PressMouse();
      }
    }
  }

  std::string Splitters() const {
    std::string zones;
    TColumnIndex previous = NoColumn;
    for (int x = 0; x < 300; ++x) {
      Header().DetermineSplitterIndex({x, 0});
      if (Store(previous, Columns().GetMarks().TrackIndex)) {
        zones += previous != NoColumn ? Format("%d[%d,", previous, x) : Format("%d) ", x);
      }
    }
    return zones;
  }
};

TEST_F(HeaderMouse, SplitterZones) {
  Switch(1, coResizable, false);
  EXPECT_EQ(Splitters(), "0[48,55) 2[148,155) ");

  Screen().SetMiddleEast(true);
  const TScopeExit restore([] { Screen().SetMiddleEast(false); });
  Tree->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Splitters(), "0[146,153) 2[246,253) ");
  Tree->SetBiDiMode(bdLeftToRight);

  Switch(0, coFixed);
  Switch(1, coResizable);
  Column(2).SetWidth(900);
  Tree->SetOffsetX(-30);
  EXPECT_EQ(Splitters(), "0[48,55) 1[68,75) ");
  Tree->SetOffsetX(-70);
  EXPECT_EQ(Splitters(), "0[48,55) ") << "the other one is behind the fixed column";
}

TEST_F(HeaderMouse, ClicksOfEachButton) {
  ClickMouse(InHeader(70));
  ClickMouse(InHeader(20), mbMiddle);
  ClickMouse(InHeader(200));
  DoubleClickMouse(InHeader(120));
  EXPECT_EQ(TakeLog(), "mbLeft:1(70,10) mbMiddle:0(20,10) mbLeft:2(120,10) mbLeft:2(120,10) double:2");

  struct TMenu : TPopupMenu {
    using TPopupMenu::TPopupMenu;
    void Popup(int x, int y) override { Place = {x, y}; }
    TPoint Place;
  };
  auto* menu = Create<TMenu>(Form.get());
  Header().SetPopupMenu(menu);
  Switch(0, coAllowClick, false);
  Tree->Perform(WM_NCRBUTTONUP, HTBORDER, InHeader(20).ToLParam());
  Tree->Perform(WM_NCRBUTTONUP, HTBORDER, InHeader(70).ToLParam());
  EXPECT_EQ(TakeLog(), "mbRight:1(70,10)");
  EXPECT_EQ(menu->Place, InHeader(70));
  menu->Free();
  EXPECT_EQ(Header().GetPopupMenu(), nullptr);
}

TEST_F(HeaderMouse, SplitterResizesAndFits) {
  AddRows("a");
  Hold({100, 101, 130});
  EXPECT_EQ(::GetCursor(), Screen().GetCursorHandle(crHeaderSplit));
  EXPECT_EQ(Column(1).GetWidth(), 80);
  MoveMouse(InHeader(20));
  ReleaseMouse();
  EXPECT_EQ(Layout(), "0@0 1@50 2@60");

  Turn({hoDblClickResize});
  DoubleClickMouse(InHeader(50));
  EXPECT_EQ(Column(0).GetWidth(), 62);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(HeaderMouse, DropPlaces) {
  const std::tuple<int, int, int, const char*, const char*> cases[] = {
      {20, 70, 140, "1@0 2@50 0@100", "dragged:0<0"}, {20, 70, 110, "1@0 0@50 2@100", "dragged:0<0"},
      {120, 70, 10, "2@0 0@50 1@100", "dragged:2<2"}, {120, 70, 40, "0@0 2@50 1@100", "dragged:2<2"},
      {20, 70, 30, "0@0 1@50 2@100", "out:0"},        {20, 120, 200, "0@0 1@50 2@100", "out:0"},
  };
  for (const auto& [from, via, to, layout, events] : cases) {
    Columns().ReorderColumns(false);
    Hold({from, via, via + 1, to});
    ReleaseMouse();
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(TakeLog(), events);
  }
}

TEST_F(HeaderMouse, RefusedDragIsAClick) {
  Tree->OnHeaderDragging = [](TTreeHeader*, TColumnIndex, bool& allowed) { allowed = false; };
  Hold({10, 40});
  ReleaseMouse();
  EXPECT_EQ(TakeLog(), "mbLeft:0(40,10)");
}

TEST_F(HeaderMouse, InterruptionsEndEveryAction) {
  const std::function<void()> interruptions[] = {[] { TypeKeys({VK_ESCAPE}); }, [&] { ::SetFocus(Form->GetHandle()); },
                                                 [&] {
                                                   Columns().Delete(0);
                                                   AddColumns({50});
                                                 }};
  const std::pair<int, std::vector<int>> actions[] = {{50, {}}, {50, {51}}, {20, {}}, {20, {70, 90}}};
  for (const auto& interrupt : interruptions) {
    for (const auto& [press, moves] : actions) {
      Tree->SetFocus();
      Tree->Perform(WM_NCLBUTTONDOWN, HTBORDER, InHeader(press).ToLParam());
      for (const int x : moves) {
        DragTo({x, -5});
      }
      EXPECT_FALSE(Header().GetStates().IsEmpty());
      interrupt();
      EXPECT_TRUE(Header().GetStates().IsEmpty());
      EXPECT_EQ(::GetCapture(), nullptr);
      DragTo({140, -5});
      SendMouse(WM_LBUTTONUP, {140, -5});
      EXPECT_EQ(Layout() + TakeLog(), "0@0 1@50 2@100");
    }
  }
}

TEST_F(HeaderMouse, HoverShowsAndEndsWhenTheMouseLeaves) {
  Header().SetStyle(hsXPStyle);
  Turn({hoHotTrack});
  MoveMouse(InHeader(70));
  EXPECT_EQ(Columns().GetMarks().HoverIndex, 1);
  EXPECT_EQ(PixelAt(*CaptureWindow(*Tree), 70, 5), 0xF3F8FAu);
  MoveMouse(Form->ClientToScreen({380, 280}));
  EXPECT_TRUE(PumpUntil([&] { return Columns().GetMarks().HoverIndex == NoColumn; }));
  EXPECT_EQ(PixelAt(*CaptureWindow(*Tree), 70, 5), 0xDBEAEBu);
}

}  // namespace
}  // namespace tamsenvue
