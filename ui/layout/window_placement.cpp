#include "ui/layout/window_placement.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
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

QSize RoomOn(const QWidget& window, const QScreen& display) {
  return display.availableGeometry().size().shrunkBy(FrameOf(window));
}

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

void FitDialogToArea(QWidget& dialog, const QScreen& display) {
  const QRect area = display.availableGeometry();
  const QMargins frame = FrameOf(dialog);
  const QSize room = area.size().shrunkBy(frame);
  // A dialog that fits keeps the size it gave itself: fixing whatever size it had at the moment
  // (before its first layout a window is 640 by 480) would keep it at that size.
  if (dialog.width() > room.width() || dialog.height() > room.height()) {
    QSize size = dialog.size().boundedTo(room);
    // Made narrower, wrapped text takes more lines: the height follows the width.
    if (const QLayout* layout = dialog.layout(); layout != nullptr && layout->hasHeightForWidth()) {
      size.setHeight(std::min(room.height(),
                              std::max(size.height(), layout->totalHeightForWidth(size.width()))));
    }
    if (dialog.minimumWidth() > room.width() || dialog.minimumHeight() > room.height()) {
      dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
    }
    if (dialog.maximumSize() == dialog.minimumSize() ||
        dialog.maximumSize().boundedTo(size) != size) {
      dialog.setFixedSize(size);  // a box that sizes itself once, to its text
    }
    dialog.resize(size);
  }
  const QSize framed = dialog.size().grownBy(frame);
  const QRect placed(dialog.frameGeometry().topLeft(), framed);
  if (area.contains(placed)) {
    return;
  }
  const int left = std::clamp(placed.left(), area.left(), area.right() + 1 - framed.width());
  const int top = std::clamp(placed.top(), area.top(), area.bottom() + 1 - framed.height());
  dialog.move(area.intersects(placed) ? QPoint(left, top)
                                      : QPoint(area.left() + (area.width() - framed.width()) / 2,
                                               area.top() + (area.height() - framed.height()) / 2));
}

namespace {

// Set on a screen the program showed minimized until it is shown again.
constexpr const char* kMinimizedByProgram = "grovixMinimizedByProgram";
// Set on a screen once it has been shown.
constexpr const char* kOnViewBefore = "grovixOnViewBefore";

// Qt asks the window system for a minimized window by giving it "minimized" as the state to
// map it in, and leaves that in place when the window system restores the window (from a task
// bar, say): a screen the program once minimized came back minimized every time it was hidden
// and shown again (after Continue and Go Back). Setting the state anew, to minimized and then to
// the state wanted, makes Qt write the state to map it in afresh. Leaving the minimized state
// maps the window, so this is done only once the window is shown: done on a hidden window, it
// maps a window that Qt holds for unmapped, and Qt's own showing of it then finds it mapped.
void RenewStateToMapIn(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) {
    return;
  }
  const Qt::WindowStates wanted = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowActive);
  handle->setWindowStates(Qt::WindowMinimized);
  handle->setWindowStates(wanted);
}

// A window manager places a window it maps anew wherever its own rule says (often the middle of
// the display) unless the program asks for a place. A screen shown again, after it was hidden
// while a message was answered, asks for the place it had when it was hidden, which is where the
// user left it.
void KeepPlace(QWidget& window) {
  if (window.isVisible()) {
    return;
  }
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && window.property(kOnViewBefore).toBool()) {
    handle->setPosition(handle->position());
  }
  window.setProperty(kOnViewBefore, true);
}

// Qt stops counting a screen it hides as the active window, but keeps its window as the one that
// has the window system's keyboard until another window takes it. A message answered before the
// window manager has given it the keyboard (a key typed ahead) never takes it: the window manager
// then gives the keyboard back to the screen and Qt sees no change, so the screen shown again
// would not be active and the keys typed next would be lost. Such a screen is made the active
// window at once.
void TakeBackTheKeyboard(QWidget& window) {
  if (window.windowHandle() != nullptr && QGuiApplication::focusWindow() == window.windowHandle() &&
      QApplication::activeWindow() != &window) {
    QApplication::setActiveWindow(&window);
  }
}

}  // namespace

void ShowOnView(QWidget& window) {
  const bool renew = !window.isVisible() && window.property(kMinimizedByProgram).toBool();
  if (renew) {
    window.setProperty(kMinimizedByProgram, false);
  }
  KeepPlace(window);
  FitToAvailableArea(window);
  window.show();
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  if (renew) {
    RenewStateToMapIn(window);
  }
  window.raise();
  window.activateWindow();
  TakeBackTheKeyboard(window);
}

void ShowMinimizedScreen(QWidget& window) {
  window.setProperty(kMinimizedByProgram, true);
  KeepPlace(window);
  FitToAvailableArea(window);
  window.setWindowState((window.windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
  window.show();
}

}  // namespace grovix
