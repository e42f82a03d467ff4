#include "tests/support/settings_run.h"

#include <stdexcept>

#include "reports/workbook_file_name.h"
#include "settings/settings_file.h"
#include "tests/support/test_desktop.h"

namespace grovix::testing {

void StoreAsTheScreensWould(ProgramContext& ctx, const std::string& output) {
  RunParameters& p = ctx.params;
  p.StandIsThinned = p.Thinned;
  if (p.SPB.TX) {
    p.SPB.LandformText = LandformWords(p.SPB.landform);
  }
  p.OutputFile = output;
  p.ExcelOutput = IsWorkbookFileName(output);
  ctx.ClearStandArrays();
}

std::string WholeRunSettings() {
  return GROVIX_WHOLE_RUN_SETTINGS;
}

RunParameters WholeRunParameters(const std::string& output) {
  TestDesktop t;
  t.ctx.params.ParameterFile = WholeRunSettings();
  RetrieveOptions(t.ctx);
  if (!t.dialogs.shown.empty()) {
    throw std::runtime_error(WholeRunSettings() + ": " + t.dialogs.shown[0].text);
  }
  StoreAsTheScreensWould(t.ctx, output);
  return t.ctx.params;
}

}  // namespace grovix::testing
