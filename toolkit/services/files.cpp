/*
 * Wraps the platform's native file handles behind serial numbers held in one function-local table.
 * Open registers a serial for each handle the platform returns. Every File operation finds its
 * handle through NativeOf, and a serial with no entry makes the operation fail without touching
 * the platform. Close and CloseOpenFiles both remove entries, so a File that outlives the shutdown
 * finds nothing.
 */
#include "toolkit/services/files.h"

#include <map>

#include "toolkit/core/text.h"
#include "toolkit/platform.h"
#include "toolkit/services/file_table.h"

namespace tk {
namespace {

// The file service's object table: open files by a serial number that is never reused, so that a
// File closed by the shutdown cannot reach a later file that the platform gave the same handle.
struct FileTable {
  std::map<Handle, Handle> open;  // serial -> native handle
  Handle nextSerial = 1;
};

FileTable& Files() {
  static FileTable table;
  return table;
}

Handle NativeOf(Handle serial) {
  auto it = Files().open.find(serial);
  // 0 means no open file, the same value Open treats as failure.
  return it == Files().open.end() ? 0 : it->second;
}

}  // namespace

namespace core {

void CloseOpenFiles() {
  // The results of closing are ignored here, and the map is cleared afterwards, so each handle is
  // closed only once.
  for (auto& [serial, native] : Files().open)
    platform::CloseNativeFile(native);
  Files().open.clear();
}

}  // namespace core

std::int64_t FileSize(std::u16string_view path) {
  return platform::FileSize(path);
}

std::optional<File> File::Open(std::u16string_view path, Mode mode, FileError& why) {
  why = FileError::None;
  Handle native = platform::OpenNativeFile(path, mode, why);
  if (native == 0)
    return std::nullopt;
  // Serials only grow from 1, so a closed serial is never given out again.
  Handle serial = Files().nextSerial++;
  Files().open[serial] = native;
  return File(serial);
}

std::optional<File> File::Open(std::u16string_view path, Mode mode) {
  FileError ignored = FileError::None;
  return Open(path, mode, ignored);
}

File::File(Handle handle) : handle_(handle) {}

File::File(File&& other) noexcept : handle_(other.handle_) {
  // The moved-from File holds 0, which names no entry, so its destructor's Close returns false and
  // does nothing.
  other.handle_ = 0;
}

File::~File() {
  Close();
}

bool File::Write(std::string_view bytes) {
  Handle native = NativeOf(handle_);
  // An empty write succeeds on an open file without calling the platform.
  return native != 0 && (bytes.empty() || platform::WriteNativeFile(native, bytes));
}

bool File::WriteUtf8(std::u16string_view text) {
  return Write(ToUtf8(text));
}

bool File::Flush() {
  Handle native = NativeOf(handle_);
  return native != 0 && platform::FlushNativeFile(native);
}

bool File::Close() {
  Handle native = NativeOf(handle_);
  if (native == 0)
    return false;
  // The entry goes before the platform closes the handle, so the File counts as closed even when
  // that close fails.
  Files().open.erase(handle_);
  handle_ = 0;
  return platform::CloseNativeFile(native);
}

std::optional<std::string> ReadWholeFile(std::u16string_view path) {
  return platform::ReadNativeFile(path);
}

std::optional<std::u16string> FollowLinks(std::u16string_view path) {
  return platform::FollowLinks(path);
}

bool ReplaceFileAtomically(std::u16string_view replacement, std::u16string_view target) {
  return platform::MoveFileOver(replacement, target);
}

bool RemoveFile(std::u16string_view path) {
  return platform::RemoveNativeFile(path);
}

}  // namespace tk
