// Canvas input: enter, move and leave, the click rule, pointer capture, and the pointer position
// as an attribute of the event being handled.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/event_log.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/window.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace tk;
using test::Calls;
using test::Logged;

constexpr WindowId kWindow{0};
// kCanvas spans x 100 to 150 and y 10 to 40 in the window, kOther x 0 to 50 and y 60 to 90; each
// has one handler for every event type, numbered 1 and 2 so a call shows which canvas got it.
constexpr ControlId kCanvas{7};
constexpr ControlId kOther{8};

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
    Calls().clear();
    OpenWindow(kWindow, {0, 0, 200, 100}, u"Test");
    CreateCanvas(kCanvas, {100, 10, 50, 30});
    CreateCanvas(kOther, {0, 60, 50, 30});
    BindControlEvent(kCanvas, Logged<1>);
    BindControlEvent(kOther, Logged<2>);
  }
  // Only the event types of the logged calls, for checks where the handler and control do not
  // matter.
  std::vector<EventType> Types() const {
    std::vector<EventType> types;
    for (const auto& call : Calls())
      types.push_back(call.type);
    return types;
  }
  headless::Session session_;
};

using E = EventType;

TEST_F(CanvasTest, FirstMovementEntersLaterOnesMoveAndGoingAwayLeaves) {
  // (10, 10) is on neither canvas and raises nothing; the move onto kCanvas raises MouseEnter
  // alone, with no MouseMove for the same movement.
  headless::MovePointer(kWindow, {10, 10});
  headless::MovePointer(kWindow, {110, 20});
  headless::MovePointer(kWindow, {111, 20});
  // Moving straight from one canvas to the other leaves the first before entering the second.
  headless::MovePointer(kWindow, {10, 70});
  EXPECT_EQ(Calls(), (std::vector<test::Call>{{1, Event::Gadget, E::MouseEnter, kCanvas.value},
                                              {1, Event::Gadget, E::MouseMove, kCanvas.value},
                                              {1, Event::Gadget, E::MouseLeave, kCanvas.value},
                                              {2, Event::Gadget, E::MouseEnter, kOther.value}}));
}

TEST_F(CanvasTest, AClickIsAReleaseOverTheCanvasAfterAPressOnIt) {
  headless::Click(kWindow, {120, 20});
  EXPECT_EQ(Types(), (std::vector<E>{E::MouseEnter, E::LeftButtonDown, E::LeftButtonUp, E::Click}));

  Calls().clear();
  // Moving off the canvas raises the MouseLeave seen first; the later release over it raises
  // LeftButtonUp but no Click, as the press was elsewhere.
  headless::MovePointer(kWindow, {10, 10});
  headless::PressLeft();  // on the window
  headless::MovePointer(kWindow, {120, 20});
  headless::ReleaseLeft();
  EXPECT_EQ(Types(), (std::vector<E>{E::MouseLeave, E::MouseEnter, E::LeftButtonUp}))
      << "pressed elsewhere: no click";
}

TEST_F(CanvasTest, APressCapturesThePointerUntilTheRelease) {
  headless::MovePointer(kWindow, {120, 20});
  headless::PressLeft();
  headless::MovePointer(kWindow, {20, 70});  // over the other canvas, still captured
  headless::MovePointer(kWindow, {25, 70});
  headless::ReleaseLeft();
  EXPECT_EQ(Types(), (std::vector<E>{E::MouseEnter, E::LeftButtonDown, E::MouseLeave,
                                     E::LeftButtonUp, E::MouseEnter}))
      << "the leave and the release go to the pressed canvas; no click outside it; the other "
         "canvas is entered only once the capture ends";
  // The last MouseEnter goes to kOther's handler, raised only once the release ended the capture.
  EXPECT_EQ(Calls().back().handler, 2);

  Calls().clear();
  // The pointer was resting on kOther, so this move leaves it and enters kCanvas.
  headless::MovePointer(kWindow, {120, 20});
  headless::PressLeft();
  // (190, 90) is outside both canvases; while captured, going out and back still raises MouseLeave
  // and MouseEnter on kCanvas, and the release back over it completes a Click.
  headless::MovePointer(kWindow, {190, 90});
  headless::MovePointer(kWindow, {121, 21});
  headless::ReleaseLeft();
  EXPECT_EQ(Types(), (std::vector<E>{E::MouseLeave, E::MouseEnter, E::LeftButtonDown, E::MouseLeave,
                                     E::MouseEnter, E::LeftButtonUp, E::Click}))
      << "back over the canvas before the release: it is a click";
}

