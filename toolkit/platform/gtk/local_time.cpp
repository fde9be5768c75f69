// The local wall-clock time, from the system's clock and time zone.
#include <ctime>

#include "toolkit/platform.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::platform {

LocalDateTime LocalTime() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::localtime_r(&now, &parts);
  return posix::FromParts(parts);
}

}  // namespace tk::platform
