// End-to-end runs of the scenario runner on the settings files beside this file, checked on the
// report's structure and on key values that follow from the run parameters.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/services/checked_math.h"
#include "engine/services/whole_file.h"
#include "reports/spreadsheet/application.h"
#include "reports/spreadsheet/sheet.h"
#include "reports/spreadsheet/sheet_workbook.h"
#include "reports/spreadsheet/worksheet.h"
#include "reports/spreadsheet/xlsx_file.h"
#include "settings/settings_file.h"
#include "tests/reports/spreadsheet/stored_cells.h"
#include "tests/scenario/text_report_reader.h"
#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix::scenario {
namespace {

using testing::ReadFile;
using testing::StoredCellAt;
using testing::StoredCells;
using testing::TempFolder;
using testing::TestDesktop;

struct ScenarioRun {
  int status = -1;
  std::string errors;  // what the runner printed on standard error
  RunParameters params;
  TextReport report;
};

std::string SettingsPath(const std::string& name) {
  return std::string(GROVIX_SCENARIO_DIR) + "/" + name + ".ini";
}

RunParameters ReadSettings(const std::string& path) {
  TestDesktop t;
  t.ctx.params.ParameterFile = path;
  RetrieveOptions(t.ctx);
  return t.ctx.params;
}

class Scenario : public ::testing::Test {
 protected:
  // A run of the runner, started through `through` when given (a command that runs the rest).
  ScenarioRun Run(const std::string& settings, const std::string& output,
                  const std::string& through = "") {
    ScenarioRun run;
    const std::string errors = dir_.File("errors.txt");
    const std::string command = through + "\"" + GROVIX_SCENARIO_RUNNER + "\" \"" + settings +
                                "\" \"" + output + "\" 2> \"" + errors + "\"";
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = ReadFile(errors);
    run.params = ReadSettings(settings);
    run.report = ReadTextReport(output);
    return run;
  }
  ScenarioRun RunNamed(const std::string& name) {
    return Run(SettingsPath(name), dir_.File(name + ".txt"));
  }
  TempFolder dir_;
};

// Widths of a scenario's stand table and summary chart, worked out from its settings file: 40
// base columns (53 in the summary chart), then 20 per cubic volume or weight pair, 11 per log
// rule or cord column, 10 per total weight, and in the summary chart 16, 18 and 31 for the
// Arkansas, Mississippi and Texas models.
struct TableWidths {
  std::size_t stand;
  std::size_t summary;
};

// Class number of a rating word in a hazard sentence ("... interpreted as Medium.").
int HazardClass(const std::vector<std::string>& sentences, const std::string& head,
                bool fiveClasses) {
  static const std::map<std::string, int> kThree = {{"Low", 2}, {"Medium", 3}, {"High", 4}};
  static const std::map<std::string, int> kFive = {
      {"Very Low", 1}, {"Low", 2}, {"Medium", 3}, {"High", 4}, {"Very High", 5}};
  for (const auto& line : sentences) {
    if (line.compare(0, head.size(), head) != 0) {
      continue;
    }
    const auto from =
        line.rfind(" is ") != std::string::npos && line.find("interpreted as ") == std::string::npos
            ? line.rfind(" is ") + 4
            : line.find("interpreted as ") + 15;
    const std::string word = line.substr(from, line.size() - from - 1);
    const auto& words = fiveClasses ? kFive : kThree;
    const auto found = words.find(word);
    return found == words.end() ? -1 : found->second;
  }
  return 0;
}

// The stand's value of a trigger or target kind, from its summary row and hazard sentences;
// nothing when the printed value lies too close to the limit to tell which side it is on.
struct Measure {
  double value;
  double precision;
};
Measure ValueOf(int kind, const SummaryRow& row, const AgeBlock& block) {
  switch (kind) {
    case kTriggerBasalArea:
      return {row.ba, 0.06};
    case kTriggerTreesPerAcre:
      return {block.totalTPA, 0.06};
    case kTriggerDensityIndex:
      return {row.sdi.value_or(0), 0.06};
    case kTriggerArkansas:
      return {double(HazardClass(block.hazard, "The AR Hazard Score is ", false)), 0};
    case kTriggerTexas:
      return {double(HazardClass(block.hazard, "The TX Hazard for a", false)), 0};
    default:
      return {double(HazardClass(block.hazard, "The MS Hazard B score is ", true)), 0};
  }
}

// The age blocks and summary rows of every age, in order, with their thinning decisions.
void ExpectAgeSequence(const ScenarioRun& run) {
  const auto& p = run.params;
  const auto& blocks = run.report.blocks;
  const auto& rows = run.report.summary;
  ASSERT_EQ(blocks.size(), rows.size()) << "a thinning removed 0.1 trees per acre or less?";
  std::size_t at = 0;
  for (double age = p.StartAge; age <= p.FinalAge; age += 5) {
    SCOPED_TRACE("age " + std::to_string(age));
    const int i = CInt((age - 10) / 5);
    ASSERT_LT(at, blocks.size());
    const AgeBlock& before = blocks[at];
    const SummaryRow& row = rows[at];
    EXPECT_EQ(before.age, CInt(age));
    EXPECT_EQ(row.age, CInt(age));
    ASSERT_TRUE(before.code == 'N' || before.code == 'B') << before.code;
    EXPECT_EQ(row.code, before.code);

    const double trigger = p.ThinTrigger[i];
    if (trigger == 0) {
      EXPECT_EQ(before.trigger, "No thinning requested.");
      EXPECT_EQ(before.code, 'N');
    } else {
      const Measure stand = ValueOf(p.ThinTriggerMethod, row, before);
      const Measure target = ValueOf(p.ThinMethod, row, before);
      const bool fires =
          p.ThinTriggerMethod >= kTriggerArkansas ? stand.value >= trigger : stand.value > trigger;
      const bool allows = p.ThinTarget[i] < target.value;
      const bool clear = std::abs(stand.value - trigger) > stand.precision &&
                         std::abs(target.value - p.ThinTarget[i]) > target.precision;
      if (clear) {
        EXPECT_EQ(before.code, fires && allows ? 'B' : 'N')
            << "stand " << stand.value << " trigger " << trigger << ", target " << p.ThinTarget[i]
            << " of " << target.value;
      }
    }
    ++at;
    if (before.code != 'B') {
      continue;
    }
    ASSERT_LT(at + 1, blocks.size());
    const AgeBlock& after = blocks[at];
    const AgeBlock& removed = blocks[at + 1];
    EXPECT_EQ(after.code, 'A');
    EXPECT_EQ(removed.code, 'C');
    EXPECT_EQ(after.age, CInt(age));
    EXPECT_EQ(removed.age, CInt(age));
    EXPECT_EQ(rows[at].code, 'A');
    EXPECT_EQ(rows[at + 1].code, 'C');
    EXPECT_FALSE(rows[at + 1].sdi.has_value());
    EXPECT_TRUE(removed.hazard.empty());
    // the removed component is the stand before less the stand after
    EXPECT_NEAR(removed.totalTPA, before.totalTPA - after.totalTPA, 0.11);
    EXPECT_NEAR(removed.totalBA, before.totalBA - after.totalBA, 0.11);
    EXPECT_LT(after.totalBA, before.totalBA);
    at += 2;
  }
  EXPECT_EQ(at, blocks.size());
}

// What every report holds, whatever the scenario.
void ExpectWholeReport(const ScenarioRun& run, TableWidths widths) {
  const auto& p = run.params;
  const auto& report = run.report;
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find("[GROVIX]"), std::string::npos) << run.errors;
  ASSERT_GT(report.lines.size(), 6u);
  EXPECT_TRUE(report.everyLineEndsInCrLf);
  EXPECT_EQ(report.lines[0].rfind("Grovix  Version ", 0), 0u) << report.lines[0];
  EXPECT_NE(report.lines[0].find("          Tuesday, November 05, 2024  9:05:07 PM"),
            std::string::npos)
      << report.lines[0];
  EXPECT_EQ(report.lines[1], p.Thinned ? "Previously Thinned Stand" : "Previously Unthinned Stand");
  EXPECT_EQ(report.lines[p.Thinned ? 4 : 3], std::string(130, '-'));

