// Symbolic links followed as the kernel follows them when it opens a path, but step by step, so
// that a link whose file does not exist yet still tells where that file is to be.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "toolkit/platform/posix/folder_entry.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::posix {
namespace {

constexpr int kMostLinks = 40;  // the kernel's own limit before ELOOP

}  // namespace

// A path that names nothing is where a new file goes; its folder need not exist (the open then
// fails). A relative link leads on from the folder that holds it.
std::optional<std::u16string> FollowLinks(std::u16string_view path) {
  std::u16string current(path);
  for (int followed = 0; followed <= kMostLinks; ++followed) {
    const FolderEntry entry(current);
    struct stat info {};
    if (!entry.Opened() ||
        ::fstatat(entry.Folder(), entry.Name(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      return errno == ENOENT ? std::optional(current) : std::nullopt;
    }
    if (!S_ISLNK(info.st_mode))
      return current;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(entry.Folder(), entry.Name(), target.data(), target.size());
    if (length <= 0 || std::size_t(length) >= target.size())
      return std::nullopt;
    target.resize(std::size_t(length));
    current = PathText(target.front() == '/' ? target : entry.Prefix() + target);
  }
  return std::nullopt;
}

}  // namespace tk::posix
