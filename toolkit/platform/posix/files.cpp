#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "toolkit/platform/posix/posix.h"

namespace tk::posix {
namespace {

int FlagsFor(FileMode mode) {
  switch (mode) {
    case FileMode::CreateNew:
      return O_RDWR | O_CREAT | O_EXCL;
    case FileMode::CreateOrTruncate:
      return O_RDWR | O_CREAT;
    case FileMode::ExistingTruncate:
      return O_WRONLY;
  }
  return O_RDONLY;
}

}  // namespace

std::int64_t FileSize(std::u16string_view path) {
  struct stat info {};
  if (::stat(PathBytes(path).c_str(), &info) != 0)
    return kFileMissing;
  if (S_ISDIR(info.st_mode))
    return kFileIsFolder;
  return std::int64_t(info.st_size);
}

int OpenDescriptor(std::u16string_view path, FileMode mode) {
  int descriptor = ::open(PathBytes(path).c_str(), FlagsFor(mode) | O_CLOEXEC, 0600);
  if (descriptor < 0)
    return -1;
  // A file opened to be emptied is written over in place: it becomes readable by its owner only
  // before it loses a byte, so that what is written into it is never readable by others.
  bool empties = mode != FileMode::CreateNew;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 ||
      (empties && (::fchmod(descriptor, 0600) != 0 || ::ftruncate(descriptor, 0) != 0))) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

std::optional<std::string> ReadWhole(std::u16string_view path) {
  int descriptor = ::open(PathBytes(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
    return std::nullopt;
  std::string bytes;
  char chunk[4096];
  ssize_t got = 0;
  do {
    got = ::read(descriptor, chunk, sizeof(chunk));
    if (got > 0)
      bytes.append(chunk, std::size_t(got));
  } while (got > 0 || (got < 0 && errno == EINTR));
  ::close(descriptor);
  if (got < 0)
    return std::nullopt;
  return bytes;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(written));
  }
  return true;
}

bool SyncDescriptor(int descriptor) {
  return ::fsync(descriptor) == 0;
}

bool CloseDescriptor(int descriptor) {
  return ::close(descriptor) == 0;
}

bool Rename(std::u16string_view from, std::u16string_view to) {
  return std::rename(PathBytes(from).c_str(), PathBytes(to).c_str()) == 0;
}

bool Remove(std::u16string_view path) {
  return ::unlink(PathBytes(path).c_str()) == 0;
}

}  // namespace tk::posix
