// Local wall-clock time and its formatting.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/services/service_types.h"

namespace tk {

LocalDateTime LocalTime();

// Replaces %yyyy (four digits), %yy, %mm, %dd, %hh, %ii and %ss (two digits, leading zero);
// everything else stands as it is.
std::u16string FormatDate(std::u16string_view mask, const LocalDateTime& time);

}  // namespace tk
