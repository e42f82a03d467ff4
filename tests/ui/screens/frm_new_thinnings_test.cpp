// The future thinnings screen: rows of the span, the hazard lists, Clear and Copy Above, the
// trigger and target kinds and the reading of the schedule.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "tests/ui/load_layout.h"
#include "tests/ui/program_screens_fixture.h"
#include "ui/layout/twips.h"
#include "ui/widgets/box_text.h"

namespace grovix::testing {
namespace {

class ThinningsScreenTest : public ProgramScreensTest {
 protected:
  // The screen gets a font small enough for the boxes' numbers to fit the widths the screen gives
  // them, so that those widths show as they are: a box too narrow for its widest number grows
  // (ScreenSizeTest.EveryNumberBoxShowsEveryNumberItTakesWhole).
  ThinningsScreenTest() {
    QFont small = font_;
    small.setPointSizeF(5);
    QApplication::setFont(small);
  }
  ~ThinningsScreenTest() override { QApplication::setFont(font_); }

  // Shows the screen for a projection span, as the hazard screen's Continue does.
  frmNewThinnings* ShowFor(double start, double final) {
    t.ctx.params.StartAge = start;
    t.ctx.params.FinalAge = final;
    screens.Show(ScreenId::NewThinnings);
    return screens.NewThinnings();
  }
  void ChooseModels(bool ar, bool tx, bool ms) {
    t.ctx.params.SPB.AR = ar;
    t.ctx.params.SPB.TX = tx;
    t.ctx.params.SPB.MS = ms;
  }
  static void Type(QWidget* box, const QString& keys) {
    for (const QChar c : keys) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }

