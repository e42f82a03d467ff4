// "Recover saved options and values from previous run.": a settings file read back into the run
// parameters and shown on all three input screens.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "ui/box_text.h"
#include "ui/frm_known.h"
#include "ui/hazard_screen.h"
#include "ui/settings/ini_file.h"
#include "ui/settings/settings_file.h"
#include "ui/settings_dialogs.h"
#include "ui/thinnings_screen.h"

namespace grovix {

namespace {
// Tells the user the chosen file holds no GROVIX section; the caller returns right after, so no
// parameter or screen changes.
void NotStored(ProgramContext& ctx) {
  Message box;
  box.text = "Parameters for GROVIX are not stored in " + ctx.params.ParameterFile;
  box.icon = MsgIcon::Critical;
  ctx.desktop.dialogs->ShowMessage(box);
}

// A settings file may hold a kind the screens have no option for: such a kind is replaced by
// its start value (basal area for the trigger and the target, "Other" for the landform) and the
// user is told which.
void KeepKindsInRange(ProgramContext& ctx) {
  RunParameters& p = ctx.params;
  std::vector<std::string> replaced;
  if (p.ThinTriggerMethod < kTriggerBasalArea || p.ThinTriggerMethod > kTriggerMississippi) {
    p.ThinTriggerMethod = kTriggerBasalArea;
    replaced.push_back("the thinning trigger by basal area");
  }
  if (p.ThinMethod < kTargetBasalArea || p.ThinMethod > kTargetDensityIndex) {
    p.ThinMethod = kTargetBasalArea;
    replaced.push_back("the thinning target by basal area");
  }
  if (p.SPB.landform < kLandformRidge || p.SPB.landform > kLandformOther) {
    p.SPB.landform = kLandformOther;
    replaced.push_back("the landform Other");
  }
  if (replaced.empty()) {
    return;
  }
  // Joins the names with commas and a final "and": two give "a and b", three give "a, b and c".
  std::string list = replaced[0];
  for (std::size_t n = 1; n < replaced.size(); ++n) {
    list += (n + 1 == replaced.size() ? " and " : ", ") + replaced[n];
  }
  Message box;
  box.text = "Some settings in " + p.ParameterFile +
             " are outside the choices of the screens; they are shown as " + list + ".";
  box.icon = MsgIcon::Information;
  ctx.desktop.dialogs->ShowMessage(box);
}

void ShowNumber(QLineEdit* box, double value) {
  ShowText(*box, BoxText(value));
}

// Selects option `chosen` of a group and clears the others; a selection runs the option's
// handler even when the option was selected before (it is cleared first).
template <typename Options, typename Handler>
void SelectOnly(Options& options, int chosen, Handler handler) {
  // Setting a button that is already checked emits no toggled signal, so in that case the handler
  // is called here; otherwise the option is only checked, and its handler runs only through
  // whatever its toggled signal is connected to.
  if (options[chosen]->isChecked()) {
    handler(chosen);
  } else {
    options[chosen]->setChecked(true);
  }
}

void FillStandScreen(frmKnown& known, const RunParameters& p) {
  ShowNumber(known.txtStartAge, p.StartAge);
  ShowNumber(known.txtFinalAge, p.FinalAge);
  ShowNumber(known.txtHeight, p.HD);
  ShowNumber(known.txtSiteIndex, p.SI);
  // A base age of 25 selects option 0, and any other value selects option 1, so a stored 40 shows
  // as 50.
  const int baseAge = p.BaseAge == 25 ? 0 : 1;
  known.optBaseAge[baseAge]->setChecked(true);
  known.optBaseAge[1 - baseAge]->setChecked(false);
  ShowNumber(known.txtSurvivingTrees, p.TS);
  ShowNumber(known.txtBasalArea, p.BA);
  ShowNumber(known.txtTreesPlanted, p.TP);
  // Thinned selects option 0, captioned Yes; not thinned selects option 1, No.
  const int thinned = p.Thinned ? 0 : 1;
  known.optThinned[thinned]->setChecked(true);
  known.optThinned[1 - thinned]->setChecked(false);
  ShowNumber(known.txtTimesPreThin, p.TimesPrevThin);
  ShowNumber(known.txtAgeLastThinned, p.AgeThinned);
  ShowNumber(known.txtBALast, p.ThinBA);
  ShowNumber(known.txtTSLast, p.ThinTS);
}

void FillSchedule(frmNewThinnings& thinnings, const RunParameters& p) {
  for (std::int16_t i = 0; i <= 8; ++i) {
    ShowNumber(thinnings.txtTarget[i], p.ThinTarget[i]);
  }
  // The kind indexes optThinTrigger directly; KeepKindsInRange has already brought it into range.
  const std::int16_t kind = p.ThinTriggerMethod;
  SelectOnly(thinnings.optThinTrigger, kind,
             [&](int k) { thinnings.optThinTrigger_Click(static_cast<std::int16_t>(k)); });
  thinnings.lblTrigger->setText(frmNewThinnings::TriggerCaption(kind));
  // Kinds from kTriggerArkansas on are handed to TriggerSet instead of showing stored values; the
  // lower kinds show the nine stored trigger values.
  if (kind >= kTriggerArkansas) {
    thinnings.TriggerSet(kind);
  } else {
    for (std::int16_t i = 0; i <= 8; ++i) {
      ShowNumber(thinnings.txtTrigger[i], p.ThinTrigger[i]);
    }
  }
}

void FillOutputs(frmKnown& known, const RunParameters& p) {
  for (int k = 1; k <= 17; ++k) {
    // Checking a box from code still emits stateChanged, so the screen's chkOut_Click runs for
    // each box whose state changes.
    known.chkOut[k]->setChecked(p.DoVol[k]);
  }
  // Shows up to 15 significant digits with no trailing zeros: 86 shows as "86" and 85.25 as
  // "85.25".
  ShowText(*known.txtCuft, QString::number(p.CuftPerCord, 'g', 15));
  known.UpdateCordControls();
}

void FillTargetKind(frmNewThinnings& thinnings, const RunParameters& p) {
  // ThinMethod indexes optThinType directly, which is why KeepKindsInRange must run before this.
  thinnings.optThinType[p.ThinMethod]->setChecked(true);
  thinnings.lblTarget->setText(frmNewThinnings::TargetCaption(p.ThinMethod));
}

void FillHazardScreen(frmSPB& spb, const HazardOptions& options) {
  spb.chkAR->setChecked(options.AR);
  spb.chkMS->setChecked(options.MS);
  spb.chkTX->setChecked(options.TX);
  // The landform indexes optLandform directly; a value out of range was replaced by kLandformOther
  // earlier.
  spb.optLandform[options.landform]->setChecked(true);
}
}  // namespace

void frmKnown::cmdRecover_Click() {
  ProgramContext& ctx = screens_.ctx;
  RunParameters& p = ctx.params;
  WriteLog(ctx, "frmKnown parameters recovered.");
  SelectIniFileForRead(ctx, p.ParameterFile);
  // An empty file name ends the recovery with every parameter and screen left as it was.
  if (p.ParameterFile.empty()) {
    return;
  }
  if (!IniSectionExists(ctx, "GROVIX")) {
    NotStored(ctx);
    return;
  }
  // Fills ctx.params from the file; every step after this reads the values from there, and the
  // kinds are checked before any screen indexes its options with them.
  RetrieveOptions(ctx);
  KeepKindsInRange(ctx);
  FillStandScreen(*this, p);
  // The other screens are filled only when screens_ hands them back; this screen is always filled.
  if (frmNewThinnings* thinnings = screens_.NewThinnings()) {
    FillSchedule(*thinnings, p);
  }
  FillOutputs(*this, p);
  if (frmNewThinnings* thinnings = screens_.NewThinnings()) {
    FillTargetKind(*thinnings, p);
  }
  if (frmSPB* spb = screens_.SPB()) {
    FillHazardScreen(*spb, p.SPB);
  }
}

}  // namespace grovix
