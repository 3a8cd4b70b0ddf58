#include "tree/paint/DragImage.h"

#include <shlobj.h>

#include "framework/graphics/Guards.h"
#include "tests/tree/input/InputFixture.h"

namespace tamsenvue {
namespace {

class TFakeShellHelper : public TInterfacedObject<IDragSourceHelper> {
 public:
  HRESULT STDMETHODCALLTYPE InitializeFromBitmap(SHDRAGIMAGE* image, IDataObject*) override {
    Image = *image;
    Bitmap.reset(SUCCEEDED(Answer) ? image->hbmpDragImage : nullptr);
    return Answer;
  }
  HRESULT STDMETHODCALLTYPE InitializeFromWindow(HWND, POINT*, IDataObject*) override { return E_NOTIMPL; }

  HRESULT Answer = S_OK;
  SHDRAGIMAGE Image{};
  TBitmapHandle Bitmap;
};

// A black picture of 20 x 10 over a white tree.
class OwnDragImage : public TInputTest {
 protected:
  OwnDragImage() {
    Tree->SetColor(clWhite);
    Application().ProcessMessages();
  }

  void Show() {
    Image.PrepareDrag(*Picture, OnScreen({100, 50}), {}, nullptr);
    Image.ShowDragImage();
  }
  int GreenAt(TPoint point) const {
    return GetGValue(::GetPixel(TWindowDC().get(), OnScreen(point).x, OnScreen(point).y));
  }

  std::unique_ptr<TBitmap> Picture = FilledBitmap(20, 10, clBlack);
  TTreeDragImage Image{*Tree};
};

TEST_F(OwnDragImage, MovesWithoutLeavingTraces) {
  Show();
  for (const TPoint point : {TPoint(5, 3), TPoint(2, -4), TPoint(22, -4)}) {
    const TRect old = Image.GetDragImageRect().Moved(-OnScreen({}));
    EXPECT_TRUE(Image.DragTo(point, false));
    const TRect now = TRect(100, 50, 120, 60).Moved(point);
    EXPECT_EQ(Image.GetDragImageRect(), now.Moved(OnScreen({})));
    for (const TPoint corner : {old.TopLeft(), old.BottomRight() - TPoint(1, 1), now.TopLeft()}) {
      EXPECT_EQ(GreenAt(corner), now.Contains(corner) ? 127 : 255);
    }
  }
  Image.SetMoveRestriction(dmrHorizontalOnly);
  EXPECT_FALSE(Image.WillMove({22, 9}));
  EXPECT_FALSE(Image.DragTo({22, 9}, false));
  Image.EndDrag();
  EXPECT_EQ(GreenAt({125, 50}), 255);
  EXPECT_EQ(Image.GetDragImageRect(), TRect());
}

TEST_F(OwnDragImage, KeyColourIsLeftOutAndTheRestFades) {
  Picture->GetCanvas().SetPixel(11, 5, clRed);
  Image.SetColorKey(clRed);
  Show();
  EXPECT_NEAR(GreenAt({110, 55}), 128, 1);
  EXPECT_EQ(GreenAt({111, 55}), 255);
  EXPECT_NEAR(GreenAt({105, 55}), 238, 1);
}

TEST_F(OwnDragImage, TreeRepaintsTheSavedBackground) {
  Show();
  Tree->SetColor(clRed);
  Image.RecaptureBackground(*Tree, {0, 0, 110, 100}, nullptr, false, true);
  EXPECT_EQ(GreenAt({109, 55}), 0);
  EXPECT_EQ(GreenAt({110, 55}), 127);
}

TEST_F(OwnDragImage, ShellGetsACopyUnlessItRefuses) {
  const auto helper = MakeCom<TFakeShellHelper>();
  Image.CreateHelper = [&] { return TComPtr<IUnknown>(helper); };
  TComPtr<IDataObject> data;
  ASSERT_HRESULT_SUCCEEDED(::CreateDataCache(nullptr, CLSID_NULL, IID_IDataObject, data.PutVoid()));
  Image.PrepareDrag(*Picture, {}, {}, data.Get());
  EXPECT_EQ(Image.GetStates(), TTreeDragImageStates{disSystemSupport});
  EXPECT_EQ(TPoint(helper->Image.ptOffset), TPoint(10, 5));
  EXPECT_NE(helper->Bitmap.get(), Picture->GetHandle());

  helper->Answer = E_NOTIMPL;
  Image.PrepareDrag(*Picture, {}, {}, data.Get());
  EXPECT_EQ(Image.GetStates(), (TTreeDragImageStates{disHidden, disInDrag, disPrepared}));
  EXPECT_EQ(::GetObjectType(helper->Image.hbmpDragImage), 0u);
}

}  // namespace
}  // namespace tamsenvue