 private:
  const QFont font_ = QApplication::font();
};

TEST_F(ThinningsScreenTest, LoadSetsBasalAreaKindsAndSixWordLists) {
  t.ctx.params.ThinTriggerMethod = 4;
  frmNewThinnings* s = screens.NewThinnings();
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 0);
  EXPECT_TRUE(Option(s, "optThinTrigger(0)")->isChecked());
  EXPECT_TRUE(Option(s, "optThinType(0)")->isChecked());
  EXPECT_EQ(Label(s, "lblTrigger")->text(), "Basal Area");
  EXPECT_EQ(Label(s, "lblTarget")->text(), "Basal Area");
  EXPECT_EQ(
      ListWords(List(s, "ListTrigger(3)")),
      (std::vector<QString>{"no thinning", "very low", "low", "medium", "high", "very high"}));
  EXPECT_EQ(Box(s, "txtTrigger(0)")->maxLength(), 4);
  EXPECT_EQ(Box(s, "txtTarget(8)")->maxLength(), 4);  // the basal area's, as every target box
  EXPECT_TRUE(Logged("frmNewThinnings loaded."));
  EXPECT_EQ(Button(s, "btnCopy(7)")->toolTip(),
            "Copy the age 45  trigger and target values to age 50.");
  EXPECT_EQ(Button(s, "btnCopy(0)")->toolTip(),
            "Copy the age 10 trigger and target values to age 15.");
  EXPECT_EQ(Named<QWidget>(s, "FrameAge(1)")->palette().color(QPalette::Window),
            QColor(0xFF, 0xFF, 0xC0));
}

TEST_F(ThinningsScreenTest, OnlyTheRowsOfTheSpanShowWithCopyAboveBelowTheFirst) {
  struct Case {
    double start, final;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {20, 35, {2, 3, 4, 5}}, {10, 50, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {50, 50, {8}}};
  for (const Case& c : cases) {
    frmNewThinnings* s = ShowFor(c.start, c.final);
    for (int i = 0; i <= 8; ++i) {
      const bool inSpan = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
      SCOPED_TRACE(std::to_string(c.start) + " row " + std::to_string(i));
      EXPECT_EQ(Named<QWidget>(s, At("FrameAge", i))->isVisibleTo(s), inSpan);
      EXPECT_EQ(Box(s, At("txtTarget", i))->isEnabled(), inSpan);
      EXPECT_EQ(Button(s, At("btnClear", i))->isVisibleTo(s), inSpan);
      if (i >= 1) {
        EXPECT_EQ(Button(s, At("btnCopy", i - 1))->isVisibleTo(s), inSpan && i != c.shown.front());
      }
    }
    s->hide();
  }
  EXPECT_TRUE(Logged("frmNewThinnings activated."));
}

TEST_F(ThinningsScreenTest, HazardListsUseTheWordsOfTheKindAndStoreTheirClasses) {
  ChooseModels(true, false, true);
  frmNewThinnings* s = ShowFor(10, 50);
  Option(s, "optThinTrigger(3)")->setChecked(true);  // AR Hazard
  EXPECT_EQ(Label(s, "lblTrigger")->text(), "Hazard Rating");
  EXPECT_FALSE(Box(s, "txtTrigger(0)")->isVisibleTo(s));
  EXPECT_TRUE(List(s, "ListTrigger(0)")->isVisibleTo(s));
  EXPECT_EQ(ListWords(List(s, "ListTrigger(0)")),
            (std::vector<QString>{"no thinning", "low", "low", "medium", "high", "high"}));
  List(s, "ListTrigger(0)")->setTopIndex(1);
  List(s, "ListTrigger(1)")->setTopIndex(5);
  Box(s, "txtTarget(0)")->setText("80");
  Box(s, "txtTarget(1)")->setText("80");
  EXPECT_FALSE(s->ReadForm());
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 3);
  EXPECT_EQ(t.ctx.params.ThinTrigger[0], 2);
  EXPECT_EQ(t.ctx.params.ThinTrigger[1], 4);

  Option(s, "optThinTrigger(5)")
      ->setChecked(true);  // MS Hazard B: the lists go to the stored classes
  EXPECT_EQ(List(s, "ListTrigger(0)")->topText(), "low");
  EXPECT_EQ(List(s, "ListTrigger(1)")->topText(), "high");
  EXPECT_EQ(ListWords(List(s, "ListTrigger(1)")).back(), "very high");
  EXPECT_EQ(List(s, "ListTrigger(1)")->topText(), "high");  // still at the stored class
  List(s, "ListTrigger(0)")->setTopIndex(1);
  List(s, "ListTrigger(1)")->setTopIndex(5);
  EXPECT_EQ(List(s, "ListTrigger(0)")->topText(), "very low");
  EXPECT_FALSE(s->ReadForm());
  EXPECT_EQ(t.ctx.params.ThinTrigger[0], 1);
  EXPECT_EQ(t.ctx.params.ThinTrigger[1], 5);
  EXPECT_TRUE(Logged("frmNewThinnings form values read."));
}

// A click gives a hazard list the focus; its keys then scroll the list, not the trigger kind.
TEST_F(ThinningsScreenTest, AClickedListTakesTheKeysThatScrollIt) {
  ChooseModels(true, false, false);
  frmNewThinnings* s = ShowFor(10, 50);
  Option(s, "optThinTrigger(3)")->click();  // AR Hazard; the option has the focus now
  QApplication::processEvents();
  HazardList* list = List(s, "ListTrigger(2)");
  QTest::mouseClick(list, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), list);
  const struct {
    Qt::Key key;
    int top;
  } keys[] = {{Qt::Key_Up, 0},   {Qt::Key_Down, 1},     {Qt::Key_Down, 2},
              {Qt::Key_End, 5},  {Qt::Key_Down, 5},     {Qt::Key_PageUp, 4},
              {Qt::Key_Home, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_Up, 0}};
  for (const auto& k : keys) {
    QTest::keyClick(list, k.key);
    EXPECT_EQ(list->topIndex(), k.top) << QKeySequence(k.key).toString().toStdString();
  }
  EXPECT_TRUE(Option(s, "optThinTrigger(3)")->isChecked());
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 3);
  EXPECT_TRUE(list->isVisibleTo(s));

  // A click on its arrows focuses the list too, and scrolls it.
  QWidget* arrows = List(s, "ListTrigger(4)")->findChild<QWidget*>("HazardListArrows");
  QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, arrows->height() - 2));
  EXPECT_EQ(QApplication::focusWidget(), List(s, "ListTrigger(4)"));
  EXPECT_EQ(List(s, "ListTrigger(4)")->topIndex(), 1);
}

