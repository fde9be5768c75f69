// Repaints of self-painting canvases: held back until their window is first shown, and run again
// at the new device size when the window's zoom changes.
#include <utility>
#include <vector>

#include "toolkit/core/controls.h"
#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk {
namespace core {
namespace {

// The window's canvases by number, in creation order: a painter is program code, so each record
// is found again before it is used.
std::vector<ControlId> CanvasesOf(const Context& context, WindowId window) {
  std::vector<ControlId> canvases;
  for (const auto& record : context.controls) {
    if (record->object.window == window && record->kind == GadgetType::Canvas)
      canvases.push_back(record->object.number);
  }
  return canvases;
}

}  // namespace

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
  for (ControlId number : CanvasesOf(*context, window)) {
    if (ControlRecord* record = FindRecord(number))
      RunWaitingPaint(*record);
  }
}

// A canvas that no painter paints keeps a blank picture: what the program drew was drawn for the
// old size.
void OnZoomChange(Handle window) {
  Context* context = Current();
  WindowRecord* changed = WindowRecordByHandle(window);
  if (!context || !changed)
    return;
  double zoom = platform::WindowZoom(window);
  if (zoom == changed->zoom)
    return;
  changed->zoom = zoom;
  WindowId id = changed->id;
  for (ControlId number : CanvasesOf(*context, id)) {
    ControlRecord* record = FindRecord(number);
    if (!record)
      continue;
    record->picture = BlankPicture(*record);
    platform::PresentCanvas(record->object.handle, record->picture);
    if (record->painter)
      RepaintCanvas(record->object, record->painter);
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
