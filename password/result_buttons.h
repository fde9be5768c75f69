// The nine colours of the two result buttons, CopyButton and SaveButton. They are created with
// the disabled look and take the enabled one once the first password is shown; the two looks
// differ only in the normal caption colour, whose light grey marks a button not yet usable.
#pragma once

#include "flat/flat_button.h"
#include "toolkit/core/color.h"

namespace password {

inline constexpr flat::FlatButtonColors kEnabledResultButton{
    .front = tk::Grey(78),
    .back = tk::Grey(246),
    .frame = tk::Grey(208),
    .hoverFront = tk::Grey(0),
    .hoverBack = tk::Grey(208),
    .hoverFrame = tk::Grey(89),
    .pressedFront = tk::Grey(78),
    .pressedBack = tk::Grey(246),
    .pressedFrame = tk::Grey(208),
};

inline constexpr flat::FlatButtonColors kDisabledResultButton = [] {
  flat::FlatButtonColors colors = kEnabledResultButton;
  colors.front = tk::Grey(201);
  return colors;
}();

}  // namespace password
