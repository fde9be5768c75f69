// Random bytes from the system's cryptographic generator through RtlGenRandom (advapi32), as the
// C runtime's rand_s draws them. BCryptGenRandom gives the same bytes, but importing bcrypt costs
// every start-up under Wine the load of GnuTLS and the nine libraries it brings, about a tenth of
// the program's start-up, for bytes that only a generate or a save needs.

#include <algorithm>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/win32.h"

namespace tk::platform {

bool RandomBytes(std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ULONG chunk = ULONG(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!::RtlGenRandom(bytes.data(), chunk))
      return false;
    bytes = bytes.subspan(chunk);
  }
  return true;
}

}  // namespace tk::platform
