// "Continue" of the future thinnings screen: the schedule is stored, the output file chosen, and
// the run carried out while the wait notice shows.
#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/run/run_driver.h"
#include "engine/services/checked_math.h"
#include "reports/text_report.h"
#include "reports/workbook.h"
#include "ui/desktop/output_choice.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/frm_new_thinnings.h"

namespace grovix {

namespace {
// The two output branches of one run, handed to the run driver while the run lasts.
class RunOutputsInPlace {
 public:
  explicit RunOutputsInPlace(ProgramContext& ctx) : ctx_(ctx), text_(ctx), workbook_(ctx) {
    ctx_.outputs = RunOutputs{&text_, &workbook_};
  }
  ~RunOutputsInPlace() { ctx_.outputs = RunOutputs{}; }
  RunOutputsInPlace(const RunOutputsInPlace&) = delete;
  RunOutputsInPlace& operator=(const RunOutputsInPlace&) = delete;

 private:
  ProgramContext& ctx_;
  TextReportOutput text_;
  WorkbookOutput workbook_;
};

void RunWithOutputs(ProgramContext& ctx, bool& Failed) {
  RunOutputsInPlace outputs(ctx);
  RunSimulation(ctx, Failed);
}

void AllDone(ProgramContext& ctx) {
  ctx.desktop.dialogs->ShowMessage(
      {.text = "All Done", .title = "Done", .icon = MsgIcon::Information, .systemModal = true});
}
}  // namespace

void frmNewThinnings::cmdRun_Click() {
  ProgramContext& ctx = screens_.ctx;
  RunParameters& p = ctx.params;
  WriteLog(ctx, "frmNewThinnings continue clicked.");
  if (ReadForm()) {
    return;
  }
  hide();
  SelectOutputFile(ctx, p.OutputFile, p.ExcelOutput);
  if (p.OutputFile.empty()) {
    screens_.Show(ScreenId::NewThinnings);
    return;
  }
  bool Failed = false;
  screens_.Show(ScreenId::Wait);
  RunWithOutputs(ctx, Failed);
  screens_.Hide(ScreenId::Wait);
  if (!Failed) {
    AllDone(ctx);
    p.SimulationNumber = Add16(p.SimulationNumber, 1);
  }
  if (Failed) {
    screens_.Show(ScreenId::Known);
  } else {
    screens_.ShowMinimized(ScreenId::Known);
  }
  WriteLog(ctx, "Ready for a new run.");
}

}  // namespace grovix