TEST_F(CanvasTest, DisabledOrHiddenCanvasesTakeNoInput) {
  // Both canvases must raise nothing: the disabled one is clicked on, and the hidden one is
  // clicked where it lies.
  DisableControl(kCanvas, true);
  headless::Click(kWindow, {120, 20});
  HideControl(kOther, true);
  headless::Click(kWindow, {10, 70});
  EXPECT_TRUE(Calls().empty());
}

// A canvas taken out of use while the pointer is on it, or while the left button is held on it,
// raises nothing more: no leave, no move, no release, no click. Usable again, it is entered anew.
TEST_F(CanvasTest, CanvasTakenOutOfUseUnderThePointerRaisesNothingMore) {
  const struct {
    const char* story;
    void (*takeOutOfUse)(bool);
  } ways[] = {
      {"disabled", [](bool out) { DisableControl(kCanvas, out); }},
      {"hidden", [](bool out) { HideControl(kCanvas, out); }},
  };
  for (const auto& way : ways) {
    for (bool held : {false, true}) {
      SCOPED_TRACE(std::string(way.story) + (held ? ", button held" : ""));
      // Each pass starts with the pointer off the canvas, moved away by the end of the previous
      // pass, so this move enters it; that enter is cleared below.
      headless::MovePointer(kWindow, {120, 20});
      if (held)
        headless::PressLeft();
      Calls().clear();
      way.takeOutOfUse(true);
      headless::MovePointer(kWindow, {121, 21});
      headless::MovePointer(kWindow, {190, 90});
      // Without held, this release has no press before it; either way it must raise nothing.
      headless::ReleaseLeft();
      EXPECT_TRUE(Calls().empty()) << Calls().size() << " events raised";

      way.takeOutOfUse(false);
      // Back in use, the canvas treats the pointer as newly arrived: one MouseEnter and nothing
      // else.
      headless::MovePointer(kWindow, {120, 20});
      EXPECT_EQ(Types(), std::vector<E>{E::MouseEnter});
      // Moving away and then clearing leaves the pointer off the canvas and the log empty for the
      // next pass.
      headless::MovePointer(kWindow, {190, 90});
      Calls().clear();
    }
  }
}

TEST_F(CanvasTest, ThePointerPositionIsAnAttributeOfTheEventBeingHandled) {
  // Static, so the lambda, which captures nothing, can still write to it.
  static Point seen;
  BindControlEvent(
      kCanvas,
      [] {
        seen = {int(GetControlAttribute(kCanvas, kCanvasMouseX)),
                int(GetControlAttribute(kCanvas, kCanvasMouseY))};
        return 0;
      },
      E::LeftButtonDown);
  // The canvas's top left is (100, 10), so (130, 35) in the window is (30, 25) on the canvas.
  headless::MovePointer(kWindow, {130, 35});
  headless::PressLeft();
  EXPECT_EQ(seen, (Point{30, 25}));
  // kOther, which got no event, reads 0 for its position.
  EXPECT_EQ(GetControlAttribute(kOther, kCanvasMouseX), 0);
  headless::ReleaseLeft();
  EXPECT_EQ(GetControlAttribute(kCanvas, kCanvasMouseX), 0) << "no event being handled";
}

}  // namespace
