// The platform's lifetime, the screen and the desktop's settings. The headless world outlives the
// toolkit: a test resets it (ResetPlatform) before InitToolkit, so Init and Shutdown have nothing
// to bring up.
#include <cstdlib>

#include "toolkit/platform.h"
#include "toolkit/platform/headless/world.h"

namespace tk::platform {

void Init() {}

void Shutdown() {}

void ExitProcess(int code) {
  std::exit(code);
}

// In the layout units of the windows opened now.
Size ScreenSize() {
  const headless::World& world = headless::TheWorld();
  return {int(world.screen.width / world.zoom), int(world.screen.height / world.zoom)};
}

int ScreenDpi() {
  return headless::TheWorld().dpi;
}

DesktopSettings ReadDesktopSettings() {
  return headless::TheWorld().desktop;
}

}  // namespace tk::platform
