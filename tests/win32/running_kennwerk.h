// Kennwerk.exe as its own process, driven from outside as a user would drive it, and the few
// things a test reads back from its window as any other program could. Shared by the tests that
// run the real program.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/win32/shown_window.h"
#include "tests/window_points.h"
#include "toolkit/platform/win32/win32.h"

namespace kennwerk_test {

inline constexpr auto kPatience = std::chrono::seconds(30);

inline POINT ToPoint(tk::Point point) {
  return POINT{point.x, point.y};
}

inline bool WaitUntil(const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until)
      return false;
    ::Sleep(20);
  }
  return true;
}

// The innermost shown child window under a point of `top`, with the point in its coordinates.
inline HWND ChildAt(HWND top, POINT& point) {
  HWND window = top;
  for (;;) {
    HWND child = ::ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    if (!child || child == window)
      return window;
    ::MapWindowPoints(window, child, &point, 1);
    window = child;
  }
}

inline std::wstring TextOf(HWND control) {
  wchar_t text[256] = {};
  DWORD_PTR ignored = 0;
  ::SendMessageTimeoutW(control, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                        &ignored);
  return text;
}

// The clipboard's text, as any other program reads it.
inline std::wstring ClipboardText() {
  std::wstring text;
  if (!::OpenClipboard(nullptr))
    return L"(clipboard busy)";
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(::GlobalLock(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

// The reveal shows a new password at every step, 100 steps in about a second; the text that
// stays for half a second is the one that is left.
inline std::wstring RevealedText(HWND field) {
  std::wstring shown;
  int steady = 0;
  WaitUntil([&] {
    std::wstring now = TextOf(field);
    steady = now == shown ? steady + 1 : 0;
    shown = now;
    return !shown.empty() && steady == 25;
  });
  return shown;
}

// Kennwerk.exe as a child process; killed if a test leaves it running.
class Kennwerk {
 public:
  Kennwerk() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" KENNWERK_EXE_W L"\"";
    started_ = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &startup, &process_) != FALSE;
    if (started_)
      WaitUntil([this] { return (window_ = ShownWindowOf(process_.dwProcessId)) != nullptr; });
  }
  Kennwerk(const Kennwerk&) = delete;
  Kennwerk& operator=(const Kennwerk&) = delete;
  ~Kennwerk() {
    if (!started_)
      return;
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      ::TerminateProcess(process_.hProcess, 99);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
  }

  bool Started() const { return started_; }
  HWND Window() const { return window_; }
  // The control that has the keyboard focus in the program, as the system reports it.
  HWND Focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndFocus : nullptr;
  }
  // True while the system's move loop runs in the program.
  bool Moving() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(process_.dwThreadId, &info) && (info.flags & GUI_INMOVESIZE) != 0;
  }
  HWND At(tk::Point where) const {
    POINT point = ToPoint(where);
    return ChildAt(window_, point);
  }

  // Moves the pointer onto the point, then presses and releases the left button there.
  void Click(tk::Point where) const {
    POINT point = ToPoint(where);
    POINT onScreen = point;
    ::ClientToScreen(window_, &onScreen);
    ::SetCursorPos(onScreen.x, onScreen.y);
    HWND target = ChildAt(window_, point);
    const LPARAM position = MAKELPARAM(point.x, point.y);
    ::PostMessageW(target, WM_MOUSEMOVE, 0, position);
    ::PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, position);
    ::PostMessageW(target, WM_LBUTTONUP, 0, position);
  }

  // The overlay comes up after a copy or save, hiding the button, and goes by itself; it is up
  // for at least 200 ms, long enough to be seen. It gives the save button back after the copy
  // button, so waiting on the save button leaves no result button hidden.
  static bool OverlayCameAndWent(HWND button) {
    return WaitUntil([button] { return !::IsWindowVisible(button); }) &&
           WaitUntil([button] { return Usable(button); });
  }

  static bool Usable(HWND control) {
    return ::IsWindowVisible(control) && ::IsWindowEnabled(control);
  }

  // The exit code once the process has ended, or -1 if it is still running after the wait.
  long ExitCode() const {
    if (::WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0)
      return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(process_.hProcess, &code);
    return long(code);
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  HWND window_ = nullptr;
};

}  // namespace kennwerk_test
