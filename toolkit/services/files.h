// Files through the platform's file API. Every operation reports failure; nothing fails silently.
// Files the program creates are readable by their owner only where the platform has modes. Only
// plain files are opened: a pipe or a device is refused without waiting for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/core/ids.h"
#include "toolkit/services/service_types.h"

namespace tk {

// Bytes, or kFileMissing, kFileIsFolder, kFileIsSpecial.
std::int64_t FileSize(std::u16string_view path);

class File {
 public:
  using Mode = FileMode;

  // None when the file cannot be opened; `why` then says why.
  static std::optional<File> Open(std::u16string_view path, Mode mode, FileError& why);
  static std::optional<File> Open(std::u16string_view path, Mode mode);
  File(File&& other) noexcept;
  File& operator=(File&&) = delete;
  File(const File&) = delete;
  ~File();  // closes a file still open, ignoring errors

  bool Write(std::string_view bytes);
  bool WriteUtf8(std::u16string_view text);
  bool Flush();  // through to the disk
  bool Close();  // false when closing failed; the file is closed either way

 private:
  explicit File(Handle handle);
  Handle handle_;
};

// The whole content of an existing file; none when it cannot be read, is no plain file (nothing
// that could block or never end is read) or is larger than kWholeFileReadLimit.
std::optional<std::string> ReadWholeFile(std::u16string_view path);

// The file that a path leads to: a symbolic link is followed to its file (for a dangling link,
// where that file would be), any other path is that path. None when the links cannot be followed
// (a loop; on Windows a dangling link).
std::optional<std::u16string> FollowLinks(std::u16string_view path);

// Puts replacement in target's place in one step, replacing target if it exists.
bool ReplaceFileAtomically(std::u16string_view replacement, std::u16string_view target);
bool RemoveFile(std::u16string_view path);

}  // namespace tk
