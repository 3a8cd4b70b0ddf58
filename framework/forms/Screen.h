#pragma once

#include <map>
#include <span>
#include <vector>

#include "framework/controls/ControlTypes.h"
#include "framework/graphics/GraphicsObjects.h"

namespace tamsenvue {

class TCustomForm;
class TWinControl;

// The display, the mouse cursor, and the program's forms.
class TScreen {
 public:
  TScreen();

  // The primary monitor.
  static int GetWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }
  static int GetHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }
  static TRect GetWorkArea();
  // All monitors together.
  static TRect GetDesktopRect();
  static TPoint GetCursorPos();
  // How far the mouse moves with a button down before that is a drag.
  static int GetDragThreshold() { return kDragThreshold; }
  TFont& GetHintFont() { return FHintFont; }
  // Whether the system is set up for right-to-left languages. Without it, controls ignore their BiDiMode.
  bool IsMiddleEast() const { return FMiddleEast; }
  void SetMiddleEast(bool value) { FMiddleEast = value; }

  // Unless it is crDefault, it is shown in place of the controls' cursors.
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor value);
  // The arrow for a cursor that was never defined.
  HCURSOR GetCursorHandle(TCursor cursor) const;
  // The handle is a shared one, from LoadCursorW.
  void SetCursorHandle(TCursor cursor, HCURSOR handle) { FCursors[cursor] = handle; }

  // The form that was last activated comes first.
  std::span<TCustomForm* const> GetForms() const { return FForms; }
  TCustomForm* GetActiveForm() const { return FActiveForm; }
  TWinControl* GetActiveControl() const;

 private:
  friend class TCustomForm;
  static constexpr int kDragThreshold = 5;

  void AddForm(TCustomForm& form) { FForms.push_back(&form); }
  void RemoveForm(TCustomForm& form);
  void FormActivated(TCustomForm& form);

  TFont FHintFont;
  bool FMiddleEast;
  TCursor FCursor = crDefault;
  std::map<TCursor, HCURSOR> FCursors;
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
};

// Exists while the framework's unit runs.
TScreen& Screen();

}  // namespace tamsenvue
