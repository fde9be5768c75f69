// Repaints of self-painting canvases, held back until their window is first shown.
#include <utility>
#include <vector>

#include "toolkit/core/controls.h"
#include "toolkit/core/core_state.h"

namespace tk {
namespace core {

void RunWaitingPaint(ControlRecord& record) {
  if (CanvasPainter painter = std::exchange(record.waitingPaint, nullptr))
    painter(record.object);
}

void PaintBeforeShowing(WindowId window) {
  Context* context = Current();
  WindowRecord* shown = FindWindowRecord(window);
  if (!context || !shown)
    return;
  shown->shown = true;
  std::vector<ControlId> waiting;
  for (const auto& record : context->controls) {
    if (record->object.window == window && record->waitingPaint)
      waiting.push_back(record->object.number);
  }
  // Numbers first, each record found again: a painter is program code.
  for (ControlId number : waiting) {
    if (ControlRecord* record = FindRecord(number))
      RunWaitingPaint(*record);
  }
}

}  // namespace core

void RepaintCanvas(GadgetObject& canvas, CanvasPainter painter) {
  core::ControlRecord* record = core::FindRecord(canvas.number);
  core::WindowRecord* window = core::FindWindowRecord(canvas.window);
  bool known = record && &record->object == &canvas;
  if (known)
    record->painter = painter;
  if (known && window && !window->shown) {
    record->waitingPaint = painter;
    return;
  }
  painter(canvas);
}

}  // namespace tk
