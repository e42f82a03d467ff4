#pragma once

#include <cstdint>
#include <string>

#include "engine/run/stand_checks.h"
#include "engine/services/based_array.h"
#include "ui/screens/input_screen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace grovix {

class BackgroundPicture;
struct RunParameters;

// The stand description screen: the stand at its starting age (ages of the projection, site
// index or dominant height, density, thinning history) and the outputs to report. "Continue"
// checks and stores the entries (CheckAndStoreStand) and moves on to the hazard model screen.
class frmKnown : public InputScreen {
  Q_OBJECT

 public:
  explicit frmKnown(Screens& screens);

  static constexpr int HelpContextID = 30;

  // Public procedures other screens call.
  void cmdClear_Click();
  void NumericEntry(std::int16_t& KeyAscii);
  void Continue(bool& Cancel);

 protected:
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

 private:
  // Event handlers.
  void chkOut_Click(std::int16_t Index);
  void cmdCheckAll_Click();
  void optBaseAge_Click(std::int16_t Index);
  void optThinned_Click(std::int16_t Index);
  void cmdRun_Click();
  void menu_run_Click();
  void cmdRecover_Click();

  // The cord rule: chkOut(17) only with a cubic volume chosen, the conversion box only with it.
  void UpdateCordControls();

  void BuildControls();
  void BuildAgeFrame();
  void BuildSiteFrame();
  void BuildDensityFrame();
  void BuildHistoryFrame();
  void BuildOutputFrame();
  void BuildButtons();
  void BuildMenus();
  void ConnectHandlers();
  void Form_Load();

  QLineEdit* TextBox(QWidget* parent, const char* name, int limit, bool filtered,
                     const char* toolTip);
  QLabel* Caption(QWidget* parent, const char* name, const char* text);

  // What the boxes and options show, as the checks read them.
  StandEntries Entries() const;
  // The outputs whose boxes are checked, the cords' box included.
  OutputFlags CheckedOutputs() const;
  // Shows the recovered parameters of the stand and of the outputs.
  void ShowRecoveredStand(const RunParameters& p);
  void ShowRecoveredOutputs(const RunParameters& p);

  bool AllChecked = false;

  // Controls.
  BackgroundPicture* Image1;
  QGroupBox* Frame8;
  QLineEdit* txtStartAge;
  QLabel* lblStandAge;
  QLineEdit* txtFinalAge;
  QLabel* Label10;
  QGroupBox* Frame5;
  QGroupBox* Frame3;
  BasedArray<QRadioButton*, 0, 1> optBaseAge;
  QLineEdit* txtSiteIndex;
  QLabel* Label7;
  QLabel* Label6;
  QLabel* lblSiteIndex;
  QLineEdit* txtHeight;
  QLabel* Label8;
  QLabel* lblHeight;
  QGroupBox* Frame4;
  QLineEdit* txtSurvivingTrees;
  QLineEdit* txtBasalArea;
  QLineEdit* txtTreesPlanted;
  QLabel* lblSurvivingTrees;
  QLabel* lblBasalArea;
  QLabel* lblTreesPlanted;
  QLabel* Label4;
  QLabel* Label5;
  QGroupBox* Frame2;
  QGroupBox* Frame7;
  BasedArray<QRadioButton*, 0, 1> optThinned;
  QLineEdit* txtTSLast;
  QLineEdit* txtBALast;
  QLabel* lblTSLast;
  QLabel* Label9;
  QLabel* lblBaLast;
  QGroupBox* Frame6;
  QLineEdit* txtTimesPreThin;
  QLineEdit* txtAgeLastThinned;
  QLabel* lblTimesPrevThin;
  QLabel* lblAgeLastThinned;
  QGroupBox* Frame1;
  BasedArray<QCheckBox*, 1, 17> chkOut;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* txtCuft;
  QLabel* lblCuft;
  QPushButton* cmdCheckAll;
  QPushButton* cmdRun;
  QPushButton* cmdRecover;
  QPushButton* cmdClear;
};

// The loader of the stand description screen for Screens.
QWidget* LoadKnown(Screens& screens);

}  // namespace grovix
