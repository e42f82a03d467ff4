// Whole reports against the expected files in tests/scenario/expected/: the text report of every
// settings file beside this file and of the benchmark's whole run, byte for byte, and
// each one's workbook part by part (the runner's clock is fixed, so the parts do not move).
//
// After a change that is meant to alter a report, GROVIX_WRITE_EXPECTED=1 writes the files anew
// instead of comparing, and every test that wrote fails with the name of what it wrote: a run
// with the variable set never passes, so a stray setting cannot turn the comparison off. Run the
// tests again without it; the commit then says which bytes changed and why.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/spreadsheet/zip_archive.h"
#include "tests/support/case_name.h"
#include "tests/support/test_desktop.h"

namespace grovix::scenario {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

struct ExpectedRun {
  const char* name;      // also the name of its expected files
  const char* settings;  // below the source tree
};

const ExpectedRun kRuns[] = {
    {"all_hazard_models", "tests/scenario/all_hazard_models.ini"},
    {"all_outputs_cords", "tests/scenario/all_outputs_cords.ini"},
    {"basal_area_trigger_tpa_target", "tests/scenario/basal_area_trigger_tpa_target.ini"},
    {"density_index_target", "tests/scenario/density_index_target.ini"},
    {"hazard_class_trigger", "tests/scenario/hazard_class_trigger.ini"},
    {"previously_thinned", "tests/scenario/previously_thinned.ini"},
    {"unthinned_height_planted", "tests/scenario/unthinned_height_planted.ini"},
    {"unthinned_site_index_basal_area", "tests/scenario/unthinned_site_index_basal_area.ini"},
    {"whole_run", "bench/floor/whole_run.ini"},
};

bool WritingExpected() {
  const char* flag = std::getenv("GROVIX_WRITE_EXPECTED");
  return flag != nullptr && std::string(flag) == "1";
}

// Written instead of compared: says so, and fails.
void FailAsWritten(const std::string& path) {
  ADD_FAILURE() << "GROVIX_WRITE_EXPECTED=1: wrote " << path
                << " instead of comparing; run again without it to compare";
}

std::string ExpectedFolder() {
  return std::string(GROVIX_SCENARIO_DIR) + "/expected";
}

// Runs the scenario runner and returns its exit status (0 after a run without failure).
int RunScenario(const std::string& settings, const std::string& output) {
  const std::string command = std::string("\"") + GROVIX_SCENARIO_RUNNER + "\" \"" + settings +
                              "\" \"" + output + "\" 2> /dev/null";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Where two texts first differ: the line number and both lines (cut to a readable length), or
// nothing when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) {
    return "";
  }
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
    ++at;
  }
  const std::size_t lineStart = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
  const long line = std::count(expected.begin(), expected.begin() + long(at), '\n') + 1;
  // A long line (a workbook part is mostly one line) is shown from a little before the change.
  const std::size_t from = std::max(lineStart, at >= 60 ? at - 60 : 0);
  auto excerpt = [from](const std::string& text) {
    const std::size_t end = std::min(text.find('\n', from), from + 160);
    return text.substr(std::min(from, text.size()), end - std::min(from, end));
  };
  return "first difference at line " + std::to_string(line) + " (byte " + std::to_string(at) +
         ")\n  expected: " + excerpt(expected) + "\n  actual:   " + excerpt(actual);
}

// The expected workbook parts stored under folder, by their names inside the package.
sheet::PackageParts ReadPartsFolder(const fs::path& folder) {
  sheet::PackageParts parts;
  if (!fs::is_directory(folder)) {
    return parts;
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      parts[entry.path().lexically_relative(folder).generic_string()] =
          ReadFile(entry.path().string());
    }
  }
  return parts;
}

void WritePartsFolder(const fs::path& folder, const sheet::PackageParts& parts) {
  fs::remove_all(folder);
  for (const auto& [name, bytes] : parts) {
    fs::create_directories((folder / name).parent_path());
    WriteFile((folder / name).string(), bytes);
  }
}

class ExpectedOutput : public ::testing::TestWithParam<ExpectedRun> {
 protected:
  std::string Settings() const {
    return std::string(GROVIX_SOURCE_DIR) + "/" + GetParam().settings;
  }
  TempFolder dir_;
};

TEST_P(ExpectedOutput, TextReportIsByteForByteTheExpectedOne) {
  const std::string output = dir_.File("report.txt");
  ASSERT_EQ(RunScenario(Settings(), output), 0);
  const std::string expectedPath = ExpectedFolder() + "/" + GetParam().name + ".txt";
  if (WritingExpected()) {
    fs::create_directories(ExpectedFolder());
    WriteFile(expectedPath, ReadFile(output));
    FailAsWritten(expectedPath);
    return;
  }
  ASSERT_TRUE(fs::is_regular_file(expectedPath)) << expectedPath;
  const std::string difference = FirstDifference(ReadFile(expectedPath), ReadFile(output));
  EXPECT_TRUE(difference.empty()) << expectedPath << ": " << difference;
}

TEST_P(ExpectedOutput, WorkbookPartsAreByteForByteTheExpectedOnes) {
  const std::string output = dir_.File("report.xlsx");
  ASSERT_EQ(RunScenario(Settings(), output), 0);
  const sheet::PackageParts actual = sheet::ReadZipFile(output);
  const fs::path folder = fs::path(ExpectedFolder()) / (std::string(GetParam().name) + ".xlsx");
  if (WritingExpected()) {
    WritePartsFolder(folder, actual);
    FailAsWritten(folder.string());
    return;
  }
  const sheet::PackageParts expected = ReadPartsFolder(folder);
  ASSERT_FALSE(expected.empty()) << folder;
  std::vector<std::string> expectedNames, actualNames;
  for (const auto& part : expected) {
    expectedNames.push_back(part.first);
  }
  for (const auto& part : actual) {
    actualNames.push_back(part.first);
  }
  EXPECT_EQ(actualNames, expectedNames);
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found != actual.end()) {
      const std::string difference = FirstDifference(bytes, found->second);
      EXPECT_TRUE(difference.empty()) << (folder / name).string() << ": " << difference;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ExpectedOutput, ::testing::ValuesIn(kRuns), testing::CaseName());

}  // namespace
}  // namespace grovix::scenario
