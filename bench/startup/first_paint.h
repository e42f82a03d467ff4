#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace grovix::bench {

// Ends the event loop once the first window has been painted: the paint that is under way when
// the first paint event arrives is finished (and put on the screen) before the exit is handled.
// (An exit, not a quit: a quit closes the windows first, and the program's windows answer a
// close with their own hand-over or question.)
class QuitAtFirstPaint : public QObject {
 public:
  QuitAtFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace grovix::bench
