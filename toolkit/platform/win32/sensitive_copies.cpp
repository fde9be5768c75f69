// Edit fields whose copies are sensitive: the field's own copy (Ctrl+C, Ctrl+Insert, the context
// menu's "Kopieren") and cut all come to the field as WM_COPY and WM_CUT, which go to the
// clipboard through the platform's sensitive path here, with the marks that keep the text out of
// clipboard history, the cloud clipboard and clipboard monitors. Nothing else changes: the field
// selects, shows and scrolls as before.
#include <algorithm>
#include <string>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/child_windows.h"
#include "toolkit/platform/win32/subclass.h"

namespace tk::win32 {
namespace {

std::u16string SelectedText(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::u16string text = platform::GetText(FromHwnd(edit));
  const std::size_t from = std::min<std::size_t>(std::min(start, end), text.size());
  const std::size_t to = std::min<std::size_t>(std::max(start, end), text.size());
  return text.substr(from, to - from);
}

// As the field's own copy, an empty selection leaves the clipboard alone; a cut clears the
// selection only once it is on the clipboard, and a read-only field ignores the clear.
LRESULT CALLBACK SensitiveCopyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPY:
    case WM_CUT: {
      const std::u16string selected = SelectedText(edit);
      if (!selected.empty() && platform::SetClipboardText(selected, true) && message == WM_CUT)
        ::SendMessageW(edit, WM_CLEAR, 0, 0);
      return 0;
    }
    default:
      break;
  }
  return CallNext(SensitiveCopyProc, edit, message, wParam, lParam);
}

}  // namespace

void CopySensitively(HWND edit) {
  Subclass(edit, SensitiveCopyProc);
}

}  // namespace tk::win32
