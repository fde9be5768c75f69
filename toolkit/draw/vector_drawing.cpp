#include "toolkit/draw/vector_drawing.h"

#include "toolkit/core/zoom.h"

namespace tk {

std::optional<VectorDrawing> VectorDrawing::Start(ControlId canvas) {
  core::CanvasTarget target = core::CanvasPictureOf(canvas);
  if (!target.picture)
    return std::nullopt;
  return VectorDrawing(canvas, target);
}

// The canvas's corner grown by the zoom lies this far from the device pixel the picture starts at.
VectorDrawing::VectorDrawing(ControlId canvas, const core::CanvasTarget& target)
    : canvas_(canvas),
      target_(target),
      shift_{target.origin.x * target.zoom - double(DeviceEdge(target.origin.x, target.zoom)),
             target.origin.y * target.zoom - double(DeviceEdge(target.origin.y, target.zoom))} {}

VectorDrawing::VectorDrawing(VectorDrawing&& other) noexcept
    : canvas_(other.canvas_),
      target_(other.target_),
      shift_(other.shift_),
      path_(std::move(other.path_)),
      rgba_(other.rgba_) {
  other.target_.picture = nullptr;
}

VectorDrawing::~VectorDrawing() {
  if (target_.picture)
    core::PresentPicture(canvas_, target_.picture);
}

double VectorDrawing::OutputWidth() const {
  return target_.size.width;
}

double VectorDrawing::OutputHeight() const {
  return target_.size.height;
}

void VectorDrawing::MovePathCursor(double x, double y) {
  path_.clear();
  AddPathLine(x, y);
}

// The point in the picture's device pixels: grown by the zoom, and moved as the canvas's corner.
void VectorDrawing::AddPathLine(double x, double y) {
  path_.push_back({x * target_.zoom + shift_.x, y * target_.zoom + shift_.y});
}

void VectorDrawing::SourceColor(Color color, int alpha) {
  std::uint32_t a = std::uint32_t(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
  rgba_ = (a << 24) | (ToPixel(color) & 0x00FFFFFFu);
}

void VectorDrawing::StrokePath(double width) {
  if (path_.size() >= 2)
    StrokePolyline(*target_.picture, path_, width * target_.zoom, rgba_);
  path_.clear();
}

}  // namespace tk
