#pragma once

class QScreen;
class QSize;
class QWidget;

namespace grovix {

// Brings a screen on view as the program hands over to it: fitted to its display, shown, out of
// the minimized state, whatever state the window system left it in while it was hidden (a
// maximized screen stays maximized), raised and made the active window. The window is shown
// before its state is changed, so the state is set on a window the window system has mapped.
void ShowOnView(QWidget& window);

// Shows a screen minimized. The state is set before the window is mapped, so the window system
// receives it together with the window and cannot miss it.
void ShowMinimizedScreen(QWidget& window);

// Shrinks a window that is larger than the available area of its display to fit that area,
// frame included, and centres it there. Maximized and full-screen windows are left alone.
void FitToAvailableArea(QWidget& window);

// The size a window may take on a display: the display's available area less the window's frame.
QSize RoomOn(const QWidget& window, const QScreen& display);

// Puts a dialog wholly within the available area of a display, frame included: shrunk to the
// area when it is larger (below the smallest size its layout asks for, if need be), and moved
// into it.
void FitDialogToArea(QWidget& dialog, const QScreen& display);

}  // namespace grovix
