// Saving over the odd things real folders hold, on both roads: a folder that takes new files (the
// info file is made beside the target and replaces it) and one that takes none (the target is
// written over). Each case states what the user sees, the question and then the overlay or the
// failure message, and what the folder holds afterwards: where the info file is, readable by its
// owner only, and every other entry as it was, a failed save changing nothing at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "kennwerk_window.h"
#include "password/window_ids.h"
#include "saved_files.h"
#include "toolkit/platform/headless/script.h"

namespace {

using namespace password;
using namespace workflow_test;
namespace headless = tk::headless;
namespace fs = std::filesystem;

const std::string kOld = "Passwort     : der alte\r\n";
constexpr std::size_t kLongestPath = 4094;  // one byte short of Linux's PATH_MAX with its zero
constexpr unsigned kSecondsToSave = 60;     // an open that blocks for ever must not hang the test
const std::string kChosen = "(the chosen name)";

// One entry of the folder as lstat sees it; contents of regular files up to 1 MiB, and where a
// link points.
struct Entry {
  mode_t mode = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::string bytes;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot SnapshotOf(const SaveFolder& folder) {
  const fs::path root = tk::ToUtf8(folder.Folder());
  Snapshot snapshot;
  for (const auto& each : fs::recursive_directory_iterator(root)) {
    struct stat info {};
    ::lstat(each.path().c_str(), &info);
    const std::string name = each.path().lexically_relative(root).string();
    Entry entry{info.st_mode, info.st_ino, info.st_size, {}};
    if (S_ISREG(info.st_mode) && info.st_size <= (1 << 20))
      entry.bytes = folder.Read(name);
    if (S_ISLNK(info.st_mode))
      entry.bytes = fs::read_symlink(each.path()).string();
    snapshot[name] = entry;
  }
  return snapshot;
}

// Folders nested deep enough that the chosen file's path is exactly kLongestPath bytes long.
std::string DeepName(const SaveFolder& folder, const std::string& name) {
  std::string path;
  std::size_t left = kLongestPath - tk::ToUtf8(folder.Folder()).size() - 1 - name.size();
  while (left > 250) {
    path += std::string(200, 'd') + "/";
    left -= 201;
  }
  path += std::string(left - 1, 'e') + "/";
  fs::create_directories(tk::ToUtf8(folder.PathOf(path)));
  return path + name;
}

struct Road {
  const char* name;
  bool inPlace;
};
constexpr Road kRoads[] = {{"beside", false}, {"in place", true}};

struct OddTarget {
  const char* story;
  // Makes the target in the folder and gives its name there; "" where this system cannot.
  std::function<std::string(const SaveFolder&)> make;
  bool asked;                    // the overwrite question comes
  std::set<std::string> beside;  // where the info file is after a save (or kChosen); none: it fails
  std::set<std::string> inPlace;
};

std::string PlainFile(const SaveFolder& folder, const std::string& name, mode_t mode) {
  folder.Write(name, kOld);
  ::chmod(tk::ToUtf8(folder.PathOf(name)).c_str(), mode);
  return name;
}

// docs/Bank.txt, a link to `target` (relative to docs), with the folders docs and vault.
std::string LinkInDocs(const SaveFolder& folder, const std::string& target) {
  folder.MakeFolder("docs");
  folder.MakeFolder("vault");
  fs::create_symlink(target, tk::ToUtf8(folder.PathOf("docs/Bank.txt")));
  return "docs/Bank.txt";
}

const OddTarget kTargets[] = {
    {"a file that everyone may write (0666)",
     [](const SaveFolder& folder) { return PlainFile(folder, "Bank.txt", 0666); },
     true,
     {"Bank.txt"},
     {"Bank.txt"}},
    {"a link to a file: the file it leads to is saved, the link stays",
     [](const SaveFolder& folder) {
       const std::string link = LinkInDocs(folder, "../vault/Bank.txt");
       PlainFile(folder, "vault/Bank.txt", 0644);
       return link;
     },
     true,
     {"vault/Bank.txt"},
     {"vault/Bank.txt"}},
    {"a link to a link to a file",
     [](const SaveFolder& folder) {
       const std::string link = LinkInDocs(folder, "Zwischen.txt");
       fs::create_symlink("../vault/Bank.txt", tk::ToUtf8(folder.PathOf("docs/Zwischen.txt")));
       PlainFile(folder, "vault/Bank.txt", 0644);
       return link;
     },
     true,
     {"vault/Bank.txt"},
     {"vault/Bank.txt"}},
    {"a dangling link: a new file where it points, in a folder that takes one",
     [](const SaveFolder& folder) { return LinkInDocs(folder, "../vault/Neu.txt"); },
     false,
     {"vault/Neu.txt"},
     {}},
    {"a dangling link into a folder that does not exist",
     [](const SaveFolder& folder) { return LinkInDocs(folder, "../fehlt/Neu.txt"); },
     false,
     {},
     {}},
    {"a link that leads round in a circle",
     [](const SaveFolder& folder) { return LinkInDocs(folder, "Bank.txt"); },
     false,
     {},
     {}},
    {"a hard link: replaced, the other name keeps the old file; written over, both show it",
     [](const SaveFolder& folder) {
       PlainFile(folder, "Bank.txt", 0644);
       fs::create_hard_link(tk::ToUtf8(folder.PathOf("Bank.txt")),
                            tk::ToUtf8(folder.PathOf("Kopie.txt")));
       return std::string("Bank.txt");
     },
     true,
     {"Bank.txt"},
     {"Bank.txt", "Kopie.txt"}},
    {"a pipe",
     [](const SaveFolder& folder) {
       ::mkfifo(tk::ToUtf8(folder.PathOf("Bank.txt")).c_str(), 0666);
       return std::string("Bank.txt");
     },
     false,
     {},
     {}},
    {"a device (the zero device)",
     [](const SaveFolder& folder) {
       const std::string path = tk::ToUtf8(folder.PathOf("Bank.txt"));
       return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0 ? "Bank.txt" : "";
     },
     false,
     {},
     {}},
    {"a file of 3 GiB (sparse): too large to keep in memory for writing over",
     [](const SaveFolder& folder) {
       folder.Write("Bank.txt", kOld);
       fs::resize_file(tk::ToUtf8(folder.PathOf("Bank.txt")), std::uintmax_t(3) << 30);
       return std::string("Bank.txt");
     },
     true,
     {"Bank.txt"},
     {}},
    {"a folder",
     [](const SaveFolder& folder) {
       folder.MakeFolder("Bank.txt");
       return std::string("Bank.txt");
     },
     false,
     {},
     {}},
    {"a path of 4,094 bytes with a short name",
     [](const SaveFolder& folder) { return PlainFile(folder, DeepName(folder, "a.txt"), 0644); },
     true,
     {kChosen},
     {kChosen}},
};

std::set<std::string> WritesOf(const OddTarget& target, const Road& road,
                               const std::string& chosen) {
  std::set<std::string> writes;
  for (const std::string& name : road.inPlace ? target.inPlace : target.beside)
    writes.insert(name == kChosen ? chosen : name);
  return writes;
}

void ExpectOutcome(const OddTarget& target, const std::set<std::string>& writes, bool inPlace,
                   const Snapshot& before, const Snapshot& after) {
  const std::size_t requesters = 1 + (target.asked ? 1 : 0) + (writes.empty() ? 1 : 0);
  ASSERT_EQ(headless::RequestersShown().size(), requesters);
  if (target.asked) {
    EXPECT_EQ(headless::RequestersShown()[1].title, u"Achtung");
  }
  if (writes.empty()) {
    EXPECT_EQ(headless::RequestersShown().back().text, u"Datei konnte nicht geschrieben werden!");
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(after, before);
    return;
  }
  EXPECT_TRUE(OverlayUp());
  for (const auto& [name, entry] : after) {
    SCOPED_TRACE(name);
    const auto old = before.find(name);
    if (!writes.contains(name)) {
      EXPECT_TRUE(old != before.end() && old->second == entry) << "changed or left behind";
      continue;
    }
    EXPECT_TRUE(IsInfoFile(entry.bytes));
    EXPECT_EQ(entry.mode, S_IFREG | 0600);
    // Written over, the old file is still the same file; replaced, a new one.
    const bool sameFile = old != before.end() && old->second.inode == entry.inode;
    EXPECT_EQ(sameFile, inPlace);
  }
  for (const auto& [name, entry] : before)
    EXPECT_TRUE(after.contains(name) || writes.contains(name)) << name << " is gone";
}

TEST(OddTargets, EachSavesWhereItLeadsOrFailsAndChangesNothing) {
  for (const OddTarget& target : kTargets) {
    for (const Road& road : kRoads) {
      SCOPED_TRACE(std::string(target.story) + ", " + road.name);
      StartedKennwerk kennwerk;
      SaveFolder folder;
      const std::string chosen = target.make(folder);
      if (chosen.empty()) {
        std::cout << "skipped, this system cannot make it: " << target.story << "\n";
        continue;
      }
      const Snapshot before = SnapshotOf(folder);
      const std::set<std::string> writes = WritesOf(target, road, chosen);
      GenerateAndWait();
      headless::AnswerSaveDialog(folder.PathOf(chosen));
      if (target.asked)
        headless::AnswerMessageBox(tk::MessageAnswer::Yes);
      if (writes.empty())
        headless::AnswerMessageBox(tk::MessageAnswer::Ok);
      if (road.inPlace)
        headless::RefuseNewFiles();
      ::alarm(kSecondsToSave);
      ClickAt(kSaveButton);
      ::alarm(0);
      ExpectOutcome(target, writes, road.inPlace, before, SnapshotOf(folder));
    }
  }
}

}  // namespace