// Of a tab order, the trigger boxes and lists in the order they are reached, lists read as boxes.
std::vector<std::string> Triggers(const std::vector<std::string>& order) {
  std::vector<std::string> triggers;
  for (std::string name : order) {
    if (name.rfind("ListTrigger", 0) == 0) {
      name.replace(0, 11, "txtTrigger");
    }
    if (name.rfind("txtTrigger", 0) == 0) {
      triggers.push_back(name);
    }
  }
  return triggers;
}

TEST_F(ThinningsScreenTest, TabReachesEachRowsListWhereItsNumberBoxWouldBe) {
  ChooseModels(false, false, true);
  frmNewThinnings* s = ShowFor(10, 50);
  QApplication::processEvents();
  const auto boxes = TabOrder(Box(s, "txtTrigger(0)"), Qt::NoModifier);
  const auto boxesBack = TabOrder(Box(s, "txtTrigger(0)"), Qt::ShiftModifier);
  Option(s, "optThinTrigger(5)")->click();  // MS Hazard B
  const auto lists = TabOrder(List(s, "ListTrigger(0)"), Qt::NoModifier);
  const auto listsBack = TabOrder(List(s, "ListTrigger(0)"), Qt::ShiftModifier);

  const std::vector<std::string> rows = {"txtTrigger(0)", "txtTrigger(1)", "txtTrigger(2)",
                                         "txtTrigger(3)", "txtTrigger(4)", "txtTrigger(5)",
                                         "txtTrigger(6)", "txtTrigger(7)", "txtTrigger(8)"};
  EXPECT_EQ(Triggers(boxes), rows);
  EXPECT_EQ(Triggers(lists), rows);
  EXPECT_EQ(lists.size(), boxes.size());
  std::vector<std::string> back(rows.rbegin(), rows.rend() - 1);
  back.insert(back.begin(), rows.front());
  EXPECT_EQ(Triggers(listsBack), back);
  EXPECT_EQ(Triggers(boxesBack), back);
  // Shift+Tab from a row's target goes to its list.
  const auto target = std::find(listsBack.begin(), listsBack.end(), "txtTarget(4)");
  ASSERT_NE(target, listsBack.end());
  EXPECT_EQ(*(target + 1), "ListTrigger(4)");
}

TEST_F(ThinningsScreenTest, ListsScrollToTheStoredTrigger) {
  ChooseModels(false, false, true);
  frmNewThinnings* s = ShowFor(10, 50);
  const struct {
    double stored;
    int item;
  } cases[] = {{3.5, 4}, {120, 5}, {2.5, 2}, {0, 0}, {5, 5}, {-3, 0}};
  for (int i = 0; i < 6; ++i) {
    t.ctx.params.ThinTrigger[i] = cases[i].stored;
  }
  s->TriggerSet(5);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(List(s, At("ListTrigger", i))->topIndex(), cases[i].item) << cases[i].stored;
  }
}

