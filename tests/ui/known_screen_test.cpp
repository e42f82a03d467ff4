#include "tests/ui/known_screen_fixture.h"

namespace grovix::testing {
namespace {

TEST_F(KnownScreenTest, StartsEmptyWithBaseAge25NotThinnedAndCordControlsOff) {
  for (QLineEdit* box :
       {known->txtStartAge, known->txtFinalAge, known->txtSiteIndex, known->txtHeight,
        known->txtSurvivingTrees, known->txtBasalArea, known->txtTreesPlanted, known->txtTSLast,
        known->txtBALast, known->txtTimesPreThin, known->txtAgeLastThinned}) {
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  EXPECT_EQ(known->txtCuft->text(), "86");
  EXPECT_TRUE(known->optBaseAge[0]->isChecked());
  EXPECT_TRUE(known->optThinned[1]->isChecked());
  for (QWidget* history : std::initializer_list<QWidget*>{
           known->txtTimesPreThin, known->txtAgeLastThinned, known->txtBALast, known->txtTSLast,
           known->lblTimesPrevThin, known->lblAgeLastThinned, known->lblBaLast, known->lblTSLast}) {
    EXPECT_FALSE(history->isEnabled()) << history->objectName().toStdString();
  }
  for (int k = 1; k <= 17; ++k) {
    EXPECT_FALSE(known->chkOut[k]->isChecked()) << k;
  }
  EXPECT_FALSE(known->chkOut[17]->isEnabled());
  EXPECT_FALSE(known->lblCuft->isEnabled());
  EXPECT_FALSE(known->txtCuft->isEnabled());
  EXPECT_EQ(t.ctx.params.BaseAge, 25);
  EXPECT_FALSE(t.ctx.params.StandIsThinned);
  EXPECT_EQ(known->windowTitle(), "Supply values for simulation number 1");
}

}  // namespace
}  // namespace grovix::testing
