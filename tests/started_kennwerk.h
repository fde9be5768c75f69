// A test's running Kennwerk: a headless session with the main window started as the program
// starts it (everything up to the event loop).
#pragma once

#include "app/startup.h"
#include "tests/window_points.h"
#include "toolkit/platform/headless/script.h"

namespace kennwerk_test {

struct StartedKennwerk {
  explicit StartedKennwerk(tk::headless::SessionOptions options = {}) : session(options) {
    app::OpenKennwerk();
  }
  tk::headless::Session session;
};

}  // namespace kennwerk_test
