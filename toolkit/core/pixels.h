// Pixel storage: a canvas's picture buffer and a decoded image, both 32-bit 0xAARRGGBB row by row
// from the top. Plain data that the object tables hold and the rasteriser draws into; making
// pixels is the drawing layer's business, keeping them is everybody's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/core/color.h"

namespace tk {

// A decoded picture; alpha is straight (not premultiplied). It may hold the same picture drawn
// at higher resolutions, from which a zoomed window shows it; its copies share them.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;                    // row by row from the top
  std::shared_ptr<const std::vector<Image>> sharper{};  // larger drawings, smallest first
};

// What shows the image at width x height pixels: the image or a sharper source of exactly that
// size, else the smallest larger one, else the largest, to be scaled.
inline const Image& SourceFor(const Image& image, int width, int height) {
  if ((image.width >= width && image.height >= height) || !image.sharper || image.sharper->empty())
    return image;
  for (const Image& source : *image.sharper) {
    if (source.width >= width && source.height >= height)
      return source;
  }
  return image.sharper->back();
}

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row from the top

  PixelBuffer() = default;
  // A negative size counts as 0.
  PixelBuffer(int w, int h, std::uint32_t fill = 0xFFFFFFFFu)
      : width(std::max(w, 0)),
        height(std::max(h, 0)),
        pixels(std::size_t(width) * std::size_t(height), fill) {}
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  Color ColorAt(int x, int y) const { return FromPixel(At(x, y)); }
};

// The pixel (0xAARRGGBB, straight alpha) with its colour channels multiplied by its alpha, as the
// platforms' 32-bit bitmaps (GDI's, cairo's) hold them.
constexpr std::uint32_t PremultipliedPixel(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
  return (alpha << 24) | (scale((pixel >> 16) & 0xFF) << 16) | (scale((pixel >> 8) & 0xFF) << 8) |
         scale(pixel & 0xFF);
}

}  // namespace tk
