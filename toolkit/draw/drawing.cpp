#include "toolkit/draw/drawing.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/zoom.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/draw/images.h"
#include "toolkit/platform.h"

namespace tk {
namespace {

// Device edges are kept within this far outside the picture, so that they fit an int and still
// clip as the rasteriser clips: no side of an outline is anywhere near as wide.
constexpr std::int64_t kFar = 1 << 20;

int Clamp(std::int64_t edge, int limit) {
  return int(std::clamp(edge, -kFar, limit + kFar));
}

// The end point of a line along one axis: the rasteriser's rule.
std::int64_t LineEnd(std::int64_t start, int size) {
  return start + size + (size > 0 ? -1 : 1);
}

}  // namespace

std::optional<Drawing> Drawing::Start(ControlId canvas) {
  core::CanvasTarget target = core::CanvasPictureOf(canvas);
  if (!target.picture)
    return std::nullopt;
  return Drawing(canvas, target);
}

Drawing::Drawing(ControlId canvas, const core::CanvasTarget& target)
    : canvas_(canvas),
      target_(target.picture),
      zoom_(target.zoom),
      place_(target.origin),
      size_(target.size),
      font_(DefaultControlFont()) {}

Drawing::Drawing(Drawing&& other) noexcept
    : canvas_(other.canvas_),
      target_(other.target_),
      zoom_(other.zoom_),
      place_(other.place_),
      size_(other.size_),
      mode_(other.mode_),
      font_(other.font_),
      front_(other.front_),
      back_(other.back_),
      origin_(other.origin_),
      gradient_(other.gradient_) {
  other.target_ = nullptr;
}

Drawing::~Drawing() {
  if (target_)
    core::PresentPicture(canvas_, target_);
}

int Drawing::OutputWidth() const {
  return size_.width;
}

int Drawing::OutputHeight() const {
  return size_.height;
}

std::int64_t Drawing::DeviceX(std::int64_t x) const {
  return DeviceEdge(place_.x + x, zoom_) - DeviceEdge(place_.x, zoom_);
}

std::int64_t Drawing::DeviceY(std::int64_t y) const {
  return DeviceEdge(place_.y + y, zoom_) - DeviceEdge(place_.y, zoom_);
}

Rect Drawing::DeviceBox(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) const {
  int x = Clamp(DeviceX(left), target_->width);
  int y = Clamp(DeviceY(top), target_->height);
  return {x, y, Clamp(DeviceX(right), target_->width) - x,
          Clamp(DeviceY(bottom), target_->height) - y};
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

// The outline wins over the gradient when both modes are given.
void Drawing::Box(int x, int y, int width, int height, Color color) {
  std::int64_t left = std::int64_t(x) + origin_.x + std::min(width, 0);
  std::int64_t top = std::int64_t(y) + origin_.y + std::min(height, 0);
  std::int64_t right = left + std::abs(std::int64_t(width));
  std::int64_t bottom = top + std::abs(std::int64_t(height));
  Rect box = DeviceBox(left, top, right, bottom);
  if (mode_ & kModeOutlined) {
    FrameWidths sides{.left = int(DeviceX(left + 1) - DeviceX(left)),
                      .top = int(DeviceY(top + 1) - DeviceY(top)),
                      .right = int(DeviceX(right) - DeviceX(right - 1)),
                      .bottom = int(DeviceY(bottom) - DeviceY(bottom - 1))};
    OutlineBox(*target_, box.x, box.y, box.width, box.height, color, sides);
  } else if (mode_ & kModeGradient) {
    // The axis runs between the centres of the device pixels of its end pixels.
    auto centreX = [this](double at) {
      auto column = std::int64_t(at) + origin_.x;
      return (DeviceX(column) + DeviceX(column + 1) - 1) / 2.0;
    };
    auto centreY = [this](double at) {
      auto row = std::int64_t(at) + origin_.y;
      return (DeviceY(row) + DeviceY(row + 1) - 1) / 2.0;
    };
    tk::LinearGradient mapped = gradient_;
    mapped.x1 = centreX(gradient_.x1);
    mapped.x2 = centreX(gradient_.x2);
    mapped.y1 = centreY(gradient_.y1);
    mapped.y2 = centreY(gradient_.y2);
    GradientBox(*target_, box.x, box.y, box.width, box.height, mapped);
  } else {
    FillBox(*target_, box.x, box.y, box.width, box.height, color);
  }
}

// A line along a row or a column is the box of its pixels; any other is drawn at the device's
// resolution with a pen as wide as a layout pixel.
void Drawing::Line(int x, int y, int width, int height, Color color) {
  if (width == 0 || height == 0)
    return;
  std::int64_t startX = std::int64_t(x) + origin_.x;
  std::int64_t startY = std::int64_t(y) + origin_.y;
  std::int64_t endX = LineEnd(startX, width);
  std::int64_t endY = LineEnd(startY, height);
  if (startX == endX || startY == endY) {
    Rect box = DeviceBox(std::min(startX, endX), std::min(startY, endY), std::max(startX, endX) + 1,
                         std::max(startY, endY) + 1);
    FillBox(*target_, box.x, box.y, box.width, box.height, color);
    return;
  }
  Rect from = DeviceBox(startX, startY, endX, endY);
  int deviceWidth = from.width + (from.width >= 0 ? 1 : -1);
  int deviceHeight = from.height + (from.height >= 0 ? 1 : -1);
  DrawLine(*target_, from.x, from.y, deviceWidth, deviceHeight, color,
           std::max(1, int(std::lround(zoom_))));
}

void Drawing::Plot(int x, int y, Color color) {
  std::int64_t left = std::int64_t(x) + origin_.x;
  std::int64_t top = std::int64_t(y) + origin_.y;
  Rect box = DeviceBox(left, top, left + 1, top + 1);
  FillBox(*target_, box.x, box.y, box.width, box.height, color);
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
  Size extent = MeasureZoomedText(font_, text, zoom_);
  std::int64_t left = std::int64_t(x) + origin_.x;
  std::int64_t top = std::int64_t(y) + origin_.y;
  Rect at = DeviceBox(left, top, left, top);
  if (!(mode_ & kModeTransparent))
    FillBox(*target_, at.x, at.y, extent.width, extent.height, back);
  if (!text.empty())
    platform::DrawGlyphs(*target_, font_, {at.x, at.y}, text, front, zoom_);
  return x + LayoutLength(extent.width);
}

int Drawing::TextWidth(std::u16string_view text) const {
  return LayoutLength(MeasureZoomedText(font_, text, zoom_).width);
}

int Drawing::TextHeight(std::u16string_view text) const {
  return LayoutLength(MeasureZoomedText(font_, text, zoom_).height);
}

int Drawing::LayoutLength(int device) const {
  return int(std::ceil(device / zoom_));
}

void Drawing::AlphaImage(Handle image, int x, int y, int opacity) {
  const Image* picture = ImageFromHandle(image);
  if (!picture)
    return;
  std::int64_t left = std::int64_t(x) + origin_.x;
  std::int64_t top = std::int64_t(y) + origin_.y;
  Rect box = DeviceBox(left, top, left + picture->width, top + picture->height);
  const Image& source = SourceFor(*picture, box.width, box.height);
  if (source.width == box.width && source.height == box.height) {
    BlendImage(*target_, source, box.x, box.y, opacity);
  } else {
    BlendImage(*target_, ScaleImage(source, box.width, box.height), box.x, box.y, opacity);
  }
}

}  // namespace tk
