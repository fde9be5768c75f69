// The plain values the services hand across the platform seam: a local date and time, how a file
// is opened and why an open failed, and what a message box offers and answers.
#pragma once

#include <cstdint>

namespace tk {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;
};

// What FileSize gives for a path that names no file, a folder, or something that is neither a file
// nor a folder (a pipe, a device, a socket).
inline constexpr std::int64_t kFileMissing = -1;
inline constexpr std::int64_t kFileIsFolder = -2;
inline constexpr std::int64_t kFileIsSpecial = -3;

// The largest file that ReadWholeFile reads; no info file comes near it.
inline constexpr std::int64_t kWholeFileReadLimit = 1 << 20;

// How a file is opened.
enum class FileMode {
  CreateNew,         // fails if the file exists
  CreateOrTruncate,  // read and write, not shared; created anew or emptied
  ExistingTruncate,  // an existing file, write only, emptied
};

// Why an open failed, as far as the program acts on it.
enum class FileError {
  None,
  Exists,        // a new file's name is taken (by a file, a folder or a link)
  AccessDenied,  // refused by permissions or a read-only file system
  Other,         // anything else: a missing folder, a name too long, a full disk, a file held open
};

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

}  // namespace tk
