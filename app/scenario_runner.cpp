// grovix-scenario SETTINGS.ini OUTPUT
//
// Runs one projection end to end, without screens: reads the run parameters from a settings
// file, stores them as the three input screens would, and writes the report to OUTPUT (a
// workbook when its extension is XLS or XLSX, else a text report). Every message goes to standard
// error and is answered OK or Yes; the clock is fixed and the finished report is not opened.
//
// Exit status: 0 after a run without failure, 1 after a failed run, 2 when the settings cannot be
// used, 3 after a run-time error of the model, 4 when the program would have ended.
#include <iostream>
#include <string>

#include "engine/run/error_reporter.h"
#include "engine/run/program_context.h"
#include "engine/run/run_driver.h"
#include "engine/run/screen_storing.h"
#include "engine/services/errors.h"
#include "reports/text_report.h"
#include "reports/workbook.h"
#include "reports/workbook_file_name.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

enum ExitStatus { kRunDone = 0, kRunFailed = 1, kBadSettings = 2, kRunTimeError = 3, kEnded = 4 };

// Prints every message to standard error and answers as a user who agrees to everything.
class StderrDialogs : public Dialogs {
 public:
  MsgAnswer ShowMessage(const Message& message) override {
    ++shown;
    std::cerr << "[" << (message.title.empty() ? kAppTitle : message.title) << "] " << message.text
              << "\n";
    const bool yesNo =
        message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel;
    return yesNo ? MsgAnswer::Yes : MsgAnswer::OK;
  }
  std::optional<ChosenFile> ChooseFile(const FileDialogRequest& request) override {
    std::cerr << "[file dialog] " << request.title << " (cancelled)\n";
    return std::nullopt;
  }
  void Beep() override {}  // no keys are typed here
  int shown = 0;
};

int RunScenario(const std::string& settings, const std::string& output) {
  StderrDialogs dialogs;
  testing::CountingEvents events;
  testing::RecordingOpener opener;
  testing::FixedClock clock;
  testing::ThrowingEnd ending;
  ProgramContext ctx;
  ctx.desktop = Desktop{&dialogs, &events, &opener, &clock, &ending};

  ctx.params.ParameterFile = settings;
  if (const std::string problem = SettingsNotReadable(ctx); !problem.empty()) {
    std::cerr << problem << "\n";
    return kBadSettings;
  }
  RetrieveOptions(ctx);
  if (dialogs.shown > 0) {
    return kBadSettings;
  }
  TextReportOutput text(ctx);
  WorkbookOutput workbook(ctx);
  ctx.outputs.text = &text;
  ctx.outputs.workbook = &workbook;
  bool Failed = false;
  try {
    StoreAsTheScreensWould(ctx);
    ctx.params.OutputFile = output;
    ctx.params.ExcelOutput = IsWorkbookFileName(output);
    RunSimulation(ctx, Failed);
  } catch (const RuntimeError& error) {
    std::cerr << "Run-time error " << error.Number() << " (" << error.Source()
              << "): " << error.Description() << "\n";
    return kRunTimeError;
  } catch (const testing::ProgramEnded&) {
    std::cerr << "the program ended during the run\n";
    return kEnded;
  }
  for (const auto& path : opener.opened) {
    std::cerr << "[opened] " << path << "\n";
  }
  return Failed ? kRunFailed : kRunDone;
}

}  // namespace
}  // namespace grovix

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: grovix-scenario SETTINGS.ini OUTPUT\n";
    return grovix::kBadSettings;
  }
  return grovix::RunScenario(argv[1], argv[2]);
}
