/*
 * Tests TextReportOutput, the writer of a run's text report, by writing into a temporary file and
 * reading it back line by line. Setup or TextFileSetup creates the file and writes the header. The
 * Text* methods append one age's blocks, and Finish writes the closing block, releases the file
 * and hands it to the desktop's opener. TestDesktop supplies the context (run parameters and stand
 * records) and records the dialogs shown, the files opened and program endings. Helpers cut off
 * the header and the 8-line closing block, so a test compares only the lines it wrote.
 */
#include "reports/text_report.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/display_mask.h"
#include "grovix_version.h"
#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ProgramEnded;
using testing::ReadFile;
using testing::TempFolder;
using testing::TestDesktop;

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// Every line of a report; fails the test when a line does not end with CR LF.
std::vector<std::string> Lines(const std::string& text) {
  // Empty text gives no lines. Text after the last CR LF is reported as a failure and dropped, and
  // a bare LF inside a line fails too.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "unterminated last line: " << text.substr(start);
      break;
    }
    EXPECT_EQ(text.substr(start, end - start).find('\n'), std::string::npos);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Starts a report as a run does: the header is written.
void Begin(TextReportOutput& report) {
  // failed starts true, so a Setup that never assigns it fails the assertion.
  bool failed = true;
  report.Setup(failed);
  ASSERT_FALSE(failed);
}

// Finishes a report as a run does and reads it back from its file without the closing block (the
// rule and the thinning-code legend, 8 lines).
std::vector<std::string> Finished(TextReportOutput& report, const std::string& path) {
  report.Finish();
  std::vector<std::string> lines = Lines(ReadFile(path));
  // A file shorter than 8 lines yields no lines rather than underflowing the size.
  lines.resize(lines.size() > 8 ? lines.size() - 8 : 0);
  return lines;
}

// The lines after the header, which ends with its rule of 130 and two empty lines.
std::vector<std::string> AfterHeader(std::vector<std::string> lines) {
  // If the 130-dash rule is missing, or fewer than three lines follow it, end is lines.end() and
  // every line is erased.
  const auto rule = std::find(lines.begin(), lines.end(), std::string(130, '-'));
  const auto end = lines.end() - rule > 3 ? rule + 3 : lines.end();
  lines.erase(lines.begin(), end);
  return lines;
}

// A report written in a temporary folder. Text() finishes it and reads it back; Body() gives
// what the test wrote after Begin().
struct ReportFixture : ::testing::Test {
  TempFolder folder;
  TestDesktop t;
  // Members are built in declaration order, so t.ctx exists before report is constructed with it.
  TextReportOutput report{t.ctx};

  ReportFixture() {
    // BaseAge 25 appears in the "SI(Base Age 25)" attribute line.
    t.ctx.params.OutputFile = folder.File("run.txt");
    t.ctx.params.BaseAge = 25;
  }
  void Begin() { grovix::Begin(report); }
  std::vector<std::string> Text() { return Finished(report, t.ctx.params.OutputFile); }
  std::vector<std::string> Body() { return AfterHeader(Text()); }
  StandRecord& Before(int i) { return t.ctx.StandBefore[i]; }
};

// The expected first header line: version text, ten blanks, then this exact date and time.
std::string VersionLine() {
  return "Grovix  Version " + std::string(kVersionText) + Blanks(10) +
         "Tuesday, November 05, 2024  9:05:07 PM";
}

// Basal area 85.25 prints with one decimal as 85.3. The header is exactly these six lines, ending
// with the rule and two empty lines.
TEST_F(ReportFixture, HeaderOfAnUnthinnedStandWithBasalArea) {
  t.ctx.params.SI = 60;
  t.ctx.params.BA = 85.25;
  bool failed = true;
  report.TextFileSetup(failed);
  EXPECT_FALSE(failed);
  const auto lines = Text();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], VersionLine());
  EXPECT_EQ(lines[1], "Previously Unthinned Stand");
  EXPECT_EQ(lines[2], "   Current basal area:   85.3");
  EXPECT_EQ(lines[3], std::string(130, '-'));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");
}

