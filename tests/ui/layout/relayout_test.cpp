#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QWidget>

#include "tests/support/test_desktop.h"
#include "tests/ui/known_screen_fixture.h"
#include "tests/ui/load_layout.h"
#include "ui/layout/relayout.h"
#include "ui/layout/twips.h"

// Proportional re-layout: positions in twips scaled by single-precision ratios and truncated,
// font sizes following the height.
namespace grovix::testing {
namespace {

// A bare screen of 1000 by 1000 twips with one label and one menu item.
class SmallScreen : public ::testing::Test {
 protected:
  SmallScreen() {
    PlaceControl(screen, 0, 0, 1000, 1000);
    label = new QLabel("10", &screen);
    label->setObjectName("lblAge");
    PlaceControl(*label, 120, 240, 500, 300);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    label->setFont(font);
    item = new QAction("&Quit", &screen);
    item->setObjectName("menu_quit");
    controls = {item, label};
    StoreControlPositions(layout, controls);
  }

  void Resize(int width, int height) {
    ResizeControls(t.ctx, screen, controls, width, height, OldWidth, OldHeight, layout, laidOut);
  }

  TestDesktop t;
  QWidget screen;
  QLabel* label;
  QAction* item;
  ControlCollection controls;
  ControlLayoutArray layout;
  std::int16_t OldWidth = 1000;
  std::int16_t OldHeight = 1000;
  LaidOutSize laidOut{1000, 1000};
};

TEST_F(SmallScreen, RecordsNamesPositionsAndFontsMenuItemsByNameOnly) {
  EXPECT_EQ(layout[0].Name, "menu_quit");
  EXPECT_EQ(layout[0].Left, 0);
  EXPECT_EQ(layout[0].Width, 0);
  EXPECT_EQ(layout[0].FontSize, 0);
  EXPECT_EQ(layout[1].Name, "lblAge");
  EXPECT_EQ(layout[1].Left, 120);
  EXPECT_EQ(layout[1].Top, 240);
  EXPECT_EQ(layout[1].Width, 500);
  EXPECT_EQ(layout[1].Height, 300);
  EXPECT_EQ(layout[1].FontSize, 9.75f);
  EXPECT_EQ(layout[2].Name, "");
}

TEST_F(SmallScreen, NarrowingTo900TwipsTruncatesBelowTheRatio) {
  EXPECT_LT(LayoutRatio(900, 1000), 0.9);
  Resize(900, 1000);
  const TwipsRect r = ControlTwips(*label);
  EXPECT_EQ(r.Left, 107);
  EXPECT_EQ(r.Width, 449);
  EXPECT_EQ(r.Top, 240);
  EXPECT_EQ(r.Height, 300);
  EXPECT_EQ(label->font().pointSizeF(), 9.75);
  EXPECT_EQ(item->text(), "&Quit");
  EXPECT_EQ(t.events.count, 1);  // window events ran before the scaling
}

TEST_F(SmallScreen, OneAndAHalfTimesAsHighScalesFontsAndVerticalsOnly) {
  Resize(1000, 1500);
  const TwipsRect r = ControlTwips(*label);
  EXPECT_EQ(r.Left, 120);
  EXPECT_EQ(r.Width, 500);
  EXPECT_EQ(r.Top, 360);
  EXPECT_EQ(r.Height, 450);
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14.625);
}

// The font follows the height and the box the width: a caption that no longer fits its box at the
// scaled size first grows into the free space of its panel, and takes the scaled size where that
// is enough.
TEST_F(SmallScreen, ACaptionThatOutgrowsItsBoxGrowsIntoTheFreeSpaceBesideIt) {
  label->setText("Age");
  Resize(1000, 1500);
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14.625);
  EXPECT_LE(label->fontMetrics().horizontalAdvance("Age"), label->contentsRect().width());
  EXPECT_GT(ControlTwips(*label).Width, 500);
  EXPECT_EQ(ControlTwips(*label).Left, 120);

  Resize(1000, 1000);
  EXPECT_EQ(ControlTwips(*label).Width, 500);
  EXPECT_EQ(label->font().pointSizeF(), 9.75);
}

