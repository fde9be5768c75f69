// Controls: numbers, the open-container stack, the operation tables and their fallbacks.
#include "toolkit/core/controls.h"

#include <gtest/gtest.h>

#include "toolkit/core/window.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;

constexpr WindowId kWindow{0};

// Each test gets a fresh fixture. The `session_` member is constructed before the constructor body
// runs, so window 0 is opened inside that test's headless session.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() { OpenWindow(kWindow, {0, 0, 400, 300}, u"Test"); }
  headless::Session session_;
};

TEST_F(ControlsTest, CreatorsReturnTheChosenNumberOrElseTheHandle) {
  // Asking for `kAnyNumber` lets the library choose the number, and the call returns that number.
  // The second call names its number, 7, and so returns the native handle instead.
  std::intptr_t chosen = CreateCanvas(ControlId{kAnyNumber}, {0, 0, 10, 10});
  ASSERT_NE(chosen, 0);
  EXPECT_TRUE(IsControl(ControlId{int(chosen)}));
  std::intptr_t handle = CreateCanvas(ControlId{7}, {0, 0, 10, 10});
  EXPECT_EQ(handle, ControlHandle(ControlId{7}));
  EXPECT_NE(ControlId{int(chosen)}, ControlId{7});
  EXPECT_EQ(FindControl(ControlId{7})->window, kWindow);
  EXPECT_EQ(FindControl(ControlId{7})->handle, handle);
}

// Each container stays the parent of new controls until `CloseContainer`. Control 3 lands in 2,
// control 4 in 1, and 5 and 6 on the window.
TEST_F(ControlsTest, ContainersNestUntilClosedAndClosingReturnsToTheParent) {
  CreateContainer(ControlId{1}, {10, 10, 200, 200});
  CreateContainer(ControlId{2}, {5, 5, 100, 100});
  CreateLabel(ControlId{3}, {0, 0, 10, 10}, u"in 2");
  CloseContainer();
  CreateLabel(ControlId{4}, {0, 0, 10, 10}, u"in 1");
  CloseContainer();
  CreateLabel(ControlId{5}, {0, 0, 10, 10}, u"on the window");
  CloseContainer();  // the window stays open
  CreateLabel(ControlId{6}, {0, 0, 10, 10}, u"still on the window");

  // Hiding a container hides what is inside it on the screen.
  SetWindowColor(kWindow, Rgb(0, 0, 255));
  SetControlColor(ControlId{1}, kColorBack, Rgb(255, 0, 0));
  SetControlColor(ControlId{2}, kColorBack, Rgb(0, 255, 0));
  SetControlColor(ControlId{4}, kColorBack, Rgb(1, 1, 1));
  SetControlColor(ControlId{5}, kColorBack, Rgb(2, 2, 2));
  PixelBuffer shot = headless::Screenshot(kWindow);
  // Control 2 sits at (5, 5) inside control 1 at (10, 10), so it covers window pixels 15..114.
  // That puts (50, 50) on it.
  EXPECT_EQ(shot.ColorAt(50, 50), Rgb(0, 255, 0)) << "2 inside 1 from (10+5, 10+5)";
  // Control 4 is placed at (0, 0) inside 1, so it covers window pixels 10..19. The point (14, 10)
  // is on 4 but left of 2, which starts at 15.
  EXPECT_EQ(shot.ColorAt(14, 10), Rgb(1, 1, 1)) << "4 in 1, created after 2: on top";
  // The point (150, 150) lies inside 1, which spans 10..209, but outside 2, which spans 15..114,
  // and outside 4. Only 1's red shows.
  EXPECT_EQ(shot.ColorAt(150, 150), Rgb(255, 0, 0));
  // Labels 5 and 6 share the rectangle at the window's origin. Only 5 got a colour, so the colour
  // seen there is label 6's unset one.
  EXPECT_EQ(shot.ColorAt(0, 0), Rgb(240, 240, 240)) << "6 covers 5, with the system's colour";
  // The point (300, 250) is outside every control, so the window's own blue shows.
  EXPECT_EQ(shot.ColorAt(300, 250), Rgb(0, 0, 255));
  HideControl(ControlId{1}, true);
  shot = headless::Screenshot(kWindow);
  // Only container 1 was hidden, yet the point inside container 2 now shows the window's blue.
  // Hiding 1 also took 2 off the screen.
  EXPECT_EQ(shot.ColorAt(50, 50), Rgb(0, 0, 255));
}