  for (const auto& block : report.blocks) {
    SCOPED_TRACE(std::string("block ") + block.code + " at " + std::to_string(block.age));
    EXPECT_EQ(block.tableWidth, widths.stand);
    EXPECT_GT(block.classRows, 0);
    EXPECT_GT(block.totalTPA, 0);
    if (block.code == 'C') {
      continue;
    }
    EXPECT_GT(block.siteIndex, 0);
    EXPECT_GT(block.dominantHeight, 0);
    const std::size_t sentences = (p.SPB.AR ? 1 : 0) + (p.SPB.MS ? 1 : 0) + (p.SPB.TX ? 3 : 0);
    EXPECT_EQ(block.hazard.size(), sentences);
  }
  ExpectAgeSequence(run);
  for (std::size_t at = 0; at < report.summary.size() && at < report.blocks.size(); ++at) {
    EXPECT_NEAR(report.summary[at].tpa, report.blocks[at].totalTPA, 0.51);
    EXPECT_NEAR(report.summary[at].ba, report.blocks[at].totalBA, 0.051);
  }
  EXPECT_EQ(report.summaryWidth, widths.summary);
  EXPECT_EQ(report.closingRuleWidth, widths.summary);
  EXPECT_EQ(report.legend,
            (std::vector<std::string>{"   N = No Thin", "   B = Before Thin", "   A = After Thin",
                                      "   C = Component Removed"}));
}

