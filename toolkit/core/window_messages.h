// What a window callback is, what it sees and what it answers. Plain values, as the program and
// the platforms pass them.
#pragma once

#include <cstdint>

#include "toolkit/core/ids.h"

namespace tk {

// A window callback sees every message of its window and of the containers in it before the
// toolkit handles it; it returns ContinueDefault to let the toolkit go on.
using WindowCallback = std::intptr_t (*)(Handle window, unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam);
inline constexpr std::intptr_t ContinueDefault = static_cast<std::intptr_t>(0xE0E0E0E1u);
inline constexpr unsigned kMessageLeftButtonDown = 513;

}  // namespace tk
