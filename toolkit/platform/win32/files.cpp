// Files through the Win32 file API. Files are opened without sharing, so no other program reads
// or writes one while it is open; a replacement takes the target's place in one move, written
// through to the disk.
#include <algorithm>
#include <memory>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/win32.h"
#include "toolkit/services/service_types.h"

namespace tk::platform {
namespace {

using namespace tk::win32;

using OwnedFile = std::unique_ptr<void, decltype(&::CloseHandle)>;

HANDLE ToFile(Handle file) {
  return reinterpret_cast<HANDLE>(file);
}

// Only a file on a disk: a pipe would wait for its other end, a device (NUL, CON) is no file.
bool IsPlainFile(HANDLE file) {
  return ::GetFileType(file) == FILE_TYPE_DISK;
}

// The path for a file call. A full path of MAX_PATH characters or more takes the \\?\ form, in
// which the file calls take up to 32,767; since that form skips the system's tidying of the path,
// its separators become backslashes. Shorter paths, and relative ones, go as they are.
std::wstring FilePath(std::u16string_view path) {
  std::wstring wide = Wide(path);
  const bool drive = wide.size() > 2 && wide[1] == L':' && (wide[2] == L'\\' || wide[2] == L'/');
  const bool share =
      wide.starts_with(L"\\\\") && !wide.starts_with(L"\\\\?\\") && !wide.starts_with(L"\\\\.\\");
  if (wide.size() < MAX_PATH || !(drive || share))
    return wide;
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return drive ? L"\\\\?\\" + wide : L"\\\\?\\UNC" + wide.substr(1);
}

// A virus scanner or the search indexer may hold a file for a moment. A move or a removal that
// meets it (a sharing violation; a replaced file held so gives access denied) is tried again, ten
// times within about a second, before it fails.
template <typename Call>
bool TryBriefly(Call call) {
  constexpr int kTries = 10;
  constexpr DWORD kPauseMs = 100;
  for (int tries = 1; !call(); ++tries) {
    const DWORD error = ::GetLastError();
    if (tries == kTries || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
      return false;
    ::Sleep(kPauseMs);
  }
  return true;
}

// For a new file, a refused access means that its folder takes no new file.
FileError ErrorOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileError::Exists;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return FileError::AccessDenied;
    default:
      return FileError::Other;
  }
}

}  // namespace

std::int64_t FileSize(std::u16string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(FilePath(path).c_str(), GetFileExInfoStandard, &data)) {
    return kFileMissing;
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    return kFileIsFolder;
  return (std::int64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

Handle OpenNativeFile(std::u16string_view path, FileMode mode, FileError& error) {
  DWORD access = GENERIC_READ | GENERIC_WRITE;
  DWORD disposition = CREATE_ALWAYS;
  switch (mode) {
    case FileMode::CreateNew:
      disposition = CREATE_NEW;
      break;
    case FileMode::CreateOrTruncate:
      disposition = CREATE_ALWAYS;
      break;
    case FileMode::ExistingTruncate:
      access = GENERIC_WRITE;
      disposition = TRUNCATE_EXISTING;
      break;
  }
  HANDLE file = ::CreateFileW(FilePath(path).c_str(), access, 0, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = ErrorOf(::GetLastError());
    return 0;
  }
  if (!IsPlainFile(file)) {
    ::CloseHandle(file);
    error = FileError::Other;
    return 0;
  }
  return reinterpret_cast<Handle>(file);
}

// Shared for reading only: a file that another program is writing is not read half-way. Its size
// is looked at before a byte is read, and reading stops one byte past the limit, so that a file
// that grew meanwhile is refused too.
std::optional<std::string> ReadNativeFile(std::u16string_view path) {
  HANDLE opened = ::CreateFileW(FilePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE)
    return std::nullopt;
  const OwnedFile file(opened, &::CloseHandle);
  LARGE_INTEGER size{};
  if (!IsPlainFile(opened) || !::GetFileSizeEx(opened, &size) ||
      size.QuadPart > kWholeFileReadLimit) {
    return std::nullopt;
  }
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  BOOL read = FALSE;
  while ((read = ::ReadFile(opened, chunk, sizeof(chunk), &got, nullptr)) && got > 0 &&
         bytes.size() <= std::size_t(kWholeFileReadLimit)) {
    bytes.append(chunk, got);
  }
  if (!read || bytes.size() > std::size_t(kWholeFileReadLimit))
    return std::nullopt;
  return bytes;
}

bool WriteNativeFile(Handle file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(ToFile(file), bytes.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool FlushNativeFile(Handle file) {
  return ::FlushFileBuffers(ToFile(file)) != FALSE;
}

bool CloseNativeFile(Handle file) {
  return ::CloseHandle(ToFile(file)) != FALSE;
}

bool MoveFileOver(std::u16string_view replacement, std::u16string_view target) {
  const std::wstring from = FilePath(replacement);
  const std::wstring to = FilePath(target);
  return TryBriefly([&] {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  });
}

// Only what the system reports as a symbolic link is followed, to the file it leads to, named in
// full (in the \\?\ form). Any other path stays as it is, junctions and cloud files' placeholders
// included. A dangling link cannot be opened, so it has no file to lead to.
std::optional<std::u16string> FollowLinks(std::u16string_view path) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(FilePath(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE)
    return std::u16string(path);
  ::FindClose(search);
  if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
      found.dwReserved0 != IO_REPARSE_TAG_SYMLINK) {
    return std::u16string(path);
  }
  HANDLE opened = ::CreateFileW(FilePath(path).c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (opened == INVALID_HANDLE_VALUE)
    return std::nullopt;
  const OwnedFile file(opened, &::CloseHandle);
  constexpr DWORD kFlags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
  std::wstring final(::GetFinalPathNameByHandleW(opened, nullptr, 0, kFlags), L'\0');
  const DWORD length =
      ::GetFinalPathNameByHandleW(opened, final.data(), DWORD(final.size()), kFlags);
  if (final.empty() || length == 0 || length >= final.size())
    return std::nullopt;
  final.resize(length);
  return FromWide(final);
}

bool RemoveNativeFile(std::u16string_view path) {
  const std::wstring file = FilePath(path);
  return TryBriefly([&] { return ::DeleteFileW(file.c_str()) != FALSE; });
}

}  // namespace tk::platform