TEST_F(ReportFixture, HeaderOfAThinnedStandWithoutResidualBasalArea) {
  RunParameters& p = t.ctx.params;
  p.StandIsThinned = true;
  p.TimesPrevThin = 2;
  p.AgeThinned = 15;
  p.ThinTS = 300;
  p.TS = 450;
  p.TP = 700;
  bool failed = true;
  report.TextFileSetup(failed);
  const auto lines = Text();
  EXPECT_EQ(lines[1], "Previously Thinned Stand");
  EXPECT_EQ(lines[2],
            "Times previously thinned:   2   Age at last thinning:  15"
            "   Residual trees after last thinning:   300");
  EXPECT_EQ(lines[3], "Surviving trees:  450   Trees planted:  700");
}

// Every name a report cannot be created under gets the message with the reason after it, in the
// words the workbook's message uses; the set-up fails, and whatever stood there is left as it was,
// without waiting for a FIFO's reader. Run as another user than the files' owner (when the tests
// run as root), so that files and folders the user may not write, and links and files another
// user put in a shared folder, are refused as they are for any user.
TEST(TextReportRefusals, EachSaysWhyAfterTheMessage) {
  testing::NoHangGuard guard;
  TempFolder folder;
  // Running as root decides two things: whether the shared-folder cases run, and whether the
  // checks run in a child that has dropped to another user.
  const bool root = testing::CanGiveFilesAway();
  ::chmod(folder.path().c_str(), 0755);
  const std::string dir = folder.path();
  // Each special target is made before the checks: a FIFO, a folder named like a file, a bound
  // UNIX socket, and a file held open by another writer. There is also a read-only file, a
  // read-only folder and a writable folder.
  ASSERT_EQ(::mkfifo(folder.File("fifo.txt").c_str(), 0666), 0);
  std::filesystem::create_directory(folder.File("folder.txt"));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // snprintf cuts a path longer than sun_path, and the bind assertion then fails.
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", folder.File("socket.txt").c_str());
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  testing::WriteFile(folder.File("held.txt"), "an older report");
  ::chmod(folder.File("held.txt").c_str(), 0666);
  // otherRun keeps held.txt open for the whole test, which gives the "another run is writing the
  // file" case.
  ReportFile otherRun;
  ASSERT_TRUE(otherRun.Open(folder.File("held.txt")));
  testing::WriteFile(folder.File("read-only.txt"), "an older report");
  ::chmod(folder.File("read-only.txt").c_str(), 0444);
  std::filesystem::create_directory(folder.File("locked"));
  ::chmod(folder.File("locked").c_str(), 0555);
  std::filesystem::create_directory(folder.File("open"));
  ::chmod(folder.File("open").c_str(), 0777);
  // The shared folder gets links owned by kThirdUser to a file and to the parent folder, plus a
  // writable file of that user.
  if (root) {
    testing::MakeSharedFolder(folder.File("shared"), 0);
    testing::MakeLinkOf(testing::kThirdUser, "../notes.txt", folder.File("shared/link.txt"));
    testing::MakeLinkOf(testing::kThirdUser, "..", folder.File("shared/dir"));
    testing::WriteFile(folder.File("shared/planted.txt"), "planted");
    ::chown(folder.File("shared/planted.txt").c_str(), testing::kThirdUser, testing::kThirdUser);
    ::chmod(folder.File("shared/planted.txt").c_str(), 0666);
  }
  // A 256-character name exceeds the folder's name limit, which gives the "File name too long"
  // reason.
  const std::string tooLong = folder.File(std::string(256, 'n'));
  const struct {
    std::string path;
    std::string reason;
    bool plantedByRoot = false;
    bool diskFull = false;
  } cases[] = {
      {folder.File("no-such-folder/run.txt"),
       "the folder " + dir + "/no-such-folder does not exist"},
      {folder.File("fifo.txt"), "it is a named pipe (FIFO), not a regular file"},
      {folder.File("socket.txt"), "it is a socket, not a regular file"},
      {"/dev/null", "it is a device, not a regular file"},
      {folder.File("folder.txt"), "it is a folder, not a file"},
      {folder.File("held.txt"), "another run is writing the file"},
      {folder.File("read-only.txt"), "the file cannot be opened for writing (Permission denied)"},
      {folder.File("locked/run.txt"),
       "no new file may be made in the folder " + dir + "/locked (Permission denied)"},
      {folder.File("open/new.txt"),
       "the disk that holds the folder " + dir + "/open is full (No space left on device)", false,
       true},
      {tooLong, "the name cannot be used in the folder " + dir + " (File name too long)"},
      {folder.File("shared/link.txt"),
       "the link " + dir + "/shared/link.txt is another user's, in a folder shared by all users",
       true},
      {folder.File("shared/dir/run.txt"),
       "the link " + dir + "/shared/dir is another user's, in a folder shared by all users", true},
      {folder.File("shared/planted.txt"),
       "the file is another user's, in a folder shared by all users", true},
  };
  // Each case uses a fresh TestDesktop and writer, and failed starts false so the set-up must set
  // it. In the root child only the exit code reaches the parent, so mismatches are printed to
  // stderr and folded into the result.
  const auto refusedWithTheReason = [&] {
    bool asExpected = true;
    for (const auto& c : cases) {
      if (c.plantedByRoot && !root) {
        continue;
      }
      if (c.diskFull) {
        // The hook sets errno to ENOSPC and returns false only at the steps that create the
        // unnamed or temporary file. The expected reason is therefore the full-disk one.
        SetReplaceStepHookForTesting([](ReplaceStep step) {
          errno = ENOSPC;
          return step != ReplaceStep::CreateUnnamed && step != ReplaceStep::CreateTemporary;
        });
      }
      TestDesktop other;
      TextReportOutput output{other.ctx};
      other.ctx.params.OutputFile = c.path;
      bool failed = false;
      output.TextFileSetup(failed);
      // The hook is cleared right after each set-up, so later cases and tests run without it.
      SetReplaceStepHookForTesting({});
      const std::string expected = "Cannot create text file " + c.path + ": " + c.reason + ".";
      const bool right = failed && other.dialogs.shown.size() == 1 &&
                         other.dialogs.shown[0].text == expected &&
                         other.dialogs.shown[0].title == "No Textfile" &&
                         other.dialogs.shown[0].icon == MsgIcon::Critical &&
                         other.dialogs.shown[0].buttons == MsgButtons::OK;
      if (!right) {
        std::fprintf(stderr, "expected \"%s\"\n     got \"%s\"\n", expected.c_str(),
                     other.dialogs.shown.empty() ? "" : other.dialogs.shown[0].text.c_str());
        asExpected = false;
      }
      output.CloseAfterFailure();  // closing a file that never opened is harmless
    }
    return asExpected;
  };
  // Dropping root happens inside EXPECT_EXIT, so only the forked child loses it. Exit code 0 means
  // every case matched.
  if (root) {
    const auto asAnotherUser = [&] {
      testing::LeaveRootForTheOtherUser();
      std::exit(refusedWithTheReason() ? 0 : 1);
    };
    EXPECT_EXIT(asAnotherUser(), ::testing::ExitedWithCode(0), "");
  } else {
    EXPECT_TRUE(refusedWithTheReason());
  }
  ::close(socket);
  // Every target is left as it was: the FIFO is still a FIFO, the folders are still empty, and the
  // files keep their text.
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("fifo.txt")));
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("folder.txt")));
  EXPECT_EQ(ReadFile(folder.File("held.txt")), "an older report");
  EXPECT_EQ(ReadFile(folder.File("read-only.txt")), "an older report");
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("locked")));
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("open")));
}

