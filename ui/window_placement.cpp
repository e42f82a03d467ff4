#include "ui/window_placement.h"

#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace grovix {
namespace {

// The window system's frame around the window: as it reported it once the window was shown,
// else the style's title bar and border as an estimate. A frameless window has none.
QMargins FrameOf(const QWidget& window) {
  if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    return {};
  }
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins reported(inner.left() - frame.left(), inner.top() - frame.top(),
                          frame.right() - inner.right(), frame.bottom() - inner.bottom());
  if (!reported.isNull()) {
    return reported;
  }
  const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  const int border =
      window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  return {border, title + border, border, border};
}

}  // namespace

void FitToAvailableArea(QWidget& window) {
  if ((window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
    return;
  }
  const QScreen* display = window.screen();
  if (display == nullptr) {
    return;
  }
  const QRect area = display->availableGeometry();
  const QMargins frame = FrameOf(window);
  const QSize room = area.size().shrunkBy(frame);
  if (window.width() <= room.width() && window.height() <= room.height()) {
    return;
  }
  window.resize(window.size().boundedTo(room));
  const QSize framed = window.size().grownBy(frame);
  window.move(area.left() + (area.width() - framed.width()) / 2,
              area.top() + (area.height() - framed.height()) / 2);
}

namespace {

// Set on a screen the program showed minimized until it is shown again.
constexpr const char* kMinimizedByProgram = "grovixMinimizedByProgram";

// Qt asks the window system for a minimized window by giving it "minimized" as the state to
// map it in, and leaves that in place when the window system restores the window (from a task
// bar, say): a screen the program once minimized came back minimized every time it was hidden
// and shown again (after Continue and Go Back). Setting the state anew on the hidden window, to
// minimized and then to the state wanted, makes Qt write the state to map it in afresh.
void ForgetMinimizedState(QWidget& window) {
  if (!window.property(kMinimizedByProgram).toBool()) {
    return;
  }
  window.setProperty(kMinimizedByProgram, false);
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || window.isVisible()) {
    return;
  }
  handle->setWindowStates(Qt::WindowMinimized);
  handle->setWindowStates(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowActive));
}

}  // namespace

void ShowOnView(QWidget& window) {
  ForgetMinimizedState(window);
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  FitToAvailableArea(window);
  window.show();
  window.raise();
  window.activateWindow();
}

void ShowMinimizedScreen(QWidget& window) {
  window.setProperty(kMinimizedByProgram, true);
  FitToAvailableArea(window);
  window.setWindowState((window.windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
  window.show();
}

}  // namespace grovix
