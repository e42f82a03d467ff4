#include "ui/window_placement.h"

#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>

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

void ShowOnView(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  FitToAvailableArea(window);
  window.show();
  window.raise();
  window.activateWindow();
}

void ShowMinimizedScreen(QWidget& window) {
  FitToAvailableArea(window);
  window.setWindowState((window.windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
  window.show();
}

}  // namespace grovix
