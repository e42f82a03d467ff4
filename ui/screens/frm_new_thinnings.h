#pragma once

#include <cstdint>

#include "engine/services/based_array.h"
#include "ui/screens/input_screen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grovix {

class HazardList;
struct RunParameters;

// The future thinnings screen: for each age of the projection span a thinning trigger and the
// density to thin to, with one trigger kind and one target kind for the whole schedule.
class frmNewThinnings : public InputScreen, public ThinningRowBoxes {
  Q_OBJECT

 public:
  // Registers itself with the screens and runs its load steps.
  explicit frmNewThinnings(Screens& screens);
  ~frmNewThinnings() override;

  static constexpr int HelpContextID = 80;

  // Public procedures other screens call.
  void TriggerSet(std::int16_t kind);
  bool ReadForm();
  void EmptyRowBoxes(std::int16_t i) override;

  // Shows a recovered schedule: the targets, the trigger kind selected, and the triggers in the
  // boxes or the lists of that kind; then the target kind.
  void ShowRecoveredSchedule(const RunParameters& p);
  void ShowRecoveredTargetKind(const RunParameters& p);

 protected:
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

 private:
  // Event handlers.
  void optThinTrigger_Click(std::int16_t Index);
  void optThinType_Click(std::int16_t Index);
  void btnClear_Click(std::int16_t Index);
  void btnCopy_Click(std::int16_t Index);
  void cmdGoBack_Click();
  void cmdRun_Click();
  void cmdSave_Click();
  void txtTrigger_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void txtTarget_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);

  void BuildHeads();
  void BuildRow(std::int16_t i);
  void BuildKindGroups();
  void BuildButtons();
  void BuildMenus();
  void Form_Load();
  // Gives a box a width, or more where the widest number it takes needs more (its font is then
  // smaller only where its row leaves it no room); a box hidden behind the hazard lists gets the
  // width as it is.
  void SetBoxWidth(QWidget* box, double widthTwips);
  double WidthRatio() const;
  // The trigger boxes' width as the screen is designed, twips: where they are built, and where
  // the trigger kind sets their width.
  static constexpr int kTriggerDesignWidth = 480;

  // Controls: one row per age index 0..8 (ages 10 to 50); btnCopy(i) is the "Copy Above" of
  // row i + 1.
  BasedArray<QFrame*, 0, 8> FrameAge;
  BasedArray<QLabel*, 0, 8> lblThin;
  BasedArray<QLineEdit*, 0, 8> txtTrigger;
  BasedArray<HazardList*, 0, 8> ListTrigger;
  BasedArray<QLineEdit*, 0, 8> txtTarget;
  BasedArray<QPushButton*, 0, 8> btnClear;
  BasedArray<QPushButton*, 0, 7> btnCopy;
  QLabel* lblTrigger;
  QLabel* lblTarget;
  BasedArray<QRadioButton*, 0, 5> optThinTrigger;
  BasedArray<QRadioButton*, 0, 2> optThinType;
  QPushButton* cmdSave;
  QPushButton* cmdRun;
  QPushButton* cmdGoBack;
};

// The loader of the future thinnings screen for Screens.
QWidget* LoadNewThinnings(Screens& screens);

}  // namespace grovix
