#include "ui/widgets/key_press.h"

#include <QAction>
#include <QChar>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>

namespace grovix {
namespace {

constexpr int kBackspace = 8;

// The code a typed character hands the handler: its own, or 0x7FFF for one beyond what a 16-bit
// signed code holds.
int CodeOf(QChar c) {
  return c.unicode() < 0x8000 ? c.unicode() : 0x7FFF;
}

// The desktop's keys that edit a box without typing into it. Paste is not among them: what it
// brings goes through the filter.
constexpr QKeySequence::StandardKey kEditingKeys[] = {QKeySequence::SelectAll, QKeySequence::Copy,
                                                      QKeySequence::Cut, QKeySequence::Undo,
                                                      QKeySequence::Redo};

bool IsEditingKey(const QKeyEvent& key) {
  return std::any_of(std::begin(kEditingKeys), std::end(kEditingKeys),
                     [&key](QKeySequence::StandardKey k) { return key.matches(k); });
}

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget& box, KeyPressHandler handler)
      : QObject(&box), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (forwarding_) {
      return false;
    }
    switch (event->type()) {
      case QEvent::KeyPress:
        return FilterKey(watched, *static_cast<QKeyEvent*>(event));
      case QEvent::InputMethod:
        return FilterComposed(watched, *static_cast<QInputMethodEvent*>(event));
      case QEvent::ContextMenu:
        return ShowContextMenu(watched, *static_cast<QContextMenuEvent*>(event));
      case QEvent::MouseButtonRelease:
        return PasteSelection(watched, *static_cast<QMouseEvent*>(event));
      case QEvent::Drop:
        return FilterDrop(watched, *static_cast<QDropEvent*>(event));
      default:
        return false;
    }
  }

 private:
  // A key that types one character: the handler may keep it, drop it or type another instead.
  bool FilterKey(QObject* watched, const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste)) {
      Paste(watched, QClipboard::Clipboard);
      return true;
    }
    const int code = KeyAsciiOf(key);
    if (code < 0) {
      return false;
    }
    if (key.text().size() > 1 && code == key.text().front().unicode()) {
      return FilterTyped(watched, key.text());  // a key that types several characters at once
    }
    auto KeyAscii = static_cast<std::int16_t>(code);
    handler_(KeyAscii);
    if (KeyAscii == code) {
      return false;
    }
    if (KeyAscii != 0) {
      Insert(watched, QString(QChar(static_cast<char16_t>(KeyAscii))));
    }
    return true;  // the box does not receive the key
  }

  // A key typing several characters: each is filtered as if typed alone.
  bool FilterTyped(QObject* watched, const QString& text) {
    const QString kept = Filtered(text);
    if (kept == text) {
      return false;
    }
    Insert(watched, kept);
    return true;
  }

  // Text an input method composed (a dead key or compose sequence, a character chosen in an
  // input method's window): each character is filtered as if typed alone, and the box receives
  // the composition with the characters that passed.
  bool FilterComposed(QObject* watched, const QInputMethodEvent& composed) {
    const QString commit = composed.commitString();
    if (commit.isEmpty()) {
      return false;
    }
    const QString kept = Filtered(commit);
    if (kept == commit) {
      return false;
    }
    QInputMethodEvent filtered(composed.preeditString(), composed.attributes());
    filtered.setCommitString(kept, composed.replacementStart(), composed.replacementLength());
    forwarding_ = true;
    QCoreApplication::sendEvent(watched, &filtered);
    forwarding_ = false;
    return true;
  }

  // The box's own menu, whose Paste brings the clipboard's text through the filter.
  bool ShowContextMenu(QObject* watched, const QContextMenuEvent& event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr) {
      return false;
    }
    QMenu* menu = edit->createStandardContextMenu();
    // The item the box's own Paste calls, told by its caption as the box words it (its shortcut
    // follows a tab).
    for (QAction* item : menu->actions()) {
      if (item->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
        item->disconnect(edit);
        QObject::connect(item, &QAction::triggered, edit,
                         [this, edit] { Paste(edit, QClipboard::Clipboard); });
      }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
    return true;
  }

  // The middle mouse button pastes the text selected last, where the desktop keeps one.
  bool PasteSelection(QObject* watched, const QMouseEvent& click) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || click.button() != Qt::MiddleButton || edit->isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection()) {
      return false;
    }
    edit->deselect();
    Paste(edit, QClipboard::Selection);
    return true;
  }

  // Text dropped on the box: it receives the characters that pass, and refuses a drop of which
  // none does.
  bool FilterDrop(QObject* watched, QDropEvent& drop) {
    const QMimeData* dropped = drop.mimeData();
    if (dropped == nullptr || !dropped->hasText()) {
      return false;
    }
    const QString kept = Filtered(dropped->text());
    if (kept == dropped->text()) {
      return false;
    }
    if (kept.isEmpty()) {
      drop.ignore();
      return true;
    }
    QMimeData text;
    text.setText(kept);
    QDropEvent filtered(drop.position(), drop.possibleActions(), &text, drop.buttons(),
                        drop.modifiers());
    filtered.setDropAction(drop.dropAction());
    forwarding_ = true;
    QCoreApplication::sendEvent(watched, &filtered);
    forwarding_ = false;
    drop.setAccepted(filtered.isAccepted());
    drop.setDropAction(filtered.dropAction());
    return true;
  }

  // The clipboard's text (or the desktop's selection), each character filtered as if typed.
  void Paste(QObject* watched, QClipboard::Mode mode) {
    Insert(watched, Filtered(QGuiApplication::clipboard()->text(mode)));
  }

  QString Filtered(const QString& text) {
    QString kept;
    for (const QChar c : text) {
      const int code = CodeOf(c);
      auto KeyAscii = static_cast<std::int16_t>(code);
      handler_(KeyAscii);
      if (KeyAscii == code) {
        kept += c;
      } else if (KeyAscii != 0) {
        kept += QChar(static_cast<char16_t>(KeyAscii));
      }
    }
    return kept;
  }

  static void Insert(QObject* watched, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && !text.isEmpty()) {
      edit->insert(text);
    }
  }

  KeyPressHandler handler_;
  bool forwarding_ = false;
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
  if (IsEditingKey(event) || event.matches(QKeySequence::Paste)) {
    return -1;  // edits the text, types nothing
  }
  const bool control = event.modifiers().testFlag(Qt::ControlModifier);
  if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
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
  return CodeOf(text.front());
}

void OnKeyPress(QWidget& box, KeyPressHandler handler) {
  box.installEventFilter(new KeyPressFilter(box, std::move(handler)));
}

}  // namespace grovix
