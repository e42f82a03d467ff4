#pragma once

#include <functional>

#include "engine/services/based_array.h"
#include "ui/input_screen.h"
#include "ui/screen_menus.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace grovix {

// The hazard model screen: which southern pine beetle hazard models the run rates, and the
// landform of the stand for the Texas model.
class frmSPB : public InputScreen, public ScreenMenuItems {
  Q_OBJECT

 public:
  // Registers itself with the screens and runs its load steps.
  explicit frmSPB(Screens& screens);
  ~frmSPB() override;

  static constexpr int HelpContextID = 40;

  // Event handlers.
  void Form_Resize() override;
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
  void Form_Terminate();
  void cmdEnter_Click();
  void cmdGoBack_Click();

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

 private:
  void BuildControls();
  void BuildMenus();
  void Form_Load();
  void Event(const std::function<void()>& work);
};

// The loader of the hazard model screen for Screens.
QWidget* LoadSPB(Screens& screens);

}  // namespace grovix
