#pragma once

#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "ui/layout/window_placement.h"

namespace grovix {

// A dialog that lies wholly within the available area of the display it comes up on (the one
// under the mouse pointer), however large its text or the display's scale: fitted each time it
// has sized and placed itself (when shown, and again when a message box lays itself out anew).
template <typename Dialog>
class FittedDialog : public Dialog {
 protected:
  void showEvent(QShowEvent* event) override {
    Dialog::showEvent(event);
    Fit();
  }
  bool event(QEvent* event) override {
    const bool handled = Dialog::event(event);
    if (event->type() == QEvent::LayoutRequest && this->isVisible()) {
      Fit();
    }
    return handled;
  }

 private:
  void Fit() { FitDialogToArea(*this, *this->screen()); }
};

// A box or dialog is no screen of the program: closing it while every screen is hidden (a failed
// check hides its screen until the message is answered) must not end the program.
inline void KeepProgramRunningOnClose(QWidget& dialog) {
  dialog.setAttribute(Qt::WA_QuitOnClose, false);
}

}  // namespace grovix
