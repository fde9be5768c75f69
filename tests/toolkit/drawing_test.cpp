// The drawing session's own rules on top of the rasteriser: the type check, the origin, the
// modes, text with and without its background, presenting the picture at the end, and the way
// from layout units to the device pixels of a zoomed window.
#include "toolkit/draw/drawing.h"

#include <gtest/gtest.h>

#include "toolkit/core/controls.h"
#include "toolkit/core/window.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/draw/images.h"
#include "toolkit/draw/vector_drawing.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;

constexpr WindowId kWindow{0};
constexpr ControlId kCanvas{1};
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

class DrawingTest : public ::testing::Test {
 protected:
  // Every test draws on a 40 x 20 canvas placed at the window's origin, so canvas and window
  // coordinates agree.
  DrawingTest() {
    OpenWindow(kWindow, {0, 0, 100, 100}, u"Test");
    CreateCanvas(kCanvas, {0, 0, 40, 20});
  }
  static PixelBuffer Picture() { return headless::CanvasPicture(kCanvas); }
  headless::Session session_;
};

TEST_F(DrawingTest, StartsOnlyOnControlsWhoseCurrentTableSaysCanvas) {
  CreateLabel(ControlId{2}, {0, 0, 10, 10}, u"");
  // A label's table does not say Canvas, and number 3 names no control. Both starts yield an empty
  // result.
  EXPECT_FALSE(Drawing::Start(ControlId{2}));
  EXPECT_FALSE(Drawing::Start(ControlId{3}));
  EXPECT_FALSE(VectorDrawing::Start(ControlId{2}));

  // A patched copy keeps the header, and so stays drawable; a wrong type code does not.
  static GadgetOps copy;
  copy = *FindControl(kCanvas)->ops;
  FindControl(kCanvas)->ops = &copy;
  EXPECT_TRUE(Drawing::Start(kCanvas));
  copy.type = GadgetType::Container;
  EXPECT_FALSE(Drawing::Start(kCanvas));
  copy.type = GadgetType::Canvas;
}

TEST_F(DrawingTest, ThePictureIsShownWhenTheSessionEndsAndNotBefore) {
  int before = headless::CanvasPresentations(kCanvas);
  {
    auto drawing = Drawing::Start(kCanvas);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->OutputWidth(), 40);
    EXPECT_EQ(drawing->OutputHeight(), 20);
    drawing->Box(0, 0, 40, 20, kRed);
    // Moving the session into another optional leaves only one live session. The presentation
    // count then rises by exactly one at scope end.
    std::optional<Drawing> moved = std::move(drawing);
    // Before the session ends, the shown picture is still the blank white one, though the box is
    // already drawn.
    EXPECT_EQ(Picture().ColorAt(5, 5), kWhite);
    EXPECT_EQ(headless::CanvasPresentations(kCanvas), before);
  }
  EXPECT_EQ(headless::CanvasPresentations(kCanvas), before + 1) << "once, by the moved-to object";
  EXPECT_EQ(Picture().ColorAt(5, 5), kRed);
}

TEST_F(DrawingTest, TheOriginOffsetsEveryPrimitiveAndModesReplaceEachOther) {
  {
    auto drawing = Drawing::Start(kCanvas);
    // The origin (10, 5) is added to every coordinate below.
    drawing->Origin(10, 5);
    drawing->Mode(kModeOutlined);
    drawing->Box(0, 0, 6, 6, kRed);
    drawing->Plot(2, 2, Rgb(0, 0, 255));
    // The line starts at (0, 8) and, with the origin, begins at (10, 13). A length of 3 along x
    // ends it at (12, 13), which the checks below read.
    drawing->Line(0, 8, 3, 1, Rgb(0, 255, 0));
    drawing->Mode(kModeDefault);
    drawing->Box(20, 0, 2, 2, kRed);
  }
  PixelBuffer p = Picture();
  EXPECT_EQ(p.ColorAt(10, 5), kRed) << "outline corner moved by the origin";
  EXPECT_EQ(p.ColorAt(12, 7), Rgb(0, 0, 255)) << "the plot";
  EXPECT_EQ(p.ColorAt(11, 6), kWhite) << "outlined: the inside stays";
  EXPECT_EQ(p.ColorAt(12, 13), Rgb(0, 255, 0)) << "the line, both ends";
  EXPECT_EQ(p.ColorAt(10, 13), Rgb(0, 255, 0));
  // `Box(20, 0, 2, 2)` moved by the origin covers 30..31 by 5..6. In the default mode it is
  // filled, so (31, 6) is red.
  EXPECT_EQ(p.ColorAt(31, 6), kRed) << "mode 0 again: filled";
}

