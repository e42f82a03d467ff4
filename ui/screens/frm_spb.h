#pragma once

#include "engine/services/based_array.h"
#include "ui/screens/input_screen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace grovix {

struct HazardOptions;

// The hazard model screen: which southern pine beetle hazard models the run rates, and the
// landform of the stand for the Texas model.
class frmSPB : public InputScreen {
  Q_OBJECT

 public:
  // Registers itself with the screens and runs its load steps.
  explicit frmSPB(Screens& screens);
  ~frmSPB() override;

  static constexpr int HelpContextID = 40;

  // Shows recovered hazard options: the models checked and the landform selected.
  void ShowRecoveredOptions(const HazardOptions& options);

 protected:
  void Form_Resize() override;
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

 private:
  // Event handlers.
  void cmdEnter_Click();
  void cmdGoBack_Click();

  void BuildControls();
  void BuildMenus();
  void Form_Load();

  // Controls.
  QLabel* Background;
  QGroupBox* FrameAR;
  QCheckBox* chkAR;
  QGroupBox* FrameTX;
  QLabel* Label1;
  BasedArray<QRadioButton*, 0, 2> optLandform;
  QCheckBox* chkTX;
  QGroupBox* FrameMS;
  QCheckBox* chkMS;
  QPushButton* cmdGoBack;
  QPushButton* cmdEnter;
};

// The loader of the hazard model screen for Screens.
QWidget* LoadSPB(Screens& screens);

}  // namespace grovix
