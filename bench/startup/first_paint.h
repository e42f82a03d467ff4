#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>

namespace grovix::bench {

// Ends the process once the first window has been painted: the paint that is under way when the
// first paint event arrives is finished (and put on the screen) before the queued end runs. The
// process ends at once, as the program's own quit does, so that what is timed is the start-up
// to the first painted window and not the taking down of the windows.
class QuitAtFirstPaint : public QObject {
 public:
  QuitAtFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            std::fflush(nullptr);
            std::_Exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace grovix::bench
