/*
 * Hands a drawing session a canvas's picture with its zoom, origin and layout size, then shows
 * that picture on the control once the session ends.
 */
#include "toolkit/draw/canvas_picture.h"

#include <algorithm>

#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk::core {

CanvasTarget CanvasPictureOf(ControlId canvas) {
  ControlRecord* record = FindRecord(canvas);
  if (!record || !record->object.ops || record->object.ops->type != GadgetType::Canvas) {
    return {};
  }
  RunWaitingPaint(*record);
  return {.picture = &record->picture,
          .zoom = ZoomOf(*record),
          .origin = OriginInWindow(*record),
          .size = {std::max(record->rect.width, 0), std::max(record->rect.height, 0)}};
}

void PresentPicture(ControlId canvas, const PixelBuffer* picture) {
  ControlRecord* record = FindRecord(canvas);
  // Comparing addresses skips a picture that no longer belongs to the record now found under this
  // number.
  if (record && picture == &record->picture) {
    platform::PresentCanvas(record->object.handle, *picture);
  }
}

}  // namespace tk::core
