// A window's new zoom: each of its canvases gets a blank picture of its new device size and is
// painted again. A file of its own: the Windows exe, whose windows never change their zoom,
// carries none of it.
#include <vector>

#include "toolkit/core/controls.h"
#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk::core {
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

}  // namespace tk::core
