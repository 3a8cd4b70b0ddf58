#include "support/lists/ImageList.h"

#include <gtest/gtest.h>

#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

// An image of 2 x 2 pixels in one colour, but for the fuchsia one at its bottom left.
std::unique_ptr<TBitmap> Image(TColor color) {
  auto image = FilledBitmap(2, 2, color);
  image->GetCanvas().SetPixel(0, 1, clFuchsia);
  return image;
}

// The lower row of each image, drawn on yellow.
std::string Shown(const TOdcImageListItem& item) {
  const auto target = FilledBitmap(2 * item.GetCount(), 2, clYellow);
  for (int index = 0; index < item.GetCount(); ++index) {
    item.Draw(target->GetCanvas(), 2 * index, 0, index);
  }
  return PixelMap(*target, target->GetBounds(),
                  {{'.', clYellow}, {'f', clFuchsia}, {'r', clRed}, {'g', clLime}, {'b', clBlue}})[1];
}

class ImageStrip : public ::testing::Test {
 protected:
  ImageStrip() {
    Item->SetMasked(true);
    Item->AddMasked(Image(clRed).get(), clFuchsia);
    Item->Add(Image(clBlue).get(), nullptr);
  }

  TOwned<TOdcImageListItem> Item = MakeOwned<TOdcImageListItem>(2, 2);
};

TEST_F(ImageStrip, ImagesKeepTheirMasksWhenTheyMove) {
  Item->InsertMasked(0, Image(clLime).get(), clFuchsia);
  EXPECT_EQ(Shown(*Item), ".g.rfb");
  Item->Move(0, 2);
  EXPECT_EQ(Shown(*Item), ".rfb.g");
  Item->Delete(0);
  Item->InsertImages(1, *Item);
  EXPECT_EQ(Shown(*Item), "fbfb.g.g");

  const auto plain = MakeOwned<TOdcImageListItem>(nullptr);
  plain->ConvertBmpToIML(*Image(clRed), 1, false);
  Item->AddImages(*plain);
  Item->InsertImages(0, *plain);
  EXPECT_EQ(Shown(*Item), ".rfbfb.g.gfr");
}

TEST_F(ImageStrip, ACopyFitsExactlyAndAFullStripGrowsOnDelete) {
  const auto copy = MakeOwned<TOdcImageListItem>(2, 2);
  copy->AddImages(*Item);
  EXPECT_EQ(copy->GetImageBitmap().GetWidth(), 4);
  copy->Delete(0);
  EXPECT_EQ(copy->GetImageBitmap().GetWidth(), 12);
  EXPECT_EQ(Shown(*copy), "fb");

  TBitmap mask;
  copy->GetMaskBitmap(0, mask);
  EXPECT_EQ(mask.GetBounds(), TRect(0, 0, 2, 2));
}

TEST_F(ImageStrip, DrawsOnItsGroundAndWithItsPattern) {
  Item->SetBkColor(clLime);
  EXPECT_EQ(Shown(*Item), "grfb");
  Item->SetDrawingStyle(dsSelected);
  Item->SetBlendColor(clBlue);
  EXPECT_EQ(Shown(*Item), "brbb");
}

TEST_F(ImageStrip, RefusesWrongSizesAndIndexesBeforeChangingAnything) {
  EXPECT_EQ(ErrorOf([&] { Item->Add(FilledBitmap(3, 2, clRed).get(), nullptr); }), L"Invalid image size");
  EXPECT_THROW(Item->Delete(2), EListError);
  EXPECT_THROW(Item->Move(0, -1), EListError);
  EXPECT_EQ(Shown(*Item), ".rfb");

  const auto wide = MakeOwned<TOdcImageListItem>(16384, 1);
  wide->SetAllocBy(0);
  wide->Add(nullptr, nullptr);
  wide->Add(nullptr, nullptr);
  EXPECT_EQ(ErrorOf([&] { wide->Add(nullptr, nullptr); }), L"Too many images");
  EXPECT_EQ(wide->GetUsedWidth(), 32768);
}

TEST_F(ImageStrip, SurvivesAFileOfSeveralEntries) {
  const TTempFolder folder;
  const auto list = MakeOwned<TOdcImageList>(nullptr);
  for (const bool compressed : {true, false}) {
    Item->SetCompressed(compressed);
    list->GetItem(list->Add())->Assign(Item.get());
  }
  list->SaveToFile(folder.File(L"a.iml"));
  list->LoadFromFile(folder.File(L"a.iml"));
  EXPECT_EQ(Shown(*list->GetArrayItem(1)), ".rfb");
  EXPECT_TRUE(list->IsValidItem(1, 1) && !list->IsValidItem(1, 2) && !list->IsValidItem(2, 0));

  Item->Clear();
  Item->LoadFromFile(folder.File(L"a.iml"));
  Item->AddMasked(Image(clLime).get(), clFuchsia);
  EXPECT_EQ(Shown(*Item), ".rfb.g");
}

TEST_F(ImageStrip, RefusesARecordThatItsStripsDoNotBearOut) {
  TMemoryStream record;
  Item->SaveToStream(record);
  const TBytes& bytes = record.GetBytes();
  EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 18), (TBytes{0, 2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 2, 0, 0, 0}));
  // The height, the width and the count.
  for (const auto& [offset, value] : {std::pair{1, 3}, {5, 0}, {14, 3}, {17, 0x80}}) {
    TBytes damaged = bytes;
    damaged[offset] = static_cast<std::uint8_t>(value);
    TMemoryStream stream(damaged);
    EXPECT_EQ(ErrorOf([&] { Item->LoadFromStream(stream); }), L"Invalid image size");
  }
  EXPECT_EQ(Shown(*Item), ".rfb");
}

}  // namespace
}  // namespace tamsenvue
