/*
 * Lets a handler see and change each character a text box is about to receive. KeyAsciiOf turns a
 * key press into a character code, or -1 when the key types nothing. The installed filter passes
 * that code to the handler by reference. If the handler leaves the code unchanged, the box gets
 * the key as usual. If it sets 0, the key is swallowed. If it sets another code, that character is
 * inserted into a QLineEdit in place of the key, and the key itself is swallowed.
 */
#include "ui/key_press.h"

#include <QChar>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace grovix {
namespace {

constexpr int kBackspace = 8;

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget& box, KeyPressHandler handler)
      : QObject(&box), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    const int code = KeyAsciiOf(*static_cast<QKeyEvent*>(event));
    if (code < 0) {
      return false;
    }
    // KeyAsciiOf never returns more than 0x7FFF, so this cast loses nothing and the comparison
    // below detects exactly whether the handler changed the code.
    auto KeyAscii = static_cast<std::int16_t>(code);
    handler_(KeyAscii);
    if (KeyAscii == code) {
      return false;
    }
    if (KeyAscii != 0) {
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        edit->insert(QString(QChar(static_cast<char16_t>(KeyAscii))));
      }
    }
    return true;  // the box does not receive the key
  }

 private:
  KeyPressHandler handler_;
};

}  // namespace

int KeyAsciiOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    return -1;  // moves the focus, types nothing
  }
  if (key == Qt::Key_Delete) {
    return -1;  // edits the text like the arrows move in it, though X11 hands it the DEL code
  }
  if (key == Qt::Key_Backspace) {
    return kBackspace;
  }
  const bool control = event.modifiers().testFlag(Qt::ControlModifier);
  if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
    // For example, Ctrl+C gives Key_C - Key_A + 1 = 3.
    return key - Qt::Key_A + 1;  // Ctrl+A is 1, ..., Ctrl+V is 22
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    return 13;
  }
  if (key == Qt::Key_Escape) {
    return 27;
  }
  const QString text = event.text();
  if (text.isEmpty()) {
    return -1;
  }
  const char16_t c = text.front().unicode();
  // Only the first UTF-16 unit counts; units at or above 0x8000 become 0x7FFF so they fit the
  // signed 16-bit handler argument.
  return c < 0x8000 ? c : 0x7FFF;
}

void OnKeyPress(QWidget& box, KeyPressHandler handler) {
  // The box is the filter's QObject parent, so the filter is deleted with the box.
  box.installEventFilter(new KeyPressFilter(box, std::move(handler)));
}

}  // namespace grovix
