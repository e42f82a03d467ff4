/*
 * Tests the progress log. Each WriteLog line is a fixed 23-character stamp, the message and CR LF,
 * and passing true as the last argument starts the file afresh. A log that cannot be opened, for
 * any of several reasons, is dropped without a dialog, and later lines then do nothing. It also
 * checks how QuitProgram and the error reporters end the program, which they do by throwing
 * ProgramEnded. The checks cover the closing lines written to the log, the output files closed in
 * order, the dialog shown and the end reason recorded on the test desktop.
 */
#include "engine/run/progress_log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/run/error_reporter.h"
#include "tests/support/file_faults.h"
#include "tests/support/recording_output.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ProgramEnded;
using testing::ReadFile;
using testing::RecordingOutput;
using testing::TempFolder;
using testing::TestDesktop;

TEST(WriteLog, LineIsStampPlusMessagePlusCrLf) {
  TempFolder folder;
  TestDesktop t;
  // The true flag opens the log anew; the next call appends to it.
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  WriteLog(t.ctx, "x");
  EXPECT_EQ(ReadFile(kLogFileName),
            "11-05-2024  21:05:07   GROVIX execution begins.\r\n"
            "11-05-2024  21:05:07   x\r\n");
  const std::string message = "Form SPB loaded";
  const auto before = ReadFile(kLogFileName).size();
  WriteLog(t.ctx, message);
  // Stamp plus message plus CR LF: for this 15-character message the file grows by 15 + 23 + 2 =
  // 40 bytes.
  EXPECT_EQ(ReadFile(kLogFileName).size() - before, message.size() + 23 + 2);
  // Three, one for each WriteLog call above, the opening one included.
  EXPECT_EQ(t.events.count, 3);  // window events run after every line
}

TEST(WriteLog, NewStartReplacesTheFile) {
  TempFolder folder;
  {
    TestDesktop first;
    WriteLog(first.ctx, "GROVIX execution begins.", true);
    WriteLog(first.ctx, "an old line");
    // The close matters: a second copy cannot take a log that is still open (next test), so
    // without it the restart would be refused and the old lines would stay.
    first.ctx.log.Close();
  }
  TestDesktop second;
  WriteLog(second.ctx, "GROVIX execution begins.", true);
  // Only the new opening line remains; the old lines are gone, not appended to.
  EXPECT_EQ(ReadFile(kLogFileName), "11-05-2024  21:05:07   GROVIX execution begins.\r\n");
}

TEST(WriteLog, SecondCopyCannotTakeAnOpenLog) {
  TempFolder folder;
  TestDesktop first;
  WriteLog(first.ctx, "GROVIX execution begins.", true);
  TestDesktop second;
  // The second opening is refused quietly, with no log and no dialog, while the first copy keeps
  // writing.
  WriteLog(second.ctx, "GROVIX execution begins.", true);
  EXPECT_FALSE(second.ctx.log.LogOpen());
  EXPECT_TRUE(second.dialogs.shown.empty());
  WriteLog(first.ctx, "still mine");
  EXPECT_NE(ReadFile(kLogFileName).find("still mine"), std::string::npos);
}

// A folder the user may read but not write into. Root writes into every folder: run as root, the
// tests write the log as another user.
TEST(WriteLog, RefusedLogIsSilentAndLaterLinesDoNothing) {
  TempFolder folder;
  ::chmod(folder.path().c_str(), 0555);
  // This runs in a death-test child, so leaving root and calling exit affect only that process.
  // The exit code carries the result back, and the stderr line helps when the check fails.
  const auto writeLog = [] {
    testing::LeaveRootForTheOtherUser();
    TestDesktop t;
    WriteLog(t.ctx, "GROVIX execution begins.", true);
    WriteLog(t.ctx, "later");
    std::fprintf(stderr, "log open %d, messages %zu\n", t.ctx.log.LogOpen(),
                 t.dialogs.shown.size());
    std::exit(!t.ctx.log.LogOpen() && t.dialogs.shown.empty() ? 0 : 1);
  };
  // The empty pattern accepts any stderr output; only the exit code decides.
  EXPECT_EXIT(writeLog(), ::testing::ExitedWithCode(0), "");
  // Checked in the parent: nothing was created under the log's name.
  EXPECT_FALSE(std::filesystem::exists(kLogFileName));
}

