#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "toolkit/platform/posix/folder_entry.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::posix {
namespace {

// Opens the file as the mode says; `created` tells whether this open made it. An existing file is
// opened first where one may be, so that a file made here is known to be new.
// A pipe would block the open until a reader or writer comes: nothing is opened waiting.
int OpenAt(const FolderEntry& entry, FileMode mode, bool& created) {
  constexpr int kNew = O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC;
  constexpr int kExisting = O_NONBLOCK | O_CLOEXEC;
  created = false;
  int descriptor = -1;
  switch (mode) {
    case FileMode::CreateNew:
      descriptor = ::openat(entry.Folder(), entry.Name(), kNew, 0600);
      break;
    case FileMode::CreateOrTruncate:
      descriptor = ::openat(entry.Folder(), entry.Name(), O_RDWR | kExisting);
      if (descriptor >= 0 || errno != ENOENT)
        return descriptor;
      descriptor = ::openat(entry.Folder(), entry.Name(), kNew, 0600);
      break;
    case FileMode::ExistingTruncate:
      return ::openat(entry.Folder(), entry.Name(), O_WRONLY | kExisting);
  }
  created = descriptor >= 0;
  return descriptor;
}

// A file system without locks (NFS without its lock daemon, some FUSE file systems) gives none
// to anyone: the file is used without one. Any other refusal means that the file is held.
bool Lock(int descriptor) {
  return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK || errno == EOPNOTSUPP;
}

// Only a plain file is written: a pipe, a device or a socket is refused before anything else.
bool IsPlainFile(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

// A plain file, then blocking again, then locked. A file opened to be emptied is written over in
// place: it becomes readable by its owner only before it loses a byte, so that what is written
// into it is never readable by others.
bool Prepare(int descriptor, FileMode mode) {
  const bool empties = mode != FileMode::CreateNew;
  return IsPlainFile(descriptor) &&
         ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0 &&
         Lock(descriptor) &&
         (!empties || (::fchmod(descriptor, 0600) == 0 && ::ftruncate(descriptor, 0) == 0));
}

// Permissions and a read-only file system refuse; for a new file that means its folder does.
FileError ErrorOf(int error) {
  switch (error) {
    case EEXIST:
      return FileError::Exists;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileError::AccessDenied;
    default:
      return FileError::Other;
  }
}

}  // namespace

std::int64_t FileSize(std::u16string_view path) {
  const FolderEntry entry(path);
  struct stat info {};
  if (!entry.Opened() || ::fstatat(entry.Folder(), entry.Name(), &info, 0) != 0)
    return kFileMissing;
  if (S_ISDIR(info.st_mode))
    return kFileIsFolder;
  if (!S_ISREG(info.st_mode))
    return kFileIsSpecial;
  return std::int64_t(info.st_size);
}

int OpenDescriptor(std::u16string_view path, FileMode mode, FileError& error) {
  const FolderEntry entry(path);
  if (!entry.Opened()) {
    error = FileError::Other;
    return -1;
  }
  bool created = false;
  const int descriptor = OpenAt(entry, mode, created);
  if (descriptor < 0) {
    error = ErrorOf(errno);
    return -1;
  }
  if (!Prepare(descriptor, mode)) {
    ::close(descriptor);
    if (created)
      ::unlinkat(entry.Folder(), entry.Name(), 0);
    error = FileError::Other;
    return -1;
  }
  return descriptor;
}

// Read up to one byte past the limit, so that a file that grew meanwhile is refused too.
std::optional<std::string> ReadWhole(std::u16string_view path) {
  const FolderEntry entry(path);
  const int descriptor =
      entry.Opened() ? ::openat(entry.Folder(), entry.Name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                     : -1;
  if (descriptor < 0)
    return std::nullopt;
  struct stat info {};
  std::string bytes;
  ssize_t got = -1;
  if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_size <= kWholeFileReadLimit) {
    char chunk[4096];
    do {
      got = ::read(descriptor, chunk, sizeof(chunk));
      if (got > 0)
        bytes.append(chunk, std::size_t(got));
    } while ((got > 0 && bytes.size() <= std::size_t(kWholeFileReadLimit)) ||
             (got < 0 && errno == EINTR));
  }
  ::close(descriptor);
  if (got != 0)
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

// The target's folder is opened for reading before the rename, so that a folder that cannot be
// synced is not changed either.
bool Rename(std::u16string_view from, std::u16string_view to) {
  const FolderEntry source(from);
  const FolderEntry target(to, FolderEntry::Access::Read);
  return source.Opened() && target.Opened() &&
         ::renameat(source.Folder(), source.Name(), target.Folder(), target.Name()) == 0 &&
         ::fsync(target.Folder()) == 0;
}

bool Remove(std::u16string_view path) {
  const FolderEntry entry(path);
  return entry.Opened() && ::unlinkat(entry.Folder(), entry.Name(), 0) == 0;
}

}  // namespace tk::posix
