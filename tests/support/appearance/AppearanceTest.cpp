#include <gtest/gtest.h>

#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "support/appearance/Bevel.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/FaceSettings.h"
#include "support/appearance/Layouts.h"
#include "support/appearance/Shadow.h"
#include "support/system/SystemCalls.h"
#include "support/system/SystemInfo.h"
#include "tests/support/Written.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

// The published values, with those of the parts, by their dotted names.
std::map<std::string, std::int64_t> Values(TObject& object, const std::string& prefix = {}) {
  std::map<std::string, std::int64_t> values;
  for (const TPropertyInfo* property : object.ClassType().GetProperties().GetPublished()) {
    const std::string name = prefix + std::string(property->Name);
    if (property->IsOrdinal()) {
      values[name] = std::get<std::int64_t>(property->Get(object));
    } else if (property->Kind == pkObject) {
      values.merge(Values(*std::get<TObject*>(property->Get(object)), name + "."));
    }
  }
  return values;
}

// Gives every published ordinal another value, in the parts too.
void Vary(TObject& object) {
  for (const TPropertyInfo* property : object.ClassType().GetProperties().GetPublished()) {
    if (property->Kind == pkObject) {
      Vary(*std::get<TObject*>(property->Get(object)));
    } else if (property->IsOrdinal()) {
      const std::int64_t value = std::get<std::int64_t>(property->Get(object));
      property->Set(object, property->Kind == pkInteger ? value + 1 : value ^ 1);
    }
  }
}

class Appearance : public testing::TestWithParam<const TClass*> {
 protected:
  TOwned<TOdcObject> Object = GetParam()->CreateObject<TOdcObject>();
  TOwned<TOdcObject> Other = GetParam()->CreateObject<TOdcObject>();
};

TEST_P(Appearance, ReportsOneChangeForABracketAndStreamsOutAndBack) {
  int changes = 0;
  Object->OnChange = [&](TObject*) { ++changes; };
  Object->BeginUpdate();
  Vary(*Object);
  Object->EndUpdate(true);
  Object->Assign(Object.get());
  EXPECT_EQ(changes, 1);

  ASSERT_NE(Values(*Other), Values(*Object));
  TMemoryStream stream(Written(*Object));
  TReader(stream).ReadProperties(*Other);
  EXPECT_EQ(Values(*Other), Values(*Object));
}

TEST_P(Appearance, StartsWithItsPublishedDefaults) {
  for (const TPropertyInfo* property : GetParam()->GetProperties().GetPublished()) {
    if (property->Default) {
      EXPECT_EQ(std::get<std::int64_t>(property->Get(*Object)), *property->Default) << property->Name;
    }
  }
}

