#include "toolkit/platform/headless/windows_file_rules.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "toolkit/platform/headless/world.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::headless {
namespace {

FileError TakeScriptedOpenFailure(FileMode mode) {
  auto& opens = TheWorld().fileFailures.opens;
  for (auto it = opens.begin(); it != opens.end(); ++it) {
    if (!it->mode.has_value() || *it->mode == mode) {
      const FileError error = it->error;
      opens.erase(it);
      return error;
    }
  }
  return FileError::None;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool Creates(const std::string& path, FileMode mode) {
  return mode == FileMode::CreateNew || (mode == FileMode::CreateOrTruncate && !Exists(path));
}

// Windows' read-only attribute; the owner's write permission stands for it, since a test may run
// as root, whom no permission stops.
bool ReadOnly(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

// Every open of the headless files takes an exclusive lock: one that is held elsewhere means the
// file is open, as an open without sharing on Windows. A file system without locks tells nothing.
bool HeldOpen(const std::string& path) {
  int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0)
    return false;
  bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(descriptor);
  return held;
}

}  // namespace

// A folder that takes no new file refuses as Windows does when access is denied.
FileError RefusedOpen(std::u16string_view path, FileMode mode) {
  if (const FileError scripted = TakeScriptedOpenFailure(mode); scripted != FileError::None)
    return scripted;
  if (TheWorld().fileFailures.refuseNewFiles && Creates(posix::PathBytes(path), mode))
    return FileError::AccessDenied;
  return FileError::None;
}

bool RefusesReplace(std::u16string_view target) {
  if (TheWorld().fileFailures.replaces > 0) {
    --TheWorld().fileFailures.replaces;
    return true;
  }
  const std::string path = posix::PathBytes(target);
  return ReadOnly(path) || HeldOpen(path);
}

}  // namespace tk::headless
