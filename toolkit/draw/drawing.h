// Drawing on a canvas control.
//
// Drawing::Start opens a drawing session on a canvas's picture buffer; the session ends, and the
// new picture is shown on the control, when the object is destroyed. Start fails when the control
// is missing or its current operation table does not say canvas. Every session begins in mode 0
// (filled boxes, text with its background), origin (0, 0), the default control font and black.
//
// Coordinates, sizes and the output's size are layout units; the picture holds the canvas's
// device pixels at its window's zoom (toolkit/core/zoom.h), and each primitive is mapped onto
// them: boxes and outlines by their edges (an outline's sides are the device pixels of its
// one-unit border), plots and axis-parallel lines as the boxes of their pixels, other lines as
// device lines with a pen of round(zoom) pixels, text in the font grown by the zoom from its
// mapped corner, images from their sharpest source at their device size, and the gradient's axis
// between the device corners of its end pixels. Text is measured in the font it is drawn in: its
// width and height are its device extent in layout units, rounded up. At zoom 1 the mapping is the
// identity.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/core/color.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/draw/canvas_picture.h"
#include "toolkit/draw/raster.h"

namespace tk {

// Drawing modes; setting a mode replaces the previous one.
inline constexpr int kModeDefault = 0;
inline constexpr int kModeTransparent = 1;  // text without its background
inline constexpr int kModeOutlined = 4;     // boxes as their one-pixel border
inline constexpr int kModeGradient = 64;    // boxes filled with the linear gradient

class Drawing {
 public:
  static std::optional<Drawing> Start(ControlId canvas);
  Drawing(Drawing&& other) noexcept;
  Drawing& operator=(Drawing&&) = delete;
  Drawing(const Drawing&) = delete;
  ~Drawing();

  int OutputWidth() const;
  int OutputHeight() const;

  void Mode(int mode);
  void Font(FontHandle font);  // 0 keeps the current font
  void FrontColor(Color color);
  void BackColor(Color color);
  void Origin(int x, int y);
  void GradientColors(Color start, Color end);
  void LinearGradient(int x1, int y1, int x2, int y2);

  void Box(int x, int y, int width, int height, Color color);
  void Line(int x, int y, int width, int height, Color color);
  void Plot(int x, int y, Color color);
  // Text with its top-left corner at (x, y) in the front colour; in mode 0 its extent is first
  // filled with the back colour. Returns the x just after the text.
  int Text(int x, int y, std::u16string_view text);
  int Text(int x, int y, std::u16string_view text, Color front);
  int Text(int x, int y, std::u16string_view text, Color front, Color back);
  int TextWidth(std::u16string_view text) const;   // 0 for the empty text
  int TextHeight(std::u16string_view text) const;  // the line height; 0 for the empty text
  void AlphaImage(Handle image, int x, int y, int opacity = 255);

 private:
  Drawing(ControlId canvas, const core::CanvasTarget& target);
  // The device pixels of the layout pixels from (left, top) to (right - 1, bottom - 1).
  Rect DeviceBox(std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom) const;
  // The device box of a layout box at (x, y), the origin applied, less `inset` layout units on
  // every side; a negative size reaches back from the corner.
  Rect Mapped(int x, int y, int width, int height, int inset = 0) const;
  // The layout units that hold a length of device pixels.
  int LayoutLength(int device) const;

  ControlId canvas_;
  core::CanvasTarget target_;  // its picture is null once moved from
  int mode_ = kModeDefault;
  FontHandle font_;
  Color front_ = 0;
  Color back_ = Rgb(255, 255, 255);
  Point origin_;
  tk::LinearGradient gradient_;
};

}  // namespace tk
