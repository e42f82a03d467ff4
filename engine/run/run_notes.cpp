/*
 * Passes the model's notes on to the program: each step becomes a line of the progress log through
 * WriteLog, and the two faults the model gets past become system-modal critical message boxes
 * through the desktop's dialogs. A RunNotes holds only a reference to the program context, so one
 * can be made for each model call.
 */
#include "engine/run/run_notes.h"

#include <string>

#include "engine/model/weibull.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/display_mask.h"

namespace grovix {

namespace {
// Help context opened by the Help button of the Weibull message.
constexpr int kWeibullHelpContext = 1000;
}  // namespace

void RunNotes::Step(const char* line) {
  // WriteLog is called without OpenLog or CloseLog, so the line is written only if the log was
  // opened earlier; when it is closed or was never created, the step is dropped without a message.
  WriteLog(ctx_, line);
}

void RunNotes::MinimumDiameterSetToZero() {
  ctx_.desktop.dialogs->ShowMessage(
      {.text = "A minimum diameter after thinning could not be calculated.\r\nIt was set to zero.",
       .icon = MsgIcon::Critical,
       .buttons = MsgButtons::OK,
       .systemModal = true});
}

void RunNotes::NoWeibullShape(double Dmin, double D93, double QMD) {
  // The two scan bounds are formatted from kShapeScanStart and kShapeScanEnd, so the text follows
  // those constants; the three diameters are shown to four decimals, the minimum first and the
  // 93rd percentile last.
  ctx_.desktop.dialogs->ShowMessage(
      {.text = "The Weibull solution for C is not between " + FormatMask(kShapeScanStart, "#0.##") +
               " and " + FormatMask(kShapeScanEnd, "##") +
               "\r\nMinimum dbh = " + FormatMask(Dmin, "####.####") +
               "\r\nQuadratic Mean dbh = " + FormatMask(QMD, "####.####") +
               "\r\n93rd percentile = " + FormatMask(D93, "####.####") +
               "\r\n\r\nIf you are sure that your input values are correct then contact the "
               "developer.",
       .title = "Error",
       .icon = MsgIcon::Critical,
       .buttons = MsgButtons::OK,
       .helpButton = true,
       .helpContext = kWeibullHelpContext,
       .systemModal = true});
}

}  // namespace grovix