// A disk that fills while the header is written fails the set-up as a file that cannot be
// created.
TEST_F(ReportFixture, HeaderThatCannotBeWrittenFails) {
  bool failed = false;
  {
    // The 16-byte size limit holds only inside this block, and the header is longer than that.
    // Writing it fails with "File too large", which is reported as a file that cannot be written.
    testing::FileSizeLimit full(16);
    report.TextFileSetup(failed);
  }
  EXPECT_TRUE(failed);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].text, "Cannot create text file " + t.ctx.params.OutputFile +
                                         ": the file cannot be written (File too large).");
  EXPECT_EQ(t.dialogs.shown[0].title, "No Textfile");
  report.CloseAfterFailure();
}

TEST(NumberItem, ShortestFormBetweenBlanks) {
  // Each number gets a leading blank, or a minus sign in its place, and a trailing blank. The
  // leading zero of a fraction is dropped and a fraction like 1/3 keeps 15 digits. PlainNumber
  // prints the number without blanks.
  EXPECT_EQ(NumberItem(120), " 120 ");
  EXPECT_EQ(NumberItem(12.25), " 12.25 ");
  EXPECT_EQ(NumberItem(0.5), " .5 ");
  EXPECT_EQ(NumberItem(-0.5), "-.5 ");
  EXPECT_EQ(NumberItem(1.0 / 3), " .333333333333333 ");
  EXPECT_EQ(PlainNumber(25), "25");
}

