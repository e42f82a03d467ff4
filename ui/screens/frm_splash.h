#pragma once

#include <QWidget>

#include <memory>

#include "ui/screens/screens.h"

class QFrame;
class QLabel;
class QTimer;

namespace grovix {

class BackgroundPicture;
class DesignGeometry;

// The start-up screen: opens the progress log, sets the application title, the version label,
// the help file and the run parameters' start values, then hands over to the stand description
// screen after 5 seconds, or at once on a click or a key.
class frmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(Screens& screens);
  ~frmSplash() override;

  void Timer1_Timer();
  // Every click on the screen or its controls, and every key.
  void Form_Click();
  void Form_KeyPress();
  void Form_Unload();

  // Unloads the screen: the timer stops and the stand description screen is shown.
  void Unload();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the window unloads the screen like a click: the stand description screen follows.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Shown smaller than its design on a small display, the screen scales what it shows.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void Form_Load();
  void SetStartValues();

  // Controls.
  QTimer* Timer1;
  QFrame* Frame1;
  BackgroundPicture* Image1;
  BackgroundPicture* Image4;
  QLabel* Label1;
  QLabel* lblCompany;
  QLabel* lblVersion;
  QLabel* lblProductName;
  QLabel* lblCompanyProduct;

  Screens& screens_;
  std::unique_ptr<DesignGeometry> design_;
  bool unloaded_ = false;
};

// The loader of the start-up screen for Screens.
QWidget* LoadSplash(Screens& screens);

}  // namespace grovix
