#include "toolkit/platform.h"
#include "toolkit/platform/headless/world.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::platform {

// The kernel's cryptographic source, unless a test made it fail.
bool RandomBytes(std::span<std::uint8_t> bytes) {
  if (headless::TheWorld().randomFailing)
    return false;
  return posix::FillRandom(bytes);
}

}  // namespace tk::platform