TEST(WriteLog, LogBlockedByAFolderOfTheSameNameIsRefusedSilently) {
  TempFolder folder;
  // A directory under the log's name makes the file impossible to open.
  std::filesystem::create_directory(kLogFileName);
  TestDesktop t;
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  WriteLog(t.ctx, "later");
  EXPECT_FALSE(t.ctx.log.LogOpen());
  EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(WriteLog, LogInAFolderThatIsNotThereIsRefusedSilently) {
  TempFolder folder;
  TestDesktop t;
  // The current folder is removed while the process stands in it, so the log's relative name has
  // no folder to go into.
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(folder.File("gone"));
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  WriteLog(t.ctx, "later");
  EXPECT_FALSE(t.ctx.log.LogOpen());
  EXPECT_TRUE(t.dialogs.shown.empty());
}

// Whatever else stands in the folder under the log's name is refused as a log that cannot be
// created: a link is not followed (the file it leads to keeps its text) and a FIFO is not
// waited on.
TEST(WriteLog, LogNameTakenByALinkOrAFifoIsRefusedSilently) {
  testing::NoHangGuard guard;
  TempFolder folder;
  std::ofstream(folder.File("precious.txt")) << "the user's data\n";
  std::filesystem::create_directory("sub");
  ASSERT_EQ(::mkfifo("sub/fifo", 0600), 0);
  const struct {
    const char* target;
    bool fifo;
  } cases[] = {{"precious.txt", false}, {"missing.txt", false}, {"sub/fifo", false}, {"", true}};
  for (const auto& c : cases) {
    // Clears what the previous case left under the log's name before the next kind is made.
    std::filesystem::remove(kLogFileName);
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(kLogFileName, 0600), 0);
    } else {
      std::filesystem::create_symlink(c.target, kLogFileName);
    }
    TestDesktop t;
    WriteLog(t.ctx, "GROVIX execution begins.", true);
    WriteLog(t.ctx, "later");
    EXPECT_FALSE(t.ctx.log.LogOpen()) << c.target;
    EXPECT_TRUE(t.dialogs.shown.empty()) << c.target;
  }
  // The linked file keeps its text and the missing link target was not created, so no link was
  // followed.
  EXPECT_EQ(ReadFile("precious.txt"), "the user's data\n");
  EXPECT_FALSE(std::filesystem::exists("missing.txt"));
}

TEST(QuitProgram, WritesTwoClosingLinesClosesTheLogAndTheOutputsFilesAndEnds) {
  TempFolder folder;
  TestDesktop t;
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  std::vector<std::string> events;
  RecordingOutput text(t.ctx, events, "text");
  RecordingOutput workbook(t.ctx, events, "workbook");
  // Both outputs share one event list, so the closing order between them is recorded.
  t.ctx.outputs = RunOutputs{&text, &workbook};
  // The caller's name goes into the first of the two closing lines.
  EXPECT_THROW(QuitProgram(t.ctx, "Form new thinnings menu"), testing::ProgramEnded);
  EXPECT_EQ(ReadFile(kLogFileName),
            "11-05-2024  21:05:07   GROVIX execution begins.\r\n"
            "11-05-2024  21:05:07   Quit called from Form new thinnings menu\r\n"
            "11-05-2024  21:05:07   GROVIX execution ended normally:\r\n");
  EXPECT_FALSE(t.ctx.log.LogOpen());
  EXPECT_EQ(events, (std::vector<std::string>{"text files closed", "workbook files closed"}));
  EXPECT_EQ(t.ending.ended, 1);
  EXPECT_EQ(t.ending.reason, ProgramEndReason::Quit);
  // The log is closed by now, so this line never reaches the file.
  WriteLog(t.ctx, "after the end");
  EXPECT_EQ(ReadFile(kLogFileName).find("after the end"), std::string::npos);
}

TEST(ReportError, ShowsNumberProcedureAndSourceThenEnds) {
  TempFolder folder;
  TestDesktop t;
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  const RuntimeError error(1004, "Grovix Spreadsheet", "Unable to set the Value property");
  EXPECT_THROW(ReportError(t.ctx, "CellWrite", error), ProgramEnded);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  // The title joins the error's number, the procedure name given to ReportError and the error's
  // source; the description alone becomes the text.
  EXPECT_EQ(t.dialogs.shown[0].title, "Error 1004 in CellWrite at Grovix Spreadsheet");
  EXPECT_EQ(t.dialogs.shown[0].text, "Unable to set the Value property");
  EXPECT_EQ(t.dialogs.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(t.dialogs.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(t.ending.ended, 1);
  // No closing line: the log ends with its first line.
  EXPECT_EQ(ReadFile(kLogFileName), "11-05-2024  21:05:07   GROVIX execution begins.\r\n");
}

// Every end after an error message tells the desktop so: the program then ends with a status
// that tells a failure.
TEST(ReportError, EveryEndAfterAnErrorIsAFailure) {
  const RuntimeError error(6, "GROVIX", "Overflow");
  // All three reporters take only the context, so one loop can run each on a fresh desktop.
  const std::function<void(const ProgramContext&)> ends[] = {
      [&](const ProgramContext& ctx) { ReportError(ctx, "CellWrite", error); },
      [&](const ProgramContext& ctx) { ReportUnhandledError(ctx, error); },
      [&](const ProgramContext& ctx) { ReportUnopenedOutput(ctx, "open it by hand", "GROVIX"); },
  };
  for (const auto& end : ends) {
    TestDesktop t;
    // Each shows exactly one dialog and records the end as an Error, whatever its message.
    EXPECT_THROW(end(t.ctx), ProgramEnded);
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.ending.reason, ProgramEndReason::Error);
  }
}

TEST(ReportError, NegativeNumbersKeepTheirSign) {
  TestDesktop t;
  EXPECT_THROW(ReportError(t.ctx, "ExcelSummaryChart", RuntimeError(-2147417851, "S", "D")),
               ProgramEnded);
  // The number is written with its minus sign, not as an unsigned value.
  EXPECT_EQ(t.dialogs.shown[0].title, "Error -2147417851 in ExcelSummaryChart at S");
}

}  // namespace
}  // namespace grovix
