#include "toolkit/draw/vector_drawing.h"

#include "toolkit/core/zoom.h"

namespace tk {

std::optional<VectorDrawing> VectorDrawing::Start(ControlId canvas) {
  core::CanvasTarget target = core::CanvasPictureOf(canvas);
  if (!target.picture)
    return std::nullopt;
  return VectorDrawing(canvas, target);
}

VectorDrawing::VectorDrawing(ControlId canvas, const core::CanvasTarget& target)
    : canvas_(canvas),
      target_(target.picture),
      zoom_(target.zoom),
      place_(target.origin),
      size_(target.size) {}

VectorDrawing::VectorDrawing(VectorDrawing&& other) noexcept
    : canvas_(other.canvas_),
      target_(other.target_),
      zoom_(other.zoom_),
      place_(other.place_),
      size_(other.size_),
      path_(std::move(other.path_)),
      rgba_(other.rgba_) {
  other.target_ = nullptr;
}

VectorDrawing::~VectorDrawing() {
  if (target_)
    core::PresentPicture(canvas_, target_);
}

double VectorDrawing::OutputWidth() const {
  return size_.width;
}

double VectorDrawing::OutputHeight() const {
  return size_.height;
}

void VectorDrawing::MovePathCursor(double x, double y) {
  path_.clear();
  AddPathLine(x, y);
}

// The point in the picture's device pixels: grown by the zoom, and moved by how far the canvas's
// corner, grown as well, lies from the device pixel the picture starts at.
void VectorDrawing::AddPathLine(double x, double y) {
  double shiftX = place_.x * zoom_ - double(DeviceEdge(place_.x, zoom_));
  double shiftY = place_.y * zoom_ - double(DeviceEdge(place_.y, zoom_));
  path_.push_back({x * zoom_ + shiftX, y * zoom_ + shiftY});
}

void VectorDrawing::SourceColor(Color color, int alpha) {
  std::uint32_t a = std::uint32_t(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
  rgba_ = (a << 24) | (ToPixel(color) & 0x00FFFFFFu);
}

void VectorDrawing::StrokePath(double width) {
  if (path_.size() >= 2)
    StrokePolyline(*target_, path_, width * zoom_, rgba_);
  path_.clear();
}

}  // namespace tk
