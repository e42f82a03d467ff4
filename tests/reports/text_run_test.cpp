#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/run/error_reporter.h"
#include "engine/run/progress_log.h"
#include "engine/run/run_driver.h"
#include "engine/run/screen_storing.h"
#include "reports/text_report.h"
#include "tests/support/file_faults.h"
#include "tests/support/lost_stand.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ProgramEnded;
using testing::ReadFile;
using testing::TempFolder;
using testing::TestDesktop;

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// Whether a report can start for the file: not while a run's report holds it.
bool FileFree(const std::string& path) {
  ReportFile next;
  return next.Open(path);
}

// A whole run into the text report: a stand of site index 60 with 600 trees per acre at 20.
struct TextRunFixture : ::testing::Test {
  TempFolder folder;
  TestDesktop t;
  TextReportOutput report{t.ctx};
  bool failed = true;

  TextRunFixture() {
    t.ctx.outputs.text = &report;
    RunParameters& p = t.ctx.params;
    p.OutputFile = folder.File("stand.txt");
    p.SI = 60;
    p.BaseAge = 25;
    p.TS = 600;
    p.StartAge = 20;
    p.FinalAge = 35;
    p.DoVol[1] = true;
  }
  std::string Run() {
    RunSimulation(t.ctx, failed);
    return ReadFile(t.ctx.params.OutputFile);
  }
  // The model never ran: the site is not completed and the stand records stay cleared.
  void ExpectModelNotRun() const {
    EXPECT_EQ(t.ctx.params.SI25, 0);
    EXPECT_EQ(t.ctx.StandBefore[AgeIndex(t.ctx.params.StartAge)], StandRecord{});
  }
};

TEST_F(TextRunFixture, WholeRunWithOneThinning) {
  t.ctx.params.ThinTrigger[3] = 100;
  t.ctx.params.ThinTarget[3] = 70;
  const std::string text = Run();
  EXPECT_FALSE(failed);
  EXPECT_EQ(Occurrences(text, "\n  Age   "), 4 + 2);  // four ages, after and removed at 25
  EXPECT_EQ(Occurrences(text, "Before Thinning Information"), 1);
  EXPECT_EQ(Occurrences(text, "After Thinning Information"), 1);
  EXPECT_EQ(Occurrences(text, "Component Removed from Thinning"), 1);
  EXPECT_EQ(Occurrences(text, "No Thinning this year"), 3);
  EXPECT_EQ(Occurrences(text, "Summary Chart"), 1);
  EXPECT_EQ(Occurrences(text, "\n   B     25 "), 1);
  EXPECT_EQ(Occurrences(text, "\n   A     25 "), 1);
  EXPECT_EQ(Occurrences(text, "\n   C     25 "), 1);
  EXPECT_EQ(Occurrences(text, "\n   N     35 "), 1);
  EXPECT_LT(text.find("\n   N     20 "), text.find("\n   B     25 "));
  EXPECT_LT(text.find("\n   C     25 "), text.find("\n   N     30 "));
  // Summary chart width: 53 base columns and the 0-inch cubic volume pair.
  const std::string ending = std::string(73, '-') +
                             "\r\n\r\n\r\n   Thinning Codes:\r\n   N = No Thin\r\n"
                             "   B = Before Thin\r\n   A = After Thin\r\n"
                             "   C = Component Removed\r\n";
  ASSERT_GE(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), Occurrences(text, "\r\n"));
  ASSERT_EQ(t.opener.opened.size(), 1u);
  EXPECT_EQ(t.opener.opened[0], t.ctx.params.OutputFile);
  EXPECT_TRUE(FileFree(t.ctx.params.OutputFile));
}

// A run that fails part-way writes nothing to its file: an older report there stays byte for byte,
// and where there was none there is none. The message and the log say where the run stopped.
TEST_F(TextRunFixture, FailureAtTheThirdAgeLeavesTheOldReportAndOpensNothing) {
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  for (const std::string kind : {"old", "new"}) {
    SCOPED_TRACE(kind);
    std::filesystem::create_directory(folder.File(kind));
    t.ctx.params.OutputFile = folder.File(kind + "/stand.txt");
    if (kind == "old") {
      testing::WriteFile(t.ctx.params.OutputFile, "an older report\r\n");
    }
    t.dialogs.shown.clear();
    testing::StandLostAt35(t.ctx.params, 60, 25);
    t.ctx.ClearStandArrays();
    Run();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(FileFree(t.ctx.params.OutputFile));
    EXPECT_TRUE(t.opener.opened.empty());
    EXPECT_EQ(testing::FolderEntries(folder.File(kind)),
              kind == "old" ? std::vector<std::string>{"stand.txt"} : std::vector<std::string>{});
    if (kind == "old") {
      EXPECT_EQ(ReadFile(t.ctx.params.OutputFile), "an older report\r\n");
    }
    const std::string where =
        "The run stopped at age 35.  Nothing was written to " + t.ctx.params.OutputFile + ".";
    // The model's own messages about the lost stand come first, then where the run stopped.
    ASSERT_FALSE(t.dialogs.shown.empty());
    EXPECT_EQ(t.dialogs.shown.back().text, where);
    EXPECT_EQ(t.dialogs.shown.back().icon, MsgIcon::Information);
    const std::string log = ReadFile(kLogFileName);
    EXPECT_EQ(log.substr(log.size() - where.size() - 2), where + "\r\n");
  }
}

