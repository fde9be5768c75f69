// Files on the GTK platform are plain POSIX files: what the program writes arrives byte for byte,
// readable by its owner only, also where it replaced a file that others could read.
#include "toolkit/services/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "password/whole_file_write.h"
#include "tests/gtk/gtk_fixture.h"
#include "tests/gtk/temp_folder.h"

namespace kennwerk_test {
namespace {

bool WriteLines(tk::File& file) {
  return file.WriteUtf8(u"Passwort: \u00e4#9\r\n") && file.Write("Ende\r\n");
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::vector<std::string> Names(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(GtkFiles, WholeFileWritesArriveExactlyWithMode0600NewOrReplaced) {
  TempFolder folder;
  std::string fresh = folder.File("neu.txt");
  std::string replaced = folder.File("alt.txt");
  std::ofstream(replaced) << "old content that is longer than the new one\n";
  ::chmod(replaced.c_str(), 0644);
  for (const std::string& path : {fresh, replaced}) {
    ASSERT_EQ(password::WriteWholeFile(tk::FromUtf8(path), WriteLines),
              password::WriteResult::Written)
        << path;
    EXPECT_EQ(Bytes(path), "Passwort: \xc3\xa4#9\r\nEnde\r\n") << path;
    EXPECT_EQ(ModeOf(path), mode_t(0600)) << path;
  }
}

// The file chooser hands back the system's bytes, which need not be UTF-8: the path made of them
// is the file that gets asked about and written, and nothing is made beside it.
TEST(GtkFiles, ANameThatIsNotUtf8IsTheFileThatIsWritten) {
  TempFolder folder;
  const std::string chosen = folder.File("Bank\xE9.txt");
  std::ofstream(chosen) << "alter Inhalt\n";
  const std::u16string path = tk::gtk::FromFilename(chosen.c_str());
  EXPECT_EQ(tk::FileSize(path), 13);
  ASSERT_EQ(password::WriteWholeFile(path, WriteLines), password::WriteResult::Written);
  EXPECT_EQ(Bytes(chosen), "Passwort: \xc3\xa4#9\r\nEnde\r\n");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"Bank\xE9.txt"});
}

// The system calls of one save, one line each, as strace writes them: the result stands in a
// column, after " += ".
std::vector<std::string> SystemCallsOfOneSave(const std::string& target, const std::string& log) {
  const gchar* argv[] = {"strace",
                         "-f",
                         "-o",
                         log.c_str(),
                         "-e",
                         "trace=%file,write,fsync,fdatasync,rename,renameat,renameat2",
                         KENNWERK_SAVE_ONCE,
                         target.c_str(),
                         nullptr};
  gint status = -1;
  g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr,
               GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL), nullptr, nullptr,
               nullptr, nullptr, &status, nullptr);
  EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << "strace or the save failed";
  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The first line from `from` on that matches, with its groups; lines.size() when none does.
std::size_t Find(const std::vector<std::string>& lines, std::size_t from, const std::string& call,
                 std::smatch* groups = nullptr) {
  const std::regex pattern(call);
  std::smatch ignored;
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (std::regex_search(lines[i], groups ? *groups : ignored, pattern))
      return i;
  }
  return lines.size();
}

// What a power cut right after "saved" cannot undo: the new file is created exclusively and
// private, written and synced, renamed over the target, and then the folder that holds the
// rename is synced.
TEST(GtkFiles, OneSaveReachesTheDiskInAnOrderThatAPowerCutCannotUndo) {
  TempFolder folder;
  const std::string target = folder.File("Bank.txt");
  std::ofstream(target) << "alter Inhalt\n";
  const std::vector<std::string> calls = SystemCallsOfOneSave(target, folder.Path() + ".strace");
  std::remove((folder.Path() + ".strace").c_str());

  std::smatch file;
  const std::size_t create = Find(
      calls, 0, R"(openat\(\w+, "(?:[^"]*/)?~kw\w{8}", O_RDWR\|O_CREAT\|O_EXCL.*, 0600\) += (\d+))",
      &file);
  ASSERT_LT(create, calls.size()) << "no new file made with O_EXCL and mode 0600";
  const std::string fd = file[1];
  const std::size_t write = Find(calls, create, "write\\(" + fd + ", ");
  const std::size_t sync = Find(calls, write, "fsync\\(" + fd + "\\) += 0");
  const std::size_t rename =
      Find(calls, sync, R"(rename\w*\(.*"(?:[^"]*/)?~kw\w{8}", .*"(?:[^"]*/)?Bank\.txt".*\) += 0)");
  EXPECT_LT(write, calls.size()) << "not written";
  EXPECT_LT(sync, calls.size()) << "not synced after the write";
  ASSERT_LT(rename, calls.size()) << "not renamed after the sync";

  // The folder's descriptor: opened for reading (not only for lookups) before the rename.
  const std::string folderOpen = R"(O_DIRECTORY.*\) += (\d+))";
  std::string folderFd;
  std::smatch opened;
  for (std::size_t at = Find(calls, 0, folderOpen, &opened); at < rename;
       at = Find(calls, at + 1, folderOpen, &opened)) {
    if (calls[at].find("O_PATH") == std::string::npos &&
        calls[at].find('"' + folder.Path()) != std::string::npos) {
      folderFd = opened[1];
    }
  }
  ASSERT_FALSE(folderFd.empty()) << "the folder was not opened for its sync";
  EXPECT_LT(Find(calls, rename, "fsync\\(" + folderFd + "\\) += 0"), calls.size())
      << "the folder was not synced after the rename";
}

TEST(GtkFiles, OpeningInAMissingFolderFailsAndSizesTellFilesFromFolders) {
  TempFolder folder;
  EXPECT_FALSE(tk::File::Open(tk::FromUtf8(folder.File("fehlt/x.txt")), tk::File::Mode::CreateNew));
  EXPECT_EQ(tk::FileSize(tk::FromUtf8(folder.Path())), tk::kFileIsFolder);
  EXPECT_EQ(tk::FileSize(tk::FromUtf8(folder.File("nichts"))), tk::kFileMissing);
}

}  // namespace
}  // namespace kennwerk_test
