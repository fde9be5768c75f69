// Writing a whole file over an old one, on both roads: beside it under a temporary name and then
// put in its place, or, where the folder takes no new file, into the old file itself. Whatever
// fails on either road, the old file stays byte for byte as it was and nothing is left beside it.
#include "password/whole_file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "saved_files.h"
#include "tests/refused_call.h"
#include "toolkit/platform/headless/script.h"

namespace {

using kennwerk_test::ChildResult;
using kennwerk_test::WithCallRefused;
using workflow_test::HeldByAnotherProgram;
using workflow_test::SaveFolder;
namespace headless = tk::headless;
using password::WriteResult;

constexpr std::string_view kPieces[] = {"erste Zeile\r\n", "zweite Zeile\r\n", "dritte\r\n"};
constexpr int kWrites = 3;
const std::string kNew = "erste Zeile\r\nzweite Zeile\r\ndritte\r\n";
const std::string kOld = std::string(3000, 'o') + "\r\nder alte Inhalt\r\n";

bool WritePieces(tk::File& file) {
  for (std::string_view piece : kPieces) {
    if (!file.Write(piece))
      return false;
  }
  return true;
}

struct Road {
  const char* name;
  void (*take)();
};
const Road kRoads[] = {
    {"beside", [] {}},
    {"in place", [] { headless::RefuseNewFiles(); }},
};

// A short name, and one of 250 bytes: its temporary name must not outgrow the 255 bytes that
// Linux allows, or the save would take the road through the old file.
const std::string kNames[] = {"Bank.txt", std::string(246, 'n') + ".txt"};

struct Stat {
  ino_t inode = 0;
  mode_t mode = 0;
};

Stat StatOf(const SaveFolder& folder, const std::string& name) {
  struct stat info {};
  ::stat(tk::ToUtf8(folder.PathOf(name)).c_str(), &info);
  return {info.st_ino, mode_t(info.st_mode & 07777)};
}

TEST(WholeFileWrite, EveryFailureOnBothRoadsLeavesTheOldFileAsItWas) {
  struct Failure {
    std::string name;
    std::function<void()> arm;
  };
  std::vector<Failure> failures;
  for (int n = 1; n <= kWrites; ++n)
    failures.push_back({"write " + std::to_string(n), [n] { headless::FailWrite(n); }});
  failures.push_back({"flush", [] { headless::FailNextFlush(); }});
  failures.push_back({"close", [] { headless::FailNextClose(); }});

  for (const Road& road : kRoads) {
    for (const std::string& name : kNames) {
      for (const Failure& failure : failures) {
        SCOPED_TRACE(std::string(road.name) + ", " + failure.name + ", name of " +
                     std::to_string(name.size()) + " bytes");
        headless::Session session;
        SaveFolder folder;
        folder.Write(name, kOld);
        road.take();
        failure.arm();
        EXPECT_EQ(password::WriteWholeFile(folder.PathOf(name), WritePieces), WriteResult::Failed);
        EXPECT_EQ(folder.Read(name), kOld);
        EXPECT_EQ(folder.Names(), std::set<std::string>{name});
      }
    }
  }
}

TEST(WholeFileWrite, TargetsThatRefuseKeepTheirOldContent) {
  const struct {
    const char* story;
    const Road& road;
    void (*arm)(const SaveFolder&, const std::string&);
  } cases[] = {
      {"the replace fails", kRoads[0],
       [](const SaveFolder&, const std::string&) { headless::FailNextReplace(); }},
      {"the target is read-only", kRoads[0],
       [](const SaveFolder& folder, const std::string& name) {
         ::chmod(tk::ToUtf8(folder.PathOf(name)).c_str(), 0444);
       }},
      {"the old content cannot be read", kRoads[1],
       [](const SaveFolder&, const std::string&) { headless::FailNextRead(); }},
      {"the target cannot be opened", kRoads[1],
       [](const SaveFolder&, const std::string&) {
         headless::FailNextOpen(tk::File::Mode::CreateOrTruncate);
         headless::FailNextOpen(tk::File::Mode::ExistingTruncate);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.story);
    headless::Session session;
    SaveFolder folder;
    folder.Write("Bank.txt", kOld);
    c.road.take();
    c.arm(folder, "Bank.txt");
    EXPECT_EQ(password::WriteWholeFile(folder.PathOf("Bank.txt"), WritePieces),
              WriteResult::Failed);
    EXPECT_EQ(folder.Read("Bank.txt"), kOld);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"Bank.txt"});
  }
  // Held open by another program, the target is not replaced, as Windows refuses it.
  headless::Session session;
  SaveFolder folder;
  folder.Write("Bank.txt", kOld);
  HeldByAnotherProgram held(folder.PathOf("Bank.txt"));
  EXPECT_EQ(password::WriteWholeFile(folder.PathOf("Bank.txt"), WritePieces), WriteResult::Failed);
  EXPECT_EQ(folder.Read("Bank.txt"), kOld);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"Bank.txt"});
}