// Quitting from a screen while a run writes its report (its log lines let window events run)
// drops the report of the run under way: the file it was for stays as it was.
TEST_F(TextRunFixture, QuittingDropsTheReportOfTheRunUnderWay) {
  testing::WriteFile(t.ctx.params.OutputFile, "an older report\r\n");
  bool setupFailed = true;
  report.Setup(setupFailed);
  ASSERT_FALSE(setupFailed);
  ASSERT_FALSE(FileFree(t.ctx.params.OutputFile));
  EXPECT_THROW(QuitProgram(t.ctx, "Form new thinnings menu"), ProgramEnded);
  EXPECT_TRUE(FileFree(t.ctx.params.OutputFile));
  EXPECT_EQ(ReadFile(t.ctx.params.OutputFile), "an older report\r\n");
  EXPECT_EQ(testing::FolderEntries(folder.path()).size(), 1u);
}

// Another run (another window, or a second copy of the program) writes its report for the same
// file: this run cannot take it and stops with the message, before the model, and the other
// run's report is the one that takes the file's place. Once the other run is done, this run
// writes the file anew.
TEST_F(TextRunFixture, ReportHeldByAnotherRunStopsThisOneAndLeavesItsReport) {
  ReportFile other;
  ASSERT_TRUE(other.Open(t.ctx.params.OutputFile));
  other.Write("the other run's header\r\n");
  ASSERT_TRUE(other.Flush());
  Run();
  EXPECT_TRUE(failed);
  ExpectModelNotRun();
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].text, "Cannot create text file " + t.ctx.params.OutputFile +
                                         ": another run is writing the file.");
  EXPECT_EQ(t.dialogs.shown[0].title, "No Textfile");
  other.Write("the other run's rows\r\n");
  ASSERT_TRUE(other.Commit());
  EXPECT_EQ(ReadFile(t.ctx.params.OutputFile),
            "the other run's header\r\nthe other run's rows\r\n");
  const std::string mine = Run();
  EXPECT_FALSE(failed);
  EXPECT_EQ(mine.find("the other run's"), std::string::npos);
  EXPECT_EQ(Occurrences(mine, "Thinning Codes:"), 1);
}

// A report that cannot be saved once the run is under way (its disk fills up, or someone makes a
// file of its name meanwhile) ends the run with the run-time error "Device I/O error", followed by
// the report's path and the reason, which names the full disk by the folder it holds. The file at
// the path stays as it was.
TEST_F(TextRunFixture, AReportThatCannotBeSavedNamesItselfAndTheReason) {
  const std::string path = t.ctx.params.OutputFile;
  const std::string made = "a file someone made meanwhile";
  const struct {
    const char* name;
    bool old;
    std::function<bool(ReplaceStep, int&)> fault;
    std::string reason;
  } cases[] = {
      {"the disk fills up", true,
       [](ReplaceStep step, int& writes) {
         errno = ENOSPC;
         return step != ReplaceStep::Write || ++writes < 2;
       },
       "the disk that holds the folder " + folder.path() + " is full (No space left on device)"},
      {"a file made meanwhile", false,
       [&](ReplaceStep step, int&) {
         if (step == ReplaceStep::Name) {
           testing::WriteFile(path, made);
         }
         return true;
       },
       "a file of that name was made meanwhile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    if (c.old) {
      testing::WriteFile(path, "an older report\r\n");
    }
    int writes = 0;
    SetReplaceStepHookForTesting([&](ReplaceStep step) { return c.fault(step, writes); });
    try {
      Run();
      ADD_FAILURE() << "the run went on";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.Number(), 57);
      EXPECT_EQ(error.Description(),
                "Device I/O error: the report " + path + " could not be saved: " + c.reason);
    }
    SetReplaceStepHookForTesting({});
    report.CloseFiles();  // as the end of the program that the error brings
    EXPECT_EQ(ReadFile(path), c.old ? "an older report\r\n" : made);
    EXPECT_TRUE(t.opener.opened.empty());
    EXPECT_EQ(testing::FolderEntries(folder.path()), std::vector<std::string>{"stand.txt"});
  }
}

TEST_F(TextRunFixture, UncreatableReportStopsBeforeTheModel) {
  t.ctx.params.OutputFile = folder.File("missing/stand.txt");
  Run();
  EXPECT_TRUE(failed);
  ExpectModelNotRun();
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].title, "No Textfile");
}

}  // namespace
}  // namespace grovix

