#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "engine/model/output_table.h"
#include "engine/model/site_index.h"
#include "engine/run/progress_log.h"
#include "ui/layout/relayout.h"
#include "ui/layout/twips.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/screen_menus.h"
#include "ui/widgets/pictures.h"

// The stand description screen's window events (load, activation, resizing, closing), output
// boxes, options, clearing and key filter; its menus are the input screens' own (AddScreenMenus).
namespace grovix {
namespace {

constexpr std::int16_t kBackspace = 8;

bool Checked(const QCheckBox* box) {
  return box->checkState() != Qt::Unchecked;
}

// The caption number in the display format "###": digits only, nothing for 0.
std::string SimulationNumberText(std::int16_t n) {
  return n == 0 ? "" : std::to_string(n);
}

}  // namespace

void frmKnown::Form_Load() {
  ProgramContext& ctx = screens_.ctx;
  WriteLog(ctx, "frmKnown loaded");
  // The background picture fills the screen's inner area, below the menu bar.
  const int menuTwips = PixelsToTwipsY(*this, menuBar()->sizeHint().height());
  PlaceControl(*Image1, 0, 0, WidthTwips(), HeightTwips() - menuTwips);
  RecordLoadLayout();
  optThinned[0]->setChecked(false);
  optThinned[1]->setChecked(true);
  cmdClear_Click();
}

void frmKnown::Form_Activate() {
  ProgramContext& ctx = screens_.ctx;
  WriteLog(ctx, "frmKnown Activate ");
  setWindowTitle(QString::fromStdString("Supply values for simulation number " +
                                        SimulationNumberText(ctx.params.SimulationNumber)));
  WriteLog(ctx, "frmKnown caption changed. ");
  WriteLog(ctx, "frmKnown OldHeight and OldWidth set. ");
  UpdateCordControls();
  WriteLog(ctx, "frmKnown Activate completed. ");
}

void frmKnown::Form_Resize() {
  WriteLog(screens_.ctx, "frmKnown resized ");
  LayOutForSize();
  // The menu bar keeps its height while the screen grows, so the picture scaled with the screen
  // would fall short of the inner area's bottom (a strip under it, maximized): away from the
  // load-time size it reaches to the inner area's edges.
  if (LaidOut.Width != OldWidth || LaidOut.Height != OldHeight) {
    Image1->setGeometry(Inner()->rect());
  }
}

void frmKnown::Form_QueryUnload(bool& Cancel, int /*UnloadMode*/) {
  Cancel = QueryUnloadQuit(screens_.ctx, "frmKnown Query unload");
}

void frmKnown::UpdateCordControls() {
  if (!AnyCubicVolume(CheckedOutputs())) {
    chkOut[kDoCords]->setEnabled(false);
    lblCuft->setEnabled(false);
    txtCuft->setEnabled(false);
    return;
  }
  chkOut[kDoCords]->setEnabled(true);
  if (Checked(chkOut[kDoCords])) {
    lblCuft->setEnabled(true);
    txtCuft->setEnabled(true);
  }
}

void frmKnown::chkOut_Click(std::int16_t Index) {
  if (Index == kDoCords) {
    const bool cords = Checked(chkOut[kDoCords]);
    lblCuft->setEnabled(cords);
    txtCuft->setEnabled(cords);
  } else if (OutputOf(Index).group == OutputGroup::CubicVolume) {
    UpdateCordControls();
  }
}

void frmKnown::cmdCheckAll_Click() {
  WriteLog(screens_.ctx, "All volume types selected or unselected. ");
  const bool check = !AllChecked;
  for (int k = kFirstOutput; k <= kDoCords; ++k) {
    chkOut[k]->setChecked(check);
  }
  cmdCheckAll->setText(check ? QStringLiteral("Uncheck All") : QStringLiteral("Check All"));
  RefitCaption(*cmdCheckAll);
  AllChecked = check;
}

void frmKnown::cmdClear_Click() {
  ProgramContext& ctx = screens_.ctx;
  RunParameters& p = ctx.params;
  WriteLog(ctx, "frmKnown cleared.");
  // The outputs are cleared; the cords' box keeps its check.
  for (int k = kFirstOutput; k <= kLastOutput; ++k) {
    chkOut[k]->setChecked(false);
  }
  txtAgeLastThinned->clear();
  txtBALast->clear();
  txtTimesPreThin->clear();
  txtTSLast->clear();
  // Every age row of the future thinnings, the last one included, starts empty.
  screens_.NewThinnings();
  for (std::int16_t i = 0; i <= 8; ++i) {
    if (screens_.thinningRows != nullptr) {
      screens_.thinningRows->EmptyRowBoxes(i);
    }
    p.ThinTarget[i] = 0;
    p.ThinTrigger[i] = 0;
  }
  txtBasalArea->clear();
  optBaseAge[0]->setChecked(true);
  optBaseAge[1]->setChecked(false);
  for (QLineEdit* box :
       {txtHeight, txtSiteIndex, txtStartAge, txtFinalAge, txtSurvivingTrees, txtTreesPlanted}) {
    box->clear();
  }
  p.StartAge = p.FinalAge = p.HD = p.SI = 0;
  p.BaseAge = kBaseAge25;
  p.TS = p.BA = p.TP = 0;
  p.TimesPrevThin = 0;
  p.AgeThinned = p.ThinBA = p.ThinTS = 0;
  p.StandIsThinned = false;
  optThinned[0]->setChecked(false);
  optThinned[1]->setChecked(true);
}

void frmKnown::optBaseAge_Click(std::int16_t Index) {
  const bool base25 = Index == 0;
  screens_.ctx.params.BaseAge = base25 ? kBaseAge25 : kBaseAge50;
  optBaseAge[base25 ? 1 : 0]->setChecked(false);
  optBaseAge[base25 ? 0 : 1]->setChecked(true);
  txtSiteIndex->setToolTip(
      base25 ? QStringLiteral("Enter the expected average height of dominant and codominant "
                              "trees at age 25.")
             : QStringLiteral("Enter the expected average height of dominant and codominant "
                              "trees at age 50."));
}

void frmKnown::optThinned_Click(std::int16_t Index) {
  const bool thinned = Index == 0;
  screens_.ctx.params.StandIsThinned = thinned;
  optThinned[thinned ? 1 : 0]->setChecked(false);
  optThinned[thinned ? 0 : 1]->setChecked(true);
  for (QWidget* control :
       std::initializer_list<QWidget*>{lblTimesPrevThin, lblAgeLastThinned, lblBaLast, lblTSLast,
                                       txtTimesPreThin, txtAgeLastThinned, txtBALast, txtTSLast}) {
    control->setEnabled(thinned);
  }
}

void frmKnown::NumericEntry(std::int16_t& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (digit || KeyAscii == '.' || KeyAscii == kBackspace) {
    return;
  }
  screens_.ctx.desktop.dialogs->Beep();
  KeyAscii = 0;
}

}  // namespace grovix
