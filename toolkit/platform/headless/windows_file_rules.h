// Where Windows refuses a file operation that POSIX would allow, and the failures a test switched
// on. The headless files are real POSIX files, but the program must meet the refusals of the
// product's platform in its tests: a target held open by anyone or marked read-only cannot be
// replaced, and a folder that takes no new file refuses every open that would create one.
#pragma once

#include <string_view>

#include "toolkit/services/service_types.h"

namespace tk::headless {

// None when the open may go ahead, else what it fails with.
FileError RefusedOpen(std::u16string_view path, FileMode mode);
bool RefusesReplace(std::u16string_view target);

}  // namespace tk::headless
