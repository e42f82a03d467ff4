// Whole runs over an older report, ended suddenly (as by a kill) at every step at which they change
// the disk.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/run/run_driver.h"
#include "reports/text_report.h"
#include "reports/workbook.h"
#include "tests/reports/workbook_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::FolderEntries;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// A run of the stand model into the report at path: a stand planted at 700 trees per acre on a
// site of 60 feet, every output and hazard model, thinned from above 80 to 60 square feet per
// acre at 25 years.
void RunInto(const std::string& path) {
  testing::TestDesktop t;
  TextReportOutput text{t.ctx};
  WorkbookOutput workbook{t.ctx};
  t.ctx.outputs = RunOutputs{&text, &workbook};
  RunParameters& p = t.ctx.params;
  p.OutputFile = path;
  p.ExcelOutput = IsWorkbookFileName(path);
  p.SI = 60;
  p.BaseAge = 25;
  p.TP = 700;
  p.StartAge = 15;
  p.FinalAge = 40;
  p.CuftPerCord = 86;
  testing::SelectOutputs(p, true);
  testing::SelectModels(p, true);
  p.ThinTrigger[3] = 80;
  p.ThinTarget[3] = 60;
  bool failed = true;
  RunSimulation(t.ctx, failed);
  if (failed) {
    throw std::runtime_error("the run failed");
  }
}

// At every step the folder holds the older report byte for byte or the whole new one, and nothing
// else; the one exception is a kill between the two system calls that give the finished report a
// temporary name and rename it over the older one, which leave the whole new report under both.
TEST(KilledRun, EveryStepLeavesTheOldReportOrTheWholeNewOne) {
  const std::string old = "an older report\r\nthe user keeps\r\n";
  for (const std::string name : {"stand.txt", "stand.xlsx"}) {
    SCOPED_TRACE(name);
    std::string path;
    const auto run = [&] { RunInto(path); };
    std::vector<ReplaceStep> steps;
    std::string whole;
    {
      TempFolder folder;
      path = folder.File(name);
      WriteFile(path, old);
      steps = testing::StepsOf(run);
      whole = ReadFile(path);
    }
    ASSERT_GT(whole.size(), old.size());
    for (int at = 0;; ++at) {
      SCOPED_TRACE(::testing::Message() << "killed at step " << at);
      TempFolder folder;
      path = folder.File(name);
      WriteFile(path, old);
      const auto ended = testing::EndSuddenlyAtStep(at, run);
      if (!ended) {
        EXPECT_EQ(static_cast<std::size_t>(at), steps.size());
        EXPECT_EQ(ReadFile(path), whole);
        break;
      }
      ASSERT_LT(static_cast<std::size_t>(at), steps.size());
      ASSERT_EQ(*ended, steps[static_cast<std::size_t>(at)]);
      const std::string now = ReadFile(path);
      EXPECT_TRUE(now == old || now == whole) << now.size() << " bytes";
      const bool named = at > 0 && steps[static_cast<std::size_t>(at) - 1] == ReplaceStep::Name;
      const auto entries = FolderEntries(folder.path());
      if (!named) {
        EXPECT_EQ(entries, std::vector<std::string>{name});
      } else {
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(ReadFile(folder.File(entries[0] == name ? entries[1] : entries[0])), whole);
      }
    }
  }
}

}  // namespace
}  // namespace grovix
