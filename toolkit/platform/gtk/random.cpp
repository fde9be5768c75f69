// Random bytes from the kernel's cryptographic source.
#include "toolkit/platform.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::platform {

bool RandomBytes(std::span<std::uint8_t> bytes) {
  return posix::FillRandom(bytes);
}

}  // namespace tk::platform
