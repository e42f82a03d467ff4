// Saved settings read back into all three input screens.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/setting_value.h"
#include "settings/settings_file.h"
#include "tests/ui/program_screens_fixture.h"
#include "ui/widgets/box_text.h"

namespace grovix::testing {
namespace {

// Builds on ProgramScreensTest. The stand screen is taken from screens and shown, so that its
// buttons act as they would for a user. Thinnings and Hazard return the two other screens that a
// recovery also fills.
class RecoveryTest : public ProgramScreensTest {
 protected:
  RecoveryTest() {
    known = screens.Known();
    known->show();
  }

  // A settings file written by the program from the parameters `fill` sets on fresh ones.
  std::string SavedFile(const std::function<void(RunParameters&)>& fill) {
    // The file is written through a separate TestDesktop, so the parameters of the screens under
    // test stay at their start values until Recover reads the file. The path, in the test folder,
    // comes back from the writer's parameters.
    TestDesktop writer;
    writer.ctx.params.ParameterFile = folder.File("saved.ini");
    fill(writer.ctx.params);
    SaveOptions(writer.ctx);
    return writer.ctx.params.ParameterFile;
  }
  // Queues the path as the next file dialog's answer and clicks cmdRecover, so the screen reads
  // the file as if the user had chosen it.
  void Recover(const std::string& path) {
    t.dialogs.files = {path};
    Button(known, "cmdRecover")->click();
  }
  frmNewThinnings* Thinnings() { return screens.NewThinnings(); }
  frmSPB* Hazard() { return screens.SPB(); }

