// Files are plain POSIX files (toolkit/platform/posix): created with mode 0600, replaced by a
// rename that the folder's sync makes lasting. A file's handle is its descriptor plus one, so that
// 0 stays the failure.
#include "toolkit/platform.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::platform {
namespace {

int DescriptorOf(Handle file) {
  return int(file - 1);
}

}  // namespace

std::int64_t FileSize(std::u16string_view path) {
  return posix::FileSize(path);
}

Handle OpenNativeFile(std::u16string_view path, FileMode mode, FileError& error) {
  int descriptor = posix::OpenDescriptor(path, mode, error);
  return descriptor < 0 ? 0 : Handle(descriptor) + 1;
}

std::optional<std::string> ReadNativeFile(std::u16string_view path) {
  return posix::ReadWhole(path);
}

bool WriteNativeFile(Handle file, std::string_view bytes) {
  return posix::WriteAll(DescriptorOf(file), bytes);
}

bool FlushNativeFile(Handle file) {
  return posix::SyncDescriptor(DescriptorOf(file));
}

bool CloseNativeFile(Handle file) {
  return posix::CloseDescriptor(DescriptorOf(file));
}

bool MoveFileOver(std::u16string_view replacement, std::u16string_view target) {
  return posix::Rename(replacement, target);
}

std::optional<std::u16string> FollowLinks(std::u16string_view path) {
  return posix::FollowLinks(path);
}

bool RemoveNativeFile(std::u16string_view path) {
  return posix::Remove(path);
}

}  // namespace tk::platform
