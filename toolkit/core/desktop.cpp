#include "toolkit/core/desktop.h"

#include <utility>

#include "toolkit/core/core_state.h"
#include "toolkit/platform.h"

namespace tk {

DesktopSettings Desktop() {
  core::Context* context = core::Current();
  return context ? context->desktop : DesktopSettings{};
}

void BindDesktopChange(DesktopHandler handler) {
  if (core::Context* context = core::Current())
    context->desktopHandler = handler;
}

}  // namespace tk

namespace tk::core {

// A platform reports every message that may carry a change; most carry none.
void OnDesktopChange() {
  Context* context = Current();
  if (!context)
    return;
  DesktopSettings now = platform::ReadDesktopSettings();
  if (now == context->desktop)
    return;
  const DesktopSettings before = std::exchange(context->desktop, now);
  if (context->desktopHandler)
    context->desktopHandler(before);
}

}  // namespace tk::core
