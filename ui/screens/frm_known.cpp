/*
 * Builds the stand description screen from twips positions and wires each control to its handler.
 * The constructor registers the screen, builds the controls, connects their signals, and only then
 * runs Form_Load, so Form_Load finds every control made and wired. Every handler, Form_Load
 * included, runs inside Event. The output check boxes go down columns chosen by each output's
 * group, while the cords box is placed on its own beneath the volumes.
 */
#include "ui/screens/frm_known.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "engine/model/output_table.h"
#include "ui/layout/twips.h"
#include "ui/screens/screen_menus.h"
#include "ui/widgets/key_press.h"
#include "ui/widgets/pictures.h"

// The stand description screen: its controls, laid out in twips, and their wiring.
namespace grovix {
namespace {

// Both dimensions go to SizeScreen once every control is placed.
constexpr int kScreenWidth = 12480;  // twips
constexpr int kScreenHeight = 9060;  // twips, with the menu bar
constexpr double kScreenFontPoints = 8.25;
constexpr int kBoxLeft = 3600;  // text boxes of the stand frames
constexpr int kBoxWidth = 900;
constexpr int kBoxHeight = 315;
constexpr int kLabelHeight = 255;
constexpr int kCheckHeight = 285;

// The output frame's columns of check boxes: the volumes (cubic feet and board feet) under
// "Volume", the green weights under "Green Weights" and the dry weights under "Dry Weights".
enum CheckColumn : std::size_t { kVolumeColumn, kGreenWeightColumn, kDryWeightColumn, kColumns };

// Where a column stands in the frame, in twips: its left, the top of its first box and the width
// of its boxes. The boxes of a column stand one below another in the order of their outputs.
struct ColumnPlace {
  int left;
  int top;
  int width;
};
// Entries follow CheckColumn's order. The green and dry columns share the top 3700 and stand side
// by side, the dry one 3600 further right, each 3540 wide; the volumes span both at 6960.
constexpr std::array<ColumnPlace, kColumns> kColumnPlaces{{
    {120, 580, 6960},    // volumes
    {120, 3700, 3540},   // green weights
    {3720, 3700, 3540},  // dry weights
}};
// This is 15 twips more than kCheckHeight, so boxes in a column leave a gap: the third box of the
// green column starts at 3700 + 2 × 300 = 4300.
constexpr int kCheckPitch = 300;  // twips from the top of one box of a column to the next
// The cords box is not a grouped output, so it is placed by hand and must stay below the column's
// last volume box; with six volume outputs, for example, the last one spans 2080 to 2365.
constexpr int kCordsTop = 2440;   // the cords' box, in the volumes' column below the volumes

// Cubic-foot and board-foot volumes share one column; each weight group has its own.
CheckColumn ColumnOf(OutputGroup group) {
  switch (group) {
    case OutputGroup::CubicVolume:
    case OutputGroup::BoardFeet:
      return kVolumeColumn;
    case OutputGroup::GreenWeight:
      return kGreenWeightColumn;
    case OutputGroup::DryWeight:
      return kDryWeightColumn;
  }
  return kVolumeColumn;
}

// Indexed by output number less one: chkOut[k] takes kOutputCaptions[k - 1]. The weight captions
// appear twice, and the heading of the column a box lands in tells green from dry.
constexpr const char* kOutputCaptions[17] = {
    "Cubic Ft. Vol to O.B. diam of 0 in.",
    "Cubic Ft. Vol to O.B. diam of 4 in.",
    "Cubic Ft. Vol to O.B. diam of 8 in.",
    "International 1/4\" Log Rule",
    "Doyle Log Rule",
    "Scribner Log Rule",
    "Total Above-Ground Biomass",
    "Total Weight of Woody Component",
    "Total Weight of Bole",
    "Weight of Merch Stem 4\" top Diam.",
    "Weight of Merch Stem 8\" top Diam.",
    "Total Above-Ground Biomass",
    "Total Weight of Woody Component",
    "Total Weight of Bole",
    "Weight of Merch Stem 4\" top Diam.",
    "Weight of Merch Stem 8\" top Diam.",
    "All outside-bark cubic-foot volumes as cords",
};

QGroupBox* Frame(QWidget* parent, const char* caption) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  // A light veil over the background picture keeps the captions readable.
  QPalette veil = frame->palette();
  // Alpha 0xD8 is 216 of 255, about 85 % cover, so the picture still shows faintly through.
  veil.setColor(QPalette::Window, QColor(0xFA, 0xFC, 0xF6, 0xD8));
  frame->setPalette(veil);
  // Without auto-fill a group box leaves its Window colour unpainted, and the veil would not show.
  frame->setAutoFillBackground(true);
  return frame;
}

}  // namespace

