// Start-up, resident memory and idle wake-ups of a GTK program, measured from outside on the
// current X display, for Kennwerk beside an empty GTK window of the same size:
//
//   kennwerk_gtk_bench <kennwerk> <empty_gtk_window> [runs] [memory goal]
//
// Start-up is the time from fork until the program's top-level window (found by _NET_WM_PID) is
// viewable; the median of the runs and Kennwerk's ratio to the empty window's. Resident memory
// (VmRSS) is read once the window has shown and the program has gone idle, the median of five
// starts. Wake-ups are the context switches of all the program's threads over 10 s of idling
// after the first of them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A window may go between listing and asking about it (a program just stopped): not an error.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

bool ShowsWindowOf(Display* display, Window window, Atom pidAtom, pid_t pid) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  bool owned = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                  &format, &count, &left, &data) == Success &&
               data && count == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid;
  if (data)
    XFree(data);
  if (!owned)
    return false;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool WindowShown(Display* display, pid_t pid) {
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return false;
  bool shown = false;
  for (unsigned i = 0; i < count && !shown; ++i)
    shown = ShowsWindowOf(display, children[i], pidAtom, pid);
  if (children)
    XFree(children);
  return shown;
}

pid_t Start(const char* program) {
  pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Milliseconds until the window shows (the process is left running), or -1.
double TimeStart(Display* display, const char* program, pid_t& pid) {
  auto started = Clock::now();
  pid = Start(program);
  while (Clock::now() - started < std::chrono::seconds(30)) {
    if (WindowShown(display, pid))
      return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

long StatusField(const std::string& path, const std::string& field) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0)
      return std::atol(line.c_str() + field.size() + 1);
  }
  return 0;
}

long ContextSwitches(pid_t pid) {
  std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long total = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.')
        continue;
      std::string status = tasks + "/" + entry->d_name + "/status";
      total += StatusField(status, "voluntary_ctxt_switches") +
               StatusField(status, "nonvoluntary_ctxt_switches");
    }
    closedir(dir);
  }
  return total;
}

struct Figures {
  double medianMs = -1;
  long residentKb = 0;
  long wakeUps = 0;
};

double Median(std::vector<double> times) {
  if (times.empty())
    return -1;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The start-up of each program, the runs taken in turns so that both see the same load of a
// shared machine.
std::vector<double> StartUps(Display* display, const std::vector<const char*>& programs, int runs) {
  std::vector<std::vector<double>> times(programs.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < programs.size(); ++which) {
      pid_t pid = 0;
      double ms = TimeStart(display, programs[which], pid);
      if (ms >= 0)
        times[which].push_back(ms);
      Stop(pid);
    }
  }
  std::vector<double> medians;
  for (auto& each : times)
    medians.push_back(Median(each));
  return medians;
}

// Resident memory of one start, read once the start-up's own work has settled; with
// `wakeUps`, also its context switches over 10 idle seconds after that.
Figures Idle(Display* display, const char* program, bool wakeUps) {
  Figures figures;
  pid_t pid = 0;
  if (TimeStart(display, program, pid) >= 0) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    figures.residentKb = StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS");
    if (wakeUps) {
      long before = ContextSwitches(pid);
      std::this_thread::sleep_for(std::chrono::seconds(10));
      figures.wakeUps = ContextSwitches(pid) - before;
    }
  }
  Stop(pid);
  return figures;
}

// A single start's resident pages move by some 0.3 MiB with what the shared libraries happen to
// touch, as much as a change worth seeing: the median of five starts, the programs in turns.
std::vector<Figures> IdleInTurns(Display* display, const std::vector<const char*>& programs) {
  constexpr int kStarts = 5;
  std::vector<Figures> figures(programs.size());
  std::vector<std::vector<double>> resident(programs.size());
  for (int start = 0; start < kStarts; ++start) {
    for (std::size_t which = 0; which < programs.size(); ++which) {
      Figures one = Idle(display, programs[which], start == 0);
      resident[which].push_back(double(one.residentKb));
      if (start == 0)
        figures[which].wakeUps = one.wakeUps;
    }
  }
  for (std::size_t which = 0; which < programs.size(); ++which)
    figures[which].residentKb = long(Median(resident[which]));
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <kennwerk> <empty_gtk_window> [runs] [memory goal]\n", argv[0]);
    return 2;
  }
  int runs = argc > 3 ? std::atoi(argv[3]) : 20;
  double memoryGoal = argc > 4 ? std::atof(argv[4]) : 1.2;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  std::vector<double> medians = StartUps(display, {argv[2], argv[1]}, runs);
  std::vector<Figures> idle = IdleInTurns(display, {argv[2], argv[1]});
  Figures empty = idle[0];
  Figures kennwerk = idle[1];
  empty.medianMs = medians[0];
  kennwerk.medianMs = medians[1];
  XCloseDisplay(display);
  std::printf(
      "start-up to the window shown, median of %d: kennwerk %.1f ms, empty GTK window "
      "%.1f ms, ratio %.2f (goal 1.3 at most)\n",
      runs, kennwerk.medianMs, empty.medianMs, kennwerk.medianMs / empty.medianMs);
  std::printf(
      "resident memory when idle, median of 5 starts: kennwerk %ld KiB, empty GTK window %ld KiB, "
      "ratio %.2f "
      "(goal %.3g at most)\n",
      kennwerk.residentKb, empty.residentKb, double(kennwerk.residentKb) / double(empty.residentKb),
      memoryGoal);
  std::printf(
      "wake-ups (context switches of all threads) over 10 s idle: kennwerk %ld, empty "
      "GTK window %ld (goal 0)\n",
      kennwerk.wakeUps, empty.wakeUps);
  return 0;
}
