// Images for the kit's tests, made the way the program makes them: from PNG bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/core/color.h"
#include "toolkit/core/geometry.h"
#include "toolkit/draw/images.h"
#include "toolkit/draw/raster.h"
#include "toolkit/platform/headless/script.h"

namespace flat::testing {

// A new image of one opaque colour, under a number the toolkit chooses.
inline tk::ImageId MakeImage(tk::Size size, tk::Color color) {
  tk::PixelBuffer pixels(size.width, size.height, tk::ToPixel(color));
  std::vector<std::uint8_t> png = tk::headless::EncodePng(pixels);
  std::intptr_t number = tk::CatchPngImage(tk::ImageId{tk::kAnyNumber}, png);
  EXPECT_NE(number, 0);
  return tk::ImageId{int(number)};
}

}  // namespace flat::testing
