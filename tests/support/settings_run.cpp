/*
 * Reads the whole run's settings into a throwaway test desktop, stores them as the screens would,
 * and turns the first scripted message into an exception.
 */
#include "tests/support/settings_run.h"

#include <stdexcept>

#include "engine/run/screen_recovery.h"
#include "reports/workbook_file_name.h"
#include "settings/settings_file.h"
#include "tests/support/test_desktop.h"

namespace grovix::testing {

std::string WholeRunSettings() {
  return GROVIX_WHOLE_RUN_SETTINGS;
}

RunParameters WholeRunParameters(const std::string& output) {
  TestDesktop t;
  t.ctx.params.ParameterFile = WholeRunSettings();
  RetrieveOptions(t.ctx);
  // The && skips storing once reading has shown a message, so shown[0] is then the reading
  // message.
  const bool stored = t.dialogs.shown.empty() && StoreAsTheScreensWould(t.ctx);
  if (!t.dialogs.shown.empty()) {
    throw std::runtime_error(WholeRunSettings() + ": " + t.dialogs.shown[0].text);
  }
  if (!stored) {
    throw std::runtime_error(WholeRunSettings() + ": the screens would not start the run");
  }
  t.ctx.params.OutputFile = output;
  t.ctx.params.ExcelOutput = IsWorkbookFileName(output);
  return t.ctx.params;
}

}  // namespace grovix::testing
