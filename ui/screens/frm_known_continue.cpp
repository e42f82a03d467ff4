#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>
#include <string>

#include "engine/run/progress_log.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"
#include "ui/screens/frm_known.h"
#include "ui/widgets/box_value.h"

// "Continue" of the stand description screen: the entries are checked rule by rule and stored
// into the run parameters, and the hazard model screen follows.
namespace grovix {
namespace {

constexpr const char* kRangeQuestionEnd =
    "\r\nClick yes to continue or no to return to parameter input.";

// Whether the control itself is enabled, whatever its frame.
bool OwnEnabled(const QWidget* control) {
  return !control->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace

// A number too large to hold reads as the largest number of its sign, so that the age and
// range rules reject it with their own message.
double frmKnown::Value(const QLineEdit* box) const {
  const std::string text = box->text().toStdString();
  try {
    return BoxValue(text);
  } catch (const RuntimeError&) {
    const std::size_t first = text.find_first_not_of(" \t");
    const bool negative = first != std::string::npos && text[first] == '-';
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  }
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
  for (int k = 1; k <= 17; ++k) {
    e.Outputs[k] = chkOut[k]->checkState() == Qt::Checked;
  }
  e.Cuft = Value(txtCuft);
  e.CuftEnabled = txtCuft->isEnabled();
  return e;
}

bool frmKnown::Refused(const StandFinding& finding) {
  const StandMessage message = MessageOf(finding.check);
  Message box;
  box.text = message.text;
  box.title = message.title;
  if (message.question) {
    box.text += kRangeQuestionEnd;
    box.buttons = MsgButtons::YesNo;
    box.defaultButton = 1;
  }
  if (screens_.ctx.desktop.dialogs->ShowMessage(box) == MsgAnswer::Yes && message.question) {
    return false;
  }
  screens_.Show(ScreenId::Known);
  if (!finding.focus.empty()) {
    if (auto* focus = findChild<QWidget*>(QString::fromStdString(finding.focus))) {
      focus->setFocus(Qt::OtherFocusReason);
    }
  }
  return true;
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

void frmKnown::Continue(bool& Cancel) {
  ProgramContext& ctx = screens_.ctx;
  WriteLog(ctx, "frmKnown Continue subroutine started.");
  ctx.ClearStandArrays();
  Cancel = false;
  const StandEntries entries = Entries();
  StandCheck from = StandCheck::R1;
  for (;;) {
    const StandFinding finding = StandFindingFrom(entries, from);
    StoreBefore(finding.check, entries, ctx.params);
    if (finding.check == StandCheck::Pass) {
      hide();
      return;
    }
    if (Refused(finding)) {
      Cancel = true;
      return;
    }
    from = NextStandCheck(finding.check);  // a range question answered Yes
  }
}

}  // namespace grovix
