#include "engine/services/whole_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

namespace fs = std::filesystem;
using testing::FilePermissions;
using testing::FolderEntries;
using testing::NoHangGuard;
using testing::ReadFile;
using testing::StepFaults;
using testing::TempFolder;
using testing::WriteFile;

TEST(ReadRegularFile, OnlyRegularFilesWithinTheLimitAreRead) {
  NoHangGuard guard;
  TempFolder dir;
  WriteFile(dir.File("plain.ini"), "[GROVIX]\r\n");
  WriteFile(dir.File("large.ini"), std::string(101, 'x'));
  fs::create_symlink("plain.ini", dir.File("link.ini"));
  fs::create_directory(dir.File("folder.ini"));
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  fs::create_symlink("fifo.ini", dir.File("fifo-link.ini"));
  WriteFile(dir.File("private.ini"), "[GROVIX]\r\n");
  ::chmod(dir.File("private.ini").c_str(), 0);
  // Root reads a file whatever its permissions.
  const bool privateRead = ::access(dir.File("private.ini").c_str(), R_OK) == 0;
  struct Case {
    std::string path;
    NotRead notRead;
  };
  const Case cases[] = {
      {dir.File("plain.ini"), NotRead::Read},
      {dir.File("link.ini"), NotRead::Read},
      {dir.File("none.ini"), NotRead::Missing},
      {dir.File("large.ini"), NotRead::TooLarge},
      {dir.File("folder.ini"), NotRead::NotRegularFile},
      {dir.File("fifo.ini"), NotRead::NotRegularFile},
      {dir.File("fifo-link.ini"), NotRead::NotRegularFile},
      {"/dev/zero", NotRead::NotRegularFile},
      {"/dev/urandom", NotRead::NotRegularFile},
      {dir.File("private.ini"), privateRead ? NotRead::Read : NotRead::Unreadable},
  };
  for (const auto& c : cases) {
    const FileContent content = ReadRegularFile(c.path, 100);
    const bool read = c.notRead == NotRead::Read;
    EXPECT_EQ(static_cast<bool>(content), read) << c.path;
    EXPECT_EQ(content.notRead, c.notRead) << c.path;
    EXPECT_EQ(content.error != 0, c.notRead == NotRead::Unreadable) << c.path;
    EXPECT_EQ(content.bytes, read ? "[GROVIX]\r\n" : "") << c.path;
  }
  EXPECT_TRUE(ReadRegularFile(dir.File("large.ini"), 101));
}

TEST(ReplaceFileWhole, NewFileTakesTheCreationMaskAndOldFilesKeepTheirPermissions) {
  TempFolder dir;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(ReplaceFileWhole(dir.File("new.xlsx"), "new"));
  EXPECT_EQ(FilePermissions(dir.File("new.xlsx")), 0666 & ~mask);
  for (const mode_t mode : {0600, 0640, 0664}) {
    WriteFile(dir.File("old.xlsx"), "old");
    ::chmod(dir.File("old.xlsx").c_str(), mode);
    ASSERT_TRUE(ReplaceFileWhole(dir.File("old.xlsx"), "replaced"));
    EXPECT_EQ(FilePermissions(dir.File("old.xlsx")), mode);
    EXPECT_EQ(ReadFile(dir.File("old.xlsx")), "replaced");
  }
  EXPECT_EQ(FolderEntries(dir.path()).size(), 2u) << "no temporary file is left";
}

