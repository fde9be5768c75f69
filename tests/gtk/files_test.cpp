// Files on the GTK platform are plain POSIX files: what the program writes arrives byte for byte,
// readable by its owner only, also where it replaced a file that others could read.
#include "toolkit/services/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
    ASSERT_TRUE(password::WriteWholeFile(tk::FromUtf8(path), WriteLines)) << path;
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
  ASSERT_TRUE(password::WriteWholeFile(path, WriteLines));
  EXPECT_EQ(Bytes(chosen), "Passwort: \xc3\xa4#9\r\nEnde\r\n");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"Bank\xE9.txt"});
}

TEST(GtkFiles, OpeningInAMissingFolderFailsAndSizesTellFilesFromFolders) {
  TempFolder folder;
  EXPECT_FALSE(tk::File::Open(tk::FromUtf8(folder.File("fehlt/x.txt")), tk::File::Mode::CreateNew));
  EXPECT_EQ(tk::FileSize(tk::FromUtf8(folder.Path())), tk::kFileIsFolder);
  EXPECT_EQ(tk::FileSize(tk::FromUtf8(folder.File("nichts"))), tk::kFileMissing);
}

}  // namespace
}  // namespace kennwerk_test
