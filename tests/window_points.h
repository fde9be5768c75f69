// Points of Kennwerk's main window that a test aims at as a user would, in window client
// coordinates worked out by hand from the layout: the client panel sits at (1, 33), so a control
// at (x, y) in it, or in a panel of it, is that much further in. Each lies well inside its control.
#pragma once

#include "toolkit/core/geometry.h"

namespace kennwerk_test {

inline constexpr tk::Point kGenerateButton{307, 118};
inline constexpr tk::Point kLengthField{502, 129};
inline constexpr tk::Point kPasswordField{360, 219};
inline constexpr tk::Point kUsageField{364, 340};
inline constexpr tk::Point kAccountField{364, 430};
inline constexpr tk::Point kCopyButton{202, 528};
inline constexpr tk::Point kSaveButton{524, 528};
inline constexpr tk::Point kCloseBox{703, 16};
inline constexpr tk::Point kMinimizeButton{656, 18};
inline constexpr tk::Point kTitleText{60, 16};
inline constexpr tk::Point kLogo{18, 15};
inline constexpr tk::Point kClientPanelEmpty{30, 300};  // white panel, no control

}  // namespace kennwerk_test