// A file shared through a group: another user's file in a group the saving user belongs to,
// writable by the group. The saving user cannot keep the owner but keeps the group and the
// permissions, so that the next member of the group can still save to it.
TEST(ReplaceFileWhole, AFileSharedThroughAGroupKeepsItsGroup) {
  if (!testing::CanGiveFilesAway()) {
    GTEST_SKIP() << "a member of a group is made by root";
  }
  constexpr gid_t kStaff = 4310;
  constexpr gid_t kMembersOwnGroup = 4311;
  TempFolder dir;
  ::chmod(dir.path().c_str(), 0777);
  const std::string path = dir.File("shared.ini");
  WriteFile(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 0, kStaff), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  const auto saveAsAMember = [&] {
    const gid_t groups[] = {kStaff};
    if (::setgroups(1, groups) != 0 || ::setgid(kMembersOwnGroup) != 0 ||
        ::setuid(testing::kOtherUser) != 0) {
      std::exit(2);
    }
    std::exit(ReplaceFileWhole(path, "new").ok ? 0 : 1);
  };
  EXPECT_EXIT(saveAsAMember(), ::testing::ExitedWithCode(0), "");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(status.st_uid, testing::kOtherUser);
  EXPECT_EQ(status.st_gid, kStaff);
  EXPECT_EQ(status.st_mode & 07777, 0664u);
}

TEST(ReplaceFileWhole, LinksStayAndTheFileTheyLeadToIsReplaced) {
  TempFolder dir;
  fs::create_directory(dir.File("real"));
  WriteFile(dir.File("real/run.xlsx"), "old");
  fs::create_symlink("real/run.xlsx", dir.File("link.xlsx"));
  fs::create_symlink("link.xlsx", dir.File("link2.xlsx"));
  fs::create_symlink("real/later.xlsx", dir.File("dangling.xlsx"));
  ASSERT_TRUE(ReplaceFileWhole(dir.File("link2.xlsx"), "new"));
  ASSERT_TRUE(ReplaceFileWhole(dir.File("dangling.xlsx"), "made"));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.xlsx")));
  EXPECT_TRUE(fs::is_symlink(dir.File("link2.xlsx")));
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling.xlsx")));
  EXPECT_EQ(ReadFile(dir.File("real/run.xlsx")), "new");
  EXPECT_EQ(ReadFile(dir.File("real/later.xlsx")), "made");
}

TEST(ReplaceFileWhole, WhatIsNoRegularFileOrCannotBeWrittenIsLeftAsItWas) {
  NoHangGuard guard;
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.xlsx").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder.xlsx"));
  EXPECT_FALSE(ReplaceFileWhole(dir.File("fifo.xlsx"), "x"));
  EXPECT_FALSE(ReplaceFileWhole(dir.File("folder.xlsx"), "x"));
  EXPECT_FALSE(ReplaceFileWhole(dir.File("no folder/run.xlsx"), "x"));
  EXPECT_FALSE(ReplaceFileWhole("", "x"));
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo.xlsx")));
  EXPECT_TRUE(fs::is_directory(dir.File("folder.xlsx")));
  EXPECT_EQ(FolderEntries(dir.path()).size(), 2u);
  // A read-only file is refused wherever opening it to write into it is refused (root may
  // write into it, and then it stays read-only).
  WriteFile(dir.File("read-only.xlsx"), "old");
  ::chmod(dir.File("read-only.xlsx").c_str(), 0444);
  const int probe = ::open(dir.File("read-only.xlsx").c_str(), O_WRONLY);
  const bool writable = probe >= 0;
  if (probe >= 0) {
    ::close(probe);
  }
  EXPECT_EQ(ReplaceFileWhole(dir.File("read-only.xlsx"), "new").ok, writable);
  EXPECT_EQ(ReadFile(dir.File("read-only.xlsx")), writable ? "new" : "old");
  EXPECT_EQ(FilePermissions(dir.File("read-only.xlsx")), 0444);
}

TEST(ReplaceFileWhole, EveryNameTheFolderAcceptsCanBeReplaced) {
  TempFolder dir;
  const std::string longest = dir.File(std::string(250, 'w') + ".xlsx");
  ASSERT_TRUE(ReplaceFileWhole(longest, "first"));
  ASSERT_TRUE(ReplaceFileWhole(longest, "second"));
  EXPECT_EQ(ReadFile(longest), "second");
  EXPECT_FALSE(ReplaceFileWhole(dir.File(std::string(256, 'w')), "x"));
}

