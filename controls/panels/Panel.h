// The container panels that the other windowed controls are built on.
#pragma once

#include "controls/base/CustomControl.h"
#include "support/appearance/Bevel.h"

namespace tamsenvue {

// A container that passes its parent's back bitmap on to its children.
class TOdcCustomPanel : public TOdcCustomControl {
  DECLARE_CLASS(TOdcCustomPanel, TOdcCustomControl);

 public:
  explicit TOdcCustomPanel(TComponent* owner);

  // Stored for the program's own use.
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool value) { FLocked = value; }

  TPoint BackMapPoint(TPoint point) override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) override;
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomPanel>& table);

 private:
  bool FLocked = false;
};

// Adds a border, and lays its children out inside it.
class TOdcCustomBevelPanel : public TOdcCustomPanel {
  DECLARE_CLASS(TOdcCustomBevelPanel, TOdcCustomPanel);

 public:
  explicit TOdcCustomBevelPanel(TComponent* owner);

  TOdcBevel& GetBevel() { return FBevel; }
  void SetBevel(const TOdcBevel& value) { FBevel.Assign(&value); }
  // Whether a change of the bevel repaints the window instead of making it anew.
  bool GetNoHandleUpdate() const { return FNoHandleUpdate; }
  void SetNoHandleUpdate(bool value) { FNoHandleUpdate = value; }

  // Never null.
  TOdcBevel* GetFaceBevel() override;
  int BevelExt() { return GetFaceBevel()->GetBevelExtend(); }
  int DblBevelExt() { return 2 * BevelExt(); }
  // The client area inside the bevel.
  TRect BeveledRect() { return GetFaceBevel()->ClientRect(GetClientRect()); }
  TRect GetSizeRect() override;
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TOdcCustomBevelPanel>& table);

  void Loaded() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void DoEnter() override;
  void DoThemeChanged() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void MouseEnter() override;
  void RestoreBorderBack() override;
  void RestoreBorderFront() override;
  // Whether the face controller supplies the bevel in the present state.
  bool HasControllerBevel() { return inherited::GetFaceBevel() != nullptr; }

 private:
  void DrawGrip();

  TOdcBevel FBevel;
  bool FNoHandleUpdate = false;
};

// The root for status bars. Labels on one keep its gap.
class TOdcCustomStatusBar : public TOdcCustomBevelPanel {
  DECLARE_CLASS(TOdcCustomStatusBar, TOdcCustomBevelPanel);

 public:
  using TOdcCustomBevelPanel::TOdcCustomBevelPanel;

  // The pixels between the controls on the bar.
  virtual int GetControlGap() const { return 0; }
};

}  // namespace tamsenvue
