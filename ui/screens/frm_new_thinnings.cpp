/*
 * Builds the future thinnings screen. It has nine coloured rows, one per age from 10 to 50 in
 * steps of 5. Each row holds a trigger box, a hazard list at the same spot, a target box, a Clear
 * button and, from the second row on, a Copy Above button. Beside the rows are two option groups
 * for the trigger kind and the target kind, with the buttons and menus below. The constructor
 * registers the screen in Screens as both newThinnings and thinningRows, then builds every control
 * before Form_Load runs. Each control signal is passed to its handler through Event.
 */
#include "ui/screens/frm_new_thinnings.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/run/program_context.h"
#include "ui/layout/twips.h"
#include "ui/screens/screen_menus.h"
#include "ui/widgets/hazard_list.h"
#include "ui/widgets/key_press.h"

namespace grovix {

namespace {
// Screen geometry, twips.
constexpr int kScreenWidth = 10500;
constexpr int kScreenHeight = 6300;
// Row i sits at 780 + 480·i; row 8 starts at 4620 and ends at 5070 with its height of 450, above
// the buttons at 5250.
constexpr int kFirstRowTop = 780;
constexpr int kRowSpacing = 480;
constexpr int kBoxLeft = 810;
constexpr int kBoxTop = 60;
constexpr int kBoxHeight = 330;

// Entries 0 to 2 serve both the trigger and the target options; entries 3 to 5 serve only the
// hazard triggers.
constexpr const char* kKindTips[6] = {"Use basal area per acre as citeria for thinning.",
                                      "Use trees per acre as criteria for thinning.",
                                      "Use stand density index as criteria for thinning.",
                                      "Thin based on SPB AR hazard code.",
                                      "Thin based on SPB TX hazard code.",
                                      "Thin based on SPB MS B hazard code."};

// Rows alternate by index parity: even rows (ages 10, 20, ...) are green and odd rows are yellow.
const QColor kEvenRowColour(0xC0, 0xFF, 0xC0);  // light green
const QColor kOddRowColour(0xFF, 0xFF, 0xC0);   // light yellow

// Row index to age: 0 gives 10 and 8 gives 50.
QString AgeText(int i) {
  return QString::number(10 + 5 * i);
}

}  // namespace

frmNewThinnings::frmNewThinnings(Screens& screens) : InputScreen(screens) {
  screens.newThinnings = this;
  screens.thinningRows = this;
  setWindowTitle("Future Thinnings");
  SizeScreen(*this, kScreenWidth, kScreenHeight);
  // Created first, so every later sibling is drawn above this full-screen background.
  auto* background = Control(new QLabel(Inner()), "Background");
  background->setAutoFillBackground(true);
  background->setPalette(QPalette(QColor(0xE8, 0xF0, 0xE0)));
  PlaceControl(*background, 0, 0, kScreenWidth, kScreenHeight);
  BuildHeads();
  // Nine rows, indices 0 through 8, which matches the ThinTarget and ThinTrigger entries that
  // frmKnown clears.
  for (std::int16_t i = 0; i <= 8; ++i) {
    BuildRow(i);
  }
  BuildKindGroups();
  BuildButtons();
  BuildMenus();
  // Runs last, once every control it may touch exists.
  Form_Load();
}

// A pointer is cleared only while it still names this screen, so a screen registered later stays
// registered.
frmNewThinnings::~frmNewThinnings() {
  if (screens_.newThinnings == this) {
    screens_.newThinnings = nullptr;
  }
  if (screens_.thinningRows == this) {
    screens_.thinningRows = nullptr;
  }
}

QWidget* LoadNewThinnings(Screens& screens) {
  return new frmNewThinnings(screens);
}

void frmNewThinnings::BuildHeads() {
  const char* captions[3] = {"Age", "Trigger", "Target"};
  const int left[3] = {150, 930, 2910};
  const int width[3] = {750, 1950, 2250};
  QGroupBox* heads[3];
  for (int k = 0; k < 3; ++k) {
    heads[k] = Control(new QGroupBox(captions[k], Inner()), QString("Frame") + captions[k]);
    PlaceControl(*heads[k], left[k], 120, width[k], 630);
    // Column heads: a title with the column's caption below it and no box, so no caption ever
    // stands on a box's line when the screen is laid out small.
    heads[k]->setFlat(true);
  }
  // These labels are created without text and sit inside the flat Trigger and Target heads, under
  // their titles.
  lblTrigger = Control(new QLabel(heads[1]), "lblTrigger");
  PlaceControl(*lblTrigger, 90, 300, 1800, 255);
  lblTarget = Control(new QLabel(heads[2]), "lblTarget");
  PlaceControl(*lblTarget, 90, 300, 2070, 255);
}

void frmNewThinnings::BuildRow(std::int16_t i) {
  QFrame* frame = FrameAge[i] = Control(new QFrame(Inner()), Indexed("FrameAge", i));
  frame->setAutoFillBackground(true);
  QPalette colours = frame->palette();
  colours.setColor(QPalette::Window, i % 2 == 0 ? kEvenRowColour : kOddRowColour);
  frame->setPalette(colours);
  PlaceControl(*frame, 150, kFirstRowTop + kRowSpacing * i, 5700, 450);

  lblThin[i] = Control(new QLabel(AgeText(i), frame), Indexed("lblThin", i));
  PlaceControl(*lblThin[i], 60, 90, 600, 270);
  // The trigger box and the hazard list share the same left, top and height within the row; only
  // their widths differ.
  QLineEdit* trigger = txtTrigger[i] = Control(new QLineEdit(frame), Indexed("txtTrigger", i));
  trigger->setToolTip("Enter a value that will trigger a new thinning.");
  PlaceControl(*trigger, kBoxLeft, kBoxTop, kTriggerDesignWidth, kBoxHeight);
  ListTrigger[i] = Control(new HazardList(frame), Indexed("ListTrigger", i));
  PlaceControl(*ListTrigger[i], kBoxLeft, kBoxTop, 1860, kBoxHeight);
  QLineEdit* target = txtTarget[i] = Control(new QLineEdit(frame), Indexed("txtTarget", i));
  target->setToolTip("Enter the density that you will thin to if the trigger value is reached.");
  PlaceControl(*target, 2790, kBoxTop, 480, kBoxHeight);
  // Rows 1 and 8 limit the trigger to 3 characters; row 8 also limits the target.
  if (i == 1 || i == 8) {
    trigger->setMaxLength(3);
  }
  if (i == 8) {
    target->setMaxLength(3);
  }
  // The row index is captured by value, and KeyAscii reaches the handler by reference through
  // Event's by-reference capture.
  OnKeyPress(*trigger, [this, i](std::int16_t& KeyAscii) {
    Event([&] { txtTrigger_KeyPress(i, KeyAscii); });
  });
  OnKeyPress(*target, [this, i](std::int16_t& KeyAscii) {
    Event([&] { txtTarget_KeyPress(i, KeyAscii); });
  });

  btnClear[i] = Control(new QPushButton("Clear", frame), Indexed("btnClear", i));
  btnClear[i]->setToolTip("Clear the trigger and target values for age " + AgeText(i) + ".");
  PlaceControl(*btnClear[i], 3420, 45, 840, 360);
  connect(btnClear[i], &QPushButton::clicked, this,
          [this, i] { Event([&] { btnClear_Click(i); }); });
  // Copy buttons exist for rows 1 to 8 and are stored at i−1 (btnCopy[0] to [7]). Each passes the
  // index of the row above; for example, row 1 passes 0, with the tip "Copy the age 10 trigger and
  // target values to age 15."
  if (i >= 1) {
    QPushButton* copy = btnCopy[i - 1] =
        Control(new QPushButton("Copy Above", frame), Indexed("btnCopy", i - 1));
    // The last row's tip has always carried two blanks after its age.
    const QString gap = i == 8 ? "  " : " ";
    copy->setToolTip("Copy the age " + AgeText(i - 1) + gap + "trigger and target values to age " +
                     AgeText(i) + ".");
    PlaceControl(*copy, 4350, 45, 1260, 360);
    const auto index = static_cast<std::int16_t>(i - 1);
    connect(copy, &QPushButton::clicked, this,
            [this, index] { Event([&] { btnCopy_Click(index); }); });
  }
}

void frmNewThinnings::BuildKindGroups() {
  auto* triggers = Control(new QGroupBox("Thinning Trigger is", Inner()), "FrameTriggerKind");
  triggers->setToolTip("Selct the type of trigger for a thinning to occur.");
  PlaceControl(*triggers, 6000, 780, 4200, 2550);
  const char* triggerCaptions[6] = {"Basal area", "Trees per acre", "Stand Density Index",
                                    "AR Hazard",  "TX Hazard",      "MS Hazard B "};
  // Six options with tops at 330 + 360·k; the last starts at 2130 and ends at 2430, inside the
  // group's height of 2550.
  for (std::int16_t k = 0; k <= 5; ++k) {
    QRadioButton* option = optThinTrigger[k] =
        Control(new QRadioButton(triggerCaptions[k], triggers), Indexed("optThinTrigger", k));
    option->setToolTip(kKindTips[k]);
    PlaceControl(*option, 240, 330 + 360 * k, 3800, 300);
    // toggled fires for the option turned off as well as the one turned on, so only the on signal
    // calls the click handler, once per switch.
    connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) {
        Event([&] { optThinTrigger_Click(k); });
      }
    });
  }

  auto* targets = Control(new QGroupBox("Thinning target is ", Inner()), "FrameTargetKind");
  targets->setToolTip("Select the units for the thinning target");
  PlaceControl(*targets, 6000, 3450, 4200, 1500);
  const char* targetCaptions[3] = {"Basal area (square feet/acre)", "Trees per acre",
                                   "Stand Density Index"};
  // Three target kinds, which reuse the first three tips of kKindTips.
  for (std::int16_t k = 0; k <= 2; ++k) {
    QRadioButton* option = optThinType[k] =
        Control(new QRadioButton(targetCaptions[k], targets), Indexed("optThinType", k));
    option->setToolTip(kKindTips[k]);
    PlaceControl(*option, 240, 330 + 360 * k, 3800, 300);
    connect(option, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) {
        Event([&] { optThinType_Click(k); });
      }
    });
  }
}