TEST_F(ThinningsScreenTest, ClearAndCopyAboveWithNumbersAndWithHazardClasses) {
  ChooseModels(false, true, false);
  frmNewThinnings* s = ShowFor(10, 50);
  Box(s, "txtTrigger(2)")->setText("120");
  Box(s, "txtTarget(2)")->setText("80");
  Button(s, "btnCopy(2)")->click();  // row 3 copies row 2
  EXPECT_EQ(Box(s, "txtTrigger(3)")->text(), "120");
  EXPECT_EQ(Box(s, "txtTarget(3)")->text(), "80");
  Button(s, "btnClear(3)")->click();
  EXPECT_EQ(Box(s, "txtTrigger(3)")->text(), "");
  EXPECT_EQ(Box(s, "txtTarget(3)")->text(), "");

  Option(s, "optThinTrigger(4)")->setChecked(true);  // TX Hazard
  List(s, "ListTrigger(2)")->setTopIndex(3);
  Button(s, "btnCopy(2)")->click();
  EXPECT_EQ(List(s, "ListTrigger(3)")->topIndex(), 3);
  EXPECT_EQ(Box(s, "txtTarget(3)")->text(), "80");
  EXPECT_EQ(Box(s, "txtTrigger(3)")->text(), "");  // the hidden box is left alone
  Button(s, "btnClear(3)")->click();
  EXPECT_EQ(List(s, "ListTrigger(3)")->topText(), "no thinning");
  EXPECT_EQ(Box(s, "txtTarget(3)")->text(), "");
  EXPECT_FALSE(s->ReadForm());
  EXPECT_EQ(t.ctx.params.ThinTrigger[3], 0);
  EXPECT_EQ(t.ctx.params.ThinTarget[3], 0);
  EXPECT_TRUE(Shown().empty());

  // Back to numbers: the boxes show what was typed before.
  Option(s, "optThinTrigger(0)")->setChecked(true);
  EXPECT_EQ(Box(s, "txtTrigger(2)")->text(), "120");
  EXPECT_TRUE(Box(s, "txtTrigger(2)")->isVisibleTo(s));
}

TEST_F(ThinningsScreenTest, CopyAboveCopiesTheWholeTextIntoAShorterBox) {
  frmNewThinnings* s = ShowFor(10, 50);
  Box(s, "txtTrigger(7)")->setText("95");
  ShowText(*Box(s, "txtTarget(7)"), "180.5");  // as recovered: longer than the box's 4 characters
  Button(s, "btnCopy(7)")->click();
  EXPECT_EQ(Box(s, "txtTarget(8)")->text(), "180.5");
  EXPECT_FALSE(s->ReadForm());
  EXPECT_EQ(t.ctx.params.ThinTarget[8], 180.5);

  // Typing still stops at the box's own limit once the longer text is gone.
  Button(s, "btnClear(8)")->click();
  Type(Box(s, "txtTarget(8)"), "12345");
  EXPECT_EQ(Box(s, "txtTarget(8)")->text(), "1234");
  Option(s, "optThinType(1)")->setChecked(true);  // trees per acre: 5 characters
  ShowText(*Box(s, "txtTarget(7)"), "1200.5");
  Button(s, "btnCopy(7)")->click();
  Box(s, "txtTarget(8)")->backspace();
  Box(s, "txtTarget(8)")->backspace();
  Type(Box(s, "txtTarget(8)"), "99");
  EXPECT_EQ(Box(s, "txtTarget(8)")->text(), "12009");
}

TEST_F(ThinningsScreenTest, ATriggerWithoutTargetIsToldForEveryRow) {
  frmNewThinnings* s = ShowFor(20, 35);
  Box(s, "txtTrigger(2)")->setText("120");
  Box(s, "txtTrigger(8)")->setText("100");  // outside the span, still read
  Box(s, "txtTrigger(3)")->setText("0");
  Box(s, "txtTarget(3)")->setText("50");  // a zero trigger with a target passes
  EXPECT_TRUE(s->ReadForm());
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].text,
            "If you are setting a thinning trigger then you must set a thinning target greater "
            "than zero.  If you intend to clearcut, just end the simulation at this age since "
            "there is no regeneration component.");
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::OK);
  EXPECT_EQ(Shown()[0].icon, MsgIcon::None);
  EXPECT_EQ(t.ctx.params.ThinTrigger[2], 120);
  EXPECT_EQ(t.ctx.params.ThinTarget[3], 50);
}

TEST_F(ThinningsScreenTest, BoxesReadTheNumberTheirTextBeginsWith) {
  frmNewThinnings* s = ShowFor(10, 50);
  const struct {
    const char* text;
    double value;
  } cases[] = {{"1.2.3", 1.2}, {"", 0}, {" ", 0}, {"12.5", 12.5}, {"80x", 80}};
  for (int i = 0; i < 5; ++i) {
    Box(s, At("txtTarget", i))->setText(cases[i].text);
  }
  s->ReadForm();
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(t.ctx.params.ThinTarget[i], cases[i].value) << cases[i].text;
  }
}

