#include <gtest/gtest.h>

#include "framework/streaming/FileStream.h"
#include "framework/streaming/PropertyInfo.h"
#include "support/lists/BitmapList.h"
#include "support/lists/GlobalContainer.h"
#include "support/lists/StringList.h"
#include "support/lists/WaveList.h"
#include "support/system/SystemCalls.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tests/support/Written.h"

namespace tamsenvue {
namespace {

using namespace std::string_literals;

std::string ContentOf(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  return file.ReadChars(file.GetSize());
}

TBytes BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

class Container : public ::testing::Test {
 protected:
  Container() {
    List->Add();
    TOdcStringListItem& item = *List->GetArrayItem(List->Add());
    item.SetDescription(L"b");
    item.SetIdent(7);
    item.GetItems().Add(L"x");
  }

  TTempFolder Folder;
  WideString File = Folder.File(L"list.sll");
  TOwned<TOdcStringList> List = MakeOwned<TOdcStringList>(nullptr);
};

TEST_F(Container, AFileHasASignatureATableAndTheItems) {
  List->SaveToFile(File);
  EXPECT_EQ(ContentOf(File), "\x08ODCSLL30\2\0\0\0\x15\0\0\0\x16\0\0\0\0\x0E\1b\7\0\0\0\3\0\0\0x\r\n"s);

  const auto item = MakeOwned<TOdcStringListItem>(nullptr);
  EXPECT_TRUE(OdcListGetItemFromFile(File, icStringList, nullptr, *item, 1));
  EXPECT_EQ(item->GetItems().GetText(), L"x\r\n");
  const TOdcItemOffsets beyond{1000};
  EXPECT_THROW(OdcListGetItemFromFile(File, icStringList, &beyond, *item, 0), EReadError);
  EXPECT_THROW(MakeOwned<TOdcWaveList>(nullptr)->LoadFromFile(File), Exception);
}

TEST_F(Container, TruncatedOrLyingDataLeavesTheOldContent) {
  List->GetItem(1)->SetCompressed(true);
  TMemoryStream whole;
  List->SaveToStream(whole);
  std::vector<TBytes> damaged{{0xFF, 0xFF, 0xFF, 0x7F}};
  for (auto end = whole.GetBytes().begin(); end != whole.GetBytes().end(); ++end) {
    damaged.emplace_back(whole.GetBytes().begin(), end);
  }
  int changes = 0;
  List->OnChange = [&](TObject*) { ++changes; };
  for (const TBytes& bytes : damaged) {
    TMemoryStream stream(bytes);
    EXPECT_THROW(List->LoadFromStream(stream), EReadError) << bytes.size();
  }
  EXPECT_EQ(List->GetArrayNameItem(L"b")->GetItems().GetCount(), 1);
  whole.SetPosition(0);
  List->LoadFromStream(whole);
  EXPECT_EQ(changes, 1);
}

TEST_F(Container, AFormKeepsTheItemsInOrder) {
  List->Move(1, 0);
  const auto copy = MakeOwned<TOdcStringList>(nullptr);
  CopyThroughStream(*List, *copy);
  ASSERT_EQ(copy->GetCount(), 2);
  EXPECT_EQ(copy->GetItem(0)->GetIdent(), 7);
  int changes = 0;
  copy->OnChange = [&](TObject*) { ++changes; };
  copy->GetItem(0)->Free();
  EXPECT_EQ(copy->GetItemByName(L"b"), nullptr);
  List->Add(copy->GetItem(0));
  EXPECT_EQ(std::tuple(copy->GetCount(), List->GetCount(), changes), std::tuple(0, 3, 2));
}

TEST(ProcessWideContainer, MakesItsListsInStartUpOrder) {
  std::vector<std::string> made;
  for (const TComponent* list : OdcContainer().GetComponents()) {
    made.emplace_back(list->ClassName());
  }
  EXPECT_EQ(made, (std::vector<std::string>{"TOdcBitmapList", "TOdcImageList", "TOdcStringList", "TOdcWaveList"}));
}

TEST_F(Container, AFormFillsTheProcessWideLists) {
  const auto designed = MakeOwned<TOdcContainerCtrl>(nullptr);
  designed->SetDesigning(true);
  designed->GetContainer().SetStringList(*List);
  TOdcStringList& global = OdcContainer().GetStringList();
  EXPECT_EQ(global.GetCount(), 2);

  global.Clear();
  CopyThroughStream(*designed, *MakeOwned<TOdcContainerCtrl>(nullptr));
  EXPECT_EQ(global.GetCount(), 2);
}

TEST_F(Container, ABitmapIsFetchedFromItsSourceWhenNeeded) {
  const auto bitmaps = MakeOwned<TOdcBitmapList>(nullptr);
  bitmaps->GetArrayItem(bitmaps->Add())->SetBitmap(FilledBitmap(3, 3, clRed).get());
  bitmaps->SetPrefix(ppFixed);
  int changes = 0;
  bitmaps->OnChange = [&](TObject*) { ++changes; };
  bitmaps->SetFileName(Folder.File(L"picture.bml"));
  EXPECT_EQ(changes, 1);
  bitmaps->OnChange = nullptr;
  bitmaps->SaveToFile(bitmaps->GetFileName());
  FilledBitmap(7, 7, clBlue)->SaveToFile(Folder.File(L"pic0.bmp"));

  bitmaps->SetSource(sdPath);
  TOdcListItem& item = *bitmaps->GetItem(0);
  const auto* published = std::get<TObject*>(item.ClassType().GetProperties().Find("Bitmap")->Get(item));
  EXPECT_EQ(dynamic_cast<const TBitmap&>(*published).GetWidth(), 7);
  EXPECT_EQ(bitmaps->Dimensions(0, 0), 7);
  bitmaps->SetSource(sdFile);
  EXPECT_EQ(bitmaps->GetColorAtPoint({1, 1}, 0, 0), clRed);
  bitmaps->SetSource(sdLibResource);
  EXPECT_FALSE(bitmaps->IsValidItem(0, 0) || bitmaps->IsValidItem(1, 0));
}

class Wave : public ::testing::Test {
 protected:
  // Two samples of 8 bits, mono, 22050 a second.
  std::string Data = "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x22\x56\0\0\1\0\x08\0data\2\0\0\0\x80\x80"s;
  std::vector<UINT> Played;
  TScopedValue<TOdcSystemCalls> Calls{OdcSystemCalls(),
                                      {.PlaySound =
                                           [this](LPCSTR, UINT flags) {
                                             Played.push_back(flags);
                                             return TRUE;
                                           },
                                       .CountWaveDevices = [] { return 1U; }}};
  TOdcWave Sound;
};

TEST_F(Wave, PlaysOnlyCompleteDataAndStopsBeforeItGoes) {
  Sound.NewWave(BytesOf(Data));
  EXPECT_EQ(std::tuple(Sound.GetChannelMode(), Sound.GetFormat(), Sound.GetSampleRate(), Sound.GetBits()),
            std::tuple(cmMono, wfPCM, 22050, 8));
  EXPECT_TRUE(Sound.PlaySoundExt(sdSync) && Sound.Play() && Sound.PlaySoundExt(sdLoop));
  // A chunk, or the whole, that ends beyond the data, and a whole without room for its kind.
  for (const auto& [offset, length] : {std::pair{40, '\3'}, {4, '\x27'}, {4, '\3'}}) {
    std::string lying = Data;
    lying[offset] = length;
    Sound.NewWave(BytesOf(lying));
    EXPECT_FALSE(Sound.Play()) << offset << " " << int{length};
  }
  EXPECT_EQ(Played, (std::vector<UINT>{6, 7, 15, 4, 4, 4}));
}

TEST_F(Wave, AnEmptyOneAppearsInAFormOnceItWasWritten) {
  const auto hasData = [&] { return Written(Sound) != TBytes{0}; };
  EXPECT_FALSE(hasData());
  TMemoryStream record;
  Sound.SaveToStreamEx(record);
  EXPECT_TRUE(hasData());
  Sound.FreeWave();
  EXPECT_FALSE(hasData());
}

TEST_F(Wave, WhatIsNoSoundIsRefusedOrSkipped) {
  Sound.NewWave(BytesOf(Data));
  TMemoryStream text(BytesOf("\4\0\0\0text"s));
  Sound.LoadFromStreamEx(text);
  text.SetPosition(4);
  EXPECT_THROW(Sound.LoadFromStream(text), EInvalidWave);
  TMemoryStream cut(BytesOf(Data.substr(0, 20)));
  EXPECT_THROW(Sound.LoadFromStream(cut), EErrorCheckingWave);

  const TTempFolder folder;
  const auto list = MakeOwned<TOdcWaveList>(nullptr);
  list->Add();
  list->GetArrayItem(list->Add())->SetWave(&Sound);
  list->SaveToFile(folder.File(L"a.wvl"));
  OdcWVLGetItem(folder.File(L"a.wvl"), 0, Sound);
  EXPECT_TRUE(Sound.GetEmpty());
  OdcWVLGetItem(folder.File(L"a.wvl"), 1, Sound);
  EXPECT_EQ(Sound.GetSize(), 46);
}

}  // namespace
}  // namespace tamsenvue
