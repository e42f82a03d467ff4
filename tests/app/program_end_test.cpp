// How the program itself ends: the whole program, with its own screens, message boxes, file
// dialog and end, run in a process of its own without a display, and the status that process
// ends with.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>

#include "app/program.h"
#include "tests/support/test_desktop.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/frm_new_thinnings.h"
#include "ui/screens/frm_spb.h"
#include "ui/screens/frm_splash.h"

namespace grovix::testing {
namespace {

template <typename Screen>
Screen* ScreenOnView() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* screen = qobject_cast<Screen*>(window); screen != nullptr && screen->isVisible()) {
      return screen;
    }
  }
  return nullptr;
}

template <typename Control>
Control* Named(QWidget* screen, const char* name) {
  return screen == nullptr ? nullptr : screen->findChild<Control*>(name);
}

// The user at the desktop: each message box the program shows is read (its text goes to standard
// error) and answered with its default button, and the save dialog is given `report`.
void AnswerEveryDialog(const QString& report) {
  auto* user = new QTimer(qApp);
  QObject::connect(user, &QTimer::timeout, [report] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      std::fprintf(stderr, "%s\n", box->text().toStdString().c_str());
      box->defaultButton()->click();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(report);
      static_cast<QDialog*>(dialog)->accept();  // as the dialog's Save button does
    }
  });
  user->start(10);
}

// The program started as its main starts it, without a display, with a user who answers its
// dialogs (AnswerEveryDialog) and gets past its splash screen with a key; `act` then acts on the
// stand description screen. Never returns where the program ends.
void RunTheProgram(const QString& report, const std::function<void(frmKnown*)>& act) {
  int argc = 1;
  char name[] = "grovix";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  Program program;
  AnswerEveryDialog(report);
  program.Start();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(ScreenOnView<frmSplash>(), &key);
  QApplication::processEvents();
  act(ScreenOnView<frmKnown>());
}

// A stand the model cannot carry to its final age: its growth to 45 takes a power of a negative
// number, a run-time error no procedure handles, through all three screens to a report.
void RunAStandTheModelCannotCarry(frmKnown* known) {
  for (const auto& [box, text] : {std::pair{"txtStartAge", "30"},
                                  {"txtFinalAge", "45"},
                                  {"txtHeight", "15.2"},
                                  {"txtSurvivingTrees", "1075"}}) {
    Named<QLineEdit>(known, box)->setText(text);
  }
  Named<QCheckBox>(known, "chkOut(2)")->setChecked(true);
  Named<QPushButton>(known, "cmdRun")->click();
  Named<QPushButton>(ScreenOnView<frmSPB>(), "cmdEnter")->click();
  Named<QPushButton>(ScreenOnView<frmNewThinnings>(), "cmdRun")->click();
}

TEST(ProgramEndTest, ARunTimeErrorEndsTheProgramWithAFailureStatus) {
  TempFolder folder;  // the program's current folder: its log and the report
  const QString report = QString::fromStdString(folder.File("stand.txt"));
  EXPECT_EXIT(RunTheProgram(report, RunAStandTheModelCannotCarry), ::testing::ExitedWithCode(1),
              "The run stopped at age 45.*Run-time error '5'");
  // An error ends the log without its closing lines.
  const std::string log = ReadFile(folder.File("grovix.log"));
  EXPECT_NE(log.find("GROVIX execution begins."), std::string::npos);
  EXPECT_EQ(log.find("GROVIX execution ended"), std::string::npos);
}

TEST(ProgramEndTest, QuitEndsTheProgramWithStatusZero) {
  TempFolder folder;
  // The user closes the stand description screen's window and answers Yes to the question.
  EXPECT_EXIT(RunTheProgram({}, [](frmKnown* known) { known->close(); }),
              ::testing::ExitedWithCode(0), "Are you sure that you want to quit GROVIX\\?");
  EXPECT_NE(ReadFile(folder.File("grovix.log")).find("GROVIX execution ended normally:"),
            std::string::npos);
}

}  // namespace
}  // namespace grovix::testing