// The age line names the age's trigger and target; a Mississippi trigger is too long to share
// its line, so the target moves to the next one, under the trigger.
TEST(TextAgeHeader, AgeLineNamesTheTriggerAndTheTarget) {
  // i is the age index; in these cases IndexAge gives 10 + 5·i, so index 3 is age 25.
  struct Schedule {
    std::int16_t triggerMethod, targetMethod;
    std::int16_t i;  // the age index
    double trigger, target;
  };
  struct Case {
    const char* name;
    Schedule schedule;
    const char* code;
    std::vector<std::string> head;  // the lines before the stand's attributes
  };
  const Case cases[] = {
      {"no trigger",
       {kTriggerBasalArea, kTargetBasalArea, 3, 0, 0},
       "N",
       {"  Age    25" + Blanks(5) + "Thinning Trigger:  No thinning requested.",
        Blanks(9) + "No Thinning this year", ""}},
      {"basal-area trigger, trees-per-acre target",
       {kTriggerBasalArea, kTargetTreesPerAcre, 4, 120, 300},
       "B",
       {"  Age    30     Thinning Trigger:  Basal Area >  120 " + Blanks(16) +
            "Thinning Target:  Trees per Acre =  300 ",
        Blanks(9) + "Before Thinning Information", ""}},
      {"Mississippi trigger",
       {kTriggerMississippi, kTargetBasalArea, 2, 4, 80},
       "B",
       {"  Age    20     Thinning Trigger:  Mississippi B SPB Hazard Rating at least high",
        Blanks(16) + "Thinning Target:  Basal Area (sqft/acre) =  80 ",
        Blanks(9) + "Before Thinning Information", ""}},
      {"Texas trigger with three class words",
       {kTriggerTexas, kTargetDensityIndex, 0, 2, 250},
       "N",
       {"  Age    10     Thinning Trigger:  Texas SPB Hazard Rating at least low" + Blanks(16) +
            "Thinning Target:  Stand Density Index =  250 ",
        Blanks(9) + "No Thinning this year", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    TestDesktop t;
    TextReportOutput report{t.ctx};
    RunParameters& p = t.ctx.params;
    p.OutputFile = folder.File("run.txt");
    p.BaseAge = 25;
    const Schedule& at = c.schedule;
    p.ThinTriggerMethod = at.triggerMethod;
    p.ThinMethod = at.targetMethod;
    // Only the trigger and target at this age index are set; every other index keeps its default.
    p.ThinTrigger[at.i] = at.trigger;
    p.ThinTarget[at.i] = at.target;
    StandRecord& R = t.ctx.StandBefore[at.i];
    R.Age = static_cast<std::int16_t>(IndexAge(at.i));
    R.ThinCode = c.code;
    Begin(report);
    report.TextAgeHeader(t.ctx.StandBefore, at.i);
    const auto lines = AfterHeader(Finished(report, p.OutputFile));
    ASSERT_GT(lines.size(), c.head.size());
    // The first head lines must match exactly, and the line after them must begin the indented
    // stand attributes.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(c.head.size())), c.head);
    EXPECT_EQ(lines[c.head.size()].substr(0, 2), "  ");  // the stand's attributes follow
  }
}

// Body starts with the age line, the status line and an empty line, so the attributes begin at
// index 3. HD 31.46 prints as 31.5, QMD and the 93rd percentile take three decimals, and the
// Weibull parameters sit in a second column.
TEST_F(ReportFixture, StandAttributesOfABeforeThinningRecord) {
  Begin();
  t.ctx.params.SI = 62;
  StandRecord& r = Before(1);
  r.Age = 15;
  r.ThinCode = "N";
  r.HD = 31.46;
  r.QMD = 5.5;
  r.D93 = 7.1234;
  r.Weibull = {1.5, 4.25, 3.0};
  r.SDI = 0;
  report.TextAgeHeader(t.ctx.StandBefore, 1);
  const auto lines = Body();
  EXPECT_EQ(lines[3], "  Dominant Height         31.5        Weibull Parameters");
  EXPECT_EQ(lines[4], "  SI(Base Age 25)         62.0       A=      1.500");
  EXPECT_EQ(lines[5], "  Quadratic Mean DBH       5.500     B=      4.250");
  EXPECT_EQ(lines[6], "  93rd Percentile          7.123     C=      3.000");
  EXPECT_EQ(lines[7], "  Stand Density Index        .");  // a zero index shows only the point
  EXPECT_EQ(lines[8], std::string(40, '-'));              // the stand table heading follows
  // With no outputs chosen, the stand table heading written after the attributes sets LineWidth to
  // the 40 base columns.
  EXPECT_EQ(report.LineWidth, 40);
}

TEST_F(ReportFixture, RemovedComponentBlock) {
  Begin();
  t.ctx.params.SPB.AR = true;
  StandRecord& r = t.ctx.StandRemoved[3];
  r.Age = 25;
  r.ThinCode = "C";
  r.HD = 40;
  r.QMD = 4.25;
  r.MinClass = 3;
  // MinClass above MaxClass means no class rows are written.
  r.MaxClass = 2;  // no class rows
  report.TextAgeHeader(t.ctx.StandRemoved, 3);
  report.TextStandStock(t.ctx.StandRemoved, 3);
  report.TextStandTotals(t.ctx.StandRemoved, 3);
  report.TextHazardResults(t.ctx.StandRemoved, 3);
  const auto lines = Body();
  ASSERT_EQ(lines.size(), 20u);
  // A removed component gets its title on the age line and only two tab-indented attributes before
  // the 9-line heading.
  EXPECT_EQ(lines[0], "  Age    25" + Blanks(9) + "Component Removed from Thinning");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "\tDominant Height        40.0");
  EXPECT_EQ(lines[3], "\tQuadratic Mean DBH       4.25");
  EXPECT_EQ(lines[4], std::string(40, '-'));
  EXPECT_EQ(lines[12], std::string(40, '-'));  // heading rule, then directly the totals rule
  EXPECT_EQ(lines[13], std::string(40, '-'));
  EXPECT_EQ(lines[14].substr(0, 10), " Total    ");
  EXPECT_EQ(lines[15], std::string(40, '-'));
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], "");
  EXPECT_EQ(lines[18], "");  // no hazard sentences for a removed component
  EXPECT_EQ(lines[19], std::string(40, '_'));
}

