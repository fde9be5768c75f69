// Files on the GTK platform are plain POSIX files: what the program writes arrives byte for byte,
// readable by its owner only, also where it replaced a file that others could read.
#include "toolkit/services/files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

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

TEST(GtkFiles, OpeningInAMissingFolderFailsAndSizesTellFilesFromFolders) {
  TempFolder folder;
  EXPECT_FALSE(tk::File::Open(tk::FromUtf8(folder.File("fehlt/x.txt")), tk::File::Mode::CreateNew));
  EXPECT_EQ(tk::FileSize(tk::FromUtf8(folder.Path())), tk::kFileIsFolder);
  EXPECT_EQ(tk::FileSize(tk::FromUtf8(folder.File("nichts"))), tk::kFileMissing);
}

}  // namespace
}  // namespace kennwerk_test
