#include "support/appearance/Caret.h"

#include <gtest/gtest.h>

#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/lists/ImageList.h"
#include "tests/common/Desktop.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

class Caret : public testing::Test {
 protected:
  static constexpr UINT kUserBlinkTime = 70000;

  Caret() { ::SetCaretBlinkTime(kUserBlinkTime); }
  ~Caret() override { ::SetCaretBlinkTime(FBlinkTime); }

  static GUITHREADINFO SystemCaret() {
    GUITHREADINFO info{.cbSize = sizeof info};
    ::GetGUIThreadInfo(::GetCurrentThreadId(), &info);
    return info;
  }

  TOwned<TForm> Form = ShowTestForm();

 private:
  UINT FBlinkTime = ::GetCaretBlinkTime();
};

TEST_F(Caret, Shapes) {
  TOdcCaret caret(Form.get());
  caret.SetLineHeight(13);
  caret.SetBitmap(*PictureOf({"rgb"}));
  const std::tuple<TOdcCaretStyles, TOdcCaretBitmap, TSize> cases[] = {{csDefault, cbTile, {1, 13}},
                                                                       {csBlock, cbTile, {2, 10}},
                                                                       {csUnder, cbTile, {2, 1}},
                                                                       {csBitmap, cbBmpSize, {3, 1}},
                                                                       {csBitmap, cbStretch, {2, 10}}};
  for (const auto& [style, mode, size] : cases) {
    caret.SetStyle(style);
    caret.SetCaretBmpMode(mode);
    caret.BuildCaret();
    caret.SetCaretPos(7, 9);
    EXPECT_EQ(TRect(SystemCaret().rcCaret), TRect({7, 9}, size)) << EnumName(style);
  }
}

TEST_F(Caret, UsersBlinkTimeAndAnotherWindowsCaretSurvive) {
  TOdcCaret shown(Form.get());
  shown.SetBlinkRate(200);
  shown.Enable();
  {
    TOdcCaret other(AddControl<TWinControl>(*Form, {0, 0, 10, 10}));
    EXPECT_EQ(other.GetBlinkRate(), kUserBlinkTime);
  }
  EXPECT_EQ(::GetCaretBlinkTime(), 200U);
  EXPECT_EQ(SystemCaret().hwndCaret, Form->GetHandle());

  shown.Disable();
  EXPECT_EQ(::GetCaretBlinkTime(), kUserBlinkTime);
  ::SetCaretBlinkTime(900);
  shown.DestroyCaret();
  EXPECT_EQ(::GetCaretBlinkTime(), 900U);
  EXPECT_EQ(SystemCaret().hwndCaret, nullptr);

  Form->SetDesigning(true);
  shown.Enable();
  EXPECT_EQ(SystemCaret().hwndCaret, nullptr);
}

TEST_F(Caret, StreamsEverythingButAssignsOnlyRateSizeAndStyle) {
  TOdcCaret source(Form.get());
  source.SetBlinkRate(INFINITE);
  source.SetStyle(csBitmap);
  source.SetBitmap(*PictureOf({"rb"}));
  TMemoryStream stream;
  TWriter writer(stream);
  writer.WriteProperties(source);
  writer.WriteListEnd();
  stream.SetPosition(0);

  TOdcCaret streamed(Form.get());
  TReader(stream).ReadProperties(streamed);
  EXPECT_EQ(RowsOf(streamed.GetBitmap()), TRows{"rb"});
  TOdcCaret assigned(Form.get());
  assigned.Assign(&streamed);
  EXPECT_EQ(assigned.GetBlinkRate(), INFINITE);
  EXPECT_EQ(assigned.GetStyle(), csBitmap);
  EXPECT_TRUE(assigned.GetBitmap().GetEmpty());
}

TEST_F(Caret, PictureComesFromAnImageListThatMayGo) {
  auto list = MakeOwned<TOdcImageList>(nullptr);
  TOdcCaret caret(Form.get());
  caret.SetImageList(list.get());
  caret.GetIMLChange(nullptr);
  EXPECT_TRUE(caret.GetBitmap().GetEmpty());

  list->GetArrayItem(list->Add())->ConvertBmpToIML(*PictureOf({"rb"}), 2, false);
  caret.SetImageIndex(1);
  caret.GetIMLChange(nullptr);
  list.reset();
  EXPECT_EQ(caret.GetImageList(), nullptr);
  caret.GetIMLChange(nullptr);
  EXPECT_EQ(RowsOf(caret.GetBitmap()), TRows{"b"});
}

}  // namespace
}  // namespace tamsenvue