TEST_F(ReportFixture, ClassRowsAndTotalsUnderTheirHeadingCells) {
  Begin();
  RunParameters& p = t.ctx.params;
  p.DoVol[1] = p.DoVol[4] = p.DoVol[17] = true;
  p.CuftPerCord = 86;
  StandRecord& r = Before(0);
  r.Age = 10;
  r.ThinCode = "N";
  r.MinClass = 2;
  r.MaxClass = 3;
  r.DiameterClass[2].TPA = 0.3;
  r.DiameterClass[2].BasalArea = 0.0065;
  r.DiameterClass[2].Height = 12.34;
  r.DiameterClass[3].TPA = 512.25;
  r.DiameterClass[3].CuFtOB0 = 123.5;
  r.DiameterClass[3].CuFtIB0 = 99.4;
  r.DiameterClass[3].BdFtIntl = 0;
  r.DiameterClass[3].CordsOB0 = 1.43;
  r.TPA = 512.55;
  r.BA = 25.05;
  r.Totals[5] = 2000;
  r.Totals[4] = 1600;
  r.Totals[13] = 12;
  r.Totals[10] = 23.26;
  report.TextTableHeader(0);
  report.TextStandStock(t.ctx.StandBefore, 0);
  report.TextStandTotals(t.ctx.StandBefore, 0);
  report.TextHazardResults(t.ctx.StandBefore, 0);
  const auto lines = Body();
  // Outputs 1, 4 and 17 make 40 + 20 (cubic pair) + 11 (log rule) + 11 (cords) = 82.
  EXPECT_EQ(report.LineWidth, 40 + 20 + 11 + 11);
  EXPECT_EQ(lines[9],
            "        2       0.3       0.0      12.3         0         0          0        0.0 ");
  EXPECT_EQ(lines[10],
            "        3     512.3       0.0       0.0       124        99          0        1.4 ");
  EXPECT_EQ(lines[11], std::string(82, '-'));
  // The totals row prints Totals[5], [4], [13] and [10] in that order under their cells, and
  // leaves the height cell blank.
  EXPECT_EQ(lines[12], " Total        512.6      25.1" + Blanks(10) +
                           "      2000      1600         12       23.3 ");
  EXPECT_EQ(lines[9].size(), 82u);
  EXPECT_EQ(lines[12].size(), 82u);
  // Without a hazard model: two empty lines from the totals, one from the hazard writer.
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], std::string(82, '_'));
  EXPECT_EQ(lines.size(), 18u);
}

