// How the program ends: over its real event loop on a close request, and from inside the close
// box's handler, whatever is running. Each story runs in a child process that must exit with
// code 0 and print nothing but what the story prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "app/event_loop.h"
#include "password/window_ids.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/events.h"
#include "toolkit/core/timers.h"
#include "toolkit/core/window.h"

namespace {

using kennwerk_test::StartedKennwerk;
using password::MainWindow;
namespace headless = tk::headless;

int ReportRevealTick() {
  std::fputs("tick\n", stderr);
  return 0;
}

// Five ticks, a close request for another window (ignored), two more ticks, then the close
// request for the main window: the program ends there, and the last step never runs.
void CloseRequestStory() {
  StartedKennwerk kennwerk;
  tk::OpenWindow(tk::WindowId{1}, {0, 0, 100, 100}, u"other");
  tk::BindTimerEvent(MainWindow, password::RevealTimer, ReportRevealTick);
  headless::QueueStep([] { headless::Click(MainWindow, kennwerk_test::kGenerateButton); });
  headless::QueueStep([] { headless::Advance(40); });
  headless::QueueStep([] { headless::RequestClose(tk::WindowId{1}); });
  headless::QueueStep([] { headless::Advance(16); });
  headless::QueueStep([] { headless::RequestClose(MainWindow); });
  headless::QueueStep([] { headless::Advance(1000); });
  app::RunEventLoop();
}

TEST(ShutdownDeathTest, CloseRequestOfTheMainWindowEndsTheLoopWithExitCodeZero) {
  EXPECT_EXIT(CloseRequestStory(), testing::ExitedWithCode(0), "^(tick\n){7}$");
}

enum class Moment { AtRest, DuringReveal, WhileOverlayIsUp };

void PrintTo(Moment moment, std::ostream* out) {
  constexpr const char* kNames[] = {"at rest", "during a reveal", "while the overlay is up"};
  *out << kNames[int(moment)];
}

void PressCloseBoxStory(Moment moment) {
  StartedKennwerk kennwerk;
  if (moment != Moment::AtRest) {
    headless::Click(MainWindow, kennwerk_test::kGenerateButton);
    headless::Advance(100);
  }
  if (moment == Moment::WhileOverlayIsUp) {
    headless::Advance(2000);
    headless::Click(MainWindow, kennwerk_test::kCopyButton);
    headless::Advance(20);
  }
  const bool revealing = tk::IsTimerRunning(MainWindow, password::RevealTimer);
  const bool overlayUp = tk::IsControlVisible(password::CopiedOverlay);
  if (revealing != (moment == Moment::DuringReveal) ||
      overlayUp != (moment == Moment::WhileOverlayIsUp)) {
    std::fputs("the story did not reach its moment\n", stderr);
  }
  headless::MovePointer(MainWindow, kennwerk_test::kCloseBox);
  headless::PressLeft();
  std::fputs("the press returned\n", stderr);
}

class CloseBoxPressDeathTest : public testing::TestWithParam<Moment> {};

TEST_P(CloseBoxPressDeathTest, EndsTheProgramAtOnceWithExitCodeZero) {
  EXPECT_EXIT(PressCloseBoxStory(GetParam()), testing::ExitedWithCode(0), "^$");
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseBoxPressDeathTest,
                         testing::Values(Moment::AtRest, Moment::DuringReveal,
                                         Moment::WhileOverlayIsUp));

}  // namespace
