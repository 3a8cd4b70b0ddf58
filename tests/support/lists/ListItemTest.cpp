#include <gtest/gtest.h>

#include "support/lists/BitmapList.h"
#include "support/lists/ImageList.h"
#include "support/lists/StringList.h"
#include "support/lists/WaveList.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

template <class List, class Edit>
void ExpectOneReport(Edit edit) {
  const auto list = MakeOwned<List>(nullptr);
  auto* item = list->GetArrayItem(list->Add());
  std::vector<TObject*> senders;
  list->OnChange = [&](TObject* sender) { senders.push_back(sender); };
  // As a control that shows one of the list's pictures.
  TOdcChangeLink user;
  user.OnChange = [&](TObject* sender) { senders.push_back(sender); };
  list->RegisterChanges(&user);
  edit(*item);
  list->Assign(list.get());
  EXPECT_EQ(senders, (std::vector<TObject*>{item, list.get()})) << list->ClassName();
  EXPECT_EQ(list->GetItem(0), item);

  senders.clear();
  list->BeginUpdate();
  edit(*item);
  list->EndUpdate(false);
  EXPECT_TRUE(senders.empty()) << list->ClassName();
}

TEST(ListItem, AnEditOfItsDataIsReportedToTheListAndItsUsers) {
  ExpectOneReport<TOdcStringList>([](TOdcStringListItem& item) { item.GetItems().Add(L"line"); });
  ExpectOneReport<TOdcBitmapList>([](TOdcBitmapListItem& item) { item.GetBitmap().SetSize(2, 2); });
  ExpectOneReport<TOdcWaveList>([](TOdcWaveListItem& item) { item.GetWave().FreeWave(); });
  ExpectOneReport<TOdcImageList>([](TOdcImageListItem& item) { item.SetWidth(8); });
}

TEST(ListItem, AnUnmaskedImageCanBeBrushCopied) {
  const auto strip = FilledBitmap(4, 1, clLime);
  strip->GetCanvas().SetPixel(3, 0, clRed);
  const auto images = MakeOwned<TOdcImageListItem>(nullptr);
  images->ConvertBmpToIML(*strip, 2, false);
  const auto target = FilledBitmap(2, 1, clWhite);
  images->ClipDraw(target->GetCanvas(), target->GetBounds(), kDrawBrushCopy, 0, clBlue, 1);
  EXPECT_EQ(PixelMap(*target, target->GetBounds(), {{'b', clBlue}, {'r', clRed}}), std::vector<std::string>{"br"});
}

}  // namespace
}  // namespace tamsenvue
