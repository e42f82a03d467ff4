/*
 * Shows the hazard model screen and moves its choices into the run parameters. The constructor
 * registers the screen in screens.spb, builds the controls and menus, then runs Form_Load, which
 * selects Ridge. Continue copies the three model check boxes and the landform option into a
 * HazardEntries value and stores it into params.SPB through StoreHazardOptions, then passes on to
 * the future thinnings screen, whose activation reads params.SPB to enable its hazard trigger
 * kinds. Go Back returns to the stand description screen. Recovered options reach the controls
 * only through ShowRecoveredOptions.
 */
#include "ui/screens/frm_spb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/run/screen_storing.h"
#include "ui/layout/twips.h"
#include "ui/screens/screen_menus.h"

namespace grovix {

namespace {
// The design size of the screen: the background label is placed over exactly this area, and the
// group boxes and buttons are placed inside it.
constexpr int kScreenWidth = 6600;
constexpr int kScreenHeight = 5100;
}  // namespace

// The controls and menus must exist before Form_Load, because it checks and unchecks the
// optLandform buttons.
frmSPB::frmSPB(Screens& screens) : InputScreen(screens) {
  screens.spb = this;
  setWindowTitle("Southern Pine Beetle Models");
  SizeScreen(*this, kScreenWidth, kScreenHeight);
  BuildControls();
  BuildMenus();
  Form_Load();
}

// The registration is cleared only while it still points to this screen, so a pointer to another
// screen stored there is left as it is.
frmSPB::~frmSPB() {
  if (screens_.spb == this) {
    screens_.spb = nullptr;
  }
}

QWidget* LoadSPB(Screens& screens) {
  return new frmSPB(screens);
}

// Each control is passed through Control with its name, indexed for the landform options, before
// it is placed.
void frmSPB::BuildControls() {
  Background = Control(new QLabel(Inner()), "Background");
  Background->setAutoFillBackground(true);
  Background->setPalette(QPalette(QColor(0xE8, 0xF0, 0xE0)));
  PlaceControl(*Background, 0, 0, kScreenWidth, kScreenHeight);

  FrameAR = Control(new QGroupBox("AR Hazard", Inner()), "FrameAR");
  PlaceControl(*FrameAR, 300, 240, 6000, 900);
  chkAR = Control(new QCheckBox("Run this model", FrameAR), "chkAR");
  chkAR->setToolTip("Use the Arkansas hazard model.");
  PlaceControl(*chkAR, 240, 390, 3000, 330);

  FrameTX = Control(new QGroupBox("TX Hazard", Inner()), "FrameTX");
  PlaceControl(*FrameTX, 300, 1320, 6000, 1500);
  Label1 = Control(new QLabel("Landform: ", FrameTX), "Label1");
  PlaceControl(*Label1, 240, 390, 1200, 330);
  const char* captions[3] = {"Ridge", "Bottom", "Other"};
  const char* tips[3] = {"Drier upland sites.", "Moist, low-lying pine sites.",
                         "Intermediate moisture sites."};
  const int left[3] = {1500, 4500, 3000};  // "Other" stands between the other two
  for (int j = 0; j <= 2; ++j) {
    optLandform[j] = Control(new QRadioButton(captions[j], FrameTX), Indexed("optLandform", j));
    optLandform[j]->setToolTip(tips[j]);
    PlaceControl(*optLandform[j], left[j], 390, 1400, 330);
  }
  chkTX = Control(new QCheckBox("Run this model", FrameTX), "chkTX");
  chkTX->setToolTip("Use the Texas hazard model.");
  PlaceControl(*chkTX, 240, 960, 3000, 330);

  FrameMS = Control(new QGroupBox("MS Hazard B", Inner()), "FrameMS");
  PlaceControl(*FrameMS, 300, 3000, 6000, 900);
  chkMS = Control(new QCheckBox("Run this model", FrameMS), "chkMS");
  chkMS->setToolTip("Use the Mississippi hazard model B.");
  PlaceControl(*chkMS, 240, 390, 3000, 330);

  cmdGoBack = Control(new QPushButton("Go Back", Inner()), "cmdGoBack");
  cmdGoBack->setToolTip("Go back to the previous screen.");
  PlaceControl(*cmdGoBack, 300, 4200, 2400, 480);
  cmdEnter = Control(new QPushButton("&Continue", Inner()), "cmdEnter");
  cmdEnter->setToolTip("Continue running the program by specifying thinning parameters.");
  PlaceControl(*cmdEnter, 3900, 4200, 2400, 480);
  // Clicks reach the handlers through Event, not by a direct call.
  connect(cmdGoBack, &QPushButton::clicked, this, [this] { Event([this] { cmdGoBack_Click(); }); });
  connect(cmdEnter, &QPushButton::clicked, this, [this] { Event([this] { cmdEnter_Click(); }); });
}

void frmSPB::BuildMenus() {
  ScreenMenuSetup setup;
  setup.quitTag = "Form SPB menu";
  setup.helpContext = [] { return HelpContextID; };
  setup.contentsCommand = kHelpCommandFinder;
  setup.contentsLine = "frmSPB help contents requested.";
  setup.searchLine = "frmSPB help search requested.";
  setup.howLine = "frmSPB help on help requested.";
  setup.aboutLine = "frmSPB helpabout requested.";
  AddMenus(setup);
}

// Ridge is selected on load, whatever landform the run parameters hold; a recovered landform
// replaces it only through ShowRecoveredOptions.
void frmSPB::Form_Load() {
  WriteLog(screens_.ctx, "frmSPB form loaded.");
  RecordLoadLayout();
  optLandform[0]->setChecked(true);
  optLandform[1]->setChecked(false);
  optLandform[2]->setChecked(false);
}

void frmSPB::Form_Resize() {
  WriteLog(screens_.ctx, "frmSPB resized.");
  LayOutForSize();
}

// A partly checked box counts as checked. The landform starts as the stored one and each checked
// option overwrites it, so the last checked index wins; with none checked the stored value stays,
// e.g. stored 2 and no option checked gives 2. The options are stored before the thinnings screen
// is shown, so its activation sees them.
void frmSPB::cmdEnter_Click() {
  HazardOptions& spb = screens_.ctx.params.SPB;
  HazardEntries shown;
  shown.AR = chkAR->checkState() != Qt::Unchecked;
  shown.TX = chkTX->checkState() != Qt::Unchecked;
  shown.MS = chkMS->checkState() != Qt::Unchecked;
  shown.landform = spb.landform;
  for (std::int16_t j = 0; j <= 2; ++j) {
    if (optLandform[j]->isChecked()) {
      shown.landform = j;
    }
  }
  StoreHazardOptions(shown, spb);
  hide();
  screens_.Show(ScreenId::NewThinnings);
}

// Nothing is stored here, so choices made on this screen since it was last left are not kept.
void frmSPB::cmdGoBack_Click() {
  WriteLog(screens_.ctx, "frmSPB goback to frmKnown requested.");
  hide();
  screens_.Show(ScreenId::Known);
}

// options.landform indexes optLandform directly, so it has to lie between 0 and 2.
void frmSPB::ShowRecoveredOptions(const HazardOptions& options) {
  chkAR->setChecked(options.AR);
  chkMS->setChecked(options.MS);
  chkTX->setChecked(options.TX);
  optLandform[options.landform]->setChecked(true);
}

// Cancel takes the answer of QueryUnloadQuit; true keeps the screen open.
void frmSPB::Form_QueryUnload(bool& Cancel, int /*UnloadMode*/) {
  Cancel = QueryUnloadQuit(screens_.ctx, "Form SPB query unload");
}

}  // namespace grovix
