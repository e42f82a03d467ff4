// grovix-scenario SETTINGS.ini OUTPUT: one projection from a settings file, without screens, for
// the tests and the benchmarks (kUsage says what it does).
#include <iostream>
#include <string>

#include "engine/run/program_context.h"
#include "engine/run/run_driver.h"
#include "engine/run/screen_recovery.h"
#include "engine/services/errors.h"
#include "reports/text_report.h"
#include "reports/workbook.h"
#include "reports/workbook_file_name.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "tools/headless_desktop.h"

namespace grovix::tools {
namespace {

constexpr const char* kUsage =
    "usage: grovix-scenario SETTINGS.ini OUTPUT\n"
    "\n"
    "A tool for Grovix's tests and benchmarks: one projection without screens. It reads the run\n"
    "parameters from the settings file and stores them as a user does who recovers the file into\n"
    "the program just started and leaves each screen with \"Continue\", changing nothing: the\n"
    "same values, checks and messages, the messages on standard error as \"[title] text\".\n"
    "Every range question (basal area, trees planted or site index outside the data behind the\n"
    "growth model) is answered Yes, as by a user who keeps the value; every other message OK.\n"
    "The report goes to OUTPUT: a workbook when its extension is XLS or XLSX, else a text\n"
    "report. The clock is fixed, so a report comes out the same byte for byte, and the finished\n"
    "report is named on standard error (\"[opened] OUTPUT\"), not opened.\n"
    "\n"
    "Exit status: 0 after a run without failure; 1 after a failed run; 2 when the settings file\n"
    "cannot be read whole or a screen would not let the run start; 3 after a run-time error;\n"
    "4 where the program would have ended after an error message.\n";

// The process exit codes; kRefused also answers a wrong argument count.
enum ExitStatus { kRunDone = 0, kRunFailed = 1, kRefused = 2, kRunTimeError = 3, kEnded = 4 };

// Order matters: the settings path is set before checking, options are read only from a readable
// file, and the outputs are registered before the run. The text and workbook outputs live on this
// frame and stay registered in ctx only while it runs.
int RunScenario(const std::string& settings, const std::string& output) {
  HeadlessDesktop desktop;
  ProgramContext ctx;
  ctx.desktop = desktop.Services();

  ctx.params.ParameterFile = settings;
  if (const std::string problem = SettingsNotReadable(ctx); !problem.empty()) {
    std::cerr << problem << "\n";
    return kRefused;
  }
  RetrieveOptions(ctx);
  // RetrieveOptions reports a key it cannot read as a message, so any message shown means refusal
  // before any output is made.
  if (desktop.dialogs.shown > 0) {
    return kRefused;  // a key that cannot be read, which RetrieveOptions has named
  }
  TextReportOutput text(ctx);
  WorkbookOutput workbook(ctx);
  ctx.outputs.text = &text;
  ctx.outputs.workbook = &workbook;
  bool Failed = false;
  try {
    // False when the checks a user would meet on leaving a screen would not let the run start.
    if (!StoreAsTheScreensWould(ctx)) {
      return kRefused;
    }
    ctx.params.OutputFile = output;
    // The extension picks the report kind: a name ending in XLS or XLSX makes a workbook, anything
    // else a text report.
    ctx.params.ExcelOutput = IsWorkbookFileName(output);
    RunSimulation(ctx, Failed);
  } catch (const RuntimeError& error) {
    std::cerr << "Run-time error " << error.Number() << " (" << error.Source()
              << "): " << error.Description() << "\n";
    return kRunTimeError;
  } catch (const ProgramWouldEnd&) {
    std::cerr << "the program ended during the run\n";
    return kEnded;
  }
  return Failed ? kRunFailed : kRunDone;
}

}  // namespace
}  // namespace grovix::tools

int main(int argc, char** argv) {
  // Anything but exactly the two arguments prints the usage and returns 2.
  if (argc != 3) {
    std::cerr << grovix::tools::kUsage;
    return grovix::tools::kRefused;
  }
  return grovix::tools::RunScenario(argv[1], argv[2]);
}
