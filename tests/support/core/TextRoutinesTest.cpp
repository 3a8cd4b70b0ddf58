#include <gtest/gtest.h>

#include "framework/core/StringList.h"
#include "framework/graphics/GraphicsObjects.h"
#include "framework/streaming/Stream.h"
#include "support/core/Conversions.h"
#include "support/core/OdcStrings.h"

namespace tamsenvue {
namespace {

using TTexts = std::vector<WideString>;

TEST(OdcStrings, EdgesOfTheSmallRoutines) {
  const std::pair<WideString, std::wstring_view> cases[] = {
      {OdcAddZeroL(L"7", 3), L"007"},
      {OdcAddSpaceR(L"long", 2), L"long"},
      {OdcTrimL(L"\t a "), L"a "},
      {OdcTrimR(L" a \n"), L" a"},
      {OdcTrimR(L"  "), L""},
      {OdcGetSecondString(L"a=b=c", L'='), L"b=c"},
      {OdcGetSecondString(L"a", L'='), L"a"},
      {OdcSlashAdd(L""), L"\\"},
      {OdcAddSlash(L""), L""},
      {OdcSlashAdd(L"a\\"), L"a\\"},
      {OdcCopy(L"abc", -4, 2), L"ab"},
      {OdcCopy(L"abc", 9, 2), L""},
      {OdcCodeString({}, L';'), L""},
      {OdcCodeString({L"", L"b", L""}, L';'), L";b;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.first, c.second) << &c - cases;
  }
  EXPECT_FALSE(OdcEmpty(L" \t"));
  EXPECT_EQ(OdcBackPos(L'a', L"aba"), 3);
  EXPECT_EQ(OdcScanToNumber(L"none"), 0);
}

TEST(OdcStrings, FieldsAreReadReplacedAndAdded) {
  WideString text = L"a;7;;d";
  EXPECT_EQ(OdcGetCodedString(text, L';', 3), L"d");
  EXPECT_EQ(OdcGetCodedString(text, L';', 4), L"");
  EXPECT_EQ(OdcGetCodedInt(text, L';', 2), -1);
  EXPECT_THROW(OdcGetCodedInt(text, L';', 0), EConvertError);
  OdcSetCodedString(text, L"xy", L';', 1);
  OdcSetCodedString(text, L"z", L';', 5);
  EXPECT_EQ(text, L"a;xy;;d;;z");

  TStringList fields;
  OdcParseToStrList(L"a,,b,", L',', fields);
  EXPECT_EQ(fields.ToVector(), (TTexts{L"a", L"", L"b"}));
}

TEST(Conversions, TextsOfAnotherShapeGiveZerosOrChangeNothing) {
  EXPECT_EQ(OdcStringToRect(L"10,-20,x,40"), TRect(10, -20, 0, 40));
  EXPECT_EQ(OdcStringToRect(L"1,2,3"), TRect());
  EXPECT_EQ(OdcStringToPoint(L"5 , 7"), TPoint(5, 7));
  EXPECT_EQ(OdcStringToPoint(L"5,"), TPoint());

  TFont font;
  OdcStringToFont(L"Arial,x,clRed,1,256,0,2", font);
  OdcStringToFont(L"Other,12,clBlue,0,0,0", font);
  EXPECT_THROW(OdcStringToFont(L"Other,12,clBlue,0,0,0,no", font), EConvertError);
  EXPECT_EQ(OdcFontToString(font), L"Arial,10,clRed,1,0,0,1");
}

TEST(Conversions, StreamTextAndDivisors) {
  TMemoryStream stream;
  OdcStringToStream("abc", stream);
  stream.SetPosition(1);
  EXPECT_EQ(OdcStreamToString(stream, -1), "");
  EXPECT_EQ(OdcStreamToString(stream, INT_MAX), "bc");

  TStringList divisors;
  OdcGetDivider(divisors, 2 * 1000003);
  EXPECT_EQ(divisors.ToVector(), (TTexts{L"1", L"2", L"1000003", L"2000006"}));
  OdcGetDivider(divisors, 1);
  EXPECT_EQ(divisors.GetCount(), 0);
}

}  // namespace
}  // namespace tamsenvue
