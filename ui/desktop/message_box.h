#pragma once

#include <QMessageBox>
#include <QString>

#include "engine/run/desktop.h"

class QEvent;
class QShowEvent;
class QSpacerItem;

namespace grovix {

// Room in pixels that a window manager takes beside a title for its icon and buttons: a message
// box is at least this much wider than its title, so the title is never shortened.
inline constexpr int kTitleBarButtonsRoom = 200;

// One message as the program shows it: title, text and icon of the message, modal for the whole
// program. Its whole text shows on the display it comes up on: a text that fits on one line of
// that display is not wrapped, a longer one wraps at a width that reads well, and a name (of a
// folder or file) longer than a line breaks within itself. The box is sized to its text, at least
// as wide as its title needs, and lies within the display's available area.
//
// A system-modal message stays above every other window while it is open and takes the keyboard
// when it comes up, the focus on its default button. The first time a window of another program
// takes the keyboard while the message is open (the report's editor, which the opener starts
// just before "All Done", comes up after it), the message takes it back, so Return answers it;
// after that the user may work in any window, the message staying above.
class MessageBox : public QMessageBox {
 public:
  explicit MessageBox(const Message& message);

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void LayOutText();
  void SizeToText();

  QString text_;  // the message's lines, as the program wrote them
  bool systemModal_ = false;
  bool keyboardTakenBack_ = false;
  QSpacerItem* titleRoom_ = nullptr;
};

}  // namespace grovix