TEST_F(ThinningsScreenTest, UncheckedModelFallsBackToBasalAreaOnReturn) {
  ChooseModels(false, true, false);
  frmNewThinnings* s = ShowFor(10, 50);
  EXPECT_FALSE(Option(s, "optThinTrigger(3)")->isEnabled());
  EXPECT_TRUE(Option(s, "optThinTrigger(4)")->isEnabled());
  EXPECT_EQ(ControlTwips(*Box(s, "txtTrigger(0)")).Width, 480);
  Option(s, "optThinTrigger(4)")->setChecked(true);
  Box(s, "txtTrigger(0)")->setText("110");  // typed earlier, hidden behind the lists

  // Back to the hazard screen, the Texas model unchecked, and on again.
  Button(s, "cmdGoBack")->click();
  frmSPB* hazard = screens.SPB();
  CheckBox(hazard, "chkTX")->setChecked(false);
  Button(hazard, "cmdEnter")->click();
  ASSERT_TRUE(s->isVisible());
  EXPECT_FALSE(Option(s, "optThinTrigger(4)")->isEnabled());
  EXPECT_TRUE(Option(s, "optThinTrigger(0)")->isChecked());
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 0);
  EXPECT_EQ(Label(s, "lblTrigger")->text(), "Basal Area");
  EXPECT_TRUE(Box(s, "txtTrigger(0)")->isVisibleTo(s));
  EXPECT_EQ(Box(s, "txtTrigger(0)")->text(), "110");
  EXPECT_FALSE(List(s, "ListTrigger(0)")->isVisibleTo(s));
  EXPECT_EQ(ControlTwips(*Box(s, "txtTrigger(0)")).Width, 480);
}

TEST_F(ThinningsScreenTest, TriggerBoxesNarrowBesideTheHazardLists) {
  ChooseModels(true, false, false);
  frmNewThinnings* s = ShowFor(10, 50);
  Option(s, "optThinTrigger(3)")->setChecked(true);
  s->hide();
  s->show();
  EXPECT_EQ(ControlTwips(*Box(s, "txtTrigger(0)")).Width, 240);
}

TEST_F(ThinningsScreenTest, TargetKindSetsLimitsAndWidthsByTheWidthRatio) {
  ScreenAtLoad load;
  Loader(ScreenId::NewThinnings) = KeepingLoadLayout(
      LoadNewThinnings, [&load](const QWidget&, ScreenAtLoad layout) { load = std::move(layout); });
  frmNewThinnings* s = ShowFor(10, 50);
  Option(s, "optThinType(1)")->setChecked(true);
  EXPECT_EQ(t.ctx.params.ThinMethod, 1);
  EXPECT_EQ(Label(s, "lblTarget")->text(), "Trees/Acre");
  EXPECT_EQ(Box(s, "txtTarget(8)")->maxLength(), 5);
  EXPECT_EQ(ControlTwips(*Box(s, "txtTarget(0)")).Width, 550);
  Option(s, "optThinType(0)")->setChecked(true);
  EXPECT_EQ(Box(s, "txtTarget(4)")->maxLength(), 4);
  EXPECT_EQ(ControlTwips(*Box(s, "txtTarget(4)")).Width, 420);

  SizeScreen(*s, load.width * 2, load.height);
  Option(s, "optThinType(2)")->setChecked(true);
  EXPECT_EQ(Label(s, "lblTarget")->text(), "Stand Density Index");
  EXPECT_EQ(ControlTwips(*Box(s, "txtTarget(4)")).Width, 840);
  EXPECT_TRUE(Logged("frmNewThinnings thinning type potentially changed."));
  EXPECT_TRUE(Logged("frmNewThinnings resized."));
}

TEST_F(ThinningsScreenTest, BoxesTakeOnlyDigitsAndThePoint) {
  frmNewThinnings* s = ShowFor(10, 50);
  Type(Box(s, "txtTrigger(0)"), "12.5");
  Type(Box(s, "txtTarget(0)"), "a-7");
  EXPECT_EQ(Box(s, "txtTrigger(0)")->text(), "12.5");
  EXPECT_EQ(Box(s, "txtTarget(0)")->text(), "7");
  EXPECT_EQ(t.dialogs.beeps, 2);
}

