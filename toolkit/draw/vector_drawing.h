// Vector drawing on a canvas, in layout units: one path of lines, stroked with flat caps, mitred
// joins and anti-aliasing, at the device resolution of the canvas's window (its points and the
// stroke's width grown by the zoom). Ends, and shows the picture, when the object is destroyed.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/core/color.h"
#include "toolkit/core/ids.h"
#include "toolkit/draw/canvas_picture.h"
#include "toolkit/draw/raster.h"

namespace tk {

class VectorDrawing {
 public:
  static std::optional<VectorDrawing> Start(ControlId canvas);
  VectorDrawing(VectorDrawing&& other) noexcept;
  VectorDrawing& operator=(VectorDrawing&&) = delete;
  VectorDrawing(const VectorDrawing&) = delete;
  ~VectorDrawing();

  double OutputWidth() const;
  double OutputHeight() const;

  void MovePathCursor(double x, double y);  // starts a new path
  void AddPathLine(double x, double y);
  void SourceColor(Color color, int alpha);
  void StrokePath(double width);  // strokes and clears the path

 private:
  VectorDrawing(ControlId canvas, const core::CanvasTarget& target);

  ControlId canvas_;
  core::CanvasTarget target_;  // its picture is null once moved from
  PointF shift_;               // from the zoomed layout to the picture, in device pixels
  std::vector<PointF> path_;   // in device pixels
  std::uint32_t rgba_ = 0xFF000000u;
};

}  // namespace tk
