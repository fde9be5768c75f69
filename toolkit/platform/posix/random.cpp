#include <sys/random.h>

#include <cerrno>

#include "toolkit/platform/posix/posix.h"

namespace tk::posix {

// getrandom may return fewer bytes than asked (or be interrupted by a signal), so it is called
// until the span is full.
bool FillRandom(std::span<std::uint8_t> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    filled += std::size_t(got);
  }
  return true;
}

}  // namespace tk::posix
