#pragma once

#include <span>
#include <vector>

#include "framework/controls/Control.h"

namespace tamsenvue {

// What a control's window is made from.
struct TCreateParams {
  WideString Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  // CS_* flags. CS_HREDRAW and CS_VREDRAW may differ between the windows of one class.
  UINT ClassStyle = 0;
  TRect Bounds;
  HWND WndParent = nullptr;
  // The system control to build on, such as L"EDIT". Its procedure is then what DefaultHandler calls.
  const wchar_t* SystemClass = nullptr;
};

// The border that a windowed control draws outside its client area.
struct TBevelSettings {
  TBevelKind Kind = bkNone;
  TBevelCut Inner = TBevelCut::bvRaised;
  TBevelCut Outer = TBevelCut::bvLowered;
  TBevelEdges Edges = TBevelEdges::All();
  int Width = 1;
  // Blank pixels between the bevel and the client area.
  int BorderWidth = 0;

  bool operator==(const TBevelSettings&) const = default;
};

// A control with a Unicode window of its own, whose Win32 class bears the name of its class. It can hold other
// controls, which it lays out, paints, routes the mouse to, and frees when it is freed.
class TWinControl : public TControl {
  DECLARE_CLASS(TWinControl, TControl);

 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // --- The window ----------------------------------------------------------------------------------------------------
  // Makes the window, and those of the parents, when needed; raises EInvalidOperation without a parent. Null once the
  // control is freed.
  HWND GetHandle();
  // Null while there is none.
  HWND GetWindowHandle() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded() { GetHandle(); }
  virtual void CreateHandle();
  // The children's windows go first. All come back when they are next shown or asked for.
  virtual void DestroyHandle();
  // Makes an existing window anew, keeping text, children, focus and mouse capture. Safe in the control's own handlers.
  void RecreateWnd();
  UINT GetClassStyle() const { return FClassStyle; }
  // Whether the control and all its parents are visible, and so on the screen.
  bool GetShowing() const { return FShowing; }
  void SetParent(TWinControl* value) override;
  TRect GetClientRect() const override;
  TPoint GetClientOrigin() const override;
  void BringToFront() override;
  void ChangeScale(int multiplier, int divisor) override;

  // --- Children ------------------------------------------------------------------------------------------------------
  // Back to front.
  std::span<TControl* const> GetControls() const { return FControls; }
  int GetControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* GetControl(int index) const;
  // At any depth; true also for this control itself.
  bool ContainsControl(const TControl* control) const;
  // The front-most visible child at a client point.
  TControl* ControlAtPos(TPoint point, bool allowDisabled, bool allowWinControls = false) const;
  // To each child in turn, until one leaves a result other than 0.
  void Broadcast(TMessage& message);
  void NotifyControls(UINT msg);
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign() { AlignControl(nullptr); }

  // --- Focus ---------------------------------------------------------------------------------------------------------
  // Whether the control and its parents below the form are visible and enabled.
  virtual bool CanFocus() const;
  virtual bool Focused() const;
  // On a form that is not showing, it only becomes the active control. Does nothing unless CanFocus.
  virtual void SetFocus();
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool value);
  // -1 without a parent.
  int GetTabOrder() const;
  void SetTabOrder(int value);
  // The descendant that follows or precedes `current` in tab order, wrapping around; null when none can be focused.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
  // For the message loop: shortcuts, dialog keys and accelerators. True when the key was used up.
  bool PreprocessKey(const MSG& msg);
  TImeMode GetImeMode() const { return FImeMode; }
  void SetImeMode(TImeMode value) { FImeMode = value; }
  // The description of the input method to switch to while the control has the focus.
  const WideString& GetImeName() const { return FImeName; }
  void SetImeName(const WideString& value) { FImeName = value; }

