// Images by number, PNG through the platform, and image views.
#include "toolkit/draw/images.h"

#include <gtest/gtest.h>

#include "toolkit/core/controls.h"
#include "toolkit/core/window.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;

// A PNG of a 3 x 2 picture, made by the headless encoder.
std::vector<std::uint8_t> SamplePng() {
  // The six pixels are stored row by row, so pixel (x, y) is entry y * 3 + x; the top byte is
  // alpha, as the image view test shows when it finds 0xFF123456 at picture (2, 1) drawn as
  // Rgb(0x12, 0x34, 0x56).
  PixelBuffer picture;
  picture.width = 3;
  picture.height = 2;
  picture.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu, 0x00000000u, 0xFF123456u};
  return headless::EncodePng(picture);
}

TEST(Images, DecodeCopyResizeAndFree) {
  headless::Session session;
  std::vector<std::uint8_t> png = SamplePng();
  // A decoded PNG is stored under number 14, and the call returns its handle, which is nonzero on
  // success.
  std::intptr_t handle = CatchPngImage(ImageId{14}, png);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(handle, ImageHandleOf(ImageId{14}));
  const Image* image = ImageFromHandle(handle);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                                       0x80FFFFFFu, 0x00000000u, 0xFF123456u}));

  // With kAnyNumber the copy gets a fresh number, which the call returns; the test casts that
  // return to int to name the copy.
  std::intptr_t copy = CopyImage(ImageId{14}, ImageId{kAnyNumber});
  ASSERT_TRUE(IsImage(ImageId{int(copy)}));
  EXPECT_NE(ImageHandleOf(ImageId{int(copy)}), handle);
  EXPECT_TRUE(ResizeImage(ImageId{int(copy)}, 6, 4));
  EXPECT_EQ(ImageWidth(ImageId{int(copy)}), 6);
  EXPECT_EQ(ImageHeight(ImageId{14}), 2) << "the original stays";
  // Resizing to the size the image already has must leave the pixels as they were; the pointer is
  // looked up again to compare them.
  EXPECT_TRUE(ResizeImage(ImageId{14}, 3, 2));
  EXPECT_EQ(ImageFromHandle(handle)->pixels, image->pixels) << "the same size is unchanged";

  // Once freed, the number, the handle and the pointer lookup all report nothing.
  FreeImage(ImageId{14});
  EXPECT_FALSE(IsImage(ImageId{14}));
  EXPECT_EQ(ImageFromHandle(handle), nullptr);
  EXPECT_EQ(ImageHandleOf(ImageId{14}), 0);
  const std::uint8_t junk[] = {1, 2, 3};
  // Bytes that are not a PNG give handle 0, and no image is left under number 15.
  EXPECT_EQ(CatchPngImage(ImageId{15}, junk), 0);
  EXPECT_FALSE(IsImage(ImageId{15}));
}

TEST(Images, AnImageViewTakesThePicturesSizeAndItsStateIsTheHandle) {
  headless::Session session;
  OpenWindow(WindowId{0}, {0, 0, 100, 100}, u"Test");
  std::intptr_t handle = CatchPngImage(ImageId{14}, SamplePng());
  CreateImageView(ControlId{13}, {10, 5, 26, 30}, handle);
  // With a picture, the view keeps the asked position but takes the picture's 3 x 2 size instead
  // of 26 x 30.
  EXPECT_EQ(ControlRect(ControlId{13}), (Rect{10, 5, 3, 2}));
  EXPECT_EQ(GetControlState(ControlId{13}), handle);
  PixelBuffer shot = headless::Screenshot(WindowId{0});
  EXPECT_EQ(shot.ColorAt(10, 5), Rgb(255, 0, 0));
  // (12, 6) is picture pixel (2, 1), entry 5 of the sample, 0xFF123456.
  EXPECT_EQ(shot.ColorAt(12, 6), Rgb(0x12, 0x34, 0x56));

  // Handle 0 means no picture, so the asked rectangle is kept until a handle is set.
  CreateImageView(ControlId{20}, {40, 5, 26, 30}, 0);
  EXPECT_EQ(ControlRect(ControlId{20}), (Rect{40, 5, 26, 30})) << "no picture: the size asked";
  SetControlState(ControlId{20}, handle);
  EXPECT_EQ(ControlRect(ControlId{20}), (Rect{40, 5, 3, 2}));
  // The view at 13 showed image 14, so freeing the image clears the view's state to 0.
  FreeImage(ImageId{14});
  EXPECT_EQ(GetControlState(ControlId{13}), 0) << "a freed picture is no longer shown";
}

}  // namespace