// A symbolic link on a save's path is followed only where the system's protection of shared
// folders would follow it: in a folder that every user may write and that has the sticky bit,
// only a link of the saving user or of the folder's owner, wherever it stands in the path (the
// last name, a folder on the way, or further down a chain). Any other link there refuses the
// replacement, its check and reading the file, naming the link, and the file it leads to keeps
// its text.
TEST(SaveTargets, ALinkInASharedFolderIsFollowedOnlyWhereTheSystemWould) {
  if (!testing::CanGiveFilesAway()) {
    GTEST_SKIP() << "links of other users are made by root";
  }
  using testing::MakeLinkOf;
  TempFolder dir;
  testing::MakeSharedFolder(dir.File("shared"), testing::kOtherUser);
  fs::create_directory(dir.File("open"));
  ::chmod(dir.File("open").c_str(), 0777);  // every user may write, but no sticky bit
  fs::create_directory(dir.File("sticky"));
  ::chmod(dir.File("sticky").c_str(), 01755);  // the sticky bit, but only its owner writes
  MakeLinkOf(testing::kThirdUser, "../notes.txt", dir.File("shared/planted"));
  MakeLinkOf(::geteuid(), "../notes.txt", dir.File("shared/own"));
  MakeLinkOf(testing::kOtherUser, "../notes.txt", dir.File("shared/folder-owner"));
  MakeLinkOf(testing::kThirdUser, "..", dir.File("shared/dir"));
  MakeLinkOf(::geteuid(), "..", dir.File("shared/own-dir"));
  MakeLinkOf(testing::kThirdUser, "../notes.txt", dir.File("open/planted"));
  MakeLinkOf(testing::kThirdUser, "../notes.txt", dir.File("sticky/planted"));
  MakeLinkOf(::geteuid(), "shared/planted", dir.File("chain"));
  const auto links = [&] {
    return std::vector{FolderEntries(dir.File("shared")), FolderEntries(dir.File("open")),
                       FolderEntries(dir.File("sticky"))};
  };
  const auto planted = links();
  const struct {
    const char* path;
    const char* refusedLink;  // none when the path is followed
  } cases[] = {
      {"shared/planted", "shared/planted"},  {"shared/own", nullptr},
      {"shared/folder-owner", nullptr},      {"shared/dir/notes.txt", "shared/dir"},
      {"shared/own-dir/notes.txt", nullptr}, {"open/planted", nullptr},
      {"sticky/planted", nullptr},           {"chain", "shared/planted"},
  };
  // A file replaced whole (settings, reports), the check made when the user agrees to overwrite
  // one, and a settings file read.
  const struct {
    const char* way;
    std::function<FileOutcome(const std::string&)> save;
    bool writes;
  } ways[] = {
      {"replace", [](const std::string& path) { return ReplaceFileWhole(path, "saved"); }, true},
      {"check", [](const std::string& path) { return CheckReplaceable(path); }, false},
      {"read",
       [](const std::string& path) {
         const FileContent content = ReadRegularFile(path, 100);
         return FileOutcome{static_cast<bool>(content), content.reason};
       },
       false},
  };
  for (const auto& c : cases) {
    for (const auto& w : ways) {
      WriteFile(dir.File("notes.txt"), "the user's notes");
      const FileOutcome outcome = w.save(dir.File(c.path));
      const bool followed = c.refusedLink == nullptr;
      EXPECT_EQ(outcome.ok, followed) << c.path << ", " << w.way;
      if (!followed) {
        EXPECT_EQ(outcome.reason, "the link " + dir.File(c.refusedLink) +
                                      " is another user's, in a folder shared by all users")
            << c.path << ", " << w.way;
      }
      EXPECT_EQ(ReadFile(dir.File("notes.txt")),
                followed && w.writes ? "saved" : "the user's notes")
          << c.path << ", " << w.way;
    }
  }
  EXPECT_EQ(links(), planted) << "the links stay and no temporary file is left";
}

