// Closing windows and shutting the toolkit down: the order of the steps and what is left after.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/toolkit/event_log.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/text.h"
#include "toolkit/core/timers.h"
#include "toolkit/core/toolkit.h"
#include "toolkit/core/window.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/draw/images.h"
#include "toolkit/platform/headless/script.h"
#include "toolkit/services/files.h"

namespace {

using namespace tk;
using test::Calls;
using test::Logged;

constexpr WindowId kWindow{0};
constexpr ControlId kCanvas{4};

// What a free entry saw when it ran: its control still findable, its handlers already gone.
struct FreeRecord {
  // number is the control's number, and stillFindable says whether FindControl still gave this
  // very object.
  int number;
  bool stillFindable;
  // bindingsCalledAfter counts the handler calls that a pointer move raised while the free entry
  // ran.
  std::size_t bindingsCalledAfter;
};
std::vector<FreeRecord>& Freed() {
  static std::vector<FreeRecord> freed;
  return freed;
}

std::intptr_t RecordingFree(GadgetObject& object) {
  Calls().clear();
  // (5, 5) is inside the 20 x 20 canvas.
  headless::MovePointer(kWindow, {5, 5});  // would raise enter if the bindings were still there
  Freed().push_back({object.number.value, FindControl(object.number) == &object, Calls().size()});
  return 0;
}

class ShutdownTest : public ::testing::Test {
 protected:
  ShutdownTest() {
    Calls().clear();
    Freed().clear();
    OpenWindow(kWindow, {0, 0, 100, 100}, u"Test");
    CreateCanvas(kCanvas, {0, 0, 20, 20});
    // The control points at patched_, so patched_ must outlive it. Members are destroyed in
    // reverse order, so session_ goes before patched_.
    patched_ = *FindControl(kCanvas)->ops;
    patched_.free = RecordingFree;
    FindControl(kCanvas)->ops = &patched_;
    BindControlEvent(kCanvas, Logged<1>);
    BindTimerEvent(kWindow, TimerId{123}, Logged<2>);
    // With an interval of 2, Advance(2) fires the timer once, which is the single call that test
    // checks.
    StartTimer(kWindow, TimerId{123}, 2);
  }
  GadgetOps patched_{};
  headless::Session session_;
};

TEST_F(ShutdownTest, ClosingAWindowUnbindsDropsQueuedEventsThenRunsTheCurrentFreeEntries) {
  headless::Advance(2);
  ASSERT_EQ(Calls().size(), 1u);
  CloseWindow(kWindow);
  ASSERT_EQ(Freed().size(), 1u);
  EXPECT_EQ(Freed()[0].number, kCanvas.value);
  EXPECT_TRUE(Freed()[0].stillFindable);
  // Zero calls means the handlers were unbound before the free entry ran.
  EXPECT_EQ(Freed()[0].bindingsCalledAfter, 0u);
  EXPECT_FALSE(IsControl(kCanvas));
  EXPECT_FALSE(IsWindow(kWindow));
  EXPECT_FALSE(IsTimerRunning(kWindow, TimerId{123}));
  headless::Advance(100);
  EXPECT_TRUE(Calls().empty());
  // The empty step comes back first, which proves no timer event was left in the queue.
  headless::QueueStep([] {});
  EXPECT_EQ(WaitEvent(), headless::kScriptMessage) << "the queued tick went with the window";
}

TEST_F(ShutdownTest, AHandlerThatClosesTheWindowStopsTheHandlersAfterIt) {
  // The close runs inside the MouseEnter dispatch and unbinds Logged<1>, so the all-types handler
  // never runs for that event.
  BindControlEvent(
      kCanvas,
      [] {
        CloseWindow(kWindow);
        return 0;
      },
      EventType::MouseEnter);
  headless::MovePointer(kWindow, {5, 5});
  EXPECT_TRUE(Calls().empty()) << "the all-types handler was unbound by the close";
  EXPECT_EQ(Freed().size(), 1u);
}

TEST_F(ShutdownTest, ShutdownClosesWindowsAndFilesAndLeavesAFreshToolkitForTheNextStart) {
  auto path = std::filesystem::temp_directory_path() /
              ("kennwerk_shutdown_" + std::to_string(::getpid()) + ".txt");
  auto file = File::Open(FromUtf8(path.string()), File::Mode::CreateOrTruncate);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->Write("written before"));
  // After the restart, font number 0 must have no handle.
  LoadFont(FontId{0}, u"Arial", 12, 0);

  ShutdownToolkit();
  EXPECT_EQ(Freed().size(), 1u);
  EXPECT_FALSE(file->Write(" and after")) << "the file was closed by the shutdown";
  // 14 is the length of "written before"; nothing was added after the shutdown.
  EXPECT_EQ(std::filesystem::file_size(path), 14u);
  EXPECT_FALSE(IsWindow(kWindow));
  headless::Advance(100);
  EXPECT_TRUE(Calls().empty()) << "no handler after the shutdown";

  // A new start keeps no control, font or queued event from before the shutdown.
  InitToolkit();
  EXPECT_FALSE(IsControl(kCanvas));
  EXPECT_EQ(FontHandleOf(FontId{0}), 0);
  OpenWindow(kWindow, {0, 0, 100, 100}, u"Again");
  EXPECT_TRUE(IsWindow(kWindow));
  EXPECT_EQ(EventCode(), Event::None);
  std::filesystem::remove(path);
}

}  // namespace
