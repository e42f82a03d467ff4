#pragma once

class QWidget;

namespace grovix {

// Brings a screen on view as the program hands over to it: out of the minimized state, whatever
// state the window system left it in while it was hidden (a maximized screen stays maximized),
// fitted to its display, shown, raised and made the active window.
void ShowOnView(QWidget& window);

// Shows a screen minimized. The state is set before the window is mapped, so the window system
// receives it together with the window and cannot miss it.
void ShowMinimizedScreen(QWidget& window);

// Shrinks a window that is larger than the available area of its display to fit that area,
// frame included, and centres it there. Maximized and full-screen windows are left alone.
void FitToAvailableArea(QWidget& window);

}  // namespace grovix
