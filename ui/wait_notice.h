#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace grovix {

struct Screens;

// The notice shown while a run works: a small window without caption text and one line in
// large red letters. It repaints whenever a progress-log line lets window events run.
class frmWait : public QWidget {
  Q_OBJECT

 public:
  explicit frmWait(Screens& screens);
  ~frmWait() override;

  QFrame* Picture1;
  QLabel* Label1;

 private:
  Screens& screens_;
};

// The loader of the wait notice for Screens.
QWidget* LoadWait(Screens& screens);

}  // namespace grovix
