#pragma once

#include <memory>

#include "framework/controls/ControlTypes.h"
#include "framework/core/Component.h"
#include "framework/graphics/GraphicsObjects.h"

namespace tamsenvue {

class TControl;
class TControlActionLink;
class TCustomForm;
class TPopupMenu;
class TWinControl;

// Limits on a control's size; 0 is no limit.
class TSizeConstraints : public TPersistent {
  DECLARE_CLASS(TSizeConstraints, TPersistent);

 public:
  void SetLimits(TSize min, TSize max);
  TSize Apply(TSize size) const;
  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

 protected:
  static void Publish(TPropertyTable<TSizeConstraints>& table);

 private:
  TSize FMin;
  TSize FMax;
};

// A rectangle of a window that is drawn and takes the mouse.
//
// A message goes Perform -> WindowProc (replaceable) -> WndProc -> Dispatch -> DefaultHandler. A class handles messages
// by overriding Dispatch, and reaches its base's handling with inherited::Dispatch. Each setter announces its change
// with the matching CM_* message.
class TControl : public TComponent {
  DECLARE_CLASS(TControl, TComponent);

 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // --- Place ---------------------------------------------------------------------------------------------------------
  TWinControl* GetParent() const { return FParent; }
  // Makes no window while the control is hidden or the parent is not showing.
  virtual void SetParent(TWinControl* value);
  int GetLeft() const { return FBounds.left; }
  void SetLeft(int value) { SetBounds(value, GetTop(), GetWidth(), GetHeight()); }
  int GetTop() const { return FBounds.top; }
  void SetTop(int value) { SetBounds(GetLeft(), value, GetWidth(), GetHeight()); }
  int GetWidth() const { return FBounds.Width(); }
  void SetWidth(int value) { SetBounds(GetLeft(), GetTop(), value, GetHeight()); }
  int GetHeight() const { return FBounds.Height(); }
  void SetHeight(int value) { SetBounds(GetLeft(), GetTop(), GetWidth(), value); }
  TRect GetBoundsRect() const { return FBounds; }
  void SetBoundsRect(const TRect& value) { SetBounds(value.left, value.top, value.Width(), value.Height()); }
  virtual void SetBounds(int left, int top, int width, int height);
  virtual TRect GetClientRect() const { return {TPoint(), FBounds.Size()}; }
  int GetClientWidth() const { return GetClientRect().right; }
  void SetClientWidth(int value) { SetWidth(GetWidth() - GetClientWidth() + value); }
  int GetClientHeight() const { return GetClientRect().bottom; }
  void SetClientHeight(int value) { SetHeight(GetHeight() - GetClientHeight() + value); }
  virtual TPoint GetClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const { return point + GetClientOrigin(); }
  TPoint ScreenToClient(TPoint point) const { return point - GetClientOrigin(); }
  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign value);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  TSizeConstraints& GetConstraints() { return FConstraints; }
  const TSizeConstraints& GetConstraints() const { return FConstraints; }
  bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool value);
  // Applies the constraints and the automatic size again.
  void AdjustSize() { SetBoundsRect(FBounds); }
  // Scales position, size and font by multiplier / divisor.
  virtual void ChangeScale(int multiplier, int divisor);
  virtual void BringToFront();

  // --- State and look ------------------------------------------------------------------------------------------------
  TControlStyle GetControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle value) { FControlStyle = value; }
  TControlState GetControlState() const { return FControlState; }
  void SetControlState(TControlState value) { FControlState = value; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // Caption and Text are two names of one string.
  WideString GetCaption() const { return GetTextValue(); }
  void SetCaption(const WideString& value);
  WideString GetText() const { return GetCaption(); }
  void SetText(const WideString& value) { SetCaption(value); }
  // With csSetCaption, and while designing, a caption that equals the name follows it.
  void SetName(const std::string& value) override;
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TFont& GetFont() { return FFont; }
  const TFont& GetFont() const { return FFont; }
  void SetFont(const TFont& value) { FFont.Assign(&value); }
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor value);
  const WideString& GetHint() const { return FHint; }
  void SetHint(const WideString& value) { FHint = value; }
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  int GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(int value) { FHelpContext = value; }
  virtual TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);
  virtual HPALETTE GetPalette() { return nullptr; }

  // While one of these is true the value follows the parent's; setting the value itself makes it false.
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool value);

  // --- Right-to-left -------------------------------------------------------------------------------------------------
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value);
  // All three are false unless the screen's IsMiddleEast holds.
  virtual bool UseRightToLeftAlignment() const;
  virtual bool UseRightToLeftReading() const;
  bool UseRightToLeftScrollBar() const;
  virtual TAlignment GetControlsAlignment() const { return taLeftJustify; }
  // DT_* flags with left and right swapped and DT_RTLREADING added as the mode asks; the second gives only the latter.
  UINT DrawTextBiDiModeFlags(UINT flags) const;
  UINT DrawTextBiDiModeFlagsReadingOnly() const { return UseRightToLeftReading() ? DT_RTLREADING : 0; }

  // --- Painting ------------------------------------------------------------------------------------------------------
  virtual void Invalidate();
  // Paints what is invalid now.
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }

  // --- Messages and mouse --------------------------------------------------------------------------------------------
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  void Perform(TMessage& message);
  void Dispatch(TMessage& message) override;
  bool GetMouseCapture() const;
  void SetMouseCapture(bool value);
  // Fires OnClick, or executes the action.
  virtual void Click();

  // --- Dragging ------------------------------------------------------------------------------------------------------
  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode value) { FDragMode = value; }
  // Controls do not dock; dkDock only keeps dmAutomatic from starting a drag.
  TDragKind GetDragKind() const { return FDragKind; }
  void SetDragKind(TDragKind value) { FDragKind = value; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  // Starts at once, or when the mouse has moved by the threshold (negative: the screen's DragThreshold).
  void BeginDrag(bool immediate, int threshold = -1);
  void EndDrag(bool drop);
  bool Dragging() const;

  // --- Actions -------------------------------------------------------------------------------------------------------
  TBasicAction* GetAction() const;
  void SetAction(TBasicAction* value);
  TControlActionLink* GetActionLink() const { return FActionLink.get(); }

  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // Receives every message first. Starts as this control's WndProc.
  TWndMethod WindowProc;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TContextPopupEvent OnContextPopup;
  TStartDragEvent OnStartDrag;
  TEndDragEvent OnEndDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  // Fired in place of OnStartDrag and OnEndDrag when DragKind is dkDock.
  TStartDragEvent OnStartDock;
  TEndDragEvent OnEndDock;

 protected:
  // Publishes Left, Top, Width, Height, Cursor, Hint and HelpContext, and declares all the others under their names.
  static void Publish(TPropertyTable<TControl>& table);

  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void ReadState(TReader& reader) override;
  void Loaded() override;

  virtual void WndProc(TMessage& message);
  // Where the caption is kept. SetCaption sends CM_TEXTCHANGED after SetTextValue.
  virtual WideString GetTextValue() const { return FText; }
  virtual void SetTextValue(const WideString& value) { FText = value; }
  // With AutoSize: changes `size` to the one that the content asks for.
  virtual void CanAutoSize(TSize& /*size*/) {}
  // Takes the control from its old bounds to the new ones, which are already stored.
  virtual void ApplyBounds(const TRect& oldBounds);
  // Stores bounds that the window already has.
  void UpdateBoundsRect(const TRect& bounds);
  // Has the parent lay its children out again.
  virtual void RequestAlign();
  // Not called while loading.
  virtual void Resize();
  // Tells the parents, with CM_CHANGED, that the user changed the control's value.
  void Changed();

  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DblClick();
  // These answer whether they used the wheel.
  virtual bool DoMouseWheel(TShiftState shift, int delta, TPoint position);
  virtual bool DoMouseWheelDown(TShiftState shift, TPoint position);
  virtual bool DoMouseWheelUp(TShiftState shift, TPoint position);
  virtual void DoContextPopup(TPoint position, bool& handled);

  virtual void DoStartDrag(TDragObject*& dragObject);
  virtual void DoEndDrag(TObject* target, int x, int y);
  // The drag ended without a drop; DoEndDrag follows with a null target, unless it had not yet begun to move.
  virtual void DragCanceled() {}
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);

  virtual std::unique_ptr<TControlActionLink> CreateActionLink();
  // Takes the action's values; with `checkDefaults`, only where the control still has its own default.
  virtual void ActionChange(TObject* sender, bool checkDefaults);

 private:
  friend class TControlActionLink;
  friend class TControlLayout;
  friend class TDragManager;
  friend class TWinControl;

  static constexpr TColor kDefaultColor = clWindow;

  bool DispatchMouse(TMessage& message);
  bool DispatchAppearance(TMessage& message);
  void ButtonDown(TMessage& message, TMouseButton button, bool isDouble);
  void ButtonUp(TMessage& message, TMouseButton button);
  void WMCancelMode(TMessage& message);
  void WMContextMenu(TMessage& message);
  void CMDrag(TMessage& message);
  void FollowParent(UINT msg);
  void InvalidateArea(const TRect& bounds);
  void UpdateAnchorRule();

  TWinControl* FParent = nullptr;
  TRect FBounds;
  // The bounds that were last asked for, and the parent's size at that time: what anchoring starts from.
  TRect FAnchorBounds;
  TSize FAnchorParentSize;
  bool FPlacedByParent = false;
  bool FReadingState = false;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  TSizeConstraints FConstraints;
  bool FAutoSize = false;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState FControlState;
  bool FVisible = true;
  bool FEnabled = true;
  WideString FText;
  WideString FHint;
  TColor FColor = kDefaultColor;
  TFont FFont;
  TCursor FCursor = crDefault;
  bool FShowHint = false;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentColor = true;
  bool FParentFont = true;
  bool FParentShowHint = true;
  bool FParentBiDiMode = true;
  int FHelpContext = 0;
  int FWheelRemainder = 0;
  TPopupMenu* FPopupMenu = nullptr;
  TDragMode FDragMode = dmManual;
  TDragKind FDragKind = dkDrag;
  TCursor FDragCursor = crDrag;
  std::unique_ptr<TControlActionLink> FActionLink;
};

// Publishes what nearly every control does: layout, hint, popup menu, drag and mouse properties and events.
template <class T>
void ExposeControlProperties(TPropertyTable<T>& table) {
  table.Expose({"Align",       "Anchors",    "BiDiMode",       "ParentBiDiMode", "Constraints", "DragCursor",
                "DragKind",    "DragMode",   "Enabled",        "ParentShowHint", "ShowHint",    "PopupMenu",
                "Visible",     "OnClick",    "OnContextPopup", "OnDblClick",     "OnDragDrop",  "OnDragOver",
                "OnEndDock",   "OnEndDrag",  "OnMouseDown",    "OnMouseMove",    "OnMouseUp",   "OnResize",
                "OnStartDock", "OnStartDrag"});
}

// The outermost form around the control, or the control itself if that is it; null when there is none.
TCustomForm* GetParentForm(const TControl& control);

}  // namespace tamsenvue