// Nothing another user may do beside a report without the right to write it holds up its save:
// a read lock on it (the system lets anyone who may read a file take one), or a lock file put
// beside it under the name a new report's hold would use. The hold is a write lock, which the
// system gives only to a program that opened the file for writing.
TEST(SaveTargets, NoOneWhoMayNotWriteAReportCanHoldItsSave) {
  TempFolder dir;
  testing::MakeSharedFolder(dir.File("shared"), ::geteuid());
  const std::string report = dir.File("shared/report.txt");
  WriteFile(report, "an older report");
  ::chmod(report.c_str(), 0644);
  const int reader = ::open(report.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  EXPECT_NE(::fcntl(reader, F_OFD_SETLK, &lock), 0) << "a reader takes no write lock";
  lock.l_type = F_RDLCK;
  ASSERT_EQ(::fcntl(reader, F_OFD_SETLK, &lock), 0);
  if (testing::CanGiveFilesAway()) {
    const std::string planted = dir.File("shared/.grovix-lock.report.txt");
    WriteFile(planted, "");
    ASSERT_EQ(::chown(planted.c_str(), testing::kThirdUser, testing::kThirdUser), 0);
    ::chmod(planted.c_str(), 0600);
  }
  EXPECT_TRUE(CheckReplaceable(report));
  EXPECT_TRUE(ReplaceFileWhole(report, "the new report"));
  EXPECT_EQ(ReadFile(report), "the new report");
  ::close(reader);
}

// What the old file granted, the new file grants, no more and no less, as getfacl and getfattr
// show them: the access list (whose mask the group bits of the permissions are) and the extended
// attributes the user may set. An access list that the folder's defaults give new files is not
// added to a file that had none. Where it cannot all be kept (here a user who may write the file
// through its access list but cannot keep its group, so that the list's grants would go to the
// user's own group), the save is refused with the reason and the old file stays as it was.
TEST(ReplaceFileWhole, TheAccessListAndAttributesStayOrTheFileIsRefused) {
  if (!testing::CanGiveFilesAway()) {
    GTEST_SKIP() << "an access list for another user, and a save by that user, are made by root";
  }
  TempFolder dir;
  ::chmod(dir.path().c_str(), 0755);
  fs::create_directory(dir.File("open"));
  ::chmod(dir.File("open").c_str(), 0777);
  const auto run = [](const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  };
  const auto shown = [](const std::string& path) {
    return testing::CommandOutput("getfacl -n --absolute-names '" + path + "'") +
           testing::CommandOutput("getfattr -d --absolute-names '" + path + "'");
  };
  const std::string listed = dir.File("open/listed.txt");
  WriteFile(listed, "old");
  ::chmod(listed.c_str(), 0640);
  run("setfacl -m u:4301:rw- '" + listed + "'");
  run("setfattr -n user.comment -v 'stand 12, thinned' '" + listed + "'");
  fs::create_directory(dir.File("defaults"));
  run("setfacl -d -m u:4302:rwx '" + dir.File("defaults") + "'");
  const std::string plain = dir.File("defaults/plain.txt");
  WriteFile(plain, "old");
  run("setfacl -b '" + plain + "'");
  ::chmod(plain.c_str(), 0640);
  for (const std::string& path : {listed, plain}) {
    const std::string before = shown(path);
    ASSERT_TRUE(ReplaceFileWhole(path, "new")) << path;
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(shown(path), before);
  }
  EXPECT_NE(shown(listed).find("user:4301:rw-"), std::string::npos);
  EXPECT_NE(shown(listed).find("user.comment=\"stand 12, thinned\""), std::string::npos);
  EXPECT_EQ(shown(plain).find("4302"), std::string::npos);

  constexpr gid_t kGroupOfOthers = 4312;
  ASSERT_EQ(::chown(listed.c_str(), 0, kGroupOfOthers), 0);
  const std::string before = shown(listed);
  const auto saveAsTheListedUser = [&] {
    testing::LeaveRootForTheOtherUser();
    const FileOutcome saved = ReplaceFileWhole(listed, "new");
    std::fprintf(stderr, "%s", saved.reason.c_str());
    std::exit(saved ? 1 : 0);
  };
  EXPECT_EXIT(saveAsTheListedUser(), ::testing::ExitedWithCode(0),
              "the file's group \\(number 4312\\) cannot be kept, and its members have other "
              "access than everyone else");
  EXPECT_EQ(ReadFile(listed), "new");
  EXPECT_EQ(shown(listed), before);
  EXPECT_EQ(FolderEntries(dir.File("open")), std::vector<std::string>{"listed.txt"});
}

// In a folder shared by all users (sticky, as /tmp), another user may put a file under the name a
// save or the log is about to use: a file of their own that everyone may write, or a hard link to
// one of the saving user's own files. Neither receives a report, a settings file or the log, the
// user saving being root or not, whatever the system's own protection; the files stay as they
// were. In a folder that is not shared the same files are written as any other.
TEST(SaveTargets, AFileAnotherUserPutInASharedFolderReceivesNothing) {
  if (!testing::CanGiveFilesAway()) {
    GTEST_SKIP() << "files of other users are made by root";
  }
  constexpr uid_t kSaver = 4303;
  const auto give = [](const std::string& path, uid_t owner, mode_t mode) {
    if (::chown(path.c_str(), owner, owner) != 0 || ::chmod(path.c_str(), mode) != 0) {
      throw std::runtime_error("cannot give away " + path);
    }
  };
  const struct {
    const char* way;
    std::function<bool(const std::string&)> save;
  } ways[] = {
      {"replace", [](const std::string& path) { return ReplaceFileWhole(path, "saved").ok; }},
      {"log",
       [](const std::string& path) {
         const int fd = TakeFileExclusively(path, 0644);
         const bool written = fd >= 0 && WriteAll(fd, "saved");
         if (fd >= 0) {
           ::close(fd);
         }
         return written;
       }},
  };
  const char* names[] = {"new", "own", "planted", "linked"};
  for (const uid_t saver : {uid_t{0}, kSaver}) {
    SCOPED_TRACE(::testing::Message() << "saved by user " << saver);
    TempFolder dir;
    ::chmod(dir.path().c_str(), 0755);
    fs::create_directory(dir.File("home"));
    give(dir.File("home"), saver, 0755);
    testing::MakeSharedFolder(dir.File("shared"), 0);
    fs::create_directory(dir.File("plain"));
    ::chmod(dir.File("plain").c_str(), 0777);
    for (const char* folder : {"shared", "plain"}) {
      for (const auto& w : ways) {
        const std::string stem = dir.File(folder) + "/" + w.way + "-";
        WriteFile(stem + "own", "own");
        give(stem + "own", saver, 0644);
        WriteFile(stem + "planted", "planted");
        give(stem + "planted", testing::kThirdUser, 0666);
        const std::string notes = dir.File("home/") + folder + "-" + w.way + "-notes";
        WriteFile(notes, "notes");
        give(notes, saver, 0600);
        fs::create_hard_link(notes, stem + "linked");
      }
    }
    const auto saveAll = [&] {
      if (saver != 0 && (::setgid(saver) != 0 || ::setuid(saver) != 0)) {
        std::exit(2);
      }
      bool asExpected = true;
      for (const std::string folder : {"shared", "plain"}) {
        for (const auto& w : ways) {
          for (const std::string name : names) {
            const std::string path = dir.File(folder) + "/" + w.way + "-" + name;
            const std::string before = name == "new" ? "" : ReadFile(path);
            const bool expected = folder == "plain" || name == "new" || name == "own";
            const bool saved = w.save(path);
            const std::string now = ReadFile(path);
            const std::string notes = ReadFile(dir.File("home/") + folder + "-" + w.way + "-notes");
            const bool right = saved == expected && now == (expected ? "saved" : before) &&
                               (expected || notes == "notes");
            if (!right) {
              std::fprintf(stderr, "%s %s: saved %d, now \"%s\", notes \"%s\"\n", w.way,
                           path.c_str(), saved, now.c_str(), notes.c_str());
              asExpected = false;
            }
          }
        }
      }
      std::exit(asExpected ? 0 : 1);
    };
    EXPECT_EXIT(saveAll(), ::testing::ExitedWithCode(0), "");
  }
}

// A failure at any step leaves the old file as it was and nothing else in the folder; a kill at
// any step leaves the old file or the whole new one. The new file is made without a name, or
// under a temporary name where the file system cannot make an unnamed one: a failure to make an
// unnamed file stands for such a file system, and the save goes on the other way.
TEST(ReplaceFileWhole, FailureOrKillAtAnyStepLeavesTheOldFileOrTheNewOne) {
  using Step = ReplaceStep;
  const struct {
    bool unnamedFiles;
    std::vector<Step> steps;
  } ways[] = {
      {true,
       {Step::CreateUnnamed, Step::Write, Step::Flush, Step::Name, Step::Rename,
        Step::FlushFolder}},
      {false, {Step::CreateTemporary, Step::Write, Step::Flush, Step::Rename, Step::FlushFolder}},
  };
  for (const auto& way : ways) {
    for (const bool kill : {false, true}) {
      for (std::size_t step = 0;; ++step) {
        SCOPED_TRACE(::testing::Message() << (way.unnamedFiles ? "unnamed" : "named") << " file, "
                                          << (kill ? "killed" : "failed") << " at step " << step);
        TempFolder dir;
        WriteFile(dir.File("run.ini"), "old");
        StepFaults faults(static_cast<int>(step), kill, way.unnamedFiles);
        bool replaced = false;
        faults.Run([&] { replaced = ReplaceFileWhole(dir.File("run.ini"), "new text").ok; });
        faults.Remove();
        const std::string now = ReadFile(dir.File("run.ini"));
        if (!faults.Hit()) {
          EXPECT_EQ(step, way.steps.size());
          EXPECT_TRUE(replaced);
          EXPECT_EQ(now, "new text");
          EXPECT_EQ(FolderEntries(dir.path()).size(), 1u);
          break;
        }
        ASSERT_LT(step, way.steps.size());
        EXPECT_EQ(*faults.Hit(), way.steps[step]);
        EXPECT_TRUE(now == "old" || now == "new text") << now;
        if (!kill) {
          // Without an unnamed file the save goes on under a temporary name; without the folder's
          // flush the file is in its place all the same.
          const bool goesOn =
              *faults.Hit() == Step::CreateUnnamed || *faults.Hit() == Step::FlushFolder;
          EXPECT_EQ(replaced, goesOn);
          EXPECT_EQ(now, goesOn ? "new text" : "old");
          EXPECT_EQ(FolderEntries(dir.path()).size(), 1u);
        }
      }
    }
  }
}

// Where the file system makes no unnamed files, the new file has a temporary name from the start,
// and a save killed before its rename leaves it behind, with, for a new name, the empty lock file
// of its hold. The next save in that folder, of whichever file, removes what no run holds; the
// temporary file of a save still under way is held by it, and stays.
TEST(ReplaceFileWhole, WhatAKilledSaveLeftIsRemovedByTheNextSaveInItsFolder) {
  TempFolder dir;
  WriteFile(dir.File("run.ini"), "old");
  const auto killedAtItsWrite = [&](const std::string& name) {
    const auto ended = testing::EndSuddenlyAtStep(
        1, [&] { ReplaceFileWhole(dir.File(name), "new text"); }, false);
    ASSERT_EQ(ended, ReplaceStep::Write);
  };
  killedAtItsWrite("run.ini");
  const auto first = FolderEntries(dir.path());
  ASSERT_EQ(first.size(), 2u) << "run.ini and a temporary file";
  killedAtItsWrite("new.ini");
  const auto second = FolderEntries(dir.path());
  ASSERT_EQ(second.size(), 3u) << "run.ini, the second save's temporary file and lock file";
  EXPECT_NE(second[0], first[0]) << "the first save's temporary file is gone";
  EXPECT_EQ(second[1], ".grovix-lock.new.ini");
  StepFaults noUnnamedFiles(-1, false, false);
  FileReplacement underWay;
  ASSERT_TRUE(underWay.Begin(dir.File("other.ini")));
  underWay.Write("other text");
  ASSERT_TRUE(ReplaceFileWhole(dir.File("run.ini"), "new text"));
  const auto now = FolderEntries(dir.path());
  ASSERT_EQ(now.size(), 3u) << "run.ini and the save under way's temporary file and lock file";
  EXPECT_NE(now[0], second[0]);
  EXPECT_EQ(now[1], ".grovix-lock.other.ini");
  EXPECT_EQ(ReadFile(dir.File("run.ini")), "new text");
  ASSERT_TRUE(underWay.Commit());
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"other.ini", "run.ini"}));
  EXPECT_EQ(ReadFile(dir.File("other.ini")), "other text");
}