namespace grovix {
namespace {

// A stand planted at 700 trees per acre on a site of 60 feet, every output and every hazard
// model, thinned from above 80 to 60 square feet per acre at 25 years.
TEST(TextRunWithTheStandModel, ThinnedProjectionFrom15To35) {
  testing::TempFolder folder;
  testing::TestDesktop t;
  TextReportOutput report{t.ctx};
  t.ctx.outputs.text = &report;
  RunParameters& p = t.ctx.params;
  p.OutputFile = folder.File("stand.txt");
  p.SI = 60;
  p.BaseAge = 25;
  p.TP = 700;
  p.StartAge = 15;
  p.FinalAge = 35;
  p.CuftPerCord = 86;
  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = true;
  }
  p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
  StoreLandformWords(p.SPB);
  p.ThinTriggerMethod = kTriggerBasalArea;
  p.ThinMethod = kTargetBasalArea;
  p.ThinTrigger[3] = 80;
  p.ThinTarget[3] = 60;
  bool failed = true;
  RunSimulation(t.ctx, failed);
  ASSERT_FALSE(failed);
  const std::string text = ReadFile(p.OutputFile);
  EXPECT_GT(p.TS, 0);  // predicted from the trees planted
  EXPECT_EQ(p.StartIndex, 1);
  EXPECT_EQ(t.opener.opened.size(), 1u);
  const StandRecord& before = t.ctx.StandBefore[3];
  if (before.BA > 80) {
    EXPECT_EQ(before.ThinCode, "B");
    EXPECT_NEAR(t.ctx.StandAfter[3].BA, 60, 3);
    EXPECT_GT(t.ctx.StandRemoved[3].TPA, 0.1);
    EXPECT_EQ(Occurrences(text, "Component Removed from Thinning"), 1);
    EXPECT_TRUE(p.StandIsThinned);
  }
  EXPECT_EQ(Occurrences(text, "Southern Pine Beetle Hazard Rating Results:"),
            before.BA > 80 ? 6 : 5);
  // Stand table rows are as wide as the table: 346 characters with every output.
  const std::size_t totals = text.find("\r\n Total    ");
  ASSERT_NE(totals, std::string::npos);
  EXPECT_EQ(text.find("\r\n", totals + 2) - (totals + 2), 346u);
  EXPECT_NE(text.find(std::string(424, '-') + "\r\n\r\n\r\n   Thinning Codes:"), std::string::npos);
}

}  // namespace
}  // namespace grovix

namespace grovix {
namespace {

// Small stands of every kind of description run through the stand model into a text report.
TEST(TextRunWithTheStandModel, StandDescriptionsRunToTheEnd) {
  struct Case {
    const char* name;
    void (*describe)(RunParameters&);
  };
  const Case cases[] = {
      {"site index and basal area",
       [](RunParameters& p) {
         p.SI = 70;
         p.BaseAge = 25;
         p.BA = 90;
         p.StartAge = 20;
         p.FinalAge = 48;
       }},
      {"height and trees planted",
       [](RunParameters& p) {
         p.HD = 35;
         p.TP = 800;
         p.StartAge = 15;
         p.FinalAge = 30;
       }},
      {"previously thinned",
       [](RunParameters& p) {
         p.SI = 65;
         p.BaseAge = 25;
         p.StandIsThinned = p.Thinned = true;
         p.TimesPrevThin = 1;
         p.AgeThinned = 15;
         p.ThinBA = 70;
         p.ThinTS = 300;
         p.TS = 280;
         p.StartAge = 20;
         p.FinalAge = 35;
       }},
      {"start equal to final age",
       [](RunParameters& p) {
         p.SI = 60;
         p.BaseAge = 25;
         p.TS = 500;
         p.StartAge = p.FinalAge = 30;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    testing::TestDesktop t;
    TextReportOutput report{t.ctx};
    t.ctx.outputs.text = &report;
    t.ctx.params.OutputFile = folder.File("stand.txt");
    t.ctx.params.DoVol[2] = t.ctx.params.DoVol[4] = true;
    c.describe(t.ctx.params);
    const double firstAge = t.ctx.params.StartAge;
    const double lastAge = t.ctx.params.FinalAge;
    bool failed = true;
    RunSimulation(t.ctx, failed);
    EXPECT_FALSE(failed);
    const std::string text = ReadFile(t.ctx.params.OutputFile);
    const int ages = static_cast<int>((lastAge - firstAge) / 5) + 1;
    EXPECT_EQ(Occurrences(text, "No Thinning this year"), ages);
    EXPECT_EQ(Occurrences(text, "\r\n   N  "), ages);  // one summary row per age
    EXPECT_GT(t.ctx.StandBefore[AgeIndex(firstAge + 5 * (ages - 1))].TPA, 0);
    EXPECT_EQ(t.opener.opened.size(), 1u);
  }
}

}  // namespace
}  // namespace grovix