TEST_F(ReportFixture, HazardSentences) {
  Begin();
  RunParameters& p = t.ctx.params;
  p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
  p.SPB.LandformText = "n other";
  StandRecord& r = Before(2);
  r.ThinCode = "B";
  // The score 84.6 prints rounded to 85. The stored ratings keep their leading blanks, but the
  // sentences trim them, and Texas spots and trees take three decimals.
  r.ARScore = 84.6;
  r.ARRating = "Medium";
  r.MSScore = 0.2;
  r.MSRating = "      Low";
  r.TXRating = "  High";
  r.TXSpots = 0.0125;
  r.TXTrees = 3.5;
  report.LineWidth = 40;
  report.TextHazardResults(t.ctx.StandBefore, 2);
  const auto lines = Body();
  const std::vector<std::string> expected = {
      "",
      "Southern Pine Beetle Hazard Rating Results:",
      "The AR Hazard Score is 85 which is interpreted as Medium.",
      "The MS Hazard B score is 0 which is interpreted as Low.",
      "The TX Hazard for an other site is High.",
      "  This means the the 5-year loss projection is 0.013 spots/ac.",
      "or 3.500 trees/ac. with live beetles.",
      "",
      std::string(40, '_')};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(r.MSRating.Str(), "      Low");  // read, not changed
}

TEST_F(ReportFixture, SummaryRowsOfEveryKind) {
  Begin();
  RunParameters& p = t.ctx.params;
  StandRecord& r = Before(0);
  r.ThinCode = "N";
  r.Age = 10;
  // TPA 0.4 is below a half, so its 10-wide cell stays blank. SDI 150.06 prints as 150.1.
  r.TPA = 0.4;  // below a half: an empty number cell
  r.BA = 12.34;
  r.QMD = 2.5;
  r.SDI = 150.06;
  report.TextSummaryChart(t.ctx.StandBefore, 0);
  p.SPB.AR = p.SPB.MS = true;
  r.ARScore = 85;
  r.ARRating = "Medium";
  r.MSScore = 12;
  r.MSRating = "      Low";
  report.TextSummaryChart(t.ctx.StandBefore, 0);
  StandRecord& c = t.ctx.StandRemoved[0];
  c = r;
  c.ThinCode = "C";
  // The removed component's row shows "-" in place of the density index and no hazard cells.
  report.TextSummaryChart(t.ctx.StandRemoved, 0);
  p.SPB.AR = p.SPB.MS = false;
  p.SPB.TX = true;
  r.TXRating = "   Low";
  r.TXSpots = 0.1234;
  r.TXTrees = 12.5;
  report.TextSummaryChart(t.ctx.StandBefore, 0);
  const auto lines = Body();
  const std::string base = "   N     10 " + Blanks(10) + "     12.3     2.500     150.1 ";
  EXPECT_EQ(lines[0], base + " ");
  EXPECT_EQ(lines[0].size(), 53u);
  EXPECT_EQ(lines[1],
            base + " " + " " + "    85 " + "Medium" + " " + "    12 " + "      Low" + " ");
  EXPECT_EQ(lines[2], "   C     10 " + Blanks(10) + "     12.3     2.500      -    " + " ");
  // With only Texas chosen, the row ends with the rating, spots to three decimals and trees to
  // three decimals.
  EXPECT_EQ(lines[3], base + " " + " " + "   Low" + "    0.123 " + "    12.500 ");
}