// Returns the new screen; the screen records itself in screens.known as it is made.
QWidget* LoadKnown(Screens& screens) {
  return new frmKnown(screens);
}

frmKnown::frmKnown(Screens& screens) : InputScreen(screens) {
  screens_.known = this;
  setWindowTitle(QStringLiteral("Prediction System Options"));
  // The screen stands in two columns, the stand at the left and the outputs with the buttons at
  // the right: Tab goes down the stand's frames before it crosses to the outputs.
  blockOrder_ = BlockOrder::Columns;
  // The controls must exist before ConnectHandlers indexes them, and both steps must come before
  // Form_Load reads them; Form_Load runs through Event like any handler.
  BuildControls();
  ConnectHandlers();
  Event([this] { Form_Load(); });
}

// A limit of 0 keeps Qt's default maximum length, and a null toolTip sets none. A filtered box
// hands each key code by reference to NumericEntry, run inside Event.
QLineEdit* frmKnown::TextBox(QWidget* parent, const char* name, int limit, bool filtered,
                             const char* toolTip) {
  auto* box = Control(new QLineEdit(parent), name);
  if (limit > 0) {
    box->setMaxLength(limit);
  }
  if (toolTip != nullptr) {
    box->setToolTip(QString::fromUtf8(toolTip));
  }
  if (filtered) {
    OnKeyPress(*box, [this](std::int16_t& KeyAscii) { Event([&] { NumericEntry(KeyAscii); }); });
  }
  return box;
}

QLabel* frmKnown::Caption(QWidget* parent, const char* name, const char* text) {
  return Control(new QLabel(QString::fromUtf8(text), parent), name);
}

void frmKnown::BuildControls() {
  // The font is set before any control is made, so every child widget inherits 8.25 points unless
  // it is given a font of its own.
  QFont screenFont = font();
  screenFont.setPointSizeF(kScreenFontPoints);
  setFont(screenFont);
  BuildMenus();
  Image1 = Control(new BackgroundPicture(BackgroundPicture::Scene::PaleStand, Inner()), "Image1");
  BuildAgeFrame();
  BuildSiteFrame();
  BuildDensityFrame();
  BuildHistoryFrame();
  BuildOutputFrame();
  BuildButtons();
  // Lowering keeps the picture beneath every sibling in the stacking order, so the frames and
  // buttons always cover it.
  Image1->lower();
  SizeScreen(*this, kScreenWidth, kScreenHeight);
}

void frmKnown::BuildAgeFrame() {
  Frame8 = Control(Frame(Inner(), ""), "Frame8");
  // The four stand frames stack down the left, 4800 wide, with 120 between them: 120 to 1140, 1260
  // to 3300, 3420 to 5460 and 5580 to 8400.
  PlaceControl(*Frame8, 120, 120, 4800, 1020);
  txtStartAge = TextBox(Frame8, "txtStartAge", 0, false,
                        "Enter the starting age for the simulation. (must be at least 10)");
  txtStartAge->setText(QStringLiteral("10"));
  PlaceControl(*txtStartAge, kBoxLeft, 200, kBoxWidth, kBoxHeight);
  lblStandAge = Caption(Frame8, "lblStandAge", "Starting Stand Age");
  PlaceControl(*lblStandAge, 120, 240, 3300, kLabelHeight);
  txtFinalAge =
      TextBox(Frame8, "txtFinalAge", 0, false, "Enter the final age for the simulation (<=50)");
  txtFinalAge->setText(QStringLiteral("50"));
  PlaceControl(*txtFinalAge, kBoxLeft, 590, kBoxWidth, kBoxHeight);
  Label10 = Caption(Frame8, "Label10", "Final Stand Age");
  PlaceControl(*Label10, 120, 630, 3300, kLabelHeight);
}

