// Whether the user has switched High Contrast on. This is the one place the Win32 platform asks,
// in a file of its own: Wine cannot switch High Contrast on (it reports it off and refuses to set
// it), so a test that must see the high-contrast look links its own answer in place of this one.
#pragma once

namespace tk::win32 {

bool HighContrastOn();

}  // namespace tk::win32
