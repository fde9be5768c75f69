#include "toolkit/draw/drawing.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/zoom.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/draw/images.h"
#include "toolkit/platform.h"

namespace tk {
namespace {

// No side of an outline is anywhere near as wide.
constexpr std::int64_t kFar = 1 << 20;

}  // namespace

std::optional<Drawing> Drawing::Start(ControlId canvas) {
  core::CanvasTarget target = core::CanvasPictureOf(canvas);
  if (!target.picture)
    return std::nullopt;
  return Drawing(canvas, target);
}

Drawing::Drawing(ControlId canvas, const core::CanvasTarget& target)
    : canvas_(canvas), target_(target), font_(DefaultControlFont()) {}

Drawing::Drawing(Drawing&& other) noexcept
    : canvas_(other.canvas_),
      target_(other.target_),
      mode_(other.mode_),
      font_(other.font_),
      front_(other.front_),
      back_(other.back_),
      origin_(other.origin_),
      gradient_(other.gradient_) {
  other.target_.picture = nullptr;
}

Drawing::~Drawing() {
  if (target_.picture)
    core::PresentPicture(canvas_, target_.picture);
}

int Drawing::OutputWidth() const {
  return target_.size.width;
}

int Drawing::OutputHeight() const {
  return target_.size.height;
}

// Edges far outside the picture are kept kFar beyond it, so that they fit an int and still clip as
// the rasteriser clips.
Rect Drawing::DeviceBox(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) const {
  auto edge = [this](std::int64_t at, int corner, int limit) {
    std::int64_t device = DeviceEdge(corner + at, target_.zoom) - DeviceEdge(corner, target_.zoom);
    return int(std::clamp(device, -kFar, limit + kFar));
  };
  int x = edge(left, target_.origin.x, target_.picture->width);
  int y = edge(top, target_.origin.y, target_.picture->height);
  return {x, y, edge(right, target_.origin.x, target_.picture->width) - x,
          edge(bottom, target_.origin.y, target_.picture->height) - y};
}

void Drawing::Mode(int mode) {
  mode_ = mode;
}

void Drawing::Font(FontHandle font) {
  if (font != 0)
    font_ = font;
}

void Drawing::FrontColor(Color color) {
  front_ = color;
}

void Drawing::BackColor(Color color) {
  back_ = color;
}

void Drawing::Origin(int x, int y) {
  origin_ = {x, y};
}

void Drawing::GradientColors(Color start, Color end) {
  gradient_.start = start;
  gradient_.end = end;
}

void Drawing::LinearGradient(int x1, int y1, int x2, int y2) {
  gradient_.x1 = x1;
  gradient_.y1 = y1;
  gradient_.x2 = x2;
  gradient_.y2 = y2;
}

Rect Drawing::Mapped(int x, int y, int width, int height, int inset) const {
  std::int64_t left = std::int64_t(x) + origin_.x + std::min(width, 0);
  std::int64_t top = std::int64_t(y) + origin_.y + std::min(height, 0);
  return DeviceBox(left + inset, top + inset, left + std::abs(std::int64_t(width)) - inset,
                   top + std::abs(std::int64_t(height)) - inset);
}

// The outline wins over the gradient when both modes are given.
void Drawing::Box(int x, int y, int width, int height, Color color) {
  Rect box = Mapped(x, y, width, height);
  if (mode_ & kModeOutlined) {
    // Each side is as wide as the device pixels of the box's outermost layout pixels.
    Rect inside = Mapped(x, y, width, height, 1);
    FrameWidths sides{.left = inside.x - box.x,
                      .top = inside.y - box.y,
                      .right = box.x + box.width - inside.x - inside.width,
                      .bottom = box.y + box.height - inside.y - inside.height};
    OutlineBox(*target_.picture, box.x, box.y, box.width, box.height, color, sides);
  } else if (mode_ & kModeGradient) {
    // The axis runs between the device corners of its end pixels.
    Rect from = Mapped(int(gradient_.x1), int(gradient_.y1), 0, 0);
    Rect to = Mapped(int(gradient_.x2), int(gradient_.y2), 0, 0);
    tk::LinearGradient mapped = gradient_;
    mapped.x1 = from.x;
    mapped.y1 = from.y;
    mapped.x2 = to.x;
    mapped.y2 = to.y;
    GradientBox(*target_.picture, box.x, box.y, box.width, box.height, mapped);
  } else {
    FillBox(*target_.picture, box.x, box.y, box.width, box.height, color);
  }
}

// A line along a row or a column is the box of its pixels; any other is drawn at the device's
// resolution with a pen as wide as a layout pixel, from the device corner of its first pixel to
// that of its last.
void Drawing::Line(int x, int y, int width, int height, Color color) {
  if (width == 0 || height == 0)
    return;
  int across = width + (width > 0 ? -1 : 1);  // the end's distance from the start
  int down = height + (height > 0 ? -1 : 1);
  if (across == 0 || down == 0) {
    Rect box = Mapped(x + std::min(across, 0), y + std::min(down, 0), std::abs(across) + 1,
                      std::abs(down) + 1);
    FillBox(*target_.picture, box.x, box.y, box.width, box.height, color);
    return;
  }
  Rect from = Mapped(x, y, 0, 0);
  Rect to = Mapped(x + across, y + down, 0, 0);
  int deviceAcross = to.x - from.x;
  int deviceDown = to.y - from.y;
  DrawLine(*target_.picture, from.x, from.y, deviceAcross + (deviceAcross >= 0 ? 1 : -1),
           deviceDown + (deviceDown >= 0 ? 1 : -1), color, std::max(1, int(target_.zoom + 0.5)));
}

void Drawing::Plot(int x, int y, Color color) {
  Rect box = Mapped(x, y, 1, 1);
  FillBox(*target_.picture, box.x, box.y, box.width, box.height, color);
}

int Drawing::Text(int x, int y, std::u16string_view text) {
  return Text(x, y, text, front_, back_);
}

int Drawing::Text(int x, int y, std::u16string_view text, Color front) {
  return Text(x, y, text, front, back_);
}

// The text is measured in the font it is drawn in, grown by the zoom, so that its background and
// what a caller lays out around it hold it whole.
int Drawing::Text(int x, int y, std::u16string_view text, Color front, Color back) {
  Size extent = MeasureZoomedText(font_, text, target_.zoom);
  Rect at = Mapped(x, y, 0, 0);
  if (!(mode_ & kModeTransparent))
    FillBox(*target_.picture, at.x, at.y, extent.width, extent.height, back);
  if (!text.empty())
    platform::DrawGlyphs(*target_.picture, font_, {at.x, at.y}, text, front, target_.zoom);
  return x + LayoutLength(extent.width);
}

int Drawing::TextWidth(std::u16string_view text) const {
  return LayoutLength(MeasureZoomedText(font_, text, target_.zoom).width);
}

int Drawing::TextHeight(std::u16string_view text) const {
  return LayoutLength(MeasureZoomedText(font_, text, target_.zoom).height);
}

int Drawing::LayoutLength(int device) const {
  return int(std::ceil(device / target_.zoom));
}

void Drawing::AlphaImage(Handle image, int x, int y, int opacity) {
  const Image* picture = ImageFromHandle(image);
  if (!picture)
    return;
  Rect box = Mapped(x, y, picture->width, picture->height);
  const Image& source = SourceFor(*picture, box.width, box.height);
  if (source.width == box.width && source.height == box.height) {
    BlendImage(*target_.picture, source, box.x, box.y, opacity);
  } else {
    BlendImage(*target_.picture, ScaleImage(source, box.width, box.height), box.x, box.y, opacity);
  }
}

}  // namespace tk
