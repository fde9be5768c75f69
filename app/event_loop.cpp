/*
 * Blocks on the toolkit's events forever. A close request ends the program only when it is for the
 * main window, through EndProgram, which exits with code 0.
 */
#include "app/event_loop.h"

#include "app/end_program.h"
#include "password/window_ids.h"
#include "toolkit/core/events.h"
#include "toolkit/core/window.h"

namespace app {

void RunEventLoop() {
  for (;;) {
    if (tk::WaitEvent() != static_cast<int>(tk::Event::CloseRequest)) {
      continue;
    }
    // Close requests for any other window are dropped, and the loop waits again.
    if (tk::EventWindow() != password::MainWindow) {
      continue;
    }
    tk::CloseWindow(password::MainWindow);
    EndProgram();
  }
}

}  // namespace app