void frmKnown::BuildSiteFrame() {
  Frame5 = Control(Frame(Inner(), ""), "Frame5");
  PlaceControl(*Frame5, 120, 1260, 4800, 2040);
  // Radio buttons are exclusive among siblings of one parent, so Frame3 keeps the two base-age
  // options a group of their own.
  Frame3 = Control(Frame(Frame5, ""), "Frame3");
  // The base-age options are wide for their short captions: scaled down to a display of 800 by
  // 600 pixels at scale factor 2, their check circles, which keep their size, still leave the
  // captions room at about the size of the other captions.
  PlaceControl(*Frame3, 120, 200, 1740, 840);
  Label7 = Caption(Frame3, "Label7", "Base Age");
  PlaceControl(*Label7, 120, 150, 1260, kLabelHeight);
  // Option 0 is 25 and option 1 is 50; recovery selects option 0 only for a stored base age of 25.
  optBaseAge[0] = Control(new QRadioButton(QStringLiteral("25"), Frame3), Indexed("optBaseAge", 0));
  optBaseAge[0]->setToolTip(QStringLiteral("select site index base age of 25 years"));
  PlaceControl(*optBaseAge[0], 60, 450, 810, kCheckHeight);
  optBaseAge[1] = Control(new QRadioButton(QStringLiteral("50"), Frame3), Indexed("optBaseAge", 1));
  optBaseAge[1]->setToolTip(QStringLiteral("select site index base age of 50 years"));
  PlaceControl(*optBaseAge[1], 870, 450, 810, kCheckHeight);
  Label6 = Caption(Frame5, "Label6", "AND");
  PlaceControl(*Label6, 1920, 500, 420, kLabelHeight);
  lblSiteIndex = Caption(Frame5, "lblSiteIndex", "Site Index");
  PlaceControl(*lblSiteIndex, 2460, 500, 1080, kLabelHeight);
  txtSiteIndex = TextBox(Frame5, "txtSiteIndex", 4, true, "Enter site index");
  txtSiteIndex->setText(QStringLiteral("100"));
  PlaceControl(*txtSiteIndex, kBoxLeft, 460, kBoxWidth, kBoxHeight);
  Label8 = Caption(Frame5, "Label8", "OR");
  PlaceControl(*Label8, 2040, 1170, 600, kLabelHeight);
  txtHeight = TextBox(Frame5, "txtHeight", 4, true,
                      "Enter height of dominant and codominant trees at starting age");
  txtHeight->setText(QStringLiteral("100"));
  PlaceControl(*txtHeight, kBoxLeft, 1560, kBoxWidth, kBoxHeight);
  lblHeight = Caption(Frame5, "lblHeight", "Height of Dominants and Codominants");
  PlaceControl(*lblHeight, 120, 1600, 3360, kLabelHeight);
}