void frmNewThinnings::BuildButtons() {
  // Save Settings and Continue carry the same tip.
  const char* runTip = "Select the output file and continue running the program.";
  cmdSave = Control(new QPushButton("Save Settings", Inner()), "cmdSave");
  cmdSave->setToolTip(runTip);
  PlaceControl(*cmdSave, 6000, 5250, 1950, 450);
  cmdRun = Control(new QPushButton("Continue", Inner()), "cmdRun");
  cmdRun->setToolTip(runTip);
  PlaceControl(*cmdRun, 8250, 5250, 1950, 450);
  cmdGoBack = Control(new QPushButton("Go Back", Inner()), "cmdGoBack");
  cmdGoBack->setToolTip("Go back to previous screen.");
  PlaceControl(*cmdGoBack, 150, 5250, 1950, 450);
  connect(cmdSave, &QPushButton::clicked, this, [this] { Event([this] { cmdSave_Click(); }); });
  connect(cmdRun, &QPushButton::clicked, this, [this] { Event([this] { cmdRun_Click(); }); });
  connect(cmdGoBack, &QPushButton::clicked, this, [this] { Event([this] { cmdGoBack_Click(); }); });
}

void frmNewThinnings::BuildMenus() {
  ScreenMenuSetup setup;
  setup.quitTag = "Form new thinnings menu";
  // Returns this screen's HelpContextID whenever a help command asks for it.
  setup.helpContext = [] { return HelpContextID; };
  setup.contentsCommand = kHelpCommandContents;
  setup.contentsLine = "frmNewThinnings helpcontents requested.";
  setup.searchLine = "frmNewThinnings helpsearch requested.";
  setup.howLine = "frmNewThinnings helphow requested.";
  setup.aboutLine = "frmNewThinnings helpabout requested.";
  AddMenus(setup);
}

}  // namespace grovix
