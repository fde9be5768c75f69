// Real files on the local disk through POSIX. Every file the program creates is readable and
// writable by its owner only (mode 0600). An open takes an exclusive lock, so that a file that is
// held open elsewhere cannot be opened again, as a file opened without sharing behaves on Windows;
// emptying happens only once the lock is held.
#include "toolkit/platform.h"
#include "toolkit/platform/headless/windows_file_rules.h"
#include "toolkit/platform/headless/world.h"
#include "toolkit/platform/posix/posix.h"

namespace tk::platform {
namespace {

bool TakeFailure(int& count) {
  if (count == 0)
    return false;
  --count;
  return true;
}

int DescriptorOf(Handle file) {
  auto& files = headless::TheWorld().files;
  auto it = files.find(file);
  return it == files.end() ? -1 : it->second;
}

}  // namespace

std::int64_t FileSize(std::u16string_view path) {
  return posix::FileSize(path);
}

Handle OpenNativeFile(std::u16string_view path, FileMode mode, FileError& error) {
  error = headless::RefusedOpen(path, mode);
  if (error != FileError::None)
    return 0;
  int descriptor = posix::OpenDescriptor(path, mode, error);
  if (descriptor < 0)
    return 0;
  headless::World& world = headless::TheWorld();
  Handle file = world.nextFile++;
  world.files[file] = descriptor;
  return file;
}

std::optional<std::string> ReadNativeFile(std::u16string_view path) {
  if (TakeFailure(headless::TheWorld().fileFailures.reads))
    return std::nullopt;
  return posix::ReadWhole(path);
}

bool WriteNativeFile(Handle file, std::string_view bytes) {
  int descriptor = DescriptorOf(file);
  auto& failures = headless::TheWorld().fileFailures;
  if (descriptor < 0)
    return false;
  if (failures.writeCountdown > 0 && --failures.writeCountdown == 0)
    return false;
  return posix::WriteAll(descriptor, bytes);
}

bool FlushNativeFile(Handle file) {
  int descriptor = DescriptorOf(file);
  if (descriptor < 0 || TakeFailure(headless::TheWorld().fileFailures.flushes))
    return false;
  return posix::SyncDescriptor(descriptor);
}

bool CloseNativeFile(Handle file) {
  int descriptor = DescriptorOf(file);
  if (descriptor < 0)
    return false;
  headless::TheWorld().files.erase(file);
  bool closed = posix::CloseDescriptor(descriptor);
  return !TakeFailure(headless::TheWorld().fileFailures.closes) && closed;
}

// A failed folder sync comes after the rename, as it would.
bool MoveFileOver(std::u16string_view replacement, std::u16string_view target) {
  if (headless::RefusesReplace(target))
    return false;
  return posix::Rename(replacement, target) &&
         !TakeFailure(headless::TheWorld().fileFailures.folderSyncs);
}

std::optional<std::u16string> FollowLinks(std::u16string_view path) {
  return posix::FollowLinks(path);
}

bool RemoveNativeFile(std::u16string_view path) {
  return posix::Remove(path);
}

}  // namespace tk::platform
