#include "support/system/IniCtrl.h"

#include <gtest/gtest.h>

#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

using TTexts = std::vector<WideString>;

class IniCtrl : public testing::TestWithParam<TOdcIniTarget> {
 protected:
  IniCtrl() {
    FStore->SetTarget(GetParam());
    FStore->SetIniPrefix(ppFixed);
    FStore->SetIniFile(FFolder.File(L"settings"));
    FStore->SetRegPath(FRegPath);
  }
  ~IniCtrl() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, FRegPath.c_str()); }

  TTempFolder FFolder;
  const WideString FRegPath = Format(L"Software\\TamsenvueTest%d", ::GetCurrentProcessId());
  TOwned<TOdcIniCtrl> FStore = MakeOwned<TOdcIniCtrl>(nullptr);
  TStringList FLines;
};

TEST_P(IniCtrl, TypedValuesComeBackPlainAndEncoded) {
  const TDateTime moment{2021, 3, 0, 14, 15, 9, 26, 0};
  const WideString text = L"tea 한글 " + WideString(600, L'x');
  FStore->SetCryptMode(icmTextKey);
  EXPECT_EQ(FStore->ReadString(L"Opt", L"Text", L"none "), L"none ");
  for (const bool encoded : {false, true}) {
    FStore->SetEncoded(encoded);
    FStore->WriteString(L"Opt", L"Text", text);
    FStore->WriteInteger({}, L"Number", -7);
    FStore->WriteFloat({}, L"Float", 0.1);
    FStore->WriteColor({}, L"Color", clBtnFace);
    FStore->WriteRect({}, L"Rect", {1, 2, 3, 4});
    FStore->WriteDateTime({}, L"Moment", moment);

    EXPECT_EQ(FStore->ReadString(L"Opt", L"Text", {}), text);
    EXPECT_EQ(FStore->ReadInteger(L"Opt", L"Number", 0), -7);
    EXPECT_EQ(FStore->ReadFloat(L"Opt", L"Float", 0), 0.1);
    EXPECT_EQ(FStore->ReadColor(L"Opt", L"Color", clNone), clBtnFace);
    EXPECT_EQ(FStore->ReadRect(L"Opt", L"Rect", {}), TRect(1, 2, 3, 4));
    EXPECT_EQ(DateTimeToStr(FStore->ReadDateTime(L"Opt", L"Moment", {})), DateTimeToStr(moment));
    EXPECT_THROW(FStore->ReadFloat(L"Opt", L"Text", 0), EConvertError);
    EXPECT_THROW(FStore->ReadDate(L"Opt", L"Color", {}), EConvertError);
  }
}

TEST_P(IniCtrl, SectionsAreNamedListedAndErased) {
  FStore->WriteBool({}, L"First", true);
  FStore->SetCommon(false);
  FStore->SetUser(L"x");
  FStore->WriteBool(L"Opt", L"Second", false);
  FStore->ReadSections(FLines);
  EXPECT_EQ(FLines.ToVector(), (TTexts{L"Common", GetParam() == itIniFile ? L"Opt.x" : L"Opt"}));

  FStore->WriteBool(L"#ROOT", L"Third", true);
  FStore->EraseSection(L"#ROOT");
  EXPECT_FALSE(FStore->ReadBool(L"#ROOT", L"Third", false));
  FStore->ReadSectionValues(L"Opt", FLines);
  EXPECT_EQ(FLines.ToVector(), TTexts{L"Second=0"});
}

TEST_P(IniCtrl, ListsKeepBlankLinesAndTheirLimit) {
  FLines.SetText(L"a\n\n" + WideString(40, L'\n'));
  FStore->SetAlphaCounter(true);
  FStore->SetMaxEntries(30);
  FStore->WriteStringsExt(L"List", L"Line", FLines, 40);
  FStore->ReadStrings(L"List", L"Line", FLines);
  EXPECT_EQ(FLines.GetCount(), 16);
  FStore->DeleteKey(L"List", L"LineD");
  FStore->ReadStrings(L"List", L"Line", FLines);
  EXPECT_EQ(FLines.ToVector(), (TTexts{L"a", L"", L""}));
}

TEST_P(IniCtrl, WhatWouldNotComeBackIsRefusedAndLosesNothing) {
  FStore->SetEncoded(true);
  FStore->WriteString(L"List", L"Line0", L"A");
  FLines.SetText(L"tea");
  EXPECT_THROW(FStore->WriteStrings(L"List", L"Line", FLines), EIniFileError);
  EXPECT_EQ(FStore->ReadString(L"List", L"Line0", {}), L"A");
  EXPECT_EQ(FStore->ReadString(L"List", L"Missing", L"tea"), L"tea");

  TIniFile file(FStore->GetIniName());
  EXPECT_THROW(file.WriteString(L"S", L"K", L"v\r\n[Other]"), EIniFileError);
  EXPECT_THROW(file.WriteInteger(L"S", L"K\nAdmin", 1), EIniFileError);
  EXPECT_THROW(TIniFile(FFolder.File(L"no\\such.ini")).WriteInteger(L"S", L"K", 1), EIniFileError);
}

TEST_P(IniCtrl, AnObjectLeavesNoKeyForADefaultAndIgnoresABadValue) {
  TPen pen;
  pen.SetColor(clBtnFace);
  pen.SetWidth(5);
  FStore->WriteObject(L"Pen", pen);
  pen.SetWidth(1);
  FStore->WriteObject(L"Pen", pen);
  FStore->WriteInteger(L"Pen", L"Style", 99);

  TPen loaded;
  FStore->ReadObject(L"Pen", loaded);
  EXPECT_EQ(loaded.GetColor(), clBtnFace);
  EXPECT_EQ(loaded.GetWidth(), 1);
  EXPECT_EQ(loaded.GetStyle(), psSolid);
}

INSTANTIATE_TEST_SUITE_P(Stores, IniCtrl, testing::Values(itIniFile, itRegistry));

}  // namespace
}  // namespace tamsenvue
