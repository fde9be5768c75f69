// The generic control operations on flat gadgets, as the overrides answer them.
#include <gtest/gtest.h>

#include "flat/flat_button.h"
#include "flat/flat_progress.h"
#include "flat_fixture.h"
#include "toolkit/draw/fonts.h"

namespace flat::testing {
namespace {

constexpr tk::ControlId kButton{4};
constexpr tk::ControlId kToggle{5};
constexpr tk::ControlId kBar{17};

class FlatOverrides : public FlatTest {
 protected:
  FlatOverrides() {
    CreateFlatButton(kButton, {10, 10, 100, 30}, u"OK");
    CreateFlatButton(kToggle, {10, 50, 100, 30}, u"An", 0x1000);
    FlatProgressBar(kBar, {10, 100, 104, 5}, 0, 100);
  }
};

// Slots 0 and 15 are outside the range: setting them stores nothing, getting them gives -1, and
// nothing repaints. Each stored slot repaints once, hence five paints for five slots.
TEST_F(FlatOverrides, ColourSlotsOneToFourteenOnly) {
  int paints = Paints(kButton);
  for (int slot : {0, 15}) {
    tk::SetControlColor(kButton, slot, tk::Rgb(1, 2, 3));
    EXPECT_EQ(tk::GetControlColor(kButton, slot), -1) << "slot " << slot;
  }
  EXPECT_EQ(Paints(kButton), paints) << "an ignored slot draws nothing";

  for (int slot : {4, 5, 6, 13, 14}) {
    tk::SetControlColor(kButton, slot, tk::Rgb(slot, 2 * slot, 3 * slot));
    EXPECT_EQ(tk::GetControlColor(kButton, slot), tk::Rgb(slot, 2 * slot, 3 * slot));
  }
  EXPECT_EQ(Paints(kButton), paints + 5);
  // Slots that were never set keep their defaults; the face colour is (237, 237, 237).
  EXPECT_EQ(tk::GetControlColor(kButton, FlatColorBack), tk::Rgb(237, 237, 237));
}

// A button stores any nonzero state as 1 yet reports 0; the toggle draws its pressed colour at
// (50, 5); the bar keeps any value, even outside 0 to 100.
TEST_F(FlatOverrides, StateIsZeroOrOneForButtonsAndAsSetForBars) {
  tk::SetControlState(kButton, 5);
  EXPECT_EQ(Record(kButton).state, 1);
  EXPECT_EQ(tk::GetControlState(kButton), 0) << "a button never reports its state";

  tk::SetControlState(kToggle, 5);
  EXPECT_EQ(Pixel(kToggle, 50, 5), tk::Rgb(205, 205, 205)) << "toggled on: pressed colours";
  tk::SetControlState(kToggle, 0);
  EXPECT_EQ(Pixel(kToggle, 50, 5), tk::Rgb(237, 237, 237));

  for (int value : {5, -3, 1000}) {
    tk::SetControlState(kBar, value);
    EXPECT_EQ(tk::GetControlState(kBar), value) << "never clamped to the range";
  }
}

// Font 0 leaves the default font in place and causes no repaint; a real font is stored and
// repaints once.
TEST_F(FlatOverrides, FontZeroIsIgnoredWithoutARepaint) {
  tk::FontHandle before = tk::GetControlFont(kButton);
  EXPECT_EQ(before, tk::DefaultControlFont());
  int paints = Paints(kButton);
  tk::SetControlFont(kButton, 0);
  EXPECT_EQ(tk::GetControlFont(kButton), before);
  EXPECT_EQ(Paints(kButton), paints);

  tk::FontHandle font = tk::LoadFont(tk::FontId{0}, u"Segoe Ui", 12, 16);
  ASSERT_NE(font, 0);
  tk::SetControlFont(kButton, font);
  EXPECT_EQ(tk::GetControlFont(kButton), font);
  EXPECT_EQ(Paints(kButton), paints + 1);
}

// Changing the caller's string after the call does not change the stored text.
TEST_F(FlatOverrides, TextIsStoredAsACopyAndRepaints) {
  int paints = Paints(kButton);
  {
    std::u16string caption = u"Kopieren";
    tk::SetControlText(kButton, caption);
    caption[0] = u'X';
  }
  EXPECT_EQ(tk::GetControlText(kButton), u"Kopieren");
  EXPECT_EQ(Paints(kButton), paints + 1);
}

// Attributes below 1024 go straight to the canvas without a repaint. On a button, higher ones are
// passed to the canvas and repaint, while reading them back through the kit gives 0.
TEST_F(FlatOverrides, AttributesBelow1024AreTheCanvasesAndTheRestTheKits) {
  tk::GadgetObject& button = *tk::FindControl(kButton);
  auto canvasAttribute = [&](int attribute) {
    return Record(kButton).baseOps->getAttribute(button, attribute);
  };
  int paints = Paints(kButton);

  tk::SetControlAttribute(kButton, 1023, 7);
  EXPECT_EQ(tk::GetControlAttribute(kButton, 1023), 7);
  EXPECT_EQ(Paints(kButton), paints) << "canvas attributes repaint nothing";

  // A button hands kit attributes to the canvas, then repaints; getting them is the kit's.
  for (int attribute : {1024, 1025, 1027}) {
    tk::SetControlAttribute(kButton, attribute, attribute + 1);
    EXPECT_EQ(canvasAttribute(attribute), attribute + 1) << attribute;
    EXPECT_EQ(tk::GetControlAttribute(kButton, attribute), 0) << attribute;
  }
  EXPECT_EQ(Paints(kButton), paints + 3);

  // The bar stores its range attributes, even with the minimum set after the maximum.
  tk::SetControlAttribute(kBar, FlatAttributeMaximum, 250);
  tk::SetControlAttribute(kBar, FlatAttributeMinimum, -20);
  EXPECT_EQ(tk::GetControlAttribute(kBar, FlatAttributeMaximum), 250);
  EXPECT_EQ(tk::GetControlAttribute(kBar, FlatAttributeMinimum), -20);
  int barPaints = Paints(kBar);
  tk::SetControlAttribute(kBar, 1024, 9);
  EXPECT_EQ(tk::GetControlAttribute(kBar, 1024), 0);
  EXPECT_EQ(Paints(kBar), barPaints + 1) << "an unknown kit attribute only repaints";
}

// Keep-values leave the position as it was while the size changes; the picture is redrawn at 140 x
// 44 with the frame on its last column and row.
TEST_F(FlatOverrides, ResizeWithKeepValuesRedrawsForTheNewSize) {
  tk::ResizeControl(kButton, tk::kKeepValue, tk::kKeepValue, 140, 44);
  EXPECT_EQ(tk::ControlRect(kButton), (tk::Rect{10, 10, 140, 44}));
  tk::PixelBuffer picture = Picture(kButton);
  ASSERT_EQ(picture.width, 140);
  ASSERT_EQ(picture.height, 44);
  EXPECT_EQ(picture.ColorAt(139, 43), tk::Rgb(109, 109, 109)) << "frame at the new edge";
  EXPECT_EQ(picture.ColorAt(138, 42), tk::Rgb(237, 237, 237));

  // Changing only x keeps the new size and the old y.
  tk::ResizeControl(kButton, 30, tk::kKeepValue, tk::kKeepValue, tk::kKeepValue);
  EXPECT_EQ(tk::ControlRect(kButton), (tk::Rect{30, 10, 140, 44}));
}

}  // namespace
}  // namespace flat::testing