  frmKnown* known = nullptr;
};

// HD and TP stay 0 in the saved file, while BA 82.5 comes back with its decimal part.
TEST_F(RecoveryTest, StandBoxesShowTheSavedNumbersAndBlanksForZero) {
  Recover(SavedFile([](RunParameters& p) {
    p.StartAge = 20;
    p.FinalAge = 40;
    p.SI = 70;
    p.BaseAge = 50;
    p.TS = 600;
    p.BA = 82.5;
  }));
  EXPECT_EQ(Box(known, "txtStartAge")->text(), "20");
  EXPECT_EQ(Box(known, "txtFinalAge")->text(), "40");
  EXPECT_EQ(Box(known, "txtSiteIndex")->text(), "70");
  // HD was left at 0, so its box shows the one-space blank instead of "0" or an empty box.
  EXPECT_EQ(Box(known, "txtHeight")->text(), " ");
  EXPECT_EQ(Box(known, "txtSurvivingTrees")->text(), "600");
  EXPECT_EQ(Box(known, "txtBasalArea")->text(), "82.5");
  EXPECT_EQ(Box(known, "txtTreesPlanted")->text(), " ");
  // CuftPerCord is 0 as well, but its box shows "0", not the blank: the blank rule is not applied
  // to every box.
  EXPECT_EQ(Box(known, "txtCuft")->text(), "0");
  EXPECT_TRUE(Option(known, "optBaseAge(1)")->isChecked());
  EXPECT_FALSE(Option(known, "optBaseAge(0)")->isChecked());
  EXPECT_EQ(Box(known, "txtSiteIndex")->toolTip(),
            "Enter the expected average height of dominant and codominant trees at age 50.");
  // The saved base age reaches t.ctx.params as well as the option and the tooltip.
  EXPECT_EQ(t.ctx.params.BaseAge, 50);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Logged("frmKnown parameters recovered."));
}

// TS, BA and TP are all 0, so the three stand boxes come back blank. For a thinned stand, Continue
// still goes on to the hazard screen.
TEST_F(RecoveryTest, ABlankTreesPlantedBoxCountsAsFilledInForAThinnedStand) {
  Recover(SavedFile([](RunParameters& p) {
    p.StartAge = 15;
    p.FinalAge = 30;
    p.SI = 60;
    p.BaseAge = 25;
    p.Thinned = true;
    p.TimesPrevThin = 1;
    p.AgeThinned = 10;
    p.ThinBA = 60;
  }));
  Button(known, "cmdRun")->click();
  EXPECT_TRUE(Shown().empty());  // no "Surviving trees or basal area or trees planted" message
  EXPECT_TRUE(Hazard()->isVisible());
}

// This is the unthinned counterpart with the same zeros: Continue shows the message and the hazard
// screen stays hidden.
TEST_F(RecoveryTest, AnUnthinnedStandRecoveredWithoutAnyTreesIsStoppedAtContinue) {
  Recover(SavedFile([](RunParameters& p) {
    p.StartAge = 15;
    p.FinalAge = 30;
    p.SI = 60;
    p.BaseAge = 25;
  }));
  Button(known, "cmdRun")->click();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Surviving trees or basal area or trees planted must be known");
  EXPECT_FALSE(Hazard()->isVisible());
}

// txtTrigger(1) is given "99" before the recovery. With trigger kind 4 the saved triggers appear
// as list positions, and the number boxes are left as they were. Target 0 is 0 and shows the
// blank.
TEST_F(RecoveryTest, HazardTriggerKindShowsTheListsScrolledAndLeavesTheNumberBoxes) {
  Box(Thinnings(), "txtTrigger(1)")->setText("99");
  Recover(SavedFile([](RunParameters& p) {
    p.SPB.TX = true;
    p.ThinTriggerMethod = 4;
    p.ThinTrigger[1] = 2;
    p.ThinTrigger[2] = 4;
    p.ThinTarget[1] = 70;
    p.ThinTarget[2] = 60.5;
    p.ThinMethod = 0;
  }));
  frmNewThinnings* n = Thinnings();
  EXPECT_TRUE(Option(n, "optThinTrigger(4)")->isChecked());
  EXPECT_EQ(Label(n, "lblTrigger")->text(), "Hazard Rating");
  EXPECT_EQ(List(n, "ListTrigger(1)")->topText(), "low");
  EXPECT_EQ(List(n, "ListTrigger(2)")->topText(), "high");
  EXPECT_EQ(List(n, "ListTrigger(0)")->topText(), "no thinning");
  EXPECT_EQ(Box(n, "txtTrigger(1)")->text(), "99");
  EXPECT_EQ(Box(n, "txtTarget(1)")->text(), "70");
  EXPECT_EQ(Box(n, "txtTarget(2)")->text(), "60.5");
  EXPECT_EQ(Box(n, "txtTarget(0)")->text(), " ");
  EXPECT_TRUE(CheckBox(Hazard(), "chkTX")->isChecked());
}

// The recovery checks only optLandform(1) and leaves LandformText empty. The hazard screen's
// cmdEnter then stores landform 1 and the text " bottom".
TEST_F(RecoveryTest, LandformIsKeptThroughContinue) {
  Recover(SavedFile([](RunParameters& p) {
    p.SPB.TX = true;
    p.SPB.landform = 1;
  }));
  frmSPB* s = Hazard();
  EXPECT_TRUE(CheckBox(s, "chkTX")->isChecked());
  EXPECT_TRUE(Option(s, "optLandform(1)")->isChecked());
  EXPECT_FALSE(Option(s, "optLandform(0)")->isChecked());
  EXPECT_FALSE(Option(s, "optLandform(2)")->isChecked());
  EXPECT_EQ(t.ctx.params.SPB.LandformText, "");  // set only by "&Continue"
  Button(s, "cmdEnter")->click();
  EXPECT_EQ(t.ctx.params.SPB.landform, 1);
  EXPECT_EQ(t.ctx.params.SPB.LandformText, " bottom");
}

// The cords are saved without any of outputs 1 to 3. The cords stay checked, but they and the
// conversion controls are disabled, while the saved 80 still shows in txtCuft.
TEST_F(RecoveryTest, CordsWithoutACubicVolumeStayCheckedButDisabled) {
  Recover(SavedFile([](RunParameters& p) {
    p.DoVol[17] = true;
    p.DoVol[5] = true;
    p.CuftPerCord = 80;
  }));
  EXPECT_TRUE(CheckBox(known, "chkOut(17)")->isChecked());
  EXPECT_FALSE(CheckBox(known, "chkOut(17)")->isEnabled());
  EXPECT_FALSE(Label(known, "lblCuft")->isEnabled());
  EXPECT_FALSE(Box(known, "txtCuft")->isEnabled());
  EXPECT_TRUE(CheckBox(known, "chkOut(5)")->isChecked());
  EXPECT_EQ(Box(known, "txtCuft")->text(), "80");
}

// A cancelled dialog, given as nullopt, empties ParameterFile ("earlier.ini" becomes ""). The site
// index in the parameters and in its box stays 65, and the recovery is still logged.
TEST_F(RecoveryTest, ACancelledDialogChangesNothingButTheParameterFile) {
  t.ctx.params.ParameterFile = "earlier.ini";
  t.ctx.params.SI = 65;
  Box(known, "txtSiteIndex")->setText("65");
  t.dialogs.files = {std::nullopt};
  Button(known, "cmdRecover")->click();
  EXPECT_EQ(t.ctx.params.ParameterFile, "");
  EXPECT_EQ(t.ctx.params.SI, 65);
  EXPECT_EQ(Box(known, "txtSiteIndex")->text(), "65");
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Simulation parameters will not be read."}));
  EXPECT_TRUE(Logged("frmKnown parameters recovered."));
}

// The file holds a [grovix] section but not the one the program writes. Recovery refuses it with a
// critical message and an empty title, and reads nothing: the box keeps "35" and StartAge stays 0.
TEST_F(RecoveryTest, AFileWithoutTheSectionIsRefused) {
  const std::string path = folder.File("other.ini");
  std::ofstream(path) << "[grovix]\r\nStartAge=20\r\n";
  Box(known, "txtStartAge")->setText("35");
  Recover(path);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Parameters for GROVIX are not stored in " + path);
  EXPECT_EQ(Shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_EQ(Box(known, "txtStartAge")->text(), "35");
  EXPECT_EQ(t.ctx.params.StartAge, 0);
}

// A file that cannot be read says why, and nothing is read from it.
TEST_F(RecoveryTest, AFileThatCannotBeReadSaysWhy) {
  // A folder created at the file's path makes the read fail, and the message gives that reason.
  const std::string path = folder.File("settings.ini");
  std::filesystem::create_directory(path);
  Box(known, "txtStartAge")->setText("35");
  Recover(path);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Parameters for GROVIX could not be read from " + path +
                                 ": it is a folder, not a file.");
  EXPECT_EQ(Shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_EQ(Box(known, "txtStartAge")->text(), "35");
}

// A trigger kind of 9, a target kind of -1 and a landform of 7 fall outside the screens' options.
// They come back as 0, 0 and 2 both in the parameters and in the checked options, and one message
// names them together.
TEST_F(RecoveryTest, KindsOutsideTheirRangesAreShownAsTheirStartValues) {
  const std::string path = SavedFile([](RunParameters& p) {
    p.ThinTriggerMethod = 9;
    p.ThinMethod = -1;
    p.SPB.landform = 7;
    p.SPB.TX = true;
  });
  // optThinType(1) is checked before the recovery, so the test shows that recovery checks
  // optThinType(0) itself instead of leaving the screen as it was.
  Option(Thinnings(), "optThinType(1)")->setChecked(true);
  Recover(path);
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 0);
  EXPECT_EQ(t.ctx.params.ThinMethod, 0);
  EXPECT_EQ(t.ctx.params.SPB.landform, 2);
  EXPECT_TRUE(Option(Thinnings(), "optThinTrigger(0)")->isChecked());
  EXPECT_TRUE(Option(Thinnings(), "optThinType(0)")->isChecked());
  EXPECT_TRUE(Option(Hazard(), "optLandform(2)")->isChecked());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Some settings in " + path +
                                 " are outside the choices of the screens; they are shown as the "
                                 "thinning trigger by basal area, the thinning target by basal "
                                 "area and the landform Other.");
  // Continue on the hazard screen stores the text of landform 2, "n other".
  Button(Hazard(), "cmdEnter")->click();
  EXPECT_EQ(t.ctx.params.SPB.LandformText, "n other");
}