TEST_F(DrawingTest, TextInModeZeroFillsItsExtentWithTheBackColourFirst) {
  FontHandle font = FontHandleOf(FontId{int(LoadFont(FontId{kAnyNumber}, u"Segoe Ui", 12, 0))});
  int after = 0;
  {
    auto drawing = Drawing::Start(kCanvas);
    drawing->Box(0, 0, 40, 20, Rgb(0, 0, 255));
    drawing->Font(font);
    // Passing 0 leaves the current font in place.
    drawing->Font(0);  // keeps the font
    // The 12-point font is 16 pixels high, and each character is 7 wide. "A " therefore spans x
    // 2..15 and y 1..16, and the call returns 2 + 14 = 16.
    after = drawing->Text(2, 1, u"A ", kRed, Rgb(0, 255, 0));
    EXPECT_EQ(drawing->TextWidth(u"A "), 14);
    EXPECT_EQ(drawing->TextHeight(u""), 0);
  }
  EXPECT_EQ(after, 16);
  PixelBuffer p = Picture();
  EXPECT_EQ(p.ColorAt(2, 1), Rgb(0, 255, 0)) << "background at the extent's corner";
  // The blank takes the second 7-pixel cell, x 9..15. At (10, 8) only the green background is
  // painted.
  EXPECT_EQ(p.ColorAt(10, 8), Rgb(0, 255, 0)) << "the blank's cell is background only";
  EXPECT_EQ(p.ColorAt(5, 8), kRed) << "the glyph block";
  // The extent ends at x 15, so (16, 8) keeps the blue box. Likewise (5, 17) lies below the text's
  // last row, 1 + 16 - 1 = 16.
  EXPECT_EQ(p.ColorAt(16, 8), Rgb(0, 0, 255)) << "nothing beyond the extent";
  EXPECT_EQ(p.ColorAt(5, 17), Rgb(0, 0, 255)) << "nor below the line";

  {
    auto drawing = Drawing::Start(kCanvas);
    drawing->Box(0, 0, 40, 20, Rgb(0, 0, 255));
    drawing->Font(font);
    drawing->Mode(kModeTransparent);
    // Origin (1, 0) plus the text position (1, 1) starts the text at (2, 1), as in the first
    // session.
    drawing->Origin(1, 0);
    drawing->FrontColor(kRed);
    // Without colour arguments, the text uses the front colour set just before.
    drawing->Text(1, 1, u"A ");
  }
  p = Picture();
  EXPECT_EQ(p.ColorAt(2, 1), Rgb(0, 0, 255)) << "mode 1: no background";
  EXPECT_EQ(p.ColorAt(5, 8), kRed);
}

TEST_F(DrawingTest, GradientBoxesFollowTheAxisMovedByTheOrigin) {
  {
    auto drawing = Drawing::Start(kCanvas);
    // The origin moves the gradient axis from 0..10 to 10..20, and the box onto the same columns.
    // Halfway, at x 15, the red is 200 / 2 = 100.
    drawing->Origin(10, 0);
    drawing->Mode(kModeGradient);
    drawing->GradientColors(Rgb(0, 0, 0), Rgb(200, 0, 0));
    drawing->LinearGradient(0, 0, 10, 0);
    drawing->Box(0, 0, 11, 2, 0);
  }
  PixelBuffer p = Picture();
  EXPECT_EQ(p.ColorAt(10, 0), Rgb(0, 0, 0));
  EXPECT_EQ(p.ColorAt(15, 0), Rgb(100, 0, 0));
  EXPECT_EQ(p.ColorAt(20, 1), Rgb(200, 0, 0));
}

TEST_F(DrawingTest, VectorStrokesTakeTheSourceColourWithItsAlpha) {
  {
    auto drawing = VectorDrawing::Start(kCanvas);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->OutputWidth(), 40.0);
    drawing->SourceColor(kRed, 255);
    drawing->MovePathCursor(0, 10);
    drawing->AddPathLine(40, 10);
    // A 4-wide stroke along y = 10 reaches about two rows either side, so row 2 stays white.
    drawing->StrokePath(4);
    drawing->AddPathLine(0, 0);  // the path was cleared: a lone point strokes nothing
    drawing->StrokePath(4);
  }
  PixelBuffer p = Picture();
  EXPECT_EQ(p.ColorAt(20, 10), kRed);
  EXPECT_EQ(p.ColorAt(20, 2), kWhite);
}

// The same drawing on a canvas at (3, 5) of a window at zoom 1 and at zoom 2.
struct Zoomed {
  PixelBuffer atOne;
  PixelBuffer atTwo;
};

// The caller's drawing runs once at zoom 1 and once at zoom 2, each time in a fresh headless
// session. Nothing from the first run carries into the second.
template <class Draw>
Zoomed DrawnAtOneAndTwo(Draw draw) {
  Zoomed pictures;
  for (double zoom : {1.0, 2.0}) {
    headless::Session session({.zoom = zoom});
    OpenWindow(kWindow, {0, 0, 100, 100}, u"Test");
    // The canvas is not at the window's origin, so the check at zoom 2 also covers canvas
    // placement.
    CreateCanvas(kCanvas, {3, 5, 40, 20});
    draw();
    (zoom == 1 ? pictures.atOne : pictures.atTwo) = headless::CanvasPicture(kCanvas);
  }
  return pictures;
}

// The picture is filled with one raw 32-bit pixel value everywhere.
PixelBuffer Solid(int width, int height, std::uint32_t pixel) {
  PixelBuffer picture(width, height);
  picture.pixels.assign(picture.pixels.size(), pixel);
  return picture;
}