// Every kind gets the same three colour types set. Reading them back shows which types each kind
// actually stores.
TEST_F(ControlsTest, StockColourTypesFollowTheKind) {
  CreateLabel(ControlId{1}, {0, 0, 10, 10}, u"");
  CreateContainer(ControlId{2}, {0, 0, 10, 10});
  CloseContainer();
  CreateCanvas(ControlId{3}, {0, 0, 10, 10});
  for (int id : {1, 2, 3}) {
    SetControlColor(ControlId{id}, kColorFront, Rgb(1, 2, 3));
    SetControlColor(ControlId{id}, kColorBack, Rgb(4, 5, 6));
    SetControlColor(ControlId{id}, 3, Rgb(7, 8, 9));
  }
  EXPECT_EQ(GetControlColor(ControlId{1}, kColorFront), Rgb(1, 2, 3));
  EXPECT_EQ(GetControlColor(ControlId{1}, kColorBack), Rgb(4, 5, 6));
  // Type 3 was set on the label, but a label keeps no entry for it, so the read gives 0.
  EXPECT_EQ(GetControlColor(ControlId{1}, 3), 0);
  EXPECT_EQ(GetControlColor(ControlId{2}, kColorFront), 0) << "containers take type 2 only";
  EXPECT_EQ(GetControlColor(ControlId{2}, kColorBack), Rgb(4, 5, 6));
  EXPECT_EQ(GetControlColor(ControlId{3}, kColorBack), 0) << "a canvas has no colour entries";
  CreateEdit(ControlId{4}, {0, 0, 10, 10}, u"", {});
  // This edit field never had a colour set. Unset reads as -1, unlike the 0 returned for a type
  // the kind lacks.
  EXPECT_EQ(GetControlColor(ControlId{4}, kColorBack), -1) << "not set: the system's colour";
}

// A patched copy of a canvas table, as a higher layer makes one: its entries win, the empty ones
// fall back to the native handling.
std::intptr_t PatchedState(GadgetObject&) {
  return 42;
}
std::u16string PatchedText(GadgetObject&) {
  return u"from the table";
}

// A local copy of the canvas table is swapped in. Its two filled entries override the canvas, and
// `resize` is cleared to show the native fallback. The original pointer is put back before the
// test returns, so the local copy never outlives its use.
TEST_F(ControlsTest, GenericOperationsUseTheCurrentTableAndFallBackForEmptyEntries) {
  constexpr ControlId kCanvas{1};
  CreateCanvas(kCanvas, {10, 20, 30, 40});
  GadgetObject& object = *FindControl(kCanvas);
  EXPECT_EQ(object.ops->type, GadgetType::Canvas);
  GadgetOps patched = *object.ops;
  GadgetOps* original = object.ops;
  patched.getState = PatchedState;
  patched.getText = PatchedText;
  patched.resize = nullptr;
  object.ops = &patched;

  EXPECT_EQ(GetControlState(kCanvas), 42);
  EXPECT_EQ(GetControlText(kCanvas), u"from the table");
  SetControlText(kCanvas, u"native");  // empty entry: the native text
  EXPECT_EQ(SetControlState(kCanvas, 5), 0);
  EXPECT_EQ(GetControlAttribute(kCanvas, 1000), 0);
  // With `kKeepValue` for x and height, the rectangle {10, 20, 30, 40} becomes {10, 5, 60, 40}.
  ResizeControl(kCanvas, kKeepValue, 5, 60, kKeepValue);  // empty entry: the native move
  EXPECT_EQ(ControlRect(kCanvas), (Rect{10, 5, 60, 40}));
  // The native move changes the rectangle only. The canvas picture keeps the old width of 30.
  EXPECT_EQ(headless::CanvasPicture(kCanvas).width, 30) << "the native move keeps the picture";
  FontHandle font = FontHandleOf(FontId{int(LoadFont(FontId{kAnyNumber}, u"Arial", 12, 0))});
  SetControlFont(kCanvas, font);
  EXPECT_EQ(GetControlFont(kCanvas), font);

  object.ops = original;
  // This text was stored by the native handling while the patched table was active, so the
  // canvas's own getter finds it.
  EXPECT_EQ(GetControlText(kCanvas), u"native");
  EXPECT_EQ(GetControlState(kCanvas), 0);
  // Back on the canvas's own table, resizing to 8 x 9 goes through its resize entry, which builds
  // a new picture of that size.
  ResizeControl(kCanvas, kKeepValue, kKeepValue, 8, 9);
  EXPECT_EQ(ControlRect(kCanvas), (Rect{10, 5, 8, 9}));
  EXPECT_EQ(headless::CanvasPicture(kCanvas).width, 8) << "the canvas re-creates its picture";
  EXPECT_EQ(headless::CanvasPicture(kCanvas).height, 9);
  SetControlAttribute(kCanvas, 1023, 77);
  EXPECT_EQ(GetControlAttribute(kCanvas, 1023), 77);
}

