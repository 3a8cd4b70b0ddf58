#include "controls/buttons/MMButton.h"

#include <numeric>

#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "tests/controls/Fixture.h"

namespace tamsenvue {
namespace {

class MMButton : public TControlFixture {
 protected:
  // A square with a white margin of 5 pixels.
  static std::unique_ptr<TBitmap> Picture(TColor color) {
    auto picture = FilledBitmap(30, 30, clWhite);
    picture->GetCanvas().GetBrush().SetColor(color);
    picture->GetCanvas().FillRect({5, 5, 25, 25});
    return picture;
  }

  // Reads an entry whose bytes count up from 0.
  void ReadEntry(std::string_view name, std::size_t size, bool marked) {
    TBytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteName(name);
    marked ? writer.WriteBinary(bytes) : stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader(stream).ReadProperty(*Button);
    EXPECT_EQ(stream.GetRemaining(), 0);
  }

  // Reads an entry of the first format with the table 0x100, 0x101, ..., the caption's move, red, and then
  // ForceTransparent, QuickDraw and ButtonFaceStyle as bytes.
  void ReadOldEntry(std::int32_t captionDown, std::array<std::uint8_t, 3> settings) {
    TMemoryStream stream;
    TWriter(stream).WriteName("ButtonFaceIndices");
    TOdcButtonFaceIndex table{};
    std::iota(table.begin(), table.end(), 0x100);
    stream.WriteValue(table);
    stream.WriteValue(captionDown);
    stream.WriteValue(clRed);
    stream.WriteValue(settings);
    stream.WriteValue(std::array<std::uint8_t, 17>{});
    stream.SetPosition(0);
    TReader(stream).ReadProperty(*Button);
    EXPECT_EQ(stream.GetRemaining(), 0);
  }

  TOdcCustomMMButton* Button = Add<TOdcCustomMMButton>({10, 10, 30, 30});
};

TEST_F(MMButton, ShowsThePictureOfItsStateAndIgnoresItsTransparentPixels) {
  TOdcImageList* list = AddImageList({Picture(clRed).get(), Picture(clBlue).get()});
  Button->SetButtonFaceImageList(list);
  Button->SetButtonFaceStyle(sbAutosize);
  Button->SetColor(clYellow);
  Button->SetAllowMouseOver(true);
  Button->SetButtonFaceIndex(bsDown, OdcMMReturnFaceIndex(1, 0));
  Button->SetButtonFaceIndex(bsMouseOver, OdcMMReturnFaceIndex(7, 0));
  Button->OnClick = Logs("click");
  EXPECT_TRUE(PumpUntil([&] { return Button->GetWidth() == 30; }));
  EXPECT_EQ(ShownPixel(*Form, {12, 12}), ColorToRGB(clYellow));

  ClickMouse(Button->ClientToScreen({2, 2}));
  EXPECT_EQ(TakeLog(), "");
  MoveMouse(CenterOf(*Button));
  EXPECT_EQ(Button->GetState(), bsMouseOver);
  EXPECT_EQ(ShownPixel(*Form, {25, 25}), ColorToRGB(clRed));
  PressMouse();
  EXPECT_EQ(ShownPixel(*Form, {25, 25}), ColorToRGB(clBlue));
  ReleaseMouse();
  EXPECT_EQ(TakeLog(), "click");

  Button->SetTransparent(true);
  EXPECT_EQ(ShownPixel(*Form, {12, 12}), ColorToRGB(Form->GetColor()));
  Button->Free();
  list->Change();
}

TEST_F(MMButton, ShowsItsCaptionAlsoWhereItsStateHasNoPicture) {
  Button->SetButtonFaceImageList(AddImageList({Picture(clBlue).get()}));
  Button->SetButtonFaceIndex(bsUp, OdcMMReturnFaceIndex(7, 0));
  Button->SetBounds(10, 10, 60, 40);
  Button->SetColor(clYellow);
  Button->GetFont().SetColor(clRed);
  Button->GetFont().SetHeight(-30);
  Button->SetCaption(L"W");
  const auto ink = PixelMap(*CaptureWindow(*Form), Button->GetBoundsRect(), {{'#', clRed}});
  EXPECT_TRUE(std::ranges::any_of(ink, [](const std::string& row) { return row.find('#') != std::string::npos; }));
  EXPECT_EQ(ShownPixel(*Form, {12, 12}), ColorToRGB(clYellow));
}

TEST_F(MMButton, ReadsEveryFormatOfItsTable) {
  ReadOldEntry(-127, {1, 0, 5});
  EXPECT_EQ(Button->GetButtonFaceIndex(bsDefaultEd), 0x108U);
  EXPECT_EQ(Button->GetCaptionDown(), -127);
  EXPECT_EQ(Button->GetTransCol(), clRed);
  EXPECT_TRUE(Button->GetForceTransparent());
  EXPECT_FALSE(Button->GetQuickDraw());
  EXPECT_EQ(Button->GetButtonFaceStyle(), sbKeepAspRatio);
  ReadOldEntry(2, {0, 1, 0});
  EXPECT_FALSE(Button->GetForceTransparent());
  EXPECT_TRUE(Button->GetQuickDraw());
  EXPECT_EQ(Button->GetButtonFaceStyle(), sbNone);
  // A face style that does not exist, and an entry that ends early.
  EXPECT_THROW(ReadEntry("ButtonFaceIndices", 64, false), EReadError);
  EXPECT_THROW(ReadEntry("ButtonFaceIndices", 63, false), EReadError);

  ReadEntry("ButtonFaceIndicesNew", 64, true);
  EXPECT_EQ(Button->GetButtonFaceIndex(bsUp), 0x21200100U);
  EXPECT_EQ(Button->GetButtonFaceIndex(bsDisabledUp), 0x25242322U);
  EXPECT_EQ(Button->GetButtonFaceIndex(bsDefaultEd), 0x00003F3EU);

  ReadEntry("ButtonFaceTransCol", 4, false);
  ReadEntry("ButtonFaceIndicesNew2", 72, true);
  EXPECT_EQ(Button->GetButtonFaceIndex(bsUp), 0x47464544U);
  EXPECT_EQ(Button->GetCaptionDown(), 0x2322);
  EXPECT_THROW(ReadEntry("ButtonFaceIndicesNew2", 71, true), EReadError);

  const auto copy = MakeOwned<TOdcCustomMMButton>(nullptr);
  CopyThroughStream(*Button, *copy);
  EXPECT_EQ(copy->GetButtonFaceIndices(), Button->GetButtonFaceIndices());
  EXPECT_EQ(copy->GetCaptionDown(), 0x2322);
  EXPECT_EQ(copy->GetTransCol(), TColor{0x03020100});
}

}  // namespace
}  // namespace tamsenvue
