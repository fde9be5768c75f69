#include "password/whole_file_write.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/services/random.h"
#include "toolkit/services/requesters.h"

namespace password {
namespace {

// Each try takes a fresh name, so a name already taken (a stale file, a dangling link) is passed
// by. Any other failure ends the tries: the folder refuses new files, or the save cannot be made.
constexpr int kTemporaryTries = 8;
constexpr std::u16string_view kTemporaryPrefix = u"~kw";
constexpr std::u16string_view kNameCharacters = u"abcdefghijklmnopqrstuvwxyz0123456789";

struct TemporaryFile {
  std::u16string path;
  tk::File file;
};

std::u16string_view FolderOf(std::u16string_view target) {
  const std::size_t separator = target.find_last_of(std::u16string{tk::PathSeparator(), u'/'});
  return separator == std::u16string_view::npos ? std::u16string_view{}
                                                : target.substr(0, separator + 1);
}

// Eight random characters; if the random source fails, the try number alone still gives each try
// a name of its own.
std::u16string TemporaryName(std::u16string_view target, int attempt) {
  std::array<std::uint8_t, 8> bytes{};
  if (!tk::RandomBytes(bytes))
    bytes.fill(0);
  std::u16string name(FolderOf(target));
  name.append(kTemporaryPrefix);
  for (std::uint8_t byte : bytes)
    name.push_back(kNameCharacters[(byte + attempt) % kNameCharacters.size()]);
  return name;
}

std::optional<TemporaryFile> CreateBeside(std::u16string_view target, tk::FileError& error) {
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    std::u16string path = TemporaryName(target, attempt);
    if (std::optional<tk::File> file = tk::File::Open(path, tk::File::Mode::CreateNew, error))
      return TemporaryFile{std::move(path), std::move(*file)};
    if (error != tk::FileError::Exists)
      break;
  }
  return std::nullopt;
}

// Takes the file, so that it is closed when this returns, also after a failed write.
bool WriteAndClose(tk::File file, FileWriter write) {
  return write(file) && file.Flush() && file.Close();
}

WriteResult WriteBesideAndReplace(TemporaryFile temporary, std::u16string_view target,
                                  FileWriter write) {
  if (WriteAndClose(std::move(temporary.file), write) &&
      tk::ReplaceFileAtomically(temporary.path, target)) {
    return WriteResult::Written;
  }
  tk::RemoveFile(temporary.path);
  return WriteResult::Failed;
}

std::optional<tk::File> OpenTarget(std::u16string_view target) {
  if (std::optional<tk::File> file = tk::File::Open(target, tk::File::Mode::CreateOrTruncate))
    return file;
  return tk::File::Open(target, tk::File::Mode::ExistingTruncate);
}

bool PutBack(std::u16string_view target, std::string_view old) {
  std::optional<tk::File> file = tk::File::Open(target, tk::File::Mode::ExistingTruncate);
  return file && file->Write(old) && file->Flush() && file->Close();
}

// A file that cannot be read first is not written: its content could not be put back. So a file
// too large to hold in memory is not written either.
WriteResult WriteInPlace(std::u16string_view target, std::int64_t size, FileWriter write) {
  std::optional<std::string> old;
  if (size != tk::kFileMissing && !(old = tk::ReadWholeFile(target)))
    return WriteResult::Failed;
  std::optional<tk::File> file = OpenTarget(target);
  if (!file)
    return WriteResult::Failed;
  if (WriteAndClose(std::move(*file), write))
    return WriteResult::Written;
  if (!old) {
    tk::RemoveFile(target);
    return WriteResult::Failed;
  }
  return PutBack(target, *old) ? WriteResult::Failed : WriteResult::OldContentLost;
}

}  // namespace

// A link is followed first, so that both roads write the file it leads to and the link stays. A
// folder, a pipe or a device is not a file to replace or write over: refused before anything is
// made. Only a folder that refuses new files sends the save through the old file; a name too
// long, a full disk or a missing folder is a failed save that leaves the old file alone.
WriteResult WriteWholeFile(std::u16string_view chosen, FileWriter write) {
  const std::optional<std::u16string> target = tk::FollowLinks(chosen);
  if (!target)
    return WriteResult::Failed;
  const std::int64_t size = tk::FileSize(*target);
  if (size == tk::kFileIsFolder || size == tk::kFileIsSpecial)
    return WriteResult::Failed;
  tk::FileError error = tk::FileError::None;
  if (std::optional<TemporaryFile> temporary = CreateBeside(*target, error))
    return WriteBesideAndReplace(std::move(*temporary), *target, write);
  if (error != tk::FileError::AccessDenied)
    return WriteResult::Failed;
  return WriteInPlace(*target, size, write);
}

}  // namespace password
