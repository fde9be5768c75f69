// Window procedures of the platform's own put in front of a control's: each takes the messages it
// answers and hands every other one on. comctl32's SetWindowSubclass does the same, but finds a
// window's chain through a window property, which under Wine is a round trip to the wineserver
// for every message the control gets (some 160 before the first frame). The chain is kept in the
// platform's table instead (NativeLook).
#pragma once

#include "toolkit/platform/win32/win32.h"

namespace tk::win32 {

// Puts `procedure` in front of the window's procedure; once, however often it is asked.
void Subclass(HWND window, WNDPROC procedure);

// Hands a message on to the procedure that `procedure` was put in front of. With WM_NCDESTROY,
// the window's last message, `procedure` leaves the window's chain.
LRESULT CallNext(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tk::win32
