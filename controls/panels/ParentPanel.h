#pragma once

#include <memory>

#include "controls/panels/Panel.h"

namespace tamsenvue {

// A panel that renders its background, the image of its image list, once into a back bitmap. It paints itself from
// that, and so do its transparent children.
class TOdcCustomParentPanel : public TOdcCustomBevelPanel {
  DECLARE_CLASS(TOdcCustomParentPanel, TOdcCustomBevelPanel);

 public:
  using TOdcCustomBevelPanel::TOdcCustomBevelPanel;

  // Whether a transparent panel on a form inside a form display takes that display's background.
  bool GetFDSupport() const { return FFDSupport; }
  void SetFDSupport(bool value);
  // Whether that is so now.
  bool FormDispSupport() const { return FormDisplay() != nullptr; }

  TBitmap* BackBitmap() override;
  bool BackBitmapCheck() override;
  TPoint BackMapPoint(TPoint point) override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  void BackUpdate() override;
  HPALETTE GetPalette() override { return GetListPalette(); }
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomParentPanel>& table);

  void Loaded() override;
  void Paint() override;
  void FillControl() override;
  bool CheckOptimized() override { return FBack != nullptr || BackBitmapCheck(); }
  bool GetEmpty() override { return inherited::GetEmpty() && IMLEmpty(); }
  void GetChange(TObject* sender) override;
  void GetIMLChange(TObject* sender) override;
  void DoForwardBackFX() override { GetChange(&GetFaceBackFX()); }

  // Renders the back bitmap, or frees it when there is nothing to show. Without `force`, one that is large enough
  // stays.
  virtual void CreateBack(bool force);
  // For CreateBack: the bitmap to render into, in the control's size; null when there is nothing to render.
  TBitmap* PrepareBack(bool wanted, bool force);

 private:
  TOdcCustomControl* FormDisplay() const;
  // The form display, if it has a background to give.
  TOdcCustomControl* BackgroundDisplay() const;

  bool FFDSupport = false;
  std::unique_ptr<TBitmap> FBack;
};

}  // namespace tamsenvue
