#pragma once

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;

namespace grovix {

struct Screens;
class DesignGeometry;

// The notice shown while a run works: a small framed window without a title bar (so no title
// shows on it) and one line in large red letters. It repaints whenever a progress-log line lets
// window events run.
class frmWait : public QWidget {
  Q_OBJECT

 public:
  explicit frmWait(Screens& screens);
  ~frmWait() override;

 protected:
  // Shown smaller than its design on a small display, the notice scales its line.
  void resizeEvent(QResizeEvent* event) override;

 private:
  Screens& screens_;
  std::unique_ptr<DesignGeometry> design_;
  QFrame* Picture1;
  QLabel* Label1;
};

// The loader of the wait notice for Screens.
QWidget* LoadWait(Screens& screens);

}  // namespace grovix
