#include "reports/report_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::FolderEntries;
using testing::NoHangGuard;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Lines far beyond one chunk of gathered text reach the file whole and in order once the report
// is put in place; a report that is dropped, or that its run never puts in place, leaves the old
// file as it was and nothing else.
TEST(ReportFile, OnlyAFinishedReportTakesThePlaceOfTheOldOne) {
  TempFolder folder;
  std::string expected;
  for (int n = 0; n < 20000; ++n) {
    expected += "line " + std::to_string(n) + "\r\n";
  }
  const std::string path = folder.File("run.txt");
  WriteFile(path, "an older report");
  {
    ReportFile report;
    ASSERT_TRUE(report.Open(path));
    report.Write(expected);
    ASSERT_TRUE(report.Flush());
    EXPECT_EQ(ReadFile(path), "an older report");
    report.Abandon();
    EXPECT_FALSE(report.IsOpen());
  }
  {
    ReportFile report;
    ASSERT_TRUE(report.Open(path));
    report.Write(expected);
  }
  EXPECT_EQ(ReadFile(path), "an older report");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"run.txt"});
  ReportFile report;
  ASSERT_TRUE(report.Open(path));
  for (std::size_t at = 0; at < expected.size(); at += 7) {
    report.Write(std::string_view(expected).substr(at, 7));
  }
  EXPECT_TRUE(report.Commit());
  EXPECT_FALSE(report.IsOpen());
  EXPECT_EQ(ReadFile(path), expected);
}

// A full disk fails the flush and the report, and the old file stays.
TEST(ReportFile, AFullDiskFailsTheReportAndKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder.File("run.txt");
  WriteFile(path, "an older report");
  ReportFile report;
  ASSERT_TRUE(report.Open(path));
  testing::FileSizeLimit full(4);
  report.Write("header\r\n");
  EXPECT_FALSE(report.Flush());
  EXPECT_FALSE(report.Good());
  EXPECT_FALSE(report.Commit());
  EXPECT_EQ(ReadFile(path), "an older report");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"run.txt"});
}

// Two runs given one report file, each through its own handle: the file belongs to the first
// from its opening to its end. The second cannot take it and leaves it as it was; once the first
// has put its report in place, the next run takes the file anew.
TEST(ReportFile, ASecondRunCannotTakeAReportInUseAndLeavesItAlone) {
  TempFolder folder;
  for (const bool old : {true, false}) {
    SCOPED_TRACE(old ? "over an old report" : "a new report");
    const std::string path = folder.File(old ? "old.txt" : "new.txt");
    if (old) {
      WriteFile(path, "an older report");
    }
    ReportFile first;
    ReportFile second;
    ASSERT_TRUE(first.Open(path));
    first.Write("first run\r\n");
    ASSERT_TRUE(first.Flush());
    EXPECT_FALSE(second.Open(path));
    EXPECT_FALSE(second.IsOpen());
    ReportFile third;
    EXPECT_FALSE(third.Open(path)) << "a refused run leaves the first one's hold as it was";
    second.Write("second run\r\n");
    EXPECT_FALSE(second.Commit());
    EXPECT_EQ(std::filesystem::exists(path) ? ReadFile(path) : "", old ? "an older report" : "");
    first.Write("first run ends\r\n");
    ASSERT_TRUE(first.Commit());
    EXPECT_EQ(ReadFile(path), "first run\r\nfirst run ends\r\n");
    ASSERT_TRUE(second.Open(path));
    second.Write("second run\r\n");
    ASSERT_TRUE(second.Commit());
    EXPECT_EQ(ReadFile(path), "second run\r\n");
  }
}

// Only a regular file or a new one becomes a report: a FIFO (with a reader or without), a
// device or a folder is refused at once and left as it was; opening never waits.
TEST(ReportFile, OnlyARegularFileOrANewOneIsTaken) {
  NoHangGuard guard;
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("fifo.txt").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(folder.File("read-fifo.txt").c_str(), 0600), 0);
  const int reader = ::open(folder.File("read-fifo.txt").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::filesystem::create_directory(folder.File("folder.txt"));
  WriteFile(folder.File("old.txt"), "an older report");
  struct Case {
    std::string path;
    bool taken;
  };
  const Case cases[] = {
      {folder.File("new.txt"), true},     {folder.File("old.txt"), true},
      {folder.File("fifo.txt"), false},   {folder.File("read-fifo.txt"), false},
      {folder.File("folder.txt"), false}, {"/dev/null", false},
  };
  for (const auto& c : cases) {
    ReportFile report;
    EXPECT_EQ(report.Open(c.path), c.taken) << c.path;
    report.Write("report\r\n");
    EXPECT_EQ(report.Commit(), c.taken) << c.path;
  }
  char byte = 0;
  EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing reached the reader";
  ::close(reader);
  EXPECT_EQ(ReadFile(folder.File("old.txt")), "report\r\n");
  EXPECT_EQ(ReadFile(folder.File("new.txt")), "report\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("fifo.txt")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder.txt")));
}

}  // namespace
}  // namespace grovix
