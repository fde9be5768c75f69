#include "toolkit/platform/posix/folder_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include "toolkit/platform/posix/posix.h"

namespace tk::posix {

// A bare name lies in the current folder; a path that ends in a separator names its folder.
FolderEntry::FolderEntry(std::u16string_view path, Access access) {
  const std::string bytes = PathBytes(path);
  const std::size_t separator = bytes.find_last_of('/');
  prefix_ = separator == std::string::npos ? "" : bytes.substr(0, separator + 1);
  name_ = bytes.substr(prefix_.size());
  if (name_.empty())
    name_.push_back('.');
  const std::string folder = prefix_.empty() ? "." : prefix_;
  const int flags = access == Access::Read ? O_RDONLY : O_PATH;
  folder_ = ::open(folder.c_str(), flags | O_DIRECTORY | O_CLOEXEC);
}

FolderEntry::~FolderEntry() {
  if (folder_ >= 0)
    ::close(folder_);
}

}  // namespace tk::posix