// The stand before thinning at each age, from the summary chart.
std::vector<SummaryRow> BeforeRows(const TextReport& report) {
  std::vector<SummaryRow> rows;
  for (const auto& row : report.summary) {
    if (row.code == 'N' || row.code == 'B') {
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<SummaryRow> RowsCoded(const TextReport& report, char code) {
  std::vector<SummaryRow> rows;
  for (const auto& row : report.summary) {
    if (row.code == code) {
      rows.push_back(row);
    }
  }
  return rows;
}

TEST_F(Scenario, UnthinnedStandFromSiteIndexAndBasalArea) {
  const ScenarioRun run = RunNamed("unthinned_site_index_basal_area");
  // cubic feet to a 0-inch top, International board feet: 40 + 20 + 11 and 53 + 20 + 11 columns
  ExpectWholeReport(run, {71, 84});
  const auto& report = run.report;
  EXPECT_EQ(NumberAfter(report.lines[2], "   Current basal area:  "), 80);
  EXPECT_TRUE(RowsCoded(report, 'B').empty());
  const auto rows = BeforeRows(report);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_NEAR(rows[0].ba, 80, 80 * 0.02);
  for (std::size_t at = 1; at < rows.size(); ++at) {
    EXPECT_LE(rows[at].tpa, rows[at - 1].tpa) << "unthinned stands only lose trees";
    EXPECT_GT(rows[at].qmd, rows[at - 1].qmd);
    EXPECT_GT(run.report.blocks[at].dominantHeight, run.report.blocks[at - 1].dominantHeight);
  }
  EXPECT_EQ(report.blocks[0].siteIndex, 65);
}

TEST_F(Scenario, UnthinnedStandFromHeightAndTreesPlanted) {
  const ScenarioRun run = RunNamed("unthinned_height_planted");
  // cubic feet to a 4-inch top, green total weight: 40 + 20 + 10 and 53 + 20 + 10 columns
  ExpectWholeReport(run, {70, 83});
  EXPECT_EQ(NumberAfter(run.report.lines[2], "   Trees planted: "), 700);
  ASSERT_FALSE(run.report.blocks.empty());
  EXPECT_NEAR(run.report.blocks[0].dominantHeight, 22, 0.051);
  EXPECT_LE(run.report.summary[0].tpa, 700);
  EXPECT_EQ(BeforeRows(run.report).size(), 6u);
}

TEST_F(Scenario, PreviouslyThinnedStand) {
  const ScenarioRun run = RunNamed("previously_thinned");
  // cubic feet to a 0-inch top, dry total weight: 40 + 20 + 10 and 53 + 20 + 10 columns
  ExpectWholeReport(run, {70, 83});
  const std::string& history = run.report.lines[2];
  EXPECT_EQ(NumberAfter(history, "Times previously thinned:  "), 1);
  EXPECT_EQ(NumberAfter(history, "   Age at last thinning:  "), 20);
  EXPECT_EQ(NumberAfter(history, "   Basal area after last thinning:  "), 75);
  EXPECT_EQ(NumberAfter(history, "   Residual trees after last thinning:  "), 400);
  EXPECT_EQ(NumberAfter(run.report.lines[3], "Surviving trees: "), 350);
  ASSERT_FALSE(run.report.summary.empty());
  EXPECT_NEAR(run.report.summary[0].tpa, 350, 0.51);
  EXPECT_EQ(BeforeRows(run.report).size(), 5u);
}

TEST_F(Scenario, BasalAreaTriggerWithTreesPerAcreTarget) {
  const ScenarioRun run = RunNamed("basal_area_trigger_tpa_target");
  // cubic feet to a 0-inch top: 40 + 20 and 53 + 20 columns
  ExpectWholeReport(run, {60, 73});
  const auto after = RowsCoded(run.report, 'A');
  ASSERT_FALSE(after.empty()) << "no thinning at any age";
  for (const auto& row : after) {
    EXPECT_NEAR(row.tpa, 300, 300 * 0.1) << "after thinning at " << row.age;
  }
  bool sawTrigger = false;
  for (const auto& block : run.report.blocks) {
    if (block.trigger.rfind("Basal Area > ", 0) == 0) {
      sawTrigger = true;
      EXPECT_EQ(block.trigger, "Basal Area >  110 " + std::string(16, ' '));
      EXPECT_EQ(block.target, "Trees per Acre =  300 ");
    }
  }
  EXPECT_TRUE(sawTrigger);
}

TEST_F(Scenario, StandDensityIndexTarget) {
  const ScenarioRun run = RunNamed("density_index_target");
  // cubic feet to a 4-inch top: 40 + 20 and 53 + 20 columns
  ExpectWholeReport(run, {60, 73});
  const auto after = RowsCoded(run.report, 'A');
  ASSERT_FALSE(after.empty()) << "no thinning at any age";
  for (const auto& row : after) {
    ASSERT_TRUE(row.sdi.has_value());
    EXPECT_NEAR(*row.sdi, 220, 220 * 0.05) << "after thinning at " << row.age;
  }
}

TEST_F(Scenario, HazardClassTrigger) {
  const ScenarioRun run = RunNamed("hazard_class_trigger");
  // cubic feet to a 0-inch top; Mississippi: 40 + 20 and 53 + 20 + 18 columns
  ExpectWholeReport(run, {60, 91});
  for (const auto& block : run.report.blocks) {
    if (block.code == 'N' || block.code == 'B') {
      if (block.age >= 20 && block.age <= 40) {
        EXPECT_EQ(block.trigger, "Mississippi B SPB Hazard Rating at least medium");
        EXPECT_EQ(block.target, "Basal Area (sqft/acre) =  70 ");
      }
    }
  }
  for (const auto& row : RowsCoded(run.report, 'A')) {
    EXPECT_NEAR(row.ba, 70, 70 * 0.05);
  }
}

TEST_F(Scenario, AllOutputsWithCords) {
  const ScenarioRun run = RunNamed("all_outputs_cords");
  // cubic feet 3 x 20, board feet 3 x 11, green and dry weights 2 x (10 + 4 x 20), cords 3 x 11:
  // 40 + 306 and 53 + 306 columns
  ExpectWholeReport(run, {346, 359});
  // cubic feet (3 pairs), board feet (3), green (1 + 4 pairs), dry (1 + 4 pairs), cords (3)
  constexpr std::size_t kTotals = 6 + 3 + 9 + 9 + 3;
  for (const auto& row : run.report.summary) {
    SCOPED_TRACE(std::string("row ") + row.code + " at " + std::to_string(row.age));
    ASSERT_EQ(row.rest.size(), kTotals);
    // cords of each top are its outside-bark cubic feet over 86 cubic feet per cord
    for (int top = 0; top < 3; ++top) {
      const double cubicFeet = CellNumber(row.rest[2 * top]);
      const double cords = CellNumber(row.rest[kTotals - 3 + top]);
      EXPECT_NEAR(cords, cubicFeet / 86, 0.06 + 0.5 / 86);
    }
    // inside-bark volume below outside-bark volume, 8-inch top below 4-inch below 0-inch
    EXPECT_LE(CellNumber(row.rest[1]), CellNumber(row.rest[0]));
    EXPECT_LE(CellNumber(row.rest[4]), CellNumber(row.rest[2]));
    EXPECT_LE(CellNumber(row.rest[2]), CellNumber(row.rest[0]));
  }
  EXPECT_EQ(RowsCoded(run.report, 'A').size(), 1u);
}

TEST_F(Scenario, AllThreeHazardModels) {
  const ScenarioRun run = RunNamed("all_hazard_models");
  // cubic feet to a 0-inch top; all three models: 40 + 20 and 53 + 20 + 16 + 18 + 31 columns
  ExpectWholeReport(run, {60, 138});
  for (const auto& block : run.report.blocks) {
    if (block.code == 'C') {
      continue;
    }
    ASSERT_EQ(block.hazard.size(), 5u);
    EXPECT_EQ(block.hazard[0].rfind("The AR Hazard Score is ", 0), 0u);
    EXPECT_EQ(block.hazard[1].rfind("The MS Hazard B score is ", 0), 0u);
    EXPECT_EQ(block.hazard[2].rfind("The TX Hazard for a ridge site is ", 0), 0u);
    EXPECT_EQ(block.hazard[3].rfind("  This means the the 5-year loss projection is ", 0), 0u);
    EXPECT_EQ(block.hazard[4].rfind("or ", 0), 0u);
    EXPECT_GT(HazardClass(block.hazard, "The AR Hazard Score is ", false), 0);
    EXPECT_GT(HazardClass(block.hazard, "The MS Hazard B score is ", true), 0);
    EXPECT_GT(HazardClass(block.hazard, "The TX Hazard for a", false), 0);
  }
}

// The workbook of the same run: its sheets, and the before-thinning basal areas of the text
// report's summary chart among the numbers of its summary sheet.
TEST_F(Scenario, WorkbookWhenTheExtensionAsksForOne) {
  const ScenarioRun text = RunNamed("all_outputs_cords");
  const std::string path = dir_.File("all_outputs_cords.XLSX");
  const ScenarioRun run = Run(SettingsPath("all_outputs_cords"), path);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("[opened] " + path), std::string::npos) << run.errors;

  sheet::Application app;
  sheet::Workbook book(app);
  sheet::ReadWorkbookFile(book, path);
  ASSERT_GE(book.SheetCount(), 3);
  EXPECT_EQ(book.Sheets(1).Name(), "Full Tables");
  EXPECT_EQ(book.Sheets(book.SheetCount()).Name(), "Summary Tables");
  for (int at = 2; at < book.SheetCount(); ++at) {
    EXPECT_EQ(book.Sheets(at).SheetKind(), sheet::Sheet::Kind::Chart) << book.Sheets(at).Name();
  }
  const std::vector<StoredCellAt> cells = StoredCells(book.Worksheets("Summary Tables"));
  for (const auto& row : BeforeRows(text.report)) {
    const bool found = std::any_of(cells.begin(), cells.end(), [&](const StoredCellAt& at) {
      return at.cell.value.IsNumber() && std::abs(at.cell.value.Number() - row.ba) < 0.051;
    });
    EXPECT_TRUE(found) << "basal area " << row.ba << " at age " << row.age;
  }
}

TEST_F(Scenario, UnwritableOutputFailsTheRun) {
  const ScenarioRun run =
      Run(SettingsPath("unthinned_site_index_basal_area"), dir_.File("no/such/report.txt"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.errors.find("[No Textfile] Cannot create text file " + dir_.File("no/such/report.txt")),
      std::string::npos)
      << run.errors;
}

// A stand the model cannot carry to its final age ends in a run-time error: described on
// standard error, with its own exit status and no report opened.
TEST_F(Scenario, RunTimeErrorIsDescribed) {
  const ScenarioRun run = Run(SettingsPath("stand_the_model_cannot_carry"), dir_.File("r.txt"));
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.errors.find("Run-time error 5 (GROVIX): Invalid procedure call or argument"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.errors.find("[opened]"), std::string::npos) << run.errors;
}

// A stand the model cannot carry to its final age (its growth to 45 takes a power of a negative
// number): the run stops there with a run-time error. It writes nothing, so an older report or
// workbook stays byte for byte and a new name gets no file; the message says where it stopped.
TEST_F(Scenario, AFailedRunLeavesTheOldReportAndWorkbookAsTheyWere) {
  for (const std::string name : {"report.txt", "report.xlsx"}) {
    for (const bool old : {true, false}) {
      SCOPED_TRACE(name + (old ? " over an old file" : " under a new name"));
      const std::string folder = dir_.File(name + (old ? "-old" : "-new"));
      std::filesystem::create_directory(folder);
      const std::string output = folder + "/" + name;
      const std::string before = "an older report\r\nwith two lines\r\n";
      if (old) {
        testing::WriteFile(output, before);
      }
      const ScenarioRun run = Run(SettingsPath("stand_the_model_cannot_carry"), output);
      EXPECT_EQ(run.status, 3) << run.errors;
      EXPECT_NE(
          run.errors.find("The run stopped at age 45.  Nothing was written to " + output + "."),
          std::string::npos)
          << run.errors;
      EXPECT_EQ(testing::FolderEntries(folder),
                old ? std::vector<std::string>{name} : std::vector<std::string>{});
      if (old) {
        EXPECT_EQ(ReadFile(output), before);
      }
    }
  }
}

// Two runs, one name, in two processes: while this process writes a report for the file, a run
// of the scenario runner for it is refused at its set-up, says that another run is writing the
// file, and writes nothing; the report that takes the file's place is this process's, whole. The
// second run comes from this process's namespaces and, where the system lets the tests make one,
// from a network namespace of its own, as a desktop program in a sandbox or container runs: the
// hold is the file's, not a name in a namespace. Once the first is done, the next run writes anew.
TEST_F(Scenario, ARunForAFileAnotherRunIsWritingIsRefused) {
  std::vector<std::string> ways = {""};
  if (std::system("unshare -n true > /dev/null 2>&1") == 0) {
    ways.push_back("unshare -n ");
  } else {
    std::cerr << "No network namespace of its own here: the second run goes from this one.\n";
  }
  for (const std::string& through : ways) {
    for (const std::string name : {"report.txt", "report.xlsx"}) {
      SCOPED_TRACE(name + (through.empty() ? "" : ", the second run through " + through));
      const std::string output = dir_.File(name);
      testing::WriteFile(output, "an older report");
      FileReplacement first;
      ASSERT_TRUE(first.Begin(output));
      first.Write("the first run's report");
      const ScenarioRun second = Run(SettingsPath("unthinned_height_planted"), output, through);
      EXPECT_EQ(second.status, 1) << second.errors;
      EXPECT_EQ(second.errors.find("[opened]"), std::string::npos) << second.errors;
      EXPECT_NE(second.errors.find(output), std::string::npos) << second.errors;
      EXPECT_NE(second.errors.find("another run is writing the file"), std::string::npos)
          << second.errors;
      EXPECT_EQ(ReadFile(output), "an older report");
      ASSERT_TRUE(first.Commit());
      EXPECT_EQ(ReadFile(output), "the first run's report");
      const ScenarioRun next = Run(SettingsPath("unthinned_height_planted"), output);
      EXPECT_EQ(next.status, 0) << next.errors;
      EXPECT_NE(ReadFile(output), "the first run's report");
    }
  }
}

TEST_F(Scenario, SettingsWithoutTheSectionRunNothing) {
  const std::string settings = dir_.File("other.ini");
  std::ofstream(settings) << "[grovix]\nStartAge=15\n";
  const ScenarioRun run = Run(settings, dir_.File("report.txt"));
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("report.txt")));
}

}  // namespace
}  // namespace grovix::scenario
