/*
 * Converts C broken-down time, with years from 1900 and months from 0, into LocalDateTime.
 */
#include "toolkit/platform/posix/posix.h"

namespace tk::posix {

LocalDateTime FromParts(const std::tm& parts) {
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace tk::posix
