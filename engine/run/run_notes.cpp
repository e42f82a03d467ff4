#include "engine/run/run_notes.h"

#include <string>

#include "engine/model/weibull.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/display_mask.h"

namespace grovix {

namespace {
constexpr int kWeibullHelpContext = 1000;
}  // namespace

void RunNotes::Step(const char* line) {
  WriteLog(ctx_, line);
}

void RunNotes::MinimumDiameterSetToZero() {
  Message message;
  message.text =
      "A minimum diameter after thinning could not be calculated.\r\nIt was set to zero.";
  message.icon = MsgIcon::Critical;
  message.buttons = MsgButtons::OK;
  message.systemModal = true;
  ctx_.desktop.dialogs->ShowMessage(message);
}

void RunNotes::NoWeibullShape(double Dmin, double D93, double QMD) {
  Message message;
  message.text = "The Weibull solution for C is not between " +
                 FormatMask(kShapeScanStart, "#0.##") + " and " + FormatMask(kShapeScanEnd, "##") +
                 "\r\nMinimum dbh = " + FormatMask(Dmin, "####.####") +
                 "\r\nQuadratic Mean dbh = " + FormatMask(QMD, "####.####") +
                 "\r\n93rd percentile = " + FormatMask(D93, "####.####") +
                 "\r\n\r\nIf you are sure that your input values are correct then contact the "
                 "developer.";
  message.title = "Error";
  message.icon = MsgIcon::Critical;
  message.buttons = MsgButtons::OK;
  message.helpButton = true;
  message.helpContext = kWeibullHelpContext;
  message.systemModal = true;
  ctx_.desktop.dialogs->ShowMessage(message);
}

}  // namespace grovix
