#include "support/system/Explode.h"

#include <chrono>

#include "framework/forms/Form.h"
#include "framework/forms/Screen.h"
#include "framework/graphics/Guards.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

constexpr int kMinSteps = 4;
constexpr int kDefaultSteps = 40;
constexpr int kDefaultMarginY = 10;
constexpr int kDefaultMarginX = 20;
// Too short for the system's timers.
constexpr std::chrono::microseconds kDelayUnit{100};

int UsableSteps(int steps) {
  return steps < kMinSteps ? kDefaultSteps : steps;
}

TRect StartOf(int x, int y) {
  return {x < 0 ? TScreen::GetCursorPos() : TPoint(x, y), TSize()};
}

TRect WindowRectOf(TCustomForm& form) {
  TRect bounds;
  ::GetWindowRect(form.GetHandle(), &bounds);
  return bounds;
}

void Pause(int delay) {
  const auto end = std::chrono::steady_clock::now() + std::max(delay, 1) * kDelayUnit;
  while (std::chrono::steady_clock::now() < end) {
    YieldProcessor();
  }
}

void JoinCorners(TCanvas& canvas, const TRect& from, const TRect& to) {
  for (const auto x : {&RECT::left, &RECT::right}) {
    for (const auto y : {&RECT::top, &RECT::bottom}) {
      canvas.MoveTo(from.*x, from.*y);
      canvas.LineTo(to.*x, to.*y);
    }
  }
}

// Everything is drawn by inverting, so the second pass erases the first.
void Animate(const std::vector<TRect>& frames, bool withLines, int delay) {
  const TWindowDC screen;
  TCanvas canvas(screen.get());
  canvas.GetPen().SetMode(pmNot);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t index = 0; index < frames.size(); ++index) {
      Pause(delay);
      canvas.DrawFocusRect(frames[index]);
      if (withLines && index > 0) {
        JoinCorners(canvas, frames[index - 1], frames[index]);
      }
      ::GdiFlush();
    }
  }
}

}  // namespace

std::vector<TRect> OdcExplodeFrames(const TRect& from, const TRect& to, int steps) {
  std::vector<TRect> frames;
  for (int step = 1; step <= steps; ++step) {
    const auto between = [&](double first, double last) {
      return static_cast<int>(first + step * (last - first) / steps);
    };
    const int left = between(from.left, to.left);
    const int top = between(from.top, to.top);
    frames.emplace_back(left, top, between(left + from.Width(), left + to.Width()),
                        between(top + from.Height(), top + to.Height()));
  }
  return frames;
}

void OdcExplodeFormExt(TCustomForm& form, int x, int y, int delay, int steps) {
  Animate(OdcExplodeFrames(StartOf(x, y), WindowRectOf(form), UsableSteps(steps)), false, delay);
}

void OdcExplodeFormExt2(TCustomForm& form, int x, int y, bool withLines, int delay, int marginY, int marginX,
                        int steps) {
  const TRect start = StartOf(x, y);
  const TRect end = WindowRectOf(form);
  const TPoint halfWay = TRect(start.left, start.top, end.Center().x, end.Center().y).Center();
  const TRect middle = TRect(halfWay, TSize()).Inflated(marginX, marginY);
  const int phaseSteps = UsableSteps(steps) / 2;

  std::vector<TRect> frames = OdcExplodeFrames(start, middle, phaseSteps);
  std::ranges::copy(OdcExplodeFrames(middle, end, phaseSteps), std::back_inserter(frames));
  Animate(frames, withLines, delay);
}

void OdcExplodeForm(TCustomForm& form) {
  OdcExplodeFormExt(form, -1, 0, OdcApplication().GetExplodeDelay(), kDefaultSteps);
}

void OdcExplodeForm2(TCustomForm& form) {
  OdcExplodeFormExt2(form, -1, 0, true, OdcApplication().GetExplodeDelay(), kDefaultMarginY, kDefaultMarginX,
                     kDefaultSteps);
}

}  // namespace tamsenvue