// The folder is synced after the replace, so that a power cut cannot undo a save reported done. A
// sync that fails is a failed save, although the new file is in place by then.
TEST(WholeFileWrite, AFolderThatCannotBeSyncedAfterTheReplaceFailsTheSave) {
  headless::Session session;
  SaveFolder folder;
  folder.Write("Bank.txt", kOld);
  headless::FailNextFolderSync();
  EXPECT_EQ(password::WriteWholeFile(folder.PathOf("Bank.txt"), WritePieces), WriteResult::Failed);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"Bank.txt"});
  EXPECT_EQ(folder.Read("Bank.txt"), kNew);
}

// The road decides whether the old file is replaced (a new file in its place) or written over
// (the same file); either way the file that holds the password is readable by its owner only,
// also where the old one was open to everyone.
TEST(WholeFileWrite, TheRoadBesideIsLeftOnlyWhereTheFolderTakesNoNewFile) {
  const struct {
    const char* story;
    void (*arm)();
    bool oldFile;
    bool saved;
    bool replaced;
  } cases[] = {
      {"a new file", [] {}, false, true, true},
      {"an old file replaced", [] {}, true, true, true},
      {"a temporary name already taken is passed by",
       [] { headless::FailNextOpen(tk::File::Mode::CreateNew, tk::FileError::Exists); }, true, true,
       true},
      {"no file beside it for another reason: nothing written",
       [] { headless::FailNextOpen(tk::File::Mode::CreateNew, tk::FileError::Other); }, true, false,
       false},
      {"no new file in the folder: written in place", [] { headless::RefuseNewFiles(); }, true,
       true, false},
      {"no new file in the folder and no old one", [] { headless::RefuseNewFiles(); }, false, false,
       false},
  };
  for (const auto& c : cases) {
    for (const std::string& name : kNames) {
      SCOPED_TRACE(std::string(c.story) + ", name of " + std::to_string(name.size()) + " bytes");
      headless::Session session;
      SaveFolder folder;
      Stat before;
      if (c.oldFile) {
        folder.Write(name, kOld);
        ::chmod(tk::ToUtf8(folder.PathOf(name)).c_str(), 0666);
        before = StatOf(folder, name);
      }
      c.arm();
      EXPECT_EQ(password::WriteWholeFile(folder.PathOf(name), WritePieces),
                c.saved ? WriteResult::Written : WriteResult::Failed);
      if (!c.saved && !c.oldFile) {
        EXPECT_TRUE(folder.Names().empty());
        continue;
      }
      EXPECT_EQ(folder.Names(), std::set<std::string>{name});
      EXPECT_EQ(folder.Read(name), c.saved ? kNew : kOld);
      const Stat after = StatOf(folder, name);
      EXPECT_EQ(after.mode, c.saved ? 0600u : 0666u);
      EXPECT_EQ(after.inode != before.inode, c.replaced);
    }
  }
}

// Refusals that real files cannot make on demand come from the kernel, in a child process: the
// save's outcome, and what the folder holds afterwards.
TEST(WholeFileWrite, CallsTheSystemRefusesDecideTheOutcome) {
  const struct {
    const char* story;
    const Road& road;
    long call;
    int error;
    bool saved;
  } cases[] = {
      {"the old file's mode cannot be changed: nothing is written", kRoads[1], SYS_fchmod, EPERM,
       false},
      {"a file system without locks (ENOLCK)", kRoads[0], SYS_flock, ENOLCK, true},
      {"a file system without locks (ENOLCK)", kRoads[1], SYS_flock, ENOLCK, true},
      {"a file system without locks (EOPNOTSUPP)", kRoads[0], SYS_flock, EOPNOTSUPP, true},
      {"a lock that cannot be had", kRoads[0], SYS_flock, EWOULDBLOCK, false},
      {"a lock that cannot be had", kRoads[1], SYS_flock, EWOULDBLOCK, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.road.name) + ", " + c.story);
    headless::Session session;
    SaveFolder folder;
    folder.Write("Bank.txt", kOld);
    ::chmod(tk::ToUtf8(folder.PathOf("Bank.txt")).c_str(), 0666);
    c.road.take();
    const ChildResult saved = WithCallRefused(c.call, c.error, [&] {
      return password::WriteWholeFile(folder.PathOf("Bank.txt"), WritePieces) ==
             WriteResult::Written;
    });
    EXPECT_EQ(saved, c.saved ? ChildResult::True : ChildResult::False);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"Bank.txt"});
    EXPECT_EQ(folder.Read("Bank.txt"), c.saved ? kNew : kOld);
    EXPECT_EQ(StatOf(folder, "Bank.txt").mode, c.saved ? 0600u : 0666u);
  }
}

}  // namespace
