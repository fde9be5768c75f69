// Moving the borderless window by its title strip: which presses hand the window to the
// system's move loop and which do not.
#include <gtest/gtest.h>

#include <ostream>

#include "app/chrome.h"
#include "password/window_ids.h"
#include "tests/started_kennwerk.h"
#include "toolkit/core/events.h"

namespace {

using kennwerk_test::StartedKennwerk;
using password::MainWindow;
namespace headless = tk::headless;

struct PressCase {
  const char* where;
  tk::Point point;
  int drags;
};

void PrintTo(const PressCase& press, std::ostream* out) {
  *out << press.where;
}

class TitleDrag : public testing::TestWithParam<PressCase> {};

TEST_P(TitleDrag, OnlyPressesOnTheStripThatReachTheWindowMoveIt) {
  StartedKennwerk kennwerk;
  // A press on the close box would end the test program; without its handler the box still
  // takes the press itself, which is what matters here.
  tk::UnbindControlEvent(password::CloseBox, app::CloseBoxEvents);
  headless::Click(MainWindow, GetParam().point);
  EXPECT_EQ(headless::FactsOf(MainWindow).dragsStarted, GetParam().drags);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TitleDrag,
    testing::Values(PressCase{"top left corner", {0, 0}, 1},
                    PressCase{"last strip pixel, on the client panel", {728, 33}, 1},
                    PressCase{"strip row 33 on the client panel", {5, 33}, 1},
                    PressCase{"title text", kennwerk_test::kTitleText, 1},
                    PressCase{"last window column", {729, 10}, 0},
                    PressCase{"client panel below the strip", {100, 34}, 0},
                    PressCase{"logo", kennwerk_test::kLogo, 0},
                    PressCase{"minimise button", kennwerk_test::kMinimizeButton, 0},
                    PressCase{"close box", kennwerk_test::kCloseBox, 0}));

TEST(TitleDrag, DoubleClickOnTheTitleMovesTheWindowTwice) {
  StartedKennwerk kennwerk;
  headless::Click(MainWindow, kennwerk_test::kTitleText);
  headless::Click(MainWindow, kennwerk_test::kTitleText);
  EXPECT_EQ(headless::FactsOf(MainWindow).dragsStarted, 2);
}

}  // namespace
