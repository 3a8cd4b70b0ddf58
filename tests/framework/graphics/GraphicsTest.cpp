#include <gtest/gtest.h>

#include "framework/graphics/Guards.h"
#include "framework/graphics/ImageList.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

using TRows = std::vector<std::string>;

TRows Map(const TBitmap& bitmap) {
  return PixelMap(bitmap, bitmap.GetBounds(), {{'.', clWhite}, {'#', clBlack}, {'r', clRed}, {'b', clBlue}});
}

std::unique_ptr<TBitmap> Sample() {
  auto bitmap = FilledBitmap(3, 2, clWhite);
  bitmap->GetCanvas().SetPixel(1, 0, clBlack);
  bitmap->GetCanvas().SetPixel(2, 1, clBlack);
  return bitmap;
}

TEST(Bitmap, EveryFormatSurvivesResizingAndItsFile) {
  for (const TPixelFormat format : {pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
    const auto bitmap = Sample();
    bitmap->SetPixelFormat(format);
    bitmap->SetWidth(4);
    TMemoryStream file;
    bitmap->SaveToStream(file);
    file.SetPosition(0);
    TBitmap loaded;
    loaded.LoadFromStream(file);
    EXPECT_EQ(Map(loaded), (TRows{".#..", "..#."})) << EnumName(format);
    EXPECT_EQ(file.GetRemaining(), 0);
  }
}

TEST(Bitmap, ADamagedFileIsRefusedAndChangesNothing) {
  TMemoryStream good;
  Sample()->SaveToStream(good);
  // The signature, the pixels' offset, the header's size, width, height, bits, compression and colour count.
  for (const int offset : {0, 13, 17, 21, 25, 28, 30, 49}) {
    TBytes bytes = good.GetBytes();
    bytes[offset] = 0x7F;
    TMemoryStream file(bytes);
    const auto bitmap = FilledBitmap(1, 1, clRed);
    EXPECT_THROW(bitmap->LoadFromStream(file), EInvalidGraphic) << offset;
    EXPECT_EQ(Map(*bitmap), TRows{"r"});
  }
}

TEST(Bitmap, DrawsTransparentlyAndThroughAnImageList) {
  const auto sample = Sample();
  sample->SetTransparent(true);
  const auto images = MakeOwned<TImageList>(nullptr);
  images->SetWidth(3);
  images->SetHeight(2);
  images->AddMasked(*sample, clWhite);
  images->Add(*sample, nullptr);
  const auto target = FilledBitmap(9, 2, clBlue);
  target->GetCanvas().Draw(0, 0, *sample);
  images->Draw(target->GetCanvas(), 3, 0, 0);
  images->Draw(target->GetCanvas(), 6, 0, 1);
  EXPECT_EQ(Map(*target), (TRows{"b#bb#b.#.", "bb#bb#..#"}));
}

TEST(Canvas, MixesWithRawGdi) {
  const auto bitmap = FilledBitmap(3, 1, clWhite);
  TCanvas& canvas = bitmap->GetCanvas();
  ::SetWindowOrgEx(canvas.GetHandle(), -1, 0, nullptr);
  bitmap->SetWidth(4);
  {
    const TDCStateGuard state(canvas);
    canvas.GetBrush().SetColor(clRed);
    ::PatBlt(canvas.GetHandle(), 0, 0, 1, 1, PATCOPY);
  }
  ::PatBlt(canvas.GetHandle(), 2, 0, 1, 1, PATCOPY);
  ::SetWindowOrgEx(canvas.GetHandle(), 0, 0, nullptr);
  EXPECT_EQ(Map(*bitmap), TRows{".r.r"});
  ::SetTextColor(canvas.GetHandle(), RGB(1, 2, 3));
  EXPECT_EQ(::GetTextColor(canvas.GetHandle()), RGB(1, 2, 3));
}

TEST(Canvas, SetsOnlyWhatChangedSinceItLastSetItUntilRefreshed) {
  const auto bitmap = FilledBitmap(1, 1, clWhite);
  TCanvas& canvas = bitmap->GetCanvas();
  canvas.GetFont().SetColor(clRed);
  const HDC dc = canvas.GetHandle();
  const HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
  EXPECT_EQ(::GetTextColor(dc), ColorToRGB(clRed));

  // Changed behind the canvas and not put back: settings that come back to what the canvas set last are not set again.
  ::SetTextColor(dc, RGB(1, 2, 3));
  ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
  canvas.GetFont().SetColor(clLime);
  canvas.GetFont().SetColor(clRed);
  canvas.GetHandle();
  EXPECT_EQ(::GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), ::GetStockObject(SYSTEM_FONT));

  canvas.GetFont().SetColor(clBlue);
  EXPECT_EQ(::GetTextColor(canvas.GetHandleAsIs()), RGB(1, 2, 3));
  EXPECT_EQ(::GetTextColor(canvas.GetHandle()), ColorToRGB(clBlue));

  canvas.Refresh();
  canvas.GetHandle();
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font);
}