void frmKnown::BuildDensityFrame() {
  Frame4 = Control(Frame(Inner(), ""), "Frame4");
  PlaceControl(*Frame4, 120, 3420, 4800, 2040);
  txtSurvivingTrees = TextBox(Frame4, "txtSurvivingTrees", 5, true,
                              "Enter the number of surviving trees at startng age");
  txtSurvivingTrees->setText(QStringLiteral("1000"));
  PlaceControl(*txtSurvivingTrees, kBoxLeft, 240, kBoxWidth, kBoxHeight);
  txtBasalArea =
      TextBox(Frame4, "txtBasalArea", 4, true, "Enter basal area in square feet at starting age");
  txtBasalArea->setText(QStringLiteral("100"));
  PlaceControl(*txtBasalArea, kBoxLeft, 900, kBoxWidth, kBoxHeight);
  txtTreesPlanted =
      TextBox(Frame4, "txtTreesPlanted", 5, true, "Enter the original number of trees planted.");
  // Unlike the other boxes here, it starts empty.
  PlaceControl(*txtTreesPlanted, kBoxLeft, 1560, kBoxWidth, kBoxHeight);
  lblSurvivingTrees = Caption(Frame4, "lblSurvivingTrees", "Surviving Trees Per Acre");
  PlaceControl(*lblSurvivingTrees, 120, 280, 3360, kLabelHeight);
  lblBasalArea = Caption(Frame4, "lblBasalArea", "Basal Area Per Acre");
  PlaceControl(*lblBasalArea, 120, 940, 3360, kLabelHeight);
  lblTreesPlanted = Caption(Frame4, "lblTreesPlanted", "Trees Planted Per Acre");
  PlaceControl(*lblTreesPlanted, 120, 1600, 3360, kLabelHeight);
  Label4 = Caption(Frame4, "Label4", "AND/OR");
  PlaceControl(*Label4, 1500, 610, 1200, kLabelHeight);
  Label5 = Caption(Frame4, "Label5", "AND/OR");
  PlaceControl(*Label5, 1500, 1270, 1200, kLabelHeight);
}

void frmKnown::BuildHistoryFrame() {
  Frame2 = Control(Frame(Inner(), "Has the stand been thinned previously?"), "Frame2");
  PlaceControl(*Frame2, 120, 5580, 4800, 2820);
  // Frame7 likewise makes Yes and No one exclusive group, apart from any other radio buttons.
  Frame7 = Control(Frame(Frame2, ""), "Frame7");
  PlaceControl(*Frame7, 120, 300, 2160, 480);
  // Option 0 is Yes and option 1 is No, the order recovery uses for the stored thinned flag.
  optThinned[0] =
      Control(new QRadioButton(QStringLiteral("Yes"), Frame7), Indexed("optThinned", 0));
  PlaceControl(*optThinned[0], 120, 100, 900, kCheckHeight);
  optThinned[1] = Control(new QRadioButton(QStringLiteral("No"), Frame7), Indexed("optThinned", 1));
  PlaceControl(*optThinned[1], 1140, 100, 900, kCheckHeight);
  txtTSLast =
      TextBox(Frame2, "txtTSLast", 5, true, "Enter the number of trees after the last thinning.");
  txtTSLast->setText(QStringLiteral("1000"));
  PlaceControl(*txtTSLast, kBoxLeft, 1800, kBoxWidth, kBoxHeight);
  txtBALast = TextBox(Frame2, "txtBALast", 4, false,
                      "Enter the basal area in square feet after the last thinning.");
  txtBALast->setText(QStringLiteral("100"));
  PlaceControl(*txtBALast, kBoxLeft, 2400, kBoxWidth, kBoxHeight);
  lblTSLast = Caption(Frame2, "lblTSLast", "Surviving Trees after last thinning");
  PlaceControl(*lblTSLast, 120, 1840, 3360, kLabelHeight);
  Label9 = Caption(Frame2, "Label9", "OR");
  PlaceControl(*Label9, 1800, 2140, 600, kLabelHeight);
  lblBaLast = Caption(Frame2, "lblBaLast", "BA after last thinning:");
  PlaceControl(*lblBaLast, 120, 2440, 3360, kLabelHeight);
  Frame6 = Control(Frame(Frame2, ""), "Frame6");
  PlaceControl(*Frame6, 120, 840, 4560, 840);
  txtTimesPreThin = TextBox(Frame6, "txtTimesPreThin", 2, true,
                            "Enter the number of times the stand has been thinned prior to "
                            "starting age.");
  txtTimesPreThin->setText(QStringLiteral("1"));
  // Frame6 stands 120 inside Frame2, so kBoxLeft - 120 puts these boxes at 120 + 120 + 3480 = 3720
  // from the inner left, the same place as the other frames' boxes at 120 + 3600.
  PlaceControl(*txtTimesPreThin, kBoxLeft - 120, 90, kBoxWidth, kBoxHeight);
  txtAgeLastThinned = TextBox(Frame6, "txtAgeLastThinned", 3, true,
                              "Enter the age at which the last thinning occurred.");
  txtAgeLastThinned->setText(QStringLiteral("25"));
  PlaceControl(*txtAgeLastThinned, kBoxLeft - 120, 450, kBoxWidth, kBoxHeight);
  lblTimesPrevThin = Caption(Frame6, "lblTimesPrevThin", "Times Previously Thinned");
  PlaceControl(*lblTimesPrevThin, 120, 130, 3240, kLabelHeight);
  lblAgeLastThinned = Caption(Frame6, "lblAgeLastThinned", "Age Last Thinned");
  PlaceControl(*lblAgeLastThinned, 120, 490, 3240, kLabelHeight);
}