// 72.125 and 85.25 come back with every digit, neither rounded nor cut to the box.
TEST_F(RecoveryTest, ANumberLongerThanABoxsLimitIsShownWhole) {
  Recover(SavedFile([](RunParameters& p) {
    p.SI = 72.125;
    p.ThinTarget[3] = 85.25;
  }));
  EXPECT_EQ(Box(known, "txtSiteIndex")->text(), "72.125");
  EXPECT_EQ(Box(Thinnings(), "txtTarget(3)")->text(), "85.25");
}

// A recovered 0 shows as a blank, which stands for an empty box: what the user types or pastes
// into it is kept whole, up to the box's own limit, wherever the cursor stood beside the blank.
TEST_F(RecoveryTest, TheBlankOfARecoveredZeroMakesWayForWhatTheUserEnters) {
  // Only StartAge, FinalAge and SI are non-zero, so every other number box, such as txtTrigger(3),
  // comes back as the blank.
  Recover(SavedFile([](RunParameters& p) {
    p.StartAge = 15;
    p.FinalAge = 40;
    p.SI = 60;
  }));
  EXPECT_EQ(Box(Thinnings(), "txtTrigger(3)")->text(), " ");
  // Each case gives a box, where the cursor stands beside the blank, whether the text is typed or
  // pasted, the text entered and the box text expected. "123456" ends at the five-character limit
  // as "12345". A paste of "ab", none of whose characters pass, leaves the blank.
  const struct {
    const char* name;
    QWidget* screen;
    const char* box;
    bool cursorAtStart;
    bool pasted;
    const char* entered;
    const char* after;
  } cases[] = {
      {"height typed after the blank", known, "txtHeight", false, false, "72.5", "72.5"},
      {"height typed before the blank", known, "txtHeight", true, false, "72.5", "72.5"},
      {"trees planted, still to its limit", known, "txtTreesPlanted", false, false, "123456",
       "12345"},
      {"a thinning trigger", Thinnings(), "txtTrigger(3)", false, false, "1234", "1234"},
      {"a thinning target pasted", Thinnings(), "txtTarget(3)", false, true, "1234", "1234"},
      {"a paste of which nothing passes", Thinnings(), "txtTarget(4)", false, true, "ab", " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit* box = Box(c.screen, c.box);
    // Each case starts again from the recovered blank, so the result of the previous case cannot
    // carry over.
    ShowNumber(*box, 0);  // as the recovery showed it
    // The blank is one character long, so position 0 is before it and position 1 after it.
    box->setCursorPosition(c.cursorAtStart ? 0 : 1);
    if (c.pasted) {
      QApplication::clipboard()->setText(c.entered);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(box, c.entered);
    }
    EXPECT_EQ(box->text().toStdString(), c.after);
  }
  // Reading the thinning screen stores the 1234 typed into trigger 3 and pasted into target 3.
  EXPECT_FALSE(Thinnings()->ReadForm());  // the trigger has its target
  EXPECT_EQ(t.ctx.params.ThinTrigger[3], 1234);
  EXPECT_EQ(t.ctx.params.ThinTarget[3], 1234);
}

// The 55 saved values of the run parameters, in the order of the settings file.
std::vector<std::string> SavedValues(const RunParameters& p) {
  // There are 13 stand values, then 17 output flags, cords per cubic foot, the trigger kind and 9
  // triggers, the target kind and 9 targets, and 3 hazard flags with the landform: 55 in all. This
  // puts Thinned at index 8 and ThinTrigger[2] at index 34 (13 + 17 + 2 + 2).
  std::vector<std::string> v = {SettingText(p.StartAge),   SettingText(p.FinalAge),
                                SettingText(p.HD),         SettingText(p.SI),
                                SettingText(p.TS),         SettingText(p.BA),
                                SettingText(p.TP),         SettingText(p.BaseAge),
                                SettingText(p.Thinned),    SettingText(p.TimesPrevThin),
                                SettingText(p.AgeThinned), SettingText(p.ThinBA),
                                SettingText(p.ThinTS)};
  for (int k = 1; k <= 17; ++k) {
    v.push_back(SettingText(p.DoVol[k]));
  }
  v.push_back(SettingText(p.CuftPerCord));
  v.push_back(SettingText(p.ThinTriggerMethod));
  for (int i = 0; i <= 8; ++i) {
    v.push_back(SettingText(p.ThinTrigger[i]));
  }
  v.push_back(SettingText(p.ThinMethod));
  for (int i = 0; i <= 8; ++i) {
    v.push_back(SettingText(p.ThinTarget[i]));
  }
  for (bool flag : {p.SPB.AR, p.SPB.MS, p.SPB.TX}) {
    v.push_back(SettingText(flag));
  }
  v.push_back(SettingText(p.SPB.landform));
  return v;
}

// The entries from all three screens are saved to round.ini and snapshotted. Everything is then
// changed and the parameters are reset. The file is recovered, every Continue is pressed again,
// and the parameters must equal the snapshot value for value.
TEST_F(RecoveryTest, SavedSettingsComeBackOnAllThreeScreens) {
  // The user's entries on the three screens.
  Box(known, "txtStartAge")->setText("15");
  Box(known, "txtFinalAge")->setText("45");
  Option(known, "optBaseAge(1)")->setChecked(true);
  Box(known, "txtSiteIndex")->setText("62.5");
  Box(known, "txtSurvivingTrees")->setText("650");
  Box(known, "txtBasalArea")->setText("95");
  Box(known, "txtTreesPlanted")->setText("800");
  Option(known, "optThinned(0)")->setChecked(true);
  Box(known, "txtTimesPreThin")->setText("1");
  Box(known, "txtAgeLastThinned")->setText("12");
  Box(known, "txtBALast")->setText("75");
  Box(known, "txtTSLast")->setText("700");
  for (int k : {1, 3, 4, 7, 12, 16, 17}) {
    CheckBox(known, At("chkOut", k))->setChecked(true);
  }
  Box(known, "txtCuft")->setText("85");
  Button(known, "cmdRun")->click();
  frmSPB* s = Hazard();
  ASSERT_TRUE(s->isVisible());
  CheckBox(s, "chkAR")->setChecked(true);
  CheckBox(s, "chkTX")->setChecked(true);
  Option(s, "optLandform(1)")->setChecked(true);
  Button(s, "cmdEnter")->click();
  frmNewThinnings* n = Thinnings();
  ASSERT_TRUE(n->isVisible());
  Option(n, "optThinTrigger(3)")->setChecked(true);
  Option(n, "optThinType(1)")->setChecked(true);
  // List position 5 is saved as the value "4", which is checked below at index 34.
  List(n, "ListTrigger(2)")->setTopIndex(5);
  Box(n, "txtTarget(2)")->setText("300");
  List(n, "ListTrigger(4)")->setTopIndex(3);
  Box(n, "txtTarget(4)")->setText("250");
  Box(n, "txtTarget(8)")->setText("12.5");
  t.dialogs.files = {folder.File("round.ini")};
  Button(n, "cmdSave")->click();
  ASSERT_EQ(ShownTexts(),
            (std::vector<std::string>{"Options saved in " + folder.File("round.ini")}));
  EXPECT_TRUE(Logged("Simulation parameters are stored."));
  const std::vector<std::string> saved = SavedValues(t.ctx.params);
  EXPECT_EQ(saved[8], "True");
  EXPECT_EQ(saved[34], "4");  // ThinTrigger2: "high" of the Arkansas kind

  // Everything changed, then recovered.
  Option(n, "optThinTrigger(0)")->setChecked(true);
  Option(n, "optThinType(0)")->setChecked(true);
  CheckBox(s, "chkAR")->setChecked(false);
  Option(s, "optLandform(0)")->setChecked(true);
  // Clear All keeps the output flags, so the outputs are unchecked here one by one.
  known->cmdClear_Click();
  for (int k = 1; k <= 17; ++k) {
    CheckBox(known, At("chkOut", k))->setChecked(false);
  }
  // The parameters go back to their start values, so that only the file can bring the saved values
  // back.
  t.ctx.params = RunParameters{};
  t.dialogs.shown.clear();
  // The thinning screen is hidden and the stand screen shown, so the recovery starts from the
  // stand screen as a user's would.
  n->hide();
  known->show();
  Recover(folder.File("round.ini"));
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Box(known, "txtSiteIndex")->text(), "62.5");
  EXPECT_EQ(List(n, "ListTrigger(2)")->topText(), "high");
  EXPECT_EQ(Label(n, "lblTarget")->text(), "Trees/Acre");

  // Stored again the way a user stores them: every screen's "Continue".
  Button(known, "cmdRun")->click();
  ASSERT_TRUE(s->isVisible());
  Button(s, "cmdEnter")->click();
  ASSERT_TRUE(n->isVisible());
  EXPECT_FALSE(n->ReadForm());
  EXPECT_EQ(SavedValues(t.ctx.params), saved);
  EXPECT_EQ(saved.size(), 55u);
}

// Saving first stores the schedule. A trigger without its target shows one message and opens no
// file dialog. Once the target is filled in, a cancelled dialog empties ParameterFile and writes
// no file, but the target of 70 is already in the parameters.
TEST_F(RecoveryTest, SaveSettingsNeedsACompleteScheduleAndAFile) {
  frmNewThinnings* n = Thinnings();
  Box(n, "txtTrigger(0)")->setText("100");
  Button(n, "cmdSave")->click();  // a trigger without a target: no dialog
  EXPECT_TRUE(t.dialogs.fileRequests.empty());
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Logged("Simulation parameters are stored."));

  Box(n, "txtTarget(0)")->setText("70");
  t.ctx.params.ParameterFile = "earlier.ini";
  t.dialogs.files = {std::nullopt};
  Button(n, "cmdSave")->click();
  EXPECT_EQ(t.ctx.params.ParameterFile, "");
  EXPECT_EQ(ShownTexts().back(), "Simulation parameters not saved.");
  EXPECT_FALSE(std::filesystem::exists(folder.File("earlier.ini")));
  EXPECT_EQ(t.ctx.params.ThinTarget[0], 70);  // the schedule was stored before the dialog
}

}  // namespace
}  // namespace grovix::testing
