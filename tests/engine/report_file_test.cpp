#include "engine/report_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ReadFile;
using testing::TempFolder;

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

TEST(ReportFile, FlushHandsTheLinesToTheFileAndReportsAFullDevice) {
  TempFolder folder;
  ReportFile report;
  ASSERT_TRUE(report.Open(folder.File("run.txt")));
  report.Write("header\r\n");
  EXPECT_TRUE(report.Flush());
  EXPECT_EQ(ReadFile(folder.File("run.txt")), "header\r\n");
  if (!report.Open("/dev/full")) {
    GTEST_SKIP() << "no full device to write to";
  }
  report.Write("header\r\n");
  EXPECT_FALSE(report.Flush());
  EXPECT_FALSE(report.Good());
}

}  // namespace
}  // namespace grovix