TEST_F(ControlsTest, ATableShorterThanTheFullSetHasTheRestEmpty) {
  constexpr ControlId kEdit{1};
  CreateEdit(kEdit, {0, 0, 10, 10}, u"", {});
  GadgetObject& object = *FindControl(kEdit);
  // The table is static because the edit keeps pointing at it until the fixture's session ends,
  // after the test body has returned.
  static GadgetOps shortened;
  shortened = *object.ops;
  // A `length` of 8 marks the entries from the colour ones onward as absent. Setting the colour
  // then does nothing, and reading it gives 0.
  shortened.length = 8;  // up to setAttribute: the colour entries are not there
  object.ops = &shortened;
  SetControlColor(kEdit, kColorBack, Rgb(9, 9, 9));
  EXPECT_EQ(GetControlColor(kEdit, kColorBack), 0);
}

TEST_F(ControlsTest, ANumberGivenAgainReplacesTheControlThatHeldIt) {
  // The counter is static because the `free` entry is a captureless lambda converted to a function
  // pointer. That lambda can reach only static storage.
  static int freed;
  freed = 0;
  CreateCanvas(ControlId{1}, {0, 0, 10, 10});
  static GadgetOps counting = *FindControl(ControlId{1})->ops;
  counting.free = [](GadgetObject&) -> std::intptr_t { return ++freed; };
  FindControl(ControlId{1})->ops = &counting;
  // Creating a label under number 1 frees the canvas held there through its current table. That
  // runs the counting `free` exactly once.
  CreateLabel(ControlId{1}, {0, 0, 10, 10}, u"neu");
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(FindControl(ControlId{1})->ops->type, GadgetType::Label);
  int count = 0;
  // The comma expression counts each control and returns false, so the walk goes on to the end. A
  // count of 1 shows the label replaced the canvas rather than adding a second control.
  ForEachControl([&](GadgetObject&) { return ++count, false; });
  EXPECT_EQ(count, 1);
}

TEST_F(ControlsTest, NoControlWithoutAnOpenWindow) {
  CloseWindow(kWindow);
  // With window 0 closed, no window is open to hold the label. The creator returns 0 and registers
  // no control.
  EXPECT_EQ(CreateLabel(ControlId{1}, {0, 0, 10, 10}, u"x"), 0);
  EXPECT_FALSE(IsControl(ControlId{1}));
}

TEST_F(ControlsTest, TheWalkVisitsInCreationOrderAndStopsWhenAsked) {
  // The numbers are created in the order 5, 2, 9, which differs from their sorted order.
  for (int id : {5, 2, 9})
    CreateCanvas(ControlId{id}, {0, 0, 1, 1});
  std::vector<int> seen;
  ForEachControl([&](GadgetObject& control) {
    seen.push_back(control.number.value);
    // Returning true at control 2 ends the walk, so control 9 is never visited.
    return control.number.value == 2;
  });
  EXPECT_EQ(seen, (std::vector<int>{5, 2}));
}

}  // namespace
