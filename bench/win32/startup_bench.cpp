// Start-up of the real program under Wine or Windows: the time from CreateProcess until its main
// window is visible, over several runs, and the size of the exe. An empty window's start-up is
// measured the same way beside it, the runs taken in turns so that both see the same load of a
// shared machine; Kennwerk's ratio to it is the figure to watch. Each run closes the window with
// WM_CLOSE and waits for the process to end before the next one starts.
//
//   kennwerk_startup_bench <Kennwerk.exe> [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/shown_window.h"
#include "toolkit/platform/win32/win32.h"

namespace {

using kennwerk_test::ShownWindowOf;

double Seconds(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return double(ticks) / double(frequency.QuadPart);
}

LONGLONG Now() {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// One start; the milliseconds until the window showed, or a negative number if it never did.
double TimeOneStart(const std::wstring& exe) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + exe + L"\"";
  const LONGLONG started = Now();
  if (!::CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
    return -1;
  HWND window = nullptr;
  LONGLONG shown = started;
  while (!window && Seconds(Now() - started) < 30) {
    window = ShownWindowOf(process.dwProcessId);
    shown = Now();
    if (!window)
      ::Sleep(1);
  }
  if (window)
    ::PostMessageW(window, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0)
    ::TerminateProcess(process.hProcess, 1);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return window ? Seconds(shown - started) * 1000 : -1;
}

long long FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
    return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

struct Figures {
  double median, fastest, slowest;
};

Figures Summary(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front(), times.back()};
}

// Starts each exe `runs` times, one after the other in every round; false if a window never
// showed.
bool TimeStarts(const std::vector<std::wstring>& exes, int runs, std::vector<Figures>& figures) {
  std::vector<std::vector<double>> times(exes.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < exes.size(); ++which) {
      const double ms = TimeOneStart(exes[which]);
      if (ms < 0)
        return false;
      times[which].push_back(ms);
    }
  }
  for (auto& each : times)
    figures.push_back(Summary(std::move(each)));
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: kennwerk_startup_bench <Kennwerk.exe> [runs]\n", stderr);
    return 2;
  }
  const std::wstring exe = argv[1];
  const int runs = argc > 2 ? std::max(1, _wtoi(argv[2])) : 20;
  std::vector<Figures> figures;
  if (!TimeStarts({KENNWERK_EMPTY_WINDOW_W, exe}, runs, figures)) {
    std::fputs("a window never showed\n", stderr);
    return 1;
  }
  const Figures& empty = figures[0];
  const Figures& kennwerk = figures[1];
  const long long bytes = FileSize(exe);
  std::printf("timed exe: %lld bytes (%.1f KiB)\n", bytes, double(bytes) / 1024);
  std::printf(
      "start-up to the window shown, median of %d taken in turns: Kennwerk %.1f ms, empty window "
      "%.1f ms, ratio %.2f (goal 1.2 at most)\n",
      runs, kennwerk.median, empty.median, kennwerk.median / empty.median);
  // The fastest starts are the ones a busy machine disturbed least.
  std::printf(
      "  fastest and slowest: Kennwerk %.1f to %.1f ms, empty window %.1f to %.1f ms; ratio of "
      "the fastest %.2f\n",
      kennwerk.fastest, kennwerk.slowest, empty.fastest, empty.slowest,
      kennwerk.fastest / empty.fastest);
  return 0;
}