TEST_F(ThinningsScreenTest, GoBackShowsTheHazardScreenAndStoresNothing) {
  frmNewThinnings* s = ShowFor(10, 50);
  Box(s, "txtTrigger(0)")->setText("100");
  Box(s, "txtTarget(0)")->setText("70");
  Button(s, "cmdGoBack")->click();
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(screens.SPB()->isVisible());
  EXPECT_EQ(t.ctx.params.ThinTrigger[0], 0);
  EXPECT_TRUE(Logged("frmNewThinnings GoBack requested to return to frmSPB."));
}

}  // namespace
}  // namespace grovix::testing

namespace grovix::testing {
namespace {

// Tab goes the way a reader reads the screen: line by line from the top, each line from the left.
// The trigger kinds stand at the top beside the first row, the target kinds beside the lower
// rows, and "Go Back" at the left of the last line.
TEST_F(ThinningsScreenTest, TabFollowsTheReadingOrderOfTheScreen) {
  frmNewThinnings* s = ShowFor(10, 50);
  QApplication::processEvents();
  const auto order = TabOrder(Box(s, "txtTrigger(0)"), Qt::NoModifier);
  const auto at = [&](const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  ASSERT_LT(at("optThinTrigger(0)"), static_cast<long>(order.size()));
  EXPECT_GT(at("optThinTrigger(0)"), at("btnClear(0)"));
  EXPECT_LT(at("optThinTrigger(0)"), at("txtTrigger(1)"));
  EXPECT_GT(at("optThinType(0)"), at("txtTrigger(5)"));
  EXPECT_LT(at("optThinType(0)"), at("txtTrigger(8)"));
  EXPECT_GT(at("cmdGoBack"), at("btnCopy(7)"));
  EXPECT_LT(at("cmdGoBack"), at("cmdSave"));
  EXPECT_LT(at("cmdSave"), at("cmdRun"));
  // Within a row: age, trigger, target, Clear, Copy Above.
  EXPECT_LT(at("txtTrigger(3)"), at("txtTarget(3)"));
  EXPECT_LT(at("txtTarget(3)"), at("btnClear(3)"));
  EXPECT_LT(at("btnClear(3)"), at("btnCopy(2)"));
}

// Tab reaches a group of options at its selected option, from either side; the arrows move among
// the options that can be chosen, around the ends, and choose as a click does.
TEST_F(ThinningsScreenTest, OptionGroupsTakeTabAtTheSelectedOptionAndArrowsAmongTheEnabled) {
  ChooseModels(true, false, false);
  frmNewThinnings* s = ShowFor(10, 50);
  QApplication::processEvents();
  Option(s, "optThinTrigger(1)")->click();
  const auto forward = TabOrder(Box(s, "txtTrigger(0)"), Qt::NoModifier);
  const auto back = TabOrder(Box(s, "txtTrigger(0)"), Qt::ShiftModifier);
  for (const auto* order : {&forward, &back}) {
    std::vector<std::string> options;
    std::copy_if(order->begin(), order->end(), std::back_inserter(options),
                 [](const std::string& name) { return name.rfind("optThinTrigger", 0) == 0; });
    EXPECT_EQ(options, std::vector<std::string>{"optThinTrigger(1)"});
  }

  // AR Hazard (3) can be chosen, TX and MS cannot: Down from AR comes round to Basal area.
  QRadioButton* ar = Option(s, "optThinTrigger(3)");
  ar->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ar, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Option(s, "optThinTrigger(0)"));
  EXPECT_TRUE(Option(s, "optThinTrigger(0)")->isChecked());
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), ar);
  EXPECT_TRUE(ar->isChecked());
  EXPECT_EQ(t.ctx.params.ThinTriggerMethod, 3);
  EXPECT_EQ(Label(s, "lblTrigger")->text(), "Hazard Rating");
}

}  // namespace
}  // namespace grovix::testing