TEST_P(Appearance, AssignCopiesAllButPlacementAndOrientation) {
  Vary(*Object);
  auto expected = Values(*Object);
  const bool isFill = GetParam() == &TOdcFillObject::Class();
  for (const auto& [name, value] : Values(*Other)) {
    const bool isPlacement = name.ends_with("Alignment") || name.find("Offset") != std::string::npos;
    if (name == "Orientation" || (isPlacement && (isFill || name.find("FillObject.") != std::string::npos))) {
      expected[name] = value;
    }
  }
  int changes = 0;
  Other->OnChange = [&](TObject*) { ++changes; };
  Other->Assign(Object.get());
  EXPECT_EQ(Values(*Other), expected);
  const bool silent = GetParam() == &TOdcColorObject::Class() || GetParam() == &TOdcCtlSettings::Class();
  EXPECT_EQ(changes, silent ? 0 : 1);
  const TFont font;
  EXPECT_THROW(Other->Assign(&font), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(, Appearance,
                         testing::Values(&TOdcGradient::Class(), &TOdcShapeFill::Class(), &TOdcFillObject::Class(),
                                         &TOdcBevel::Class(), &TOdc3DCaption::Class(), &TOdcFxCaption::Class(),
                                         &TOdcGlyphTextLayout::Class(), &TOdcButtonLayout::Class(),
                                         &TOdcShadow::Class(), &TOdcAlphaObject::Class(),
                                         &TOdcBitmapEffectObject::Class(), &TOdcColorObject::Class(),
                                         &TOdcCtlSettings::Class()),
                         [](const auto& instance) { return std::string(instance.param->GetName()); });

TEST(Summaries, DescribeTheSettings) {
  EXPECT_EQ(TOdcGradient().GetSetStr(), L"vertical, Col: 16, 2 col mode");
  EXPECT_EQ(TOdcShapeFill().GetSetStr(), L"{Brush}");
  EXPECT_EQ(TOdcBevel().GetSetStr(), L"{Custom style}");
  EXPECT_EQ(TOdcShadow().GetSetStr(), L"{solid, 6}");
  EXPECT_EQ(TOdcCtlSettings().GetSetStr(), L"Transp.: False, CtlXP: True");

  TOdcFxCaption caption;
  caption.SetAngle(45);
  EXPECT_EQ(caption.GetSetStr(), L"{ rot: 45°}");
  caption.SetStyle(tdExtrudeEnh);
  EXPECT_EQ(caption.GetSetStr(), L"{extrude enh, rot: 45°}");
  caption.SetAngle(360);
  EXPECT_EQ(caption.GetSetStr(), L"{extrude enh}");

  TOdcBitmapEffectObject effects;
  EXPECT_EQ(effects.GetSetStr(), L"{Disabled}");
  effects.GetAlphaBlend().GetFillObject().SetStyle(sfGradient);
  EXPECT_EQ(effects.GetSetStr(), L"{alpha}");
  EXPECT_EQ(effects.GetAlphaBlend().GetSetStr(), L"{Enabled (grad), strength: 0.600}");
}

TEST(Gradient, TableFollowsTheSettings) {
  TOdcGradient gradient;
  EXPECT_EQ(gradient.GetColorTable().size(), 16U);
  gradient.SetColors({clRed, clLime, clBlue});
  gradient.SetColorCount(64);
  EXPECT_EQ(gradient.GetColorTable().size(), 64U);
  gradient.SetTwoColors(false);
  EXPECT_EQ(gradient.GetColorTable().size(), 41U);
  EXPECT_EQ(gradient.GetPalette(), nullptr);
  gradient.SetPaletteRealize(true);
  gradient.SetColorCount(2);
  EXPECT_TRUE(std::ranges::equal(gradient.GetColorTable(), gradient.GetColors()));
  EXPECT_EQ(::GetPaletteEntries(gradient.GetPalette(), 0, 0, nullptr), 3U);
}

TEST(Gradient, ColorListIsStoredAsIntegers) {
  TOdcGradient gradient;
  EXPECT_EQ(Written(gradient), TBytes{0});
  gradient.SetColors({TColor{7865467}, clRed, clBtnFace});
  const TBytes bytes = Written(gradient);
  const TBytes list{1, 4, 0x7B, 0x04, 0x78, 0, 3, 0xFF, 0, 4, 0x0F, 0, 0, 0x80, 0};
  EXPECT_FALSE(std::ranges::search(bytes, list).empty());

  TOdcGradient copy;
  TMemoryStream stream(bytes);
  TReader(stream).ReadProperties(copy);
  EXPECT_EQ(copy.GetColors(), gradient.GetColors());
}

// Fills five pixels of six on a green background; the result is followed by FillCanvas's answer.
std::string Filled(const TOdcFillObject& fill) {
  const auto picture = BlankPicture(6, 1);
  const bool filled = fill.ClipFill(picture->GetCanvas(), {0, 0, 5, 1}, clLime, 0);
  EXPECT_EQ(picture->GetCanvas().GetBrush().GetBitmap(), nullptr);
  return RowsOf(*picture).front() + (filled ? " yes" : " no");
}

TEST(FillObject, Styles) {
  TOdcFillObject fill;
  fill.GetBrush().SetColor(clBlack);
  fill.SetBitmap(*PictureOf({"rb"}));
  const std::pair<TOdcFillStyle, std::string> cases[] = {{sfNone, "...... no"},         {sfBrush, "#####. yes"},
                                                         {sfBrushBitmap, "rbrbr. yes"}, {sfBitmap, "rbrbr. yes"},
                                                         {sfBitmapList, "ggggg. no"},   {sfGradient, "rrrbb. yes"}};
  fill.GetGradient().SetColors({clRed, clBlue});
  fill.GetGradient().SetTwoColors(false);
  fill.GetGradient().SetColorCount(4);
  fill.GetGradient().SetStyle(gstHorizontal);
  for (const auto& [style, result] : cases) {
    fill.SetStyle(style);
    EXPECT_EQ(Filled(fill), result) << EnumName(style);
  }
  fill.GetGradient().SetColors({clRed});
  fill.GetGradient().Change();
  EXPECT_EQ(Filled(fill), "ggggg. no");
}

TEST(FillObject, PlacementMattersOnlyForAnUnscaledPicture) {
  TOdcFillObject fill;
  fill.SetStyle(sfBitmapList);
  int changes = 0;
  fill.OnChange = [&](TObject*) { ++changes; };
  fill.SetListBitmap(*PictureOf({"rb"}));
  fill.SetAlignment(agCenterRight);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(fill.GetMustRedraw());
  fill.SetTileMode(tmNone);
  fill.SetOffsetX(-1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Filled(fill), "ggrbg. yes");
  EXPECT_FALSE(fill.GetTransparent());

  fill.SetOptions({});
  fill.SetTileMode(tmCenter);
  EXPECT_EQ(Filled(fill), ".rb... yes");
  EXPECT_TRUE(fill.GetTransparent());
  EXPECT_TRUE(fill.GetMustRedraw());
}

TEST(FillObject, HatchGapsShowTheOwnersColor) {
  TOdcFillObject fill;
  fill.SetStyle(sfBrush);
  fill.GetBrush().SetColor(clBlack);
  fill.GetBrush().SetStyle(bsHorizontal);
  EXPECT_EQ(Filled(fill), "ggggg. yes");
}

// Systems before Windows NT have pattern brushes of 8 x 8 pixels only.
TEST(FillObject, BrushBitmapOfAnOlderSystemIsItsCorner) {
  TOdcFillObject fill;
  fill.SetStyle(sfBrushBitmap);
  fill.SetBitmap(*PictureOf({"rrrrrrrrbb"}));
  const auto paint = [&fill] {
    const auto picture = BlankPicture(12, 1);
    EXPECT_TRUE(fill.FillCanvas(picture->GetCanvas(), picture->GetBounds(), clLime));
    return RowsOf(*picture).front();
  };
  EXPECT_EQ(paint(), "rrrrrrrrbbrr");
  const TScopeExit restore(OdcSIReadVersion);
  const TScopedValue windows95(OdcSystemCalls().QueryVersion, [](OSVERSIONINFOW* version) {
    version->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    return TRUE;
  });
  OdcSIReadVersion();
  EXPECT_EQ(paint(), "rrrrrrrrrrrr");
}

TEST(Bevel, ShadowIsOnBothLevelsOrOnNeither) {
  TOdcBevel bevel;
  bevel.SetWidthOuter(3);
  bevel.SetStyleInner(bvShadow);
  EXPECT_EQ(bevel.GetStyleOuter(), bvShadow);
  EXPECT_EQ(bevel.ClientRect({0, 0, 20, 20}), TRect(1, 1, 16, 16));
  bevel.SetStyleOuter(bvFrameRaised);
  EXPECT_EQ(bevel.GetStyleInner(), bvNone);
  EXPECT_EQ(bevel.GetBevelExtend(), 4);
}

TEST(Bevel, PaintsWhatItReservesInEveryMode) {
  TOdcBevel bevel;
  bevel.SetStyleOuter(bvRaised);
  bevel.SetStyleInner(bvLowered);
  bevel.SetBorderWidth(1);
  bevel.SetBorderInnerWidth(1);
  bevel.SetLightColor(clWhite);
  bevel.SetShadowColor(clBlue);
  bevel.SetBorderColor(clRed);
  const auto middleRow = [&](TOdcBevelMode mode, bool transparent) {
    bevel.SetMode(mode);
    const auto picture = BlankPicture(10, 10);
    EXPECT_EQ(bevel.PaintBevel(picture->GetCanvas(), {0, 0, 10, 10}, transparent), bevel.ClientRect({0, 0, 10, 10}));
    return RowsOf(*picture)[5];
  };
  EXPECT_EQ(middleRow(bmCustom, false), "wrbr..rwrb");
  EXPECT_EQ(middleRow(bmCustom, true), "w.b....w.b");
  EXPECT_EQ(middleRow(bmStandard, false).substr(1, 8), "r......r");
  EXPECT_EQ(middleRow(bmEdge, false).substr(2, 6), "r....r");
  EXPECT_EQ(middleRow(bmWindows, false).substr(2, 6), "r....r");
  bevel.SetWindowsBorderByOwner(true);
  EXPECT_EQ(middleRow(bmWindows, false), "..........");
}

TEST(Bevel, SidesWithoutAnEdgeGetTheBrushWhereverTheOriginIs) {
  TOdcBevel bevel;
  bevel.SetMode(bmEdge);
  bevel.SetBorderSides({fsBottom});
  const auto picture = BlankPicture(7, 6);
  TCanvas& canvas = picture->GetCanvas();
  canvas.GetBrush().SetColor(clLime);
  ::SetViewportOrgEx(canvas.GetHandle(), 1, 0, nullptr);
  EXPECT_EQ(bevel.PaintBevel(canvas, {0, 0, 6, 6}, false), TRect(0, 0, 6, 4));
  ::SetViewportOrgEx(canvas.GetHandle(), 0, 0, nullptr);
  const TRows rows = RowsOf(*picture);
  EXPECT_EQ(TRows(rows.begin(), rows.begin() + 4), (TRows{".gggggg", ".gggggg", ".gg..gg", ".gg..gg"}));
  EXPECT_EQ(PixelAt(*picture, 3, 4), ColorToRGB(clBtnShadow));
}

TEST(BitmapEffects, SettersStoreNothing) {
  TOdcBitmapEffectObject effects;
  int changes = 0;
  effects.OnChange = [&](TObject*) { ++changes; };
  effects.SetInvert(true);
  effects.SetBuffered(true);
  effects.SetBrightness(9);
  EXPECT_EQ(effects.GetSetStr(), L"{Disabled}");
  EXPECT_EQ(changes, 0);

  effects.GetAlphaBlend().SetStrength(0.8F);
  EXPECT_EQ(changes, 1);
  TOdcBitmapEffectObject copy;
  TMemoryStream stream(Written(effects));
  TReader(stream).ReadProperties(copy);
  EXPECT_EQ(copy.GetAlphaBlend().GetStrength(), 0);
}

TEST(BitmapEffects, AlphaFillIsBlended) {
  TOdcBitmapEffectObject effects;
  effects.GetAlphaBlend().GetFillObject().SetStyle(sfBrush);
  const auto black = PictureOf({"###"});
  const auto blended = [](const TBitmap& bitmap) {
    return PixelMap(bitmap, bitmap.GetBounds(), {{'.', kPaper}, {'x', RGBToColor(102, 102, 102)}}).front();
  };
  const auto picture = BlankPicture(7, 1);
  effects.DrawCutRect(*black, {0, 0, 1, 1}, *picture, {0, 0, 2, 1});
  effects.DrawCutRect2(*black, {0, 0, 1, 1}, *picture, {3, 0, 4, 1});
  effects.GetAlphaBlend().ControlBlend(*black, black->GetBounds(), {1, 0, 2, 1}, picture->GetCanvas(), {5, 0, 6, 1});
  EXPECT_EQ(blended(*picture), "xx.x.x.");
}

TEST(BitmapEffects, ApplyInOrderAndRepeatFromTheBuffer) {
  struct TSwitchedOn : TOdcBitmapEffectObject {
    TSwitchedOn() {
      FEffects = {.FlipVertical = true, .FlipHorizontal = true, .Invert = true, .Brightness = -127, .Buffered = true};
    }
  } effects;
  EXPECT_EQ(effects.GetSetStr(), L"{FV,FH,INV,B}");
  const auto drawn = [&](const TRows& rows) {
    TBitmap target(2, 2, pf24bit);
    effects.DrawCopy(*PictureOf(rows), target);
    return RowsOf(target);
  };
  EXPECT_EQ(drawn({"#w", "ww"}), (TRows{"##", "#-"}));
  EXPECT_EQ(drawn({"##", "##"}), (TRows{"##", "#-"}));
  effects.DestroyBuffer();
  EXPECT_EQ(drawn({"##", "##"}), (TRows{"--", "--"}));
}

}  // namespace
}  // namespace tamsenvue
