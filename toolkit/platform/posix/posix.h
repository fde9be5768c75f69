// The POSIX services that every platform on a POSIX system shares (headless and gtk): files as
// descriptors, the kernel's random bytes and the broken-down local time. These are the plain
// system calls, each on a file relative to its open folder (folder_entry.h); what a platform adds
// (failure injection, refusals that imitate another system, its own handle numbers) stays in that
// platform.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/services/service_types.h"

namespace tk::posix {

// Paths at the edge: bytes that are not UTF-8 travel through the toolkit's UTF-16 as lone
// surrogates U+DC80 to U+DCFF and come back unchanged (path_text.cpp).
std::u16string PathText(std::string_view bytes);
std::string PathBytes(std::u16string_view path);

// Bytes, or kFileMissing, kFileIsFolder, kFileIsSpecial.
std::int64_t FileSize(std::u16string_view path);
// A descriptor, or -1 and why. A file the program creates gets mode 0600, and so does one it
// opens to empty, before it is emptied. An open takes an exclusive lock, so that a file held open
// elsewhere cannot be opened again (a file system without locks gives none, and the file is used
// without); emptying happens only once the lock is held. An open that fails after making the file
// removes it again. Only a plain file is opened, without blocking on a pipe.
int OpenDescriptor(std::u16string_view path, FileMode mode, FileError& error);
// The whole content of a plain file of kWholeFileReadLimit bytes at most, or none.
std::optional<std::string> ReadWhole(std::u16string_view path);
bool WriteAll(int descriptor, std::string_view bytes);
bool SyncDescriptor(int descriptor);
bool CloseDescriptor(int descriptor);
// Where a path's symbolic links lead (links.cpp); the path itself when it is none, and none when
// they cannot be followed (a loop, a link that cannot be read).
std::optional<std::u16string> FollowLinks(std::u16string_view path);
// Renames, then syncs the target's folder, so that the rename outlives a power cut. False when
// either fails; after a failed sync the rename has happened.
bool Rename(std::u16string_view from, std::u16string_view to);
bool Remove(std::u16string_view path);

// Fills the span from the kernel's cryptographic source (getrandom).
bool FillRandom(std::span<std::uint8_t> bytes);

LocalDateTime FromParts(const std::tm& parts);

}  // namespace tk::posix
