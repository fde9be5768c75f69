// The drawing sessions' way to a canvas's picture buffer.
#pragma once

#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/draw/raster.h"

namespace tk::core {

// A canvas's picture and where it lies: the picture covers the device pixels of the canvas's
// layout rectangle in its window at the window's zoom.
struct CanvasTarget {
  PixelBuffer* picture = nullptr;
  double zoom = 1;
  Point origin;  // the canvas's top-left corner in its window, in layout units
  Size size;     // in layout units
};

// The picture of a control whose *current* table says canvas (so a patched copy of the canvas
// table stays drawable), complete: a repaint waiting for the window's first showing runs first.
// No picture for any other control or a number that names none.
CanvasTarget CanvasPictureOf(ControlId canvas);
// Shows the picture on the control, if the control still owns it.
void PresentPicture(ControlId canvas, const PixelBuffer* picture);

}  // namespace tk::core
