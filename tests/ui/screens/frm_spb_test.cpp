// The hazard model screen: the models and the Texas landform stored by "&Continue", nothing by
// "Go Back".
#include "tests/ui/program_screens_fixture.h"

namespace grovix::testing {
namespace {

// Adds to ProgramScreensTest only a way to show the hazard screen; the screens, the desktop t and
// the Option, Button and Logged helpers come from the base.
class HazardScreenTest : public ProgramScreensTest {
 protected:
  // Showing goes through the screen registry, so the form's load has run before the test sees it.
  frmSPB* Show() {
    screens.Show(ScreenId::SPB);
    return screens.SPB();
  }
};

// The screen checks Ridge on load while the stored landform stays 2; the two only meet when
// Continue is pressed. Bottom lies to the right of Other, so the option indexes do not run left to
// right.
TEST_F(HazardScreenTest, LoadSelectsRidgeWhileTheStartValueStaysOther) {
  frmSPB* s = Show();
  EXPECT_TRUE(Option(s, "optLandform(0)")->isChecked());
  EXPECT_FALSE(Option(s, "optLandform(2)")->isChecked());
  EXPECT_EQ(t.ctx.params.SPB.landform, 2);
  EXPECT_EQ(s->windowTitle(), "Southern Pine Beetle Models");
  EXPECT_EQ(Option(s, "optLandform(1)")->text(), "Bottom");
  EXPECT_GT(Option(s, "optLandform(1)")->x(),
            Option(s, "optLandform(2)")->x());  // "Other" between the two
  EXPECT_TRUE(Logged("frmSPB form loaded."));
}

// Option 2 with Texas checked stores landform 2 with the text "n other"; the stored texts begin
// with a blank or an "n", as " ridge".
TEST_F(HazardScreenTest, ContinueStoresTheModelsAndTheTexasLandform) {
  frmSPB* s = Show();
  CheckBox(s, "chkTX")->setChecked(true);
  Option(s, "optLandform(2)")->setChecked(true);
  Button(s, "cmdEnter")->click();
  const HazardOptions& spb = t.ctx.params.SPB;
  EXPECT_FALSE(spb.AR);
  EXPECT_TRUE(spb.TX);
  EXPECT_FALSE(spb.MS);
  EXPECT_EQ(spb.landform, 2);
  EXPECT_EQ(spb.LandformText, "n other");
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(screens.NewThinnings()->isVisible());

  const struct {
    int option;
    int landform;
    const char* words;
  } cases[] = {{0, 0, " ridge"}, {1, 1, " bottom"}};
  // Each pass shows the screen again, picks another landform and presses Continue, so each
  // option's number and words are checked.
  for (const auto& c : cases) {
    Option(Show(), At("optLandform", c.option))->setChecked(true);
    Button(s, "cmdEnter")->click();
    EXPECT_EQ(spb.landform, c.landform);
    EXPECT_EQ(spb.LandformText, c.words);
  }
}

// Without Texas the chosen landform is ignored: the stored 1 and " bottom" stay though Ridge is
// picked, while AR and MS are still stored.
TEST_F(HazardScreenTest, WithoutTheTexasModelTheLandformIsKept) {
  t.ctx.params.SPB.landform = 1;
  t.ctx.params.SPB.LandformText = " bottom";
  frmSPB* s = Show();
  CheckBox(s, "chkAR")->setChecked(true);
  CheckBox(s, "chkMS")->setChecked(true);
  Option(s, "optLandform(0)")->setChecked(true);
  Button(s, "cmdEnter")->click();
  EXPECT_TRUE(t.ctx.params.SPB.AR);
  EXPECT_TRUE(t.ctx.params.SPB.MS);
  EXPECT_FALSE(t.ctx.params.SPB.TX);
  EXPECT_EQ(t.ctx.params.SPB.landform, 1);
  EXPECT_EQ(t.ctx.params.SPB.LandformText, " bottom");
}

// Go Back stores none of the boxes: AR stays false though checked, TX stays true though cleared,
// and the known-values screen is shown.
TEST_F(HazardScreenTest, GoBackStoresNothing) {
  t.ctx.params.SPB.TX = true;
  frmSPB* s = Show();
  CheckBox(s, "chkAR")->setChecked(true);
  CheckBox(s, "chkTX")->setChecked(false);
  Button(s, "cmdGoBack")->click();
  EXPECT_FALSE(t.ctx.params.SPB.AR);
  EXPECT_TRUE(t.ctx.params.SPB.TX);
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(screens.Known()->isVisible());
  EXPECT_TRUE(Logged("frmSPB goback to frmKnown requested."));
}

}  // namespace
}  // namespace grovix::testing
