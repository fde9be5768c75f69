/*
 * Checks ScaleImage against hand-worked results: an exact copy at the same size, bilinear mixing
 * when enlarging, no colour taken from a fully transparent pixel, and an empty image for sizes or
 * pixel vectors it cannot use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/draw/raster.h"

namespace tk {
namespace {

TEST(ScaleImage, TheSameSizeIsAnExactCopy) {
  const Image image{2, 2, {0x00ABCDEFu, 0x80FF0000u, 0xFF00FF00u, 0x01020304u}};
  const Image copy = ScaleImage(image, 2, 2);
  EXPECT_EQ(copy.width, 2);
  EXPECT_EQ(copy.height, 2);
  EXPECT_EQ(copy.pixels, image.pixels);
}

TEST(ScaleImage, DoublingMixesNeighboursBilinearly) {
  const Image image{2, 1, {0xFF000000u, 0xFFFFFFFFu}};
  const Image scaled = ScaleImage(image, 4, 2);
  ASSERT_EQ(scaled.width, 4);
  ASSERT_EQ(scaled.height, 2);
  // The expected values fit centre-aligned sampling clamped at the edges: output x maps to (x +
  // 0.5) * 2 / 4 - 0.5, giving 0, 0.25, 0.75 and 1, so 0.25 * 255 rounds to 0x40 and 0.75 * 255 to
  // 0xBF; both output rows repeat the one source row.
  const std::vector<std::uint32_t> row = {0xFF000000u, 0xFF404040u, 0xFFBFBFBFu, 0xFFFFFFFFu};
  EXPECT_EQ(std::vector<std::uint32_t>(scaled.pixels.begin(), scaled.pixels.begin() + 4), row);
  EXPECT_EQ(std::vector<std::uint32_t>(scaled.pixels.begin() + 4, scaled.pixels.end()), row);
}

TEST(ScaleImage, ATransparentPixelsColourDoesNotBleed) {
  const Image image{2, 1, {0xFFFF0000u, 0x0000FF00u}};
  const Image scaled = ScaleImage(image, 4, 1);
  ASSERT_EQ(scaled.pixels.size(), 4u);
  // The same weights, 0.75 and 0.25, show only in the top byte; the opaque pixel's red stays whole
  // and the transparent pixel's green never appears.
  EXPECT_EQ(scaled.pixels[1], 0xBFFF0000u);
  EXPECT_EQ(scaled.pixels[2], 0x40FF0000u);
  EXPECT_EQ(scaled.pixels[3], 0x00000000u);
}

TEST(ScaleImage, ASinglePixelStretchesEvenly) {
  const Image scaled = ScaleImage(Image{1, 1, {0x80102030u}}, 3, 2);
  EXPECT_EQ(scaled.pixels, std::vector<std::uint32_t>(6, 0x80102030u));
}

TEST(ScaleImage, EmptyOrHugeSizesAndBrokenImagesGiveAnEmptyImage) {
  const Image image{2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu)};
  const Image broken{2, 2, std::vector<std::uint32_t>(3, 0xFFFFFFFFu)};
  // The broken image holds three pixels for a 2 x 2 size and is refused even at its own size; the
  // last case asks for 2^29 pixels.
  const Image cases[] = {ScaleImage(image, 0, 5),   ScaleImage(image, 5, -1),
                         ScaleImage(Image{}, 4, 4), ScaleImage(broken, 4, 4),
                         ScaleImage(broken, 2, 2),  ScaleImage(image, 1 << 15, 1 << 14)};
  for (const Image& scaled : cases) {
    EXPECT_EQ(scaled.width, 0);
    EXPECT_EQ(scaled.height, 0);
    EXPECT_TRUE(scaled.pixels.empty());
  }
}

}  // namespace
}  // namespace tk