// With no free space beside it, the caption is drawn at the largest size at which it fits.
TEST_F(SmallScreen, ACaptionHemmedInTakesTheLargestSizeThatFits) {
  auto* box = new QLabel(&screen);
  box->setObjectName("txtAge");
  PlaceControl(*box, 620, 240, 300, 300);
  controls.push_back(box);
  StoreControlPositions(layout, controls);
  label->setText("Age");
  Resize(1000, 1500);
  EXPECT_LT(label->geometry().right(), box->geometry().left());
  const double points = label->font().pointSizeF();
  EXPECT_LT(points, 14.625);
  EXPECT_LE(label->fontMetrics().horizontalAdvance("Age"), label->contentsRect().width());
  EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
  QFont larger = label->font();
  larger.setPointSizeF(points + 0.25);
  EXPECT_GT(QFontMetrics(larger, label).horizontalAdvance("Age"), label->contentsRect().width());

  Resize(1000, 1000);
  EXPECT_EQ(label->font().pointSizeF(), 9.75);
}

TEST_F(SmallScreen, EveryResizeScalesFromTheLoadTimeLayoutBackToItAtTheLoadSize) {
  Resize(1000, 1000);  // first shown at the load-time size: nothing to do
  EXPECT_EQ(t.events.count, 0);
  Resize(2000, 2000);
  Resize(1500, 1000);
  EXPECT_EQ(ControlTwips(*label).Left, 180);
  EXPECT_EQ(ControlTwips(*label).Top, 240);
  Resize(1500, 1000);  // the size of the last re-layout: nothing to do
  EXPECT_EQ(t.events.count, 2);
  Resize(1000, 1000);  // back at the load-time size: the load-time layout
  EXPECT_EQ(ControlTwips(*label).Left, 120);
  EXPECT_EQ(ControlTwips(*label).Width, 500);
  EXPECT_EQ(label->font().pointSizeF(), 9.75);
  EXPECT_EQ(t.events.count, 3);
}

TEST_F(KnownScreenTest, DoublingTheWidthDoublesLeftEdgesAndWidthsOnly) {
  const ScreenAtLoad load = LayoutNow(*known);  // nothing has resized the screen yet
  SizeScreen(*known, 2 * load.width, load.height);
  QApplication::processEvents();
  int widgets = 0;
  for (const ControlAtLoad& atLoad : load.controls) {
    if (atLoad.fontSize == 0) {
      continue;  // a font not sized in points
    }
    const auto* control = Named<QWidget>(known, QString::fromStdString(atLoad.name));
    ++widgets;
    const TwipsRect now = ControlTwips(*control);
    SCOPED_TRACE(atLoad.name);
    EXPECT_EQ(now.Left, 2 * atLoad.twips.Left);
    EXPECT_EQ(now.Width, 2 * atLoad.twips.Width);
    EXPECT_EQ(now.Top, atLoad.twips.Top);
    EXPECT_EQ(now.Height, atLoad.twips.Height);
    EXPECT_EQ(control->font().pointSizeF(), atLoad.fontSize);
  }
  EXPECT_GT(widgets, 60);
}

TEST_F(KnownScreenTest, ResizingTheWindowScalesTheControls) {
  const TwipsRect before = ControlTwips(*Button(known, "cmdRun"));
  known->resize(known->width() * 2, known->height());
  QApplication::processEvents();
  const TwipsRect after = ControlTwips(*Button(known, "cmdRun"));
  EXPECT_NEAR(after.Left, 2 * before.Left, 30);
  EXPECT_NEAR(after.Width, 2 * before.Width, 30);
  EXPECT_EQ(after.Top, before.Top);
}

TEST_F(KnownScreenTest, MinimizedScreenIsNotScaled) {
  const ScreenAtLoad load = LayoutNow(*known);
  known->showMinimized();
  const TwipsRect before = ControlTwips(*Button(known, "cmdRun"));
  SizeScreen(*known, load.width / 2, load.height / 2);
  QApplication::processEvents();
  EXPECT_EQ(ControlTwips(*Button(known, "cmdRun")).Left, before.Left);
  EXPECT_EQ(ControlTwips(*Button(known, "cmdRun")).Width, before.Width);
}

}  // namespace
}  // namespace grovix::testing