// Two saves of one file at once, each through its own replacement: whichever step of the first
// save the second one falls at, the second is refused and changes nothing, and the file is the
// first one's, whole, with nothing else left; a link to the file is the same file. Once the first
// is done, the next save goes ahead.
TEST(ReplaceFileWhole, ASecondSaveOfAFileUnderWayIsRefused) {
  for (const char* second : {"run.xlsx", "link.xlsx"}) {
    for (int at = 0;; ++at) {
      SCOPED_TRACE(::testing::Message() << "second save to " << second << " at step " << at);
      TempFolder dir;
      WriteFile(dir.File("run.xlsx"), "old");
      fs::create_symlink("run.xlsx", dir.File("link.xlsx"));
      int steps = 0;
      std::optional<FileOutcome> refused;
      SetReplaceStepHookForTesting([&](ReplaceStep) {
        if (!refused && steps++ == at) {
          refused = CheckReplaceable(dir.File(second));
          EXPECT_FALSE(*refused);
          refused = ReplaceFileWhole(dir.File(second), "second workbook");
        }
        return true;
      });
      const bool first = ReplaceFileWhole(dir.File("run.xlsx"), "first workbook").ok;
      SetReplaceStepHookForTesting({});
      if (!refused) {
        break;
      }
      EXPECT_TRUE(first);
      EXPECT_FALSE(*refused);
      EXPECT_EQ(refused->reason, "another run is writing the file");
      EXPECT_EQ(ReadFile(dir.File("run.xlsx")), "first workbook");
      EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"link.xlsx", "run.xlsx"}));
      EXPECT_TRUE(ReplaceFileWhole(dir.File(second), "next workbook"));
      EXPECT_EQ(ReadFile(dir.File("run.xlsx")), "next workbook");
    }
  }
}