void frmKnown::BuildOutputFrame() {
  // The frame sits right of the stand frames: they end at 120 + 4800 = 4920, leaving 120 before
  // 5040, and this frame ends at 12360.
  Frame1 = Control(Frame(Inner(), "Put a check next to the desired output"), "Frame1");
  PlaceControl(*Frame1, 5040, 120, 7320, 5940);
  Label1 = Caption(Frame1, "Label1", "Volume");
  PlaceControl(*Label1, 120, 300, 3360, kLabelHeight);
  Label2 = Caption(Frame1, "Label2", "Green Weights");
  PlaceControl(*Label2, 120, 3420, 3480, kLabelHeight);
  Label3 = Caption(Frame1, "Label3", "Dry Weights");
  PlaceControl(*Label3, 3720, 3420, 3480, kLabelHeight);
  // Every box from kFirstOutput to kDoCords is made before any is placed, so the placing loop and
  // ConnectHandlers find each entry filled.
  for (int k = kFirstOutput; k <= kDoCords; ++k) {
    chkOut[k] = Control(new QCheckBox(QString::fromUtf8(kOutputCaptions[k - 1]), Frame1),
                        Indexed("chkOut", k));
  }
  std::array<int, kColumns> placed{};  // the boxes placed in each column so far
  // The loop stops at kLastOutput; the cords box is placed after it.
  for (int k = kFirstOutput; k <= kLastOutput; ++k) {
    const CheckColumn column = ColumnOf(OutputOf(k).group);
    const ColumnPlace& place = kColumnPlaces[column];
    // Within a column the boxes keep output order, the nth one at top + (n − 1) × 300: the second
    // dry-weight box starts at 3700 + 300 = 4000.
    PlaceControl(*chkOut[k], place.left, place.top + placed[column] * kCheckPitch, place.width,
                 kCheckHeight);
    ++placed[column];
  }
  const ColumnPlace& volumes = kColumnPlaces[kVolumeColumn];
  PlaceControl(*chkOut[kDoCords], volumes.left, kCordsTop, volumes.width, kCheckHeight);
  chkOut[kDoCords]->setToolTip(QStringLiteral(
      "Calculate a cordwood volume for each of your selected cubic-foot outside bark volumes."));
  lblCuft = Caption(Frame1, "lblCuft", "Cubic Feet per Cord");
  // The caption is indented to 480 under the cords box, and its text box starts 40 higher at 2780.
  PlaceControl(*lblCuft, 480, 2820, 2040, kLabelHeight);
  txtCuft = TextBox(Frame1, "txtCuft", 4, false, nullptr);
  txtCuft->setText(QStringLiteral("86"));
  PlaceControl(*txtCuft, 2640, 2780, 780, kBoxHeight);
  cmdCheckAll = Control(new QPushButton(QStringLiteral("Check All"), Frame1), "cmdCheckAll");
  cmdCheckAll->setToolTip(QStringLiteral("Select all possible output volumes and weights"));
  // The button sits at the frame's foot: 5340 + 420 = 5760, within the frame's height of 5940.
  PlaceControl(*cmdCheckAll, 120, 5340, 1800, 420);
}

