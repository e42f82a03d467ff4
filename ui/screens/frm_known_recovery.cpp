// "Recover saved options and values from previous run.": a settings file read back into the run
// parameters and shown on all three input screens.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "engine/run/box_value.h"
#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/run/screen_recovery.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "ui/desktop/settings_dialogs.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/frm_new_thinnings.h"
#include "ui/screens/frm_spb.h"
#include "ui/widgets/box_text.h"

namespace grovix {

namespace {
// The settings file cannot be read, or lacks the section "GROVIX": the message says which.
void NotStored(ProgramContext& ctx, const std::string& text) {
  // Shown with a critical icon; the caller returns straight after, so nothing is retrieved.
  ctx.desktop.dialogs->ShowMessage({.text = text, .icon = MsgIcon::Critical});
}

}  // namespace

// Steps run in this order: choose the file, check that it can be read, retrieve the options, apply
// KeepKindsInRange, then show the values on this screen, the thinnings screen and the SPB screen.
void frmKnown::cmdRecover_Click() {
  ProgramContext& ctx = screens_.ctx;
  RunParameters& p = ctx.params;
  WriteLog(ctx, "frmKnown parameters recovered.");
  SelectIniFileForRead(ctx, p.ParameterFile);
  // An empty file name after SelectIniFileForRead ends the recovery before anything is read.
  if (p.ParameterFile.empty()) {
    return;
  }
  if (const std::string problem = SettingsNotReadable(ctx); !problem.empty()) {
    NotStored(ctx, problem);
    return;
  }
  RetrieveOptions(ctx);
  // Runs before any screen shows the values, so every screen shows what it leaves in the
  // parameters.
  KeepKindsInRange(ctx);
  ShowRecoveredStand(p);
  // Each screen getter may return null; a screen that is not loaded is skipped.
  if (frmNewThinnings* thinnings = screens_.NewThinnings()) {
    thinnings->ShowRecoveredSchedule(p);
  }
  ShowRecoveredOutputs(p);
  if (frmNewThinnings* thinnings = screens_.NewThinnings()) {
    thinnings->ShowRecoveredTargetKind(p);
  }
  if (frmSPB* spb = screens_.SPB()) {
    spb->ShowRecoveredOptions(p.SPB);
  }
}

void frmKnown::ShowRecoveredStand(const RunParameters& p) {
  ShowNumber(*txtStartAge, p.StartAge);
  ShowNumber(*txtFinalAge, p.FinalAge);
  ShowNumber(*txtHeight, p.HD);
  ShowNumber(*txtSiteIndex, p.SI);
  // Index 0 is the age-25 option and 1 the age-50 option; both buttons are set so exactly one is
  // checked.
  const int baseAge = BaseAge25Selected(p.BaseAge) ? 0 : 1;
  optBaseAge[baseAge]->setChecked(true);
  optBaseAge[1 - baseAge]->setChecked(false);
  ShowNumber(*txtSurvivingTrees, p.TS);
  ShowNumber(*txtBasalArea, p.BA);
  ShowNumber(*txtTreesPlanted, p.TP);
  // Index 0 is the thinned option, 1 the unthinned one.
  const int thinned = p.Thinned ? 0 : 1;
  optThinned[thinned]->setChecked(true);
  optThinned[1 - thinned]->setChecked(false);
  ShowNumber(*txtTimesPreThin, p.TimesPrevThin);
  ShowNumber(*txtAgeLastThinned, p.AgeThinned);
  ShowNumber(*txtBALast, p.ThinBA);
  ShowNumber(*txtTSLast, p.ThinTS);
}

void frmKnown::ShowRecoveredOutputs(const RunParameters& p) {
  for (int k = kFirstOutput; k <= kDoCords; ++k) {
    chkOut[k]->setChecked(p.DoVol[k]);
  }
  // UpdateCordControls runs after the boxes are set because it reads the checked outputs to enable
  // or disable the cords controls.
  ShowText(*txtCuft, QString::fromStdString(NumberText(p.CuftPerCord)));
  UpdateCordControls();
}

}  // namespace grovix
