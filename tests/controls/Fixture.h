// What the tests of the owner-drawn controls share.
#pragma once

#include <gtest/gtest.h>

#include "controls/panels/PanelFill.h"
#include "support/lists/ImageList.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {

// A form on the screen, and a log of events.
class TControlFixture : public ::testing::Test {
 protected:
  template <class Control>
  Control* Add(const TRect& bounds) {
    return AddControl<Control>(*Form, bounds);
  }

  // A handler that appends the word to the log.
  TNotifyEvent Logs(const std::string& word) {
    return [this, word](TObject*) { Log += word + " "; };
  }
  std::string TakeLog() { return Trim(std::exchange(Log, {})); }

  static TPoint CenterOf(const TControl& control) { return control.ClientToScreen(control.GetClientRect().Center()); }
  static void ClickOn(const TControl& control) { ClickMouse(CenterOf(control)); }
  void MoveMouseAway() const { MoveMouse(Form->ClientToScreen({390, 290})); }
  static COLORREF ShownPixel(TWinControl& window, TPoint point) {
    return PixelAt(*CaptureWindow(window), point.x, point.y);
  }

  // No two columns of it have the same colour.
  TOdcPanelFill* AddGradientPanel(const TRect& bounds) {
    auto* panel = Add<TOdcPanelFill>(bounds);
    TOdcGradient& gradient = panel->GetFillObject().GetGradient();
    gradient.SetColor(clRed);
    gradient.SetEndColor(clBlue);
    gradient.SetColorCount(236);
    gradient.SetStyle(gstTopLeftDiagonal);
    panel->GetFillObject().SetStyle(sfGradient);
    return panel;
  }

  // An image list with one entry for each bitmap, which is its only image.
  TOdcImageList* AddImageList(std::initializer_list<const TBitmap*> images) {
    auto* list = Create<TOdcImageList>(Form.get());
    for (const TBitmap* image : images) {
      list->GetArrayItem(list->Add())->ConvertBmpToIML(*image, 1, false);
    }
    return list;
  }

  std::string Log;
  TOwned<TForm> Form = ShowTestForm();
};

}  // namespace tamsenvue
