// The two front ends on one settings file: a user who recovers it into the program just started
// and leaves each screen with "Continue", and the scenario runner (tools/) run on it as a
// process. Both come to the same report, or both refuse with the same messages.
#include <sys/wait.h>

#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/ui/program_screens_fixture.h"

namespace grovix::testing {
namespace {

// A key of a settings file and the value it is given instead of its own.
struct Edit {
  const char* key;
  const char* value;
};

// A settings file of tests/scenario, edited; `shows` is what its report or its messages hold.
struct FrontEndCase {
  const char* name;
  const char* settings;
  std::vector<Edit> edits;
  const char* shows;
};

void PrintTo(const FrontEndCase& c, std::ostream* out) {
  *out << c.name;
}

const FrontEndCase kCases[] = {
    // The screens store every base age but 25 as 50.
    {"BaseAge30", "unthinned_site_index_basal_area", {{"BaseAge", "30"}}, "SI(Base Age 50)"},
    {"BaseAge0", "unthinned_site_index_basal_area", {{"BaseAge", "0"}}, "SI(Base Age 50)"},
    // Under the Arkansas model the lists read "low" and "high" for the classes 1 and 5: a trigger
    // is stored as the class of its word.
    {"ArkansasTrigger5",
     "all_hazard_models",
     {{"ThinTrigger2", "5"}, {"ThinTrigger3", "5"}, {"ThinTrigger4", "5"}, {"ThinTrigger5", "5"}},
     "Arkansas SPB Hazard Rating at least high"},
    {"ArkansasTrigger1",
     "all_hazard_models",
     {{"ThinTrigger2", "1"}, {"ThinTrigger3", "1"}, {"ThinTrigger4", "1"}, {"ThinTrigger5", "1"}},
     "Arkansas SPB Hazard Rating at least low"},
    // Kinds the screens have no option for are shown as their start values, and the user is told.
    {"Landform7", "all_hazard_models", {{"SPB.SPB.landform", "7"}}, "the landform Other."},
    {"TriggerKind9",
     "basal_area_trigger_tpa_target",
     {{"ThinTriggerMethod", "9"}},
     "they are shown as the thinning trigger by basal area."},
    // A model switched off under its hazard trigger: the schedule falls back to the basal-area
    // boxes, empty in a program just started.
    {"ModelOffUnderItsTrigger",
     "hazard_class_trigger",
     {{"SPB.SPB.MS", "False"}},
     "No thinning requested."},
    // What the screens refuse.
    {"StartingAge22",
     "unthinned_site_index_basal_area",
     {{"StartAge", "22"}},
     " Starting stand age must be a multiple of 5!"},
    {"TriggerWithoutTarget",
     "basal_area_trigger_tpa_target",
     {{"ThinTarget3", "0"}},
     "If you are setting a thinning trigger then you must set a thinning target greater than "
     "zero."},
};

// What a front end came to: its report (empty when it wrote none) and the messages it showed,
// each as the scenario runner prints one ("[title] text", the application title for a message
// without one), the closing "All Done" of the screens left out.
struct Outcome {
  std::string report;
  std::string messages;
};

// The first line in which two reports differ, with its number and both texts of it; empty when
// the reports are equal.
std::string FirstDifference(const std::string& one, const std::string& other) {
  const auto differ = std::mismatch(one.begin(), one.end(), other.begin(), other.end()).first;
  if (one == other) {
    return "";
  }
  const auto at = static_cast<std::size_t>(differ - one.begin());
  const std::size_t start = at == 0 ? 0 : one.rfind('\n', at - 1) + 1;
  const auto lineOf = [start](const std::string& text) {
    return start > text.size() ? std::string() : text.substr(start, text.find('\n', start) - start);
  };
  return "line " + std::to_string(std::count(one.begin(), differ, '\n') + 1) + ": \"" +
         lineOf(one) + "\" against \"" + lineOf(other) + "\"";
}

std::string Printed(const Message& m) {
  return "[" + (m.title.empty() ? std::string(kAppTitle) : m.title) + "] " + m.text + "\n";
}

class BothFrontEnds : public ProgramScreensTest,
                      public ::testing::WithParamInterface<FrontEndCase> {
 protected:
  // The case's settings file, edited, in the test's folder.
  std::string Settings() {
    const FrontEndCase& c = GetParam();
    std::string text = ReadFile(std::string(GROVIX_SCENARIO_DIR) + "/" + c.settings + ".ini");
    for (const Edit& edit : c.edits) {
      const std::string key = std::string("\n") + edit.key + "=";
      const std::size_t at = text.find(key);
      EXPECT_NE(at, std::string::npos) << edit.key;
      if (at != std::string::npos) {
        const std::size_t value = at + key.size();
        text.replace(value, text.find('\n', value) - value, edit.value);
      }
    }
    const std::string path = folder.File(std::string(c.name) + ".ini");
    WriteFile(path, text);
    return path;
  }

  // The screens: the file recovered, then "Continue" on each screen that is on view, the
  // report named in the output dialog.
  Outcome ThroughTheScreens(const std::string& settings) {
    const std::string output = folder.File("screens.txt");
    frmKnown* known = screens.Known();
    known->show();
    t.dialogs.files = {settings};
    Button(known, "cmdRecover")->click();
    Button(known, "cmdRun")->click();
    if (screens.SPB()->isVisible()) {
      Button(screens.SPB(), "cmdEnter")->click();
    }
    if (screens.NewThinnings()->isVisible()) {
      t.dialogs.files = {output};
      Button(screens.NewThinnings(), "cmdRun")->click();
    }
    Outcome outcome;
    for (const Message& m : Shown()) {
      if (m.text != "All Done") {
        outcome.messages += Printed(m);
      }
    }
    if (std::filesystem::exists(output)) {
      outcome.report = ReadFile(output);
    }
    return outcome;
  }

  // The scenario runner as a process; its exit status comes back in `status`.
  Outcome ThroughTheRunner(const std::string& settings, int& status) {
    const std::string output = folder.File("runner.txt");
    const std::string errors = folder.File("runner-errors.txt");
    const std::string command = std::string("\"") + GROVIX_SCENARIO_RUNNER + "\" \"" + settings +
                                "\" \"" + output + "\" 2> \"" + errors + "\"";
    const int raw = std::system(command.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    Outcome outcome;
    outcome.messages = ReadFile(errors);
    if (std::filesystem::exists(output)) {
      outcome.report = ReadFile(output);
    }
    return outcome;
  }
};

TEST_P(BothFrontEnds, TheSameReportOrTheSameRefusal) {
  const std::string settings = Settings();
  const Outcome screensGot = ThroughTheScreens(settings);
  int status = -1;
  const Outcome runnerGot = ThroughTheRunner(settings, status);

  EXPECT_NE((screensGot.report + screensGot.messages).find(GetParam().shows), std::string::npos)
      << screensGot.messages;
  if (screensGot.report.empty()) {
    EXPECT_EQ(status, 2);
    EXPECT_EQ(runnerGot.messages, screensGot.messages);
    EXPECT_TRUE(runnerGot.report.empty());
  } else {
    EXPECT_EQ(status, 0) << runnerGot.messages;
    EXPECT_EQ(runnerGot.messages,
              screensGot.messages + "[opened] " + folder.File("runner.txt") + "\n");
    EXPECT_EQ(FirstDifference(runnerGot.report, screensGot.report), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BothFrontEnds, ::testing::ValuesIn(kCases), testing::CaseName());

}  // namespace
}  // namespace grovix::testing
