#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/support/test_desktop.h"
#include "tests/ui/screen_controls.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/screens.h"

namespace grovix::testing {

// A future thinnings screen stand-in: records which rows the clearing emptied.
class RecordingRows : public ThinningRowBoxes {
 public:
  void EmptyRowBoxes(std::int16_t i) override { emptied.push_back(i); }
  std::vector<int> emptied;
};

// The stand description screen loaded as the program loads it, in a temporary folder (the
// progress log lands there), with scripted message boxes that count the beeps.
class KnownScreenTest : public ::testing::Test {
 protected:
  KnownScreenTest() {
    screens.loaders[static_cast<std::size_t>(ScreenId::Known)] = LoadKnown;
    screens.loaders[static_cast<std::size_t>(ScreenId::NewThinnings)] = [this](Screens& s) {
      s.thinningRows = &rows;
      return new QWidget;
    };
    screens.loaders[static_cast<std::size_t>(ScreenId::SPB)] = [this](Screens&) {
      return hazardScreen = new QWidget;
    };
    known = screens.Known();
    known->show();
  }

  // Fills the stand boxes with a stand that passes every rule.
  void EnterValidStand() {
    SetText(known, "txtStartAge", "15");
    SetText(known, "txtFinalAge", "35");
    SetText(known, "txtSiteIndex", "60");
    SetText(known, "txtSurvivingTrees", "600");
  }

  const std::vector<Message>& Shown() const { return t.dialogs.shown; }

  TempFolder folder;
  TestDesktop t;
  Screens screens{t.ctx};
  RecordingRows rows;
  frmKnown* known = nullptr;
  QWidget* hazardScreen = nullptr;  // a stand-in, once loaded
};

}  // namespace grovix::testing

namespace grovix::testing {

// Sends one key press and release to a widget, as typing it would.
inline void TypeKey(QWidget* widget, int key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

}  // namespace grovix::testing