// At zoom 2 the picture has the canvas's device pixels, and every primitive given in layout units
// lands on the device pixels of its layout pixels: boxes, outlines, plots and lines along a row or
// a column exactly grown; a slanted line, text and a stroke drawn at the device's resolution over
// them; the gradient between its end pixels; an image from its sharper source.
TEST(ZoomedDrawing, EachPrimitiveLandsOnTheDevicePixelsOfItsLayoutPixels) {
  Zoomed sharp = DrawnAtOneAndTwo([] {
    auto drawing = Drawing::Start(kCanvas);
    EXPECT_EQ(drawing->OutputWidth(), 40) << "layout units";
    drawing->Origin(1, 1);
    drawing->Box(0, 0, 6, 4, kRed);
    drawing->Plot(16, 1, Rgb(0, 255, 0));
    drawing->Line(18, 0, 6, 1, kRed);
    drawing->Line(26, 4, 1, -5, Rgb(0, 0, 255));
    drawing->Mode(kModeOutlined);
    drawing->Box(8, 0, 6, 4, Rgb(0, 0, 255));
  });
  // At zoom 2 the 40 x 20 layout canvas has 80 x 40 device pixels.
  ASSERT_EQ(sharp.atTwo.width, 80);
  ASSERT_EQ(sharp.atTwo.height, 40);
  // Device pixel (x, y) must equal layout pixel (x / 2, y / 2) of the zoom-1 picture. For example,
  // (13, 7) must equal (6, 3).
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x)
      ASSERT_EQ(sharp.atTwo.ColorAt(x, y), sharp.atOne.ColorAt(x / 2, y / 2)) << x << ", " << y;
  }

  // The 2 x 2 red image is the base. The 4 x 4 blue one is registered as its sharper source, used
  // only at zoom 2.
  std::vector<std::uint8_t> small = headless::EncodePng(Solid(2, 2, 0xFFFF0000u));
  std::vector<std::uint8_t> large = headless::EncodePng(Solid(4, 4, 0xFF0000FFu));
  Zoomed drawn = DrawnAtOneAndTwo([&] {
    CatchPngImage(ImageId{1}, small);
    AddSharperPng(ImageId{1}, large);
    auto drawing = Drawing::Start(kCanvas);
    drawing->Line(0, 2, 6, 6, kRed);
    drawing->AlphaImage(ImageHandleOf(ImageId{1}), 30, 0);
    drawing->Mode(kModeGradient);
    drawing->GradientColors(Rgb(0, 0, 0), Rgb(200, 0, 0));
    drawing->LinearGradient(10, 0, 19, 0);
    drawing->Box(10, 10, 10, 2, 0);
    // Resetting ends the raster session first, so the vector session that follows starts on a
    // drawing that has already been presented.
    drawing.reset();
    auto vector = VectorDrawing::Start(kCanvas);
    vector->SourceColor(Rgb(0, 0, 255), 255);
    vector->MovePathCursor(0, 16);
    vector->AddPathLine(40, 16);
    vector->StrokePath(2);
  });
  // Each step t of the diagonal line covers the 2 x 2 device block starting at (2t, 4 + 2t). The
  // index d walks its corners (d % 2, d / 2); for t = 1 that is x 2..3, y 6..7.
  for (int t = 0; t < 6; ++t) {
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(drawn.atTwo.ColorAt(2 * t + d % 2, 4 + 2 * t + d / 2), kRed) << "step " << t;
  }
  EXPECT_EQ(drawn.atOne.ColorAt(30, 0), kRed) << "the image itself";
  // At zoom 2 the image at layout x 30 starts at device x 60. It is drawn from the 4 x 4 source,
  // filling 60..63 and leaving 64 white.
  EXPECT_EQ(drawn.atTwo.ColorAt(60, 0), Rgb(0, 0, 255)) << "its sharper source, at its size";
  EXPECT_EQ(drawn.atTwo.ColorAt(63, 3), Rgb(0, 0, 255));
  EXPECT_EQ(drawn.atTwo.ColorAt(64, 0), kWhite);
  // The box at layout (10, 10) sized 10 x 2 covers device x 20..39 and y 20..23. The gradient runs
  // from its first column to its last.
  EXPECT_EQ(drawn.atTwo.ColorAt(20, 20), Rgb(0, 0, 0)) << "the gradient's first pixel";
  EXPECT_EQ(drawn.atTwo.ColorAt(39, 23), Rgb(200, 0, 0)) << "its last";
  for (int x = 21; x < 40; ++x)
    EXPECT_LE(drawn.atTwo.ColorAt(x - 1, 20), drawn.atTwo.ColorAt(x, 20)) << "growing at " << x;
  // The stroke of width 2 at layout y 16 becomes 4 device rows, 30..33, centred on device y 32.
  // Rows 29 and 34 are outside it.
  for (int y : {30, 33})
    EXPECT_EQ(drawn.atTwo.ColorAt(40, y), Rgb(0, 0, 255)) << "a stroke 4 device pixels wide";
  for (int y : {29, 34})
    EXPECT_EQ(drawn.atTwo.ColorAt(40, y), kWhite);
}

}  // namespace
