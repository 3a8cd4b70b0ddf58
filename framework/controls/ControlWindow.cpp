#include "framework/controls/ControlWindow.h"

#include <array>
#include <unordered_map>

#include "framework/controls/CustomControl.h"
#include "framework/core/Callback.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

// Windows keeps these for a whole class; TWinControl applies them for each window.
constexpr UINT kRedrawStyles = CS_HREDRAW | CS_VREDRAW;

std::unordered_map<HWND, TWinControl*>& Controls() {
  static std::unordered_map<HWND, TWinControl*> controls;
  return controls;
}

// The control whose window is about to get its first message.
constinit TWinControl* creating = nullptr;

// These carry pointers that Windows does not marshal, and any process can send to a window.
bool IsInternal(UINT msg) {
  return (msg >= CM_BASE && msg < CM_USER && msg != CM_RELEASE) || (msg >= CN_BASE && msg < CN_BASE + WM_USER);
}

// WM_MEASUREITEM names its control only by this number.
HMENU NextChildId() {
  constexpr unsigned kFirst = 0x1000;
  constexpr unsigned kCount = 0x6000;
  static unsigned next = 0;
  return reinterpret_cast<HMENU>(UINT_PTR{kFirst + next++ % kCount});
}

int EdgeWidth(const TBevelSettings& bevel) {
  const int rings = (bevel.Inner != TBevelCut::bvNone ? 1 : 0) + (bevel.Outer != TBevelCut::bvNone ? 1 : 0);
  return bevel.Kind == bkNone ? 0 : rings * bevel.Width;
}

}  // namespace

WideString TControlWindow::RegisterWindowClass(TWinControl& control, const TCreateParams& params) {
  WNDCLASSW wanted{};
  wanted.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (params.SystemClass != nullptr) {
    Win32Check(::GetClassInfoW(nullptr, params.SystemClass, &wanted));
  }
  control.FSystemProc = wanted.lpfnWndProc;
  control.FClassStyle = params.ClassStyle;
  wanted.style = (wanted.style | params.ClassStyle) & ~(kRedrawStyles | CS_GLOBALCLASS | CS_PARENTDC);
  wanted.lpfnWndProc = WindowProc;
  wanted.hInstance = ModuleInstance();

  // Instances of one class that differ in more than that get further classes.
  for (WideString name = FromUtf8(control.ClassName());; name += L'+') {
    wanted.lpszClassName = name.c_str();
    WNDCLASSW known{};
    if (::GetClassInfoW(wanted.hInstance, name.c_str(), &known) == FALSE) {
      Win32Check(::RegisterClassW(&wanted));
      return name;
    }
    if (known.style == wanted.style && known.cbWndExtra == wanted.cbWndExtra) {
      return name;
    }
  }
}

void TControlWindow::Make(TWinControl& control, const TCreateParams& params) {
  const WideString className = RegisterWindowClass(control, params);
  const TScopedValue binding(creating, &control);
  Win32Check(::CreateWindowExW(params.ExStyle, className.c_str(), params.Caption.c_str(), params.Style,
                               params.Bounds.left, params.Bounds.top, params.Bounds.Width(), params.Bounds.Height(),
                               params.WndParent, (params.Style & WS_CHILD) != 0 ? NextChildId() : nullptr,
                               ModuleInstance(), nullptr));
}

TWinControl* TControlWindow::Find(HWND window) {
  const auto found = Controls().find(window);
  return found != Controls().end() ? found->second : nullptr;
}

void TControlWindow::Abandon(TWinControl& control) {
  TControlCanvas::ReleaseBorrowed(control.FHandle);
  Controls().erase(std::exchange(control.FHandle, nullptr));
  control.MarkHidden();
}

LRESULT CALLBACK TControlWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = Find(window);
  if (control == nullptr && creating != nullptr) {
    control = std::exchange(creating, nullptr);
    control->FHandle = window;
    Controls().emplace(window, control);
  }
  if (control == nullptr || IsInternal(msg)) {
    return ::DefWindowProcW(window, msg, wParam, lParam);
  }
  const TLifeGuard guard(control);
  TMessage message{msg, wParam, lParam};
  GuardCallback(control, [&] { control->Perform(message); });
  if (msg == WM_NCDESTROY && control->FHandle == window) {
    Abandon(*control);
  }
  return message.Result;
}

TRect TControlWindow::InsideBevel(TRect bounds, const TBevelSettings& bevel) {
  const auto inset = [&](TBevelEdge edge) {
    return bevel.BorderWidth + (bevel.Edges.Has(edge) ? EdgeWidth(bevel) : 0);
  };
  bounds.left += inset(beLeft);
  bounds.top += inset(beTop);
  bounds.right = std::max(bounds.right - inset(beRight), bounds.left);
  bounds.bottom = std::max(bounds.bottom - inset(beBottom), bounds.top);
  return bounds;
}

// The bevel lies between the client area and whatever frame and scroll bars the system draws.
void TControlWindow::PaintBevel(TWinControl& control) {
  const TBevelSettings& bevel = control.GetBevelSettings();
  TRect window;
  ::GetWindowRect(control.FHandle, &window);
  const TRect client = control.GetClientRect().Moved(control.GetClientOrigin() - window.TopLeft());
  const TRect probe(0, 0, INT16_MAX, INT16_MAX);
  const TRect inside = InsideBevel(probe, bevel);
  if (inside == probe) {
    return;
  }
  TRect bounds(client.left - inside.left, client.top - inside.top, client.right + probe.right - inside.right,
               client.bottom + probe.bottom - inside.bottom);
  const TWindowDC dc = TWindowDC::Whole(control.FHandle);
  const TClipGuard clip(dc.get());
  ::ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
  ::FillRect(dc.get(), &bounds, control.GetBrush().GetHandle());

  constexpr std::array<UINT, 4> kOuter = {0, BDR_SUNKENOUTER, BDR_RAISEDOUTER, 0};
  constexpr std::array<UINT, 4> kInner = {0, BDR_SUNKENINNER, BDR_RAISEDINNER, 0};
  constexpr std::array<UINT, 4> kKinds = {0, 0, BF_SOFT, BF_FLAT};
  static_assert(TBevelEdges::All().ToBits() == BF_RECT);
  for (const UINT edge : {kOuter[Ord(bevel.Outer)], kInner[Ord(bevel.Inner)]}) {
    for (int ring = 0; ring < bevel.Width && edge != 0 && bevel.Kind != bkNone; ++ring) {
      ::DrawEdge(dc.get(), &bounds, edge,
                 bevel.Edges.ToBits() | kKinds[Ord(bevel.Kind)] | BF_ADJUST | (control.GetCtl3D() ? 0 : BF_MONO));
    }
  }
}

}  // namespace tamsenvue
