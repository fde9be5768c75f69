// A path at the POSIX edge, split into its folder, held open, and the name in it. The file calls
// work relative to the open folder (openat, fstatat, renameat, unlinkat), so a path longer than
// the system takes in one piece still works where its folder does, and the name a temporary file
// gets beside a target never makes the path too long.
#pragma once

#include <string>
#include <string_view>

namespace tk::posix {

class FolderEntry {
 public:
  enum class Access { Lookup, Read };  // Read: the folder itself can be synced

  explicit FolderEntry(std::u16string_view path, Access access = Access::Lookup);
  ~FolderEntry();
  FolderEntry(const FolderEntry&) = delete;
  FolderEntry& operator=(const FolderEntry&) = delete;

  bool Opened() const { return folder_ >= 0; }
  int Folder() const { return folder_; }
  const char* Name() const { return name_.c_str(); }
  // The path's folder part as bytes, with its separator ("" for a bare name).
  const std::string& Prefix() const { return prefix_; }

 private:
  int folder_ = -1;
  std::string prefix_;
  std::string name_;
};

}  // namespace tk::posix