// The program killed at every step of a replacement, with nothing cleaned up after it: the folder
// holds the old file or the whole new one and no copy under another name. The one exception is
// a kill between the two system calls that give the finished, flushed file its temporary name
// and rename it, which leave the whole new file under both names.
TEST(ReplaceFileWhole, AKillAtAnyStepLeavesNoHiddenCopyBehind) {
  const auto save = [] { ReplaceFileWhole("run.ini", "new text"); };
  std::vector<ReplaceStep> steps;
  {
    TempFolder dir;
    WriteFile(dir.File("run.ini"), "old");
    steps = testing::StepsOf(save);
  }
  for (int at = 0;; ++at) {
    TempFolder dir;
    WriteFile(dir.File("run.ini"), "old");
    const auto ended = testing::EndSuddenlyAtStep(at, save);
    if (!ended) {
      EXPECT_EQ(static_cast<std::size_t>(at), steps.size());
      EXPECT_EQ(ReadFile(dir.File("run.ini")), "new text");
      break;
    }
    ASSERT_LT(static_cast<std::size_t>(at), steps.size());
    ASSERT_EQ(*ended, steps[static_cast<std::size_t>(at)]);
    const std::string now = ReadFile(dir.File("run.ini"));
    EXPECT_TRUE(now == "old" || now == "new text") << "step " << at << ": " << now;
    const bool named = at > 0 && steps[static_cast<std::size_t>(at) - 1] == ReplaceStep::Name;
    const auto entries = FolderEntries(dir.path());
    if (!named) {
      EXPECT_EQ(entries, std::vector<std::string>{"run.ini"}) << "killed at step " << at;
    } else {
      ASSERT_EQ(entries.size(), 2u);
      EXPECT_EQ(ReadFile(dir.File(entries[0] == "run.ini" ? entries[1] : entries[0])), "new text");
    }
  }
}

}  // namespace
}  // namespace grovix
