// GLib timers: ticks reach the bound handler while the wait dispatches; periods that pass while
// a handler runs give one tick; a nested loop (as a dialog runs) keeps them coming, the ticking
// timer's own included; a stopped timer raises nothing more.
#include "toolkit/core/timers.h"

#include "tests/gtk/gtk_fixture.h"
#include "toolkit/core/events.h"

namespace kennwerk_test {
namespace {

constexpr tk::TimerId kTimer{7};
constexpr int kPeriodMs = 10;

std::vector<gint64> tickTimes;
int nestedTicks = 0;

int RecordTick() {
  EXPECT_EQ(tk::EventTimer(), kTimer);
  tickTimes.push_back(g_get_monotonic_time());
  return 0;
}

// The first tick stalls for five periods, as a slow handler would.
int StallOnce() {
  if (tickTimes.size() == 1)
    g_usleep(5 * kPeriodMs * 1000);
  return 0;
}

// The first tick runs a nested loop until two more ticks have come in it.
int NestOnce() {
  ++nestedTicks;
  if (nestedTicks == 1)
    PollUntil([] { return nestedTicks >= 3; });
  return 0;
}

using NativeTimers = GtkWindowTest;

TEST_F(NativeTimers, TicksRunTheHandlerBeforeTheWaitReturnsTheirEvent) {
  tickTimes.clear();
  tk::BindTimerEvent(kWindow, kTimer, RecordTick);
  tk::StartTimer(kWindow, kTimer, kPeriodMs);
  std::size_t events = 0;
  while (events < 3) {
    if (tk::WaitEvent() == int(tk::Event::Timer)) {
      ++events;
      EXPECT_EQ(tickTimes.size(), events);
    }
  }
  tk::StopTimer(kWindow, kTimer);
  EXPECT_FALSE(tk::IsTimerRunning(kWindow, kTimer));
  std::size_t stoppedAt = tickTimes.size();
  gint64 later = g_get_monotonic_time() + 5 * kPeriodMs * 1000;
  PollUntil([&] { return g_get_monotonic_time() >= later; });
  EXPECT_EQ(tickTimes.size(), stoppedAt);
}

TEST_F(NativeTimers, PeriodsThatPassWhileAHandlerRunsGiveOneTick) {
  tickTimes.clear();
  tk::BindTimerEvent(kWindow, kTimer, StallOnce);
  tk::BindTimerEvent(kWindow, kTimer, RecordTick);
  tk::StartTimer(kWindow, kTimer, kPeriodMs);
  ASSERT_TRUE(PollUntil([] { return tickTimes.size() >= 3; }));
  tk::StopTimer(kWindow, kTimer);
  // The tick after the stall comes at once; the next one a whole period after it, not at once
  // for each period missed.
  EXPECT_GE(tickTimes[2] - tickTimes[1], gint64(kPeriodMs) * 1000 * 9 / 10);
}

TEST_F(NativeTimers, NestedLoopsKeepTheTimersGoingTheTickingOneIncluded) {
  nestedTicks = 0;
  tk::BindTimerEvent(kWindow, kTimer, NestOnce);
  tk::StartTimer(kWindow, kTimer, kPeriodMs);
  ASSERT_TRUE(PollUntil([] { return nestedTicks >= 3; }));
  tk::StopTimer(kWindow, kTimer);
}

}  // namespace
}  // namespace kennwerk_test
