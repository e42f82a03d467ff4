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

using testing::NoHangGuard;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Lines far beyond one chunk of gathered text reach the file whole and in order, and what a run
// wrote before the program ended without closing the report is in the file all the same.
TEST(ReportFile, EveryLineReachesTheFileClosedOrNot) {
  TempFolder folder;
  std::string expected;
  for (int n = 0; n < 20000; ++n) {
    expected += "line " + std::to_string(n) + "\r\n";
  }
  const std::string closed = folder.File("closed.txt");
  const std::string left = folder.File("left-open.txt");
  {
    ReportFile report;
    ASSERT_TRUE(report.Open(closed));
    for (std::size_t at = 0; at < expected.size(); at += 7) {
      report.Write(std::string_view(expected).substr(at, 7));
    }
    report.Close();
    EXPECT_TRUE(report.Good());
    EXPECT_FALSE(report.IsOpen());
  }
  {
    ReportFile report;
    ASSERT_TRUE(report.Open(left));
    report.Write(expected);
    report.Write("last line\r\n");
  }
  EXPECT_EQ(ReadFile(closed), expected);
  EXPECT_EQ(ReadFile(left), expected + "last line\r\n");
}

TEST(ReportFile, FlushHandsTheLinesToTheFileAndReportsAFullDisk) {
  TempFolder folder;
  ReportFile report;
  ASSERT_TRUE(report.Open(folder.File("run.txt")));
  report.Write("header\r\n");
  EXPECT_TRUE(report.Flush());
  EXPECT_EQ(ReadFile(folder.File("run.txt")), "header\r\n");
  ASSERT_TRUE(report.Open(folder.File("full.txt")));
  testing::FileSizeLimit full(4);
  report.Write("header\r\n");
  EXPECT_FALSE(report.Flush());
  EXPECT_FALSE(report.Good());
}

// Two runs given one report file, each through its own handle: the file belongs to the first
// from its opening to its closing. The second cannot take it and leaves it as it was, not even
// emptied; once the first has closed it, the next run takes it anew.
TEST(ReportFile, ASecondRunCannotTakeAReportInUseAndLeavesItAlone) {
  TempFolder folder;
  const std::string path = folder.File("shared.txt");
  ReportFile first;
  ReportFile second;
  ASSERT_TRUE(first.Open(path));
  first.Write("first run\r\n");
  ASSERT_TRUE(first.Flush());
  EXPECT_FALSE(second.Open(path));
  EXPECT_FALSE(second.IsOpen());
  second.Write("second run\r\n");
  second.Close();
  EXPECT_EQ(ReadFile(path), "first run\r\n");
  first.Write("first run ends\r\n");
  first.Close();
  EXPECT_EQ(ReadFile(path), "first run\r\nfirst run ends\r\n");
  ASSERT_TRUE(second.Open(path));
  second.Write("second run\r\n");
  second.Close();
  EXPECT_EQ(ReadFile(path), "second run\r\n");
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
    report.Close();
  }
  char byte = 0;
  EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing reached the reader";
  ::close(reader);
  EXPECT_EQ(ReadFile(folder.File("old.txt")), "report\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("fifo.txt")));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder.txt")));
}

}  // namespace
}  // namespace grovix
