// Window timers and the message wait. A timer is a GLib source of its own whose next tick is set
// one period ahead when a tick is dispatched, before its handler runs: periods that pass while a
// handler runs give one tick, and a handler that runs a nested loop (a dialog) sees the timers
// go on, itself included, as Windows' WM_TIMER behaves. The wait is one blocking iteration of
// GLib's main loop; the keyboard table is applied by each window's key handler (focus.cpp).
#include "toolkit/platform.h"
#include "toolkit/platform/gtk/native_table.h"

namespace tk::gtk {
namespace {

struct TimerSource {
  GSource source;
  Handle window;
  int timer;
  gint64 periodUs;
};

gboolean Tick(GSource* source, GSourceFunc, gpointer) {
  auto* timer = reinterpret_cast<TimerSource*>(source);
  g_source_set_ready_time(source, g_get_monotonic_time() + timer->periodUs);
  core::OnTimer(timer->window, timer->timer);
  return G_SOURCE_CONTINUE;
}

GSourceFuncs timerFuncs = {nullptr, nullptr, Tick, nullptr, nullptr, nullptr};

void Stop(GSource* source) {
  g_source_destroy(source);
  g_source_unref(source);
}

}  // namespace

void StopTimers(NativeLook& window) {
  for (auto& [number, source] : window.timers)
    Stop(source);
  window.timers.clear();
}

}  // namespace tk::gtk

namespace tk::platform {

using namespace tk::gtk;

void StartTimer(Handle window, int timer, int periodMs) {
  StopTimer(window, timer);
  GSource* source = g_source_new(&timerFuncs, sizeof(TimerSource));
  auto* entry = reinterpret_cast<TimerSource*>(source);
  entry->window = window;
  entry->timer = timer;
  entry->periodUs = gint64(periodMs > 0 ? periodMs : 1) * 1000;
  g_source_set_can_recurse(source, TRUE);
  g_source_set_ready_time(source, g_get_monotonic_time() + entry->periodUs);
  g_source_attach(source, nullptr);
  LookOf(ToWidget(window)).timers[timer] = source;
}

void StopTimer(Handle window, int timer) {
  NativeLook* look = FindLook(ToWidget(window));
  if (!look)
    return;
  auto found = look->timers.find(timer);
  if (found == look->timers.end())
    return;
  Stop(found->second);
  look->timers.erase(found);
}

// The number of the message dispatched: GTK hands out none, so every iteration is 0.
int WaitAndDispatch() {
  g_main_context_iteration(nullptr, TRUE);
  return 0;
}

}  // namespace tk::platform
