// Repaints of a self-painting canvas: at once in a shown window, held back before the window's
// first showing and then run once, and run first when a drawing starts on the canvas meanwhile.
#include <gtest/gtest.h>

#include "toolkit/core/controls.h"
#include "toolkit/core/window.h"
#include "toolkit/draw/drawing.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;

constexpr WindowId kWindow{0};
constexpr ControlId kCanvas{1};
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);

// Fills the canvas red: each run shows one more picture.
void PaintRed(GadgetObject& canvas) {
  if (auto drawing = Drawing::Start(canvas.number))
    drawing->Box(0, 0, drawing->OutputWidth(), drawing->OutputHeight(), kRed);
}

class CanvasPaintsTest : public ::testing::Test {
 protected:
  void Open(bool invisible) {
    OpenWindow(kWindow, {0, 0, 100, 100}, u"Test", {.invisible = invisible});
    CreateCanvas(kCanvas, {0, 0, 20, 10});
    blankShown_ = Shown();
  }
  static void Repaint() { RepaintCanvas(*FindControl(kCanvas), PaintRed); }
  int Paints() const { return Shown() - blankShown_; }
  static int Shown() { return headless::CanvasPresentations(kCanvas); }
  static Color Pixel(int x, int y) { return headless::CanvasPicture(kCanvas).ColorAt(x, y); }

  headless::Session session_;
  int blankShown_ = 0;
};

TEST_F(CanvasPaintsTest, InAShownWindowEachRepaintRunsAtOnce) {
  Open(false);
  Repaint();
  Repaint();
  EXPECT_EQ(Paints(), 2);
  EXPECT_EQ(Pixel(5, 5), kRed);
}

TEST_F(CanvasPaintsTest, BeforeTheFirstShowingRepaintsWaitAndRunOnceAsTheWindowAppears) {
  for (void (*show)(WindowId) : {ShowWindow, MinimizeWindow}) {
    Open(true);
    Repaint();
    Repaint();
    Repaint();
    EXPECT_EQ(Paints(), 0);
    show(kWindow);
    EXPECT_EQ(Paints(), 1);
    EXPECT_EQ(Pixel(5, 5), kRed);
    Repaint();
    EXPECT_EQ(Paints(), 2) << "once shown, the window's canvases repaint at once";
    CloseWindow(kWindow);
  }
}

TEST_F(CanvasPaintsTest, ADrawingStartedMeanwhileLandsOnTheWholePicture) {
  Open(true);
  Repaint();
  if (auto drawing = Drawing::Start(kCanvas))
    drawing->Plot(1, 1, kBlue);
  EXPECT_EQ(Paints(), 2) << "the waiting paint, then the drawing";
  EXPECT_EQ(Pixel(1, 1), kBlue);
  EXPECT_EQ(Pixel(5, 5), kRed);
  ShowWindow(kWindow);
  EXPECT_EQ(Paints(), 2) << "nothing was left waiting";
}

}  // namespace
