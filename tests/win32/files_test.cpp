// Files through the Win32 file API: opened without sharing, sizes and folders told apart, and a
// whole-file write that replaces an existing file only with the complete new one.
#include "toolkit/services/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "password/whole_file_write.h"
#include "tests/win32/temp_folder.h"
#include "toolkit/core/toolkit.h"

namespace kennwerk_test {
namespace {

std::string Contents(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

HANDLE OpenShared(const std::wstring& path) {
  return ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

bool WriteInfo(tk::File& file) {
  return file.WriteUtf8(u"gültig für   : Bank\r\n");
}

class Win32Files : public ::testing::Test {
 protected:
  void SetUp() override { tk::InitToolkit(); }
  void TearDown() override { tk::ShutdownToolkit(); }
  TempFolder folder;
};

TEST_F(Win32Files, AnOpenFileIsSharedWithNoOneAndHoldsWhatWasWritten) {
  std::u16string path = folder.File16(L"info.txt");
  {
    std::optional<tk::File> file = tk::File::Open(path, tk::File::Mode::CreateOrTruncate);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->WriteUtf8(u"Passwortlänge: 20 Zeichen\r\n"));
    HANDLE other = OpenShared(folder.File(L"info.txt"));
    EXPECT_EQ(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(file->Close());
  }
  EXPECT_EQ(Contents(folder.File(L"info.txt")), "Passwortl\xc3\xa4nge: 20 Zeichen\r\n");
  EXPECT_EQ(tk::FileSize(path), 28);
}

TEST_F(Win32Files, SizesTellMissingFilesAndFoldersApart) {
  EXPECT_EQ(tk::FileSize(folder.File16(L"fehlt.txt")), tk::kFileMissing);
  EXPECT_EQ(tk::FileSize(folder.File16(L"")), tk::kFileIsFolder);
  EXPECT_FALSE(tk::File::Open(folder.File16(L"fehlt.txt"), tk::File::Mode::ExistingTruncate));
}

TEST_F(Win32Files, WholeFileWriteReplacesAnExistingFileCompletely) {
  std::wstring target = folder.File(L"AccountInfos.txt");
  std::ofstream(std::filesystem::path(target), std::ios::binary)
      << "old content that is longer than the new one\r\n";
  ASSERT_EQ(password::WriteWholeFile(folder.File16(L"AccountInfos.txt"), WriteInfo),
            password::WriteResult::Written);
  EXPECT_EQ(Contents(target), "g\xc3\xbcltig f\xc3\xbcr   : Bank\r\n");
}

// Why an open failed decides the save's road: a name taken is passed by, anything but a refused
// access fails the save. (Wine, run as root, refuses no access that a test could arrange.)
TEST_F(Win32Files, AFailedOpenSaysWhy) {
  std::wstring old = folder.File(L"alt.txt");
  std::ofstream(std::filesystem::path(old), std::ios::binary) << "alt\r\n";
  tk::FileError why = tk::FileError::None;
  EXPECT_FALSE(tk::File::Open(folder.File16(L"alt.txt"), tk::File::Mode::CreateNew, why));
  EXPECT_EQ(why, tk::FileError::Exists);
  EXPECT_FALSE(tk::File::Open(folder.File16(L"fehlt\\x.txt"), tk::File::Mode::CreateNew, why));
  EXPECT_EQ(why, tk::FileError::Other);
}

// A named pipe's server end; a client that connects waits on its reads for what this end writes.
HANDLE ServePipe(const std::wstring& name) {
  return ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
}

// Only files on a disk are opened or read: a read from a pipe would wait for its other end. The
// read runs on a thread of its own with a time limit, so that the test ends all the same.
TEST_F(Win32Files, APipeIsRefusedWithoutWaiting) {
  const std::wstring name = L"\\\\.\\pipe\\kennwerk-" + std::to_wstring(::GetCurrentProcessId());
  const std::u16string path(name.begin(), name.end());
  HANDLE forOpen = ServePipe(name);
  HANDLE forRead = ServePipe(name);
  ASSERT_NE(forOpen, INVALID_HANDLE_VALUE);
  ASSERT_NE(forRead, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(tk::File::Open(path, tk::File::Mode::CreateOrTruncate));
  auto read = std::async(std::launch::async, [&] { return tk::ReadWholeFile(path); });
  const bool done = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  ::CloseHandle(forRead);  // ends a read that waits, so that the test goes on
  ::CloseHandle(forOpen);
  EXPECT_TRUE(done) << "the read waited for the pipe's other end";
  EXPECT_FALSE(read.get());
}

// A file is read whole only up to the limit, which no info file comes near; its size is looked at
// first, so a file of 3 GiB (more than a 32-bit process can hold) is refused before a byte is read.
TEST_F(Win32Files, AFileLargerThanTheLimitIsNotRead) {
  const std::string over(std::size_t(tk::kWholeFileReadLimit) + 1, 'a');
  std::ofstream(std::filesystem::path(folder.File(L"gross.txt")), std::ios::binary) << over;
  EXPECT_FALSE(tk::ReadWholeFile(folder.File16(L"gross.txt")));
  HANDLE huge = ::CreateFileW(folder.File(L"riesig.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, 0, nullptr);
  ASSERT_NE(huge, INVALID_HANDLE_VALUE);
  LARGE_INTEGER end{};
  end.QuadPart = std::int64_t(3) << 30;
  EXPECT_TRUE(::SetFilePointerEx(huge, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(huge));
  ::CloseHandle(huge);
  EXPECT_FALSE(tk::ReadWholeFile(folder.File16(L"riesig.txt")));
}

// Folders nested past MAX_PATH, made, read and removed through the \\?\ form.
class DeepFolder {
 public:
  explicit DeepFolder(const std::wstring& base) : path_(L"\\\\?\\" + base) {
    while (path_.size() < MAX_PATH + 40) {
      path_ += std::wstring(60, L'd') + L"\\";
      ::CreateDirectoryW(path_.c_str(), nullptr);
      made_.push_back(path_);
    }
  }
  ~DeepFolder() {
    for (const std::wstring& name : Files())
      ::DeleteFileW((path_ + name).c_str());
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
      ::RemoveDirectoryW(it->c_str());
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  // The path of a file in the deepest folder, in the \\?\ form.
  std::wstring File(const wchar_t* name) const { return path_ + name; }
  std::vector<std::wstring> Files() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW((path_ + L"*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileW(search, &found)) {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        names.push_back(found.cFileName);
    }
    if (search != INVALID_HANDLE_VALUE)
      ::FindClose(search);
    return names;
  }

 private:
  std::wstring path_;
  std::vector<std::wstring> made_;
};

// Past MAX_PATH the file calls take the \\?\ form, so a deep target is replaced whole as well,
// with nothing left beside it.
TEST_F(Win32Files, ATargetPastMaxPathIsReplacedWhole) {
  DeepFolder deep(folder.File(L""));
  const std::wstring target = deep.File(L"AccountInfos.txt");
  HANDLE old = ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(old, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(old, "alt\r\n", 5, &written, nullptr);
  ::CloseHandle(old);

  const std::wstring plain = target.substr(4);
  ASSERT_EQ(password::WriteWholeFile(std::u16string(plain.begin(), plain.end()), WriteInfo),
            password::WriteResult::Written);
  EXPECT_EQ(Contents(target), "g\xc3\xbcltig f\xc3\xbcr   : Bank\r\n");
  EXPECT_EQ(deep.Files(), std::vector<std::wstring>{L"AccountInfos.txt"});
}

// Windows refuses to replace a file that another program holds open: the save fails, and the old
// file stays with nothing left beside it. (Windows refuses a read-only target too, but Wine
// replaces it, so that case is the headless platform's to show.)
TEST_F(Win32Files, AFileAnotherProgramHoldsOpenIsNotWrittenAndKeepsItsContent) {
  std::wstring target = folder.File(L"AccountInfos.txt");
  std::ofstream(std::filesystem::path(target), std::ios::binary) << "kept\r\n";
  HANDLE held = ::CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(password::WriteWholeFile(folder.File16(L"AccountInfos.txt"), WriteInfo),
            password::WriteResult::Failed);
  ::CloseHandle(held);
  EXPECT_EQ(Contents(target), "kept\r\n");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File(L"")))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// Another program (a virus scanner, the search indexer) that holds a file without sharing it for a
// moment, on a thread of its own, from the constructor on.
class HeldForAMoment {
 public:
  HeldForAMoment(const std::wstring& path, std::chrono::milliseconds moment)
      : file_(::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)),
        release_([this, moment] {
          std::this_thread::sleep_for(moment);
          ::CloseHandle(file_);
        }) {}
  ~HeldForAMoment() { release_.join(); }
  HeldForAMoment(const HeldForAMoment&) = delete;
  HeldForAMoment& operator=(const HeldForAMoment&) = delete;
  bool Held() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
  std::thread release_;
};

// A file held for a moment is waited for: the replace and the removal of a temporary file try
// again a few times within about a second, and a file held for longer fails them.
TEST_F(Win32Files, AFileHeldForAMomentIsReplacedOrRemovedAllTheSame) {
  const std::wstring target = folder.File(L"AccountInfos.txt");
  std::ofstream(std::filesystem::path(target), std::ios::binary) << "alt\r\n";
  std::ofstream(std::filesystem::path(folder.File(L"~kwneu0000")), std::ios::binary) << "neu\r\n";
  {
    HeldForAMoment scanner(target, std::chrono::milliseconds(200));
    ASSERT_TRUE(scanner.Held());
    EXPECT_TRUE(tk::ReplaceFileAtomically(folder.File16(L"~kwneu0000"),
                                          folder.File16(L"AccountInfos.txt")));
  }
  EXPECT_EQ(Contents(target), "neu\r\n");

  const std::wstring stale = folder.File(L"~kwstale0");
  std::ofstream(std::filesystem::path(stale), std::ios::binary) << "Passwort\r\n";
  {
    HeldForAMoment scanner(stale, std::chrono::milliseconds(200));
    ASSERT_TRUE(scanner.Held());
    EXPECT_TRUE(tk::RemoveFile(folder.File16(L"~kwstale0")));
  }
  EXPECT_EQ(tk::FileSize(folder.File16(L"~kwstale0")), tk::kFileMissing);

  std::ofstream(std::filesystem::path(stale), std::ios::binary) << "Passwort\r\n";
  HeldForAMoment longer(stale, std::chrono::seconds(5));
  EXPECT_FALSE(tk::RemoveFile(folder.File16(L"~kwstale0")));
}

// The old content that a write in place would put back: read whole, and refused while another
// program holds the file without sharing it.
TEST_F(Win32Files, ReadingAWholeFile) {
  std::wstring path = folder.File(L"alt.txt");
  const std::string old = std::string(10000, 'a') + "\r\nEnde\r\n";
  std::ofstream(std::filesystem::path(path), std::ios::binary) << old;
  EXPECT_EQ(tk::ReadWholeFile(folder.File16(L"alt.txt")), old);
  HANDLE held = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(tk::ReadWholeFile(folder.File16(L"alt.txt")));
  ::CloseHandle(held);
  EXPECT_FALSE(tk::ReadWholeFile(folder.File16(L"fehlt.txt")));
}

}  // namespace
}  // namespace kennwerk_test