TEST_F(ReportFixture, SummaryHeaderAndClosingBlock) {
  Begin();
  t.ctx.params.SPB.MS = true;
  // The Mississippi model makes the summary width 53 + 18 = 71. The closing block written here
  // stays in Body, because Finished cuts only the one Finish writes.
  report.TextSummaryChartHeader();
  report.TextClosingBlock();
  const auto lines = Body();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], Blanks(30) + "Summary Chart");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], std::string(71, '-'));
  EXPECT_EQ(lines[11], std::string(71, '-'));
  const std::vector<std::string> closing(lines.begin() + 12, lines.end());
  const std::vector<std::string> expected = {std::string(71, '-'),
                                             "",
                                             "",
                                             "   Thinning Codes:",
                                             "   N = No Thin",
                                             "   B = Before Thin",
                                             "   A = After Thin",
                                             "   C = Component Removed"};
  EXPECT_EQ(closing, expected);
}

// One writer serves run after run: a heading follows the outputs and hazard models chosen now,
// not those of the table written before.
TEST_F(ReportFixture, HeadingFollowsTheChoicesOfEachTable) {
  Begin();
  RunParameters& p = t.ctx.params;
  report.TextTableHeader(0);
  p.DoVol[1] = true;
  report.TextTableHeader(0);
  report.TextTableHeader(-1);
  p.SPB.TX = true;
  report.TextTableHeader(-1);
  // Each heading is 9 lines. The widths follow the choices at each call: 40, 60 with cubic volume,
  // 73 for the summary, 104 with Texas added, and 40 again.
  EXPECT_EQ(report.LineWidth, 53 + 20 + 31);
  p.DoVol[1] = false;
  report.TextTableHeader(0);
  EXPECT_EQ(report.LineWidth, 40);
  const auto lines = Body();
  ASSERT_EQ(lines.size(), 5u * 9);
  const std::vector<std::size_t> widths = {40, 60, 73, 104, 40};
  for (std::size_t n = 0; n < widths.size(); ++n) {
    EXPECT_EQ(lines[9 * n], std::string(widths[n], '-')) << "heading " << n;
  }
  EXPECT_EQ(lines[9 + 2], Blanks(40) + CenterText("Cubic-foot Volume", 20));
  EXPECT_EQ(lines[27 + 7].substr(73),
            CenterText("Class", 8) + CenterText("spots/ac.", 11) + CenterText("trees/ac.", 11));
  EXPECT_EQ(lines[36 + 2], Blanks(40));
}

TEST_F(ReportFixture, FinishOpensTheClosedReport) {
  bool failed = true;
  report.Setup(failed);
  ASSERT_FALSE(failed);
  report.LineWidth = 53;
  report.Finish();
  // Finish releases the file, so a new ReportFile can open it. The opener is called once with its
  // path and no dialog is shown.
  ReportFile next;  // the report no longer holds its file
  EXPECT_TRUE(next.Open(t.ctx.params.OutputFile));
  ASSERT_EQ(t.opener.opened.size(), 1u);
  EXPECT_EQ(t.opener.opened[0], t.ctx.params.OutputFile);
  EXPECT_TRUE(t.dialogs.shown.empty());
  EXPECT_EQ(Lines(ReadFile(t.ctx.params.OutputFile)).back(), "   C = Component Removed");
}

TEST_F(ReportFixture, ReportThatCannotBeOpenedEndsTheProgram) {
  bool failed = true;
  report.Setup(failed);
  // When the opener fails, Finish shows the manual-open dialog, records one program ending and
  // throws ProgramEnded.
  t.opener.succeed = false;
  EXPECT_THROW(report.Finish(), ProgramEnded);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].text, "You will have to open the text file manually");
  EXPECT_EQ(t.dialogs.shown[0].title, "Notepad Error");
  EXPECT_EQ(t.dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(t.ending.ended, 1);
}

}  // namespace
}  // namespace grovix
