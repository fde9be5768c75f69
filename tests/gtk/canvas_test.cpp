// Canvases report the real pointer (moved by xdotool through the X server): enter, press, the
// moves outside while the press holds the pointer, the release there and no click; a press and
// release inside give the click.
#include "tests/gtk/gtk_fixture.h"
#include "toolkit/core/events.h"

namespace kennwerk_test {
namespace {

using tk::EventType;

std::vector<EventType> seen;

int RecordPointer() {
  if (tk::EventKind() != EventType::MouseMove)
    seen.push_back(tk::EventKind());
  return 0;
}

using NativeCanvas = GtkWindowTest;

TEST_F(NativeCanvas, PressHoldsThePointerUntilTheReleaseWhichClicksOnlyInside) {
  tk::CreateCanvas(tk::ControlId{1}, {10, 10, 50, 50});
  tk::BindControlEvent(tk::ControlId{1}, RecordPointer);
  ASSERT_TRUE(PollUntil([] { return gtk_widget_get_mapped(Widget(tk::ControlId{1})); }));
  // Drawn once, so on the screen: a press sent before the X server shows the window is lost.
  ASSERT_TRUE(Redrawn(WindowWidget()));
  tk::Point window = tk::WindowPosition(kWindow);
  auto at = [&](int x, int y) {
    return std::vector<std::string>{std::to_string(window.x + x), std::to_string(window.y + y)};
  };
  struct Case {
    std::vector<std::string> releaseAt;
    std::vector<EventType> expected;
  };
  for (const Case& each : {Case{at(200, 200),
                                {EventType::MouseEnter, EventType::LeftButtonDown,
                                 EventType::MouseLeave, EventType::LeftButtonUp}},
                           Case{at(40, 40),
                                {EventType::MouseEnter, EventType::LeftButtonDown,
                                 EventType::LeftButtonUp, EventType::Click}}}) {
    seen.clear();
    std::vector<std::string> start = at(30, 30);
    HelperRun run = RunHelper({"xdotool", "mousemove", "--sync", "0", "0", "mousemove", "--sync",
                               start[0], start[1], "mousedown", "1", "mousemove", "--sync",
                               each.releaseAt[0], each.releaseAt[1], "mouseup", "1"});
    ASSERT_EQ(run.status, 0);
    // The click comes from the same release as the release itself.
    ASSERT_TRUE(PollUntil([] {
      return !seen.empty() &&
             (seen.back() == EventType::LeftButtonUp || seen.back() == EventType::Click);
    }));
    EXPECT_EQ(seen, each.expected);
  }
}

}  // namespace
}  // namespace kennwerk_test
