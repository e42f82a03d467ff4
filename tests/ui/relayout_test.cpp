/*
 * Tests proportional re-layout. StoreControlPositions records each control's name, twips rectangle
 * and font size at load. ResizeControls then scales the widgets from that record by the ratios of
 * the new size to the load size. A small fixture screen, with one label and one menu action,
 * checks the arithmetic and that a repeated size does nothing. The known-screen fixture checks
 * every widget of a real screen, a resize made through the window, and that a minimized screen
 * keeps its layout. The count of window events shows whether a resize did any work.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QWidget>

#include "tests/support/test_desktop.h"
#include "tests/ui/known_screen_fixture.h"
#include "ui/relayout.h"
#include "ui/twips.h"

// Proportional re-layout: positions in twips scaled by single-precision ratios and truncated,
// font sizes following the height.
namespace grovix::testing {
namespace {

// A bare screen of 1000 by 1000 twips with one label and one menu item.
class SmallScreen : public ::testing::Test {
 protected:
  SmallScreen() {
    // The screen's size and the label's place and font are all set before StoreControlPositions
    // runs, since it records them as they stand.
    PlaceControl(screen, 0, 0, 1000, 1000);
    label = new QLabel("Age", &screen);
    label->setObjectName("lblAge");
    PlaceControl(*label, 120, 240, 500, 300);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    label->setFont(font);
    item = new QAction("&Quit", &screen);
    item->setObjectName("menu_quit");
    // The action comes first, so layout[0] is the menu item and layout[1] the label.
    controls = {item, label};
    StoreControlPositions(layout, controls);
  }

  void Resize(int width, int height) {
    // OldWidth, OldHeight and laidOut persist between calls, which lets a later call see the size
    // of the last re-layout.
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
  // Starts at the load size, so a first resize to 1000 by 1000 has nothing to do.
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
  // The entry after the two stored controls is still blank.
  EXPECT_EQ(layout[2].Name, "");
}

// In single precision, 900/1000 comes out just below 0.9. So 120 scales to 107.99..., which
// truncates to 107, and 500 scales to 449.99..., which truncates to 449.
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

TEST_F(SmallScreen, EveryResizeScalesFromTheLoadTimeLayoutBackToItAtTheLoadSize) {
  Resize(1000, 1000);  // first shown at the load-time size: nothing to do
  EXPECT_EQ(t.events.count, 0);
  Resize(2000, 2000);
  // The horizontal ratio is 1.5, so the left edge becomes 120 × 1.5 = 180.
  Resize(1500, 1000);
  EXPECT_EQ(ControlTwips(*label).Left, 180);
  EXPECT_EQ(ControlTwips(*label).Top, 240);
  Resize(1500, 1000);  // the size of the last re-layout: nothing to do
  // Two re-layouts happened; the repeated size was skipped.
  EXPECT_EQ(t.events.count, 2);
  Resize(1000, 1000);  // back at the load-time size: the load-time layout
  EXPECT_EQ(ControlTwips(*label).Left, 120);
  EXPECT_EQ(ControlTwips(*label).Width, 500);
  EXPECT_EQ(label->font().pointSizeF(), 9.75);
  EXPECT_EQ(t.events.count, 3);
}

TEST_F(KnownScreenTest, DoublingTheWidthDoublesLeftEdgesAndWidthsOnly) {
  const int width = known->OldWidth;
  const int height = known->OldHeight;
  ResizeControls(t.ctx, *known, known->Controls(), 2 * width, height, known->OldWidth,
                 known->OldHeight, known->ControlLayout, known->LaidOut);
  int widgets = 0;
  for (std::size_t i = 0; i < known->Controls().size(); ++i) {
    // Menu actions are not widgets and have no rectangle to check.
    const auto* control = qobject_cast<QWidget*>(known->Controls()[i]);
    if (control == nullptr) {
      continue;
    }
    ++widgets;
    const ControlPosition& load = known->ControlLayout[static_cast<long>(i)];
    const TwipsRect now = ControlTwips(*control);
    SCOPED_TRACE(load.Name);
    EXPECT_EQ(now.Left, 2 * load.Left);
    EXPECT_EQ(now.Width, 2 * load.Width);
    EXPECT_EQ(now.Top, load.Top);
    EXPECT_EQ(now.Height, load.Height);
    EXPECT_EQ(control->font().pointSizeF(), load.FontSize);
  }
  // Guards against a loop that checks nothing.
  EXPECT_GT(widgets, 60);
}

TEST_F(KnownScreenTest, ResizingTheWindowScalesTheControls) {
  const TwipsRect before = ControlTwips(*known->cmdRun);
  known->resize(known->width() * 2, known->height());
  QApplication::processEvents();
  const TwipsRect after = ControlTwips(*known->cmdRun);
  // The window is resized in pixels, so the result is only near double in twips.
  EXPECT_NEAR(after.Left, 2 * before.Left, 30);
  EXPECT_NEAR(after.Width, 2 * before.Width, 30);
  EXPECT_EQ(after.Top, before.Top);
}

TEST_F(KnownScreenTest, MinimizedScreenIsNotScaled) {
  known->showMinimized();
  const TwipsRect before = ControlTwips(*known->cmdRun);
  // The minimized screen is asked to shrink to 100 by 100 twips, yet it keeps its layout.
  ResizeControls(t.ctx, *known, known->Controls(), 100, 100, known->OldWidth, known->OldHeight,
                 known->ControlLayout, known->LaidOut);
  EXPECT_EQ(ControlTwips(*known->cmdRun).Left, before.Left);
}

}  // namespace
}  // namespace grovix::testing