  // --- Look ----------------------------------------------------------------------------------------------------------
  // Has the control's colour, and erases its background.
  TBrush& GetBrush() { return FBrush; }
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value);
  // Declared as BevelKind, BevelInner, BevelOuter, BevelEdges, BevelWidth and BorderWidth.
  const TBevelSettings& GetBevelSettings() const { return FBevel; }
  void SetBevelSettings(const TBevelSettings& value);
  int GetBorderWidth() const { return FBevel.BorderWidth; }
  void SetBorderWidth(int value);
  void Invalidate() override;
  void Update() override;
  // Paints the windowless children on a DC whose origin is this control's.
  void PaintControls(HDC dc);

  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  static void Publish(TPropertyTable<TWinControl>& table);

  void BeforeDestruction() override;
  void ReadState(TReader& reader) override;
  void Loaded() override;
  void WndProc(TMessage& message) override;

  virtual void CreateParams(TCreateParams& params);
  // Adds the extended styles of the right-to-left mode; CreateParams has done so.
  void AddBiDiModeExStyle(DWORD& exStyle) const;
  // Makes the window and sends it WM_SETFONT. An override gives the new window its state.
  virtual void CreateWnd();
  // An override first saves the state that lives in the window.
  virtual void DestroyWnd();
  // Shows or hides the windows of this control and its children, as Visible and the parent say.
  void UpdateShowing();
  // Moves the window behind `after` (or to HWND_TOP, HWND_TOPMOST, HWND_NOTOPMOST), and neither moves nor sizes it.
  void SetZOrder(HWND after);
  // Whether the control can be showing without a parent.
  virtual bool IsTopLevel() const { return false; }

  WideString GetTextValue() const override;
  void SetTextValue(const WideString& value) override;
  void ApplyBounds(const TRect& oldBounds) override;
  void CanAutoSize(TSize& size) override;
  // Lays the children out in `rect`, which starts as the client area. `control` asked for it, or is null.
  virtual void AlignControls(TControl* control, TRect& rect);
  // Narrows the client area to the part that aligned children may fill.
  virtual void AdjustClientRect(TRect& /*rect*/) {}
  // The size that the children's anchors refer to.
  virtual TSize GetAnchorSize() const { return GetBoundsRect().Size(); }

  // WM_PAINT and WM_PRINTCLIENT call PaintWindow and then PaintControls, unless this is a system control with neither
  // windowless children nor csCustomPaint.
  virtual void PaintWindow(HDC dc);
  // Hands a mouse message to the windowless child that is under it or has captured the mouse; false if there is none.
  bool IsControlMouseMsg(TMessage& message);

  virtual void DoEnter();
  virtual void DoExit();
  // A form with KeyPreview has seen the key before these. A key that they change is written back to the message.
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(wchar_t& key);
  // Runs the preview and one of the three above for a key message; true when the key was swallowed. For controls whose
  // keys arrive at an inner window.
  bool DoKey(TMessage& message);

 private:
  friend class TControl;
  friend class TControlWindow;

  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void AlignControl(TControl* control);
  void MarkHidden();
  bool HasStyle(DWORD style) const;
  void AvailabilityChanged();
  void TrackMouse(const TMessage& message);
  void SwitchInputMethod(bool entering);
  void AppendTabOrder(std::vector<TWinControl*>& list) const;
  bool DispatchWindow(TMessage& message);
  bool DispatchAppearance(TMessage& message);
  bool DispatchInput(TMessage& message);
  bool Reflect(TMessage& message);
  void WMPaint(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  void CMRecreateWnd();
  void PaintAll(HDC dc);
  void CallKeyMethod(TMessage& message);
  bool IsShortCut(const MSG& msg) const;
  bool IsDialogKey(const MSG& msg);
  TControl* MouseTarget(TPoint point) const;

  // While a window is made anew the focus wanders, and comes back.
  static inline bool FRecreatingAny = false;

  HWND FHandle = nullptr;
  WNDPROC FSystemProc = nullptr;
  UINT FClassStyle = 0;
  bool FShowing = false;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  int FAlignLevel = 0;
  bool FAlignPending = false;
  bool FTabStop = false;
  int FLoadedTabOrder = -1;
  TBrush FBrush;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  TBevelSettings FBevel;
  TImeMode FImeMode = imDontCare;
  WideString FImeName;
  HKL FLayoutBeforeFocus = nullptr;
};

// ExposeControlProperties, and the tab order with the focus and key events.
template <class T>
void ExposeWinControlProperties(TPropertyTable<T>& table) {
  ExposeControlProperties(table);
  table.Expose({"TabOrder", "TabStop", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
}

// The control that a window belongs to; null for any other window.
TWinControl* FindControl(HWND window);
// The innermost control at a screen point.
TControl* FindControlAt(TPoint screenPoint, bool allowDisabled);

}  // namespace tamsenvue
