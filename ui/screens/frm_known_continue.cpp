#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <string>

#include "engine/run/box_value.h"
#include "engine/run/progress_log.h"
#include "engine/run/screen_storing.h"
#include "ui/screens/frm_known.h"

// "Continue" of the stand description screen: the entries are checked rule by rule and stored
// into the run parameters (CheckAndStoreStand), and the hazard model screen follows.
namespace grovix {
namespace {

// Whether the control itself is enabled, whatever its frame.
bool OwnEnabled(const QWidget* control) {
  return !control->testAttribute(Qt::WA_ForceDisabled);
}

double Value(const QLineEdit* box) {
  return StandBoxValue(box->text().toStdString());
}

}  // namespace

OutputFlags frmKnown::CheckedOutputs() const {
  OutputFlags checked{};
  for (int k = kFirstOutput; k <= kDoCords; ++k) {
    checked[k] = chkOut[k]->checkState() == Qt::Checked;
  }
  return checked;
}

StandEntries frmKnown::Entries() const {
  StandEntries e;
  e.StartAge = Value(txtStartAge);
  e.FinalAge = Value(txtFinalAge);
  e.Height = Value(txtHeight);
  e.SiteIndex = Value(txtSiteIndex);
  e.SurvivingTrees = Value(txtSurvivingTrees);
  e.BasalArea = Value(txtBasalArea);
  e.TreesPlanted = Value(txtTreesPlanted);
  e.TreesPlantedEmpty = txtTreesPlanted->text().isEmpty();
  e.BaseAge25 = optBaseAge[0]->isChecked();
  e.Thinned = optThinned[0]->isChecked();
  e.TimesPrevThin = Value(txtTimesPreThin);
  e.AgeLastThinned = Value(txtAgeLastThinned);
  e.BALast = Value(txtBALast);
  e.TSLast = Value(txtTSLast);
  e.AgeLastThinnedEnabled = OwnEnabled(txtAgeLastThinned);
  e.Outputs = CheckedOutputs();
  e.Cuft = Value(txtCuft);
  e.CuftEnabled = txtCuft->isEnabled();
  return e;
}

void frmKnown::menu_run_Click() {
  cmdRun_Click();
}

void frmKnown::cmdRun_Click() {
  WriteLog(screens_.ctx, "frmKnown continue selected.");
  hide();
  bool Cancel = false;
  Continue(Cancel);
  if (!Cancel) {
    screens_.Show(ScreenId::SPB);
  }
}

// After a failed check the screen is shown again, with the focus in the control the check names.
void frmKnown::Continue(bool& Cancel) {
  WriteLog(screens_.ctx, "frmKnown Continue subroutine started.");
  Cancel = false;
  const StandFinding finding = CheckAndStoreStand(screens_.ctx, Entries());
  if (finding.check == StandCheck::Pass) {
    hide();
    return;
  }
  Cancel = true;
  screens_.Show(ScreenId::Known);
  if (!finding.focus.empty()) {
    if (auto* focus = findChild<QWidget*>(QString::fromStdString(finding.focus))) {
      focus->setFocus(Qt::OtherFocusReason);
    }
  }
}

}  // namespace grovix