TEST(Canvas, KeepsTheBackgroundModeThatItWasGivenUntilTheBrushChanges) {
  const auto bitmap = FilledBitmap(1, 1, clWhite);
  TCanvas& canvas = bitmap->GetCanvas();
  EXPECT_EQ(::GetBkMode(canvas.GetHandle()), OPAQUE);
  canvas.SetBackgroundMode(TRANSPARENT);
  canvas.GetBrush().SetColor(clWhite);
  EXPECT_EQ(::GetBkMode(canvas.GetHandle()), TRANSPARENT);
  canvas.GetBrush().SetColor(clRed);
  EXPECT_EQ(::GetBkMode(canvas.GetHandle()), OPAQUE);
  EXPECT_EQ(::GetBkColor(canvas.GetHandle()), ColorToRGB(clRed));
}

TEST(ClipGuard, KeepsTheClipInTheCallersRegion) {
  const auto bitmap = FilledBitmap(4, 1, clWhite);
  const HDC dc = bitmap->GetCanvas().GetHandle();
  const TRegionHandle store(::CreateRectRgn(0, 0, 0, 0));
  const auto clipBox = [&] {
    TRect box;
    return ::GetClipBox(dc, &box) == NULLREGION ? TRect() : box;
  };
  {
    const TClipGuard none(dc, store.get());
    ::IntersectClipRect(dc, 1, 0, 2, 1);
  }
  EXPECT_EQ(clipBox(), TRect(0, 0, 4, 1));
  ::IntersectClipRect(dc, 1, 0, 3, 1);
  {
    const TClipGuard kept(dc, store.get());
    ::SelectClipRgn(dc, nullptr);
  }
  EXPECT_EQ(clipBox(), TRect(1, 0, 3, 1));
  EXPECT_EQ(::GetClipRgn(dc, store.get()), 1);
}

TEST(ClipGuard, PutsBackTheClipThatItIsToldWithoutAskingTheDC) {
  const auto bitmap = FilledBitmap(4, 1, clWhite);
  const HDC dc = bitmap->GetCanvas().GetHandle();
  const TRegionHandle known(::CreateRectRgn(0, 0, 2, 1));
  const TRegionHandle store(::CreateRectRgn(0, 0, 0, 0));
  ::IntersectClipRect(dc, 1, 0, 3, 1);
  {
    const TClipGuard guard = TClipGuard::Restoring(dc, nullptr);
    ::IntersectClipRect(dc, 2, 0, 3, 1);
  }
  EXPECT_EQ(::GetClipRgn(dc, store.get()), 0);
  {
    const TClipGuard guard = TClipGuard::Restoring(dc, known.get());
    ::SelectClipRgn(dc, nullptr);
  }
  TRect box;
  EXPECT_EQ(::GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, TRect(0, 0, 2, 1));
}

}  // namespace
}  // namespace tamsenvue