void frmKnown::BuildButtons() {
  // The buttons stand below the output frame, which ends at 120 + 5940 = 6060. Continue and Clear
  // are each 3540 wide and 240 apart, and Clear ends at 8820 + 3540 = 12360, the frame's right
  // edge; Recover spans the full 7320 beneath them.
  cmdRun = Control(new QPushButton(QStringLiteral("Continue"), Inner()), "cmdRun");
  cmdRun->setToolTip(QStringLiteral("Run the model with the parameters supplied."));
  PlaceControl(*cmdRun, 5040, 6300, 3540, 540);
  // The ampersand makes L the mnemonic, so Alt+L clicks the button.
  cmdClear = Control(new QPushButton(QStringLiteral("C&lear All"), Inner()), "cmdClear");
  cmdClear->setToolTip(QStringLiteral("Clear all data enties."));
  PlaceControl(*cmdClear, 8820, 6300, 3540, 540);
  cmdRecover =
      Control(new QPushButton(QStringLiteral("Recover saved options and values from previous run."),
                              Inner()),
              "cmdRecover");
  cmdRecover->setToolTip(
      QStringLiteral("Recover the last set of saved settings for running this program."));
  PlaceControl(*cmdRecover, 5040, 7020, 7320, 540);
}

void frmKnown::BuildMenus() {
  ScreenMenuSetup setup;
  setup.quitTag = "frmKnown menu";
  // The help context is given as a function, so it returns HelpContextID as it stands when called.
  setup.helpContext = [] { return HelpContextID; };
  setup.contentsCommand = kHelpCommandContents;
  setup.withRunItem = true;
  setup.withQuit2 = true;
  const ScreenMenus menus = AddMenus(setup);
  connect(menus.menu_run, &QAction::triggered, this,
          [this] { Event([this] { menu_run_Click(); }); });
}

void frmKnown::ConnectHandlers() {
  for (int k = kFirstOutput; k <= kDoCords; ++k) {
    // stateChanged also fires when code sets a box, as recovery does, so chkOut_Click runs for
    // those changes too; k is copied into each connection.
    connect(chkOut[k], &QCheckBox::stateChanged, this,
            [this, k] { Event([&] { chkOut_Click(static_cast<std::int16_t>(k)); }); });
  }
  for (int i = 0; i <= 1; ++i) {
    // An option's handler runs when it becomes selected, not when it is cleared.
    connect(optBaseAge[i], &QRadioButton::toggled, this, [this, i](bool selected) {
      if (selected) {
        Event([&] { optBaseAge_Click(static_cast<std::int16_t>(i)); });
      }
    });
    connect(optThinned[i], &QRadioButton::toggled, this, [this, i](bool selected) {
      if (selected) {
        Event([&] { optThinned_Click(static_cast<std::int16_t>(i)); });
      }
    });
  }
  // Connects a button's clicked signal to a member handler, run through Event; the member pointer
  // is copied into each connection.
  auto onClick = [this](QPushButton* button, void (frmKnown::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { Event([&] { (this->*handler)(); }); });
  };
  onClick(cmdCheckAll, &frmKnown::cmdCheckAll_Click);
  onClick(cmdClear, &frmKnown::cmdClear_Click);
  onClick(cmdRun, &frmKnown::cmdRun_Click);
  onClick(cmdRecover, &frmKnown::cmdRecover_Click);
}

}  // namespace grovix
