/*
 * Keeps each window's chain of replacement procedures in its NativeLook, so that Subclass installs
 * a procedure once and CallNext finds the procedure it replaced. Pairs are stored in install
 * order, and CallNext drops its pair on WM_NCDESTROY.
 */
#include "toolkit/platform/win32/subclass.h"

#include <algorithm>

#include "toolkit/platform/win32/native_table.h"

namespace tk::win32 {

void Subclass(HWND window, WNDPROC procedure) {
  NativeLook& look = LookOf(window);
  for (const auto& [ours, replaced] : look.subclasses) {
    if (ours == procedure)
      return;
  }
  // SetWindowLongPtrW returns the procedure being replaced, which becomes this link's next.
  auto replaced = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
  look.subclasses.emplace_back(procedure, replaced);
}

LRESULT CallNext(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // This stays the fallback when the window has no entry or `procedure` was never recorded for it.
  WNDPROC next = ::DefWindowProcW;
  if (const NativeLook* look = FindLook(window)) {
    for (const auto& [ours, replaced] : look->subclasses) {
      if (ours == procedure)
        next = replaced;
    }
  }
  const LRESULT result = ::CallWindowProcW(next, window, message, wParam, lParam);
  // Found again: the call runs program code. A handle the system gives out again later starts
  // with no chain.
  if (NativeLook* look = FindLook(window); look && message == WM_NCDESTROY)
    std::erase_if(look->subclasses,
                  [procedure](const auto& link) { return link.first == procedure; });
  return result;
}

}  // namespace tk::win32
