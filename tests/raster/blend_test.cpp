/*
 * Checks the pixel arithmetic of blending on 0xAARRGGBB pixels: PremultipliedPixel scales the
 * colour bytes by the alpha, and BlendImage mixes an Image into a PixelBuffer by each pixel's
 * alpha times an opacity held to 0 to 255. A numbered 3 x 3 image, placed across each edge and at
 * int extremes, shows clipping, and an image with too few pixels leaves the buffer as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "toolkit/draw/raster.h"

namespace tk {
namespace {

Image Solid(int width, int height, std::uint32_t pixel) {
  // The width is widened to size_t first, so the product is not taken in int.
  return {width, height, std::vector<std::uint32_t>(std::size_t(width) * height, pixel)};
}

// A 3 x 3 image whose pixels all differ, to show which source pixel lands where.
Image Numbered() {
  Image image{3, 3, {}};
  for (std::uint32_t i = 0; i < 9; ++i) {
    // Low bytes 1 to 9 in row order, so 1 is the top left and 5 the centre.
    image.pixels.push_back(0xFF000000u | (i + 1));
  }
  return image;
}

TEST(PremultipliedPixel, ScalesTheColourByTheAlphaAndKeepsTheAlpha) {
  EXPECT_EQ(PremultipliedPixel(0xFF102030u), 0xFF102030u);
  // Alpha 0x80 is 128: 0xFF becomes 128 (0x80) and 0x80 becomes 64 (0x40).
  EXPECT_EQ(PremultipliedPixel(0x80FF8000u), 0x80804000u);
  EXPECT_EQ(PremultipliedPixel(0x00FFFFFFu), 0x00000000u);
}

TEST(BlendImage, MixesWhiteOverBlackByAlphaTimesOpacity) {
  struct Case {
    std::uint32_t alpha;
    int opacity;
    int channel;
  };
  // Each case is alpha, opacity and the expected grey: alpha 128 at opacity 128 weighs white at
  // about 64 of 255, giving 64; opacity -5 acts as 0 and 1000 as 255.
  const Case cases[] = {
      {0, 255, 0},    {128, 255, 128}, {255, 255, 255}, {255, 128, 128},
      {128, 128, 64}, {255, 0, 0},     {255, -5, 0},    {255, 1000, 255},
  };
  for (const Case& c : cases) {
    PixelBuffer buffer(1, 1, 0xFF000000u);
    BlendImage(buffer, Solid(1, 1, c.alpha << 24 | 0xFFFFFFu), 0, 0, c.opacity);
    EXPECT_EQ(buffer.At(0, 0), 0xFF000000u | std::uint32_t(c.channel) * 0x010101u)
        << "alpha " << c.alpha << ", opacity " << c.opacity;
  }
}

TEST(BlendImage, OpaquePixelsAtFullOpacityAreCopiedExactly) {
  PixelBuffer buffer(2, 1, 0xFFFFFFFFu);
  BlendImage(buffer, Solid(2, 1, 0xFF123456u), 0, 0, 255);
  EXPECT_EQ(buffer.pixels, (std::vector<std::uint32_t>{0xFF123456u, 0xFF123456u}));
}

TEST(BlendImage, ClipsAtEveryEdgeAndKeepsPixelsAligned) {
  struct Case {
    int x, y;
    std::vector<std::uint32_t> expected;  // the 4 x 4 buffer's low bytes, 0 for untouched
  };
  // At (-1, -1) the image's first row and column fall off, so pixel 5 lands at (0, 0); at (3, 2)
  // only its first column fits, with pixels 1 and 4 down column 3.
  const Case cases[] = {
      {-1, -1, {5, 6, 0, 0, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4}},
      {INT_MAX, INT_MIN, std::vector<std::uint32_t>(16, 0)},
      {INT_MIN, INT_MAX, std::vector<std::uint32_t>(16, 0)},
  };
  for (const Case& c : cases) {
    PixelBuffer buffer(4, 4, 0xFF000000u);
    BlendImage(buffer, Numbered(), c.x, c.y, 255);
    std::vector<std::uint32_t> low;
    for (std::uint32_t p : buffer.pixels) {
      low.push_back(p & 0xFFu);
    }
    EXPECT_EQ(low, c.expected) << "at (" << c.x << ", " << c.y << ")";
  }
}

TEST(BlendImage, AnImageWithTooFewPixelsDrawsNothing) {
  PixelBuffer buffer(4, 4, 0xFF000000u);
  Image broken = Solid(4, 4, 0xFFFFFFFFu);
  broken.pixels.resize(3);
  BlendImage(buffer, broken, 0, 0, 255);
  EXPECT_EQ(buffer.pixels, std::vector<std::uint32_t>(16, 0xFF000000u));
}

}  // namespace
}  // namespace tk
