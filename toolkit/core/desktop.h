// The desktop's settings as the program sees them: read from the platform as the toolkit starts,
// and again whenever the platform reports that they may have changed (a theme or the system's
// colours switched, animations turned off). When they did change, the handler the program bound
// runs at once with what they were before, so the program can restyle its window without polling.
#pragma once

#include "toolkit/core/desktop_settings.h"

namespace tk {

// What the desktop asks for now; the defaults while the toolkit is down.
DesktopSettings Desktop();

// Runs after the settings changed; Desktop() then gives the new ones.
using DesktopHandler = void (*)(const DesktopSettings& before);
// One handler: binding another replaces it, null unbinds.
void BindDesktopChange(DesktopHandler handler);

}  // namespace tk
