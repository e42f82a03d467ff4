#include "ui/widgets/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "ui/widgets/style_once.h"

namespace grovix {
namespace {

// Draws the title that has the keyboard as the style draws the title of an open menu (some
// styles, Fusion among them, draw a title that has the keyboard like any other).
class KeyboardTitleStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
        item->state.testFlag(State_Selected)) {
      QStyleOptionMenuItem open = *item;
      open.state |= State_Sunken;
      QProxyStyle::drawControl(element, &open, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Esc to a bar that has the keyboard: it gives the keyboard back to the control that had it.
void GiveKeysBack(QMenuBar& bar) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&bar, &escape);
}

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return true;
    default:
      return false;
  }
}

// Whether the bar, holding the keyboard with no menu open, has a use for the key.
bool BarTakes(const QMenuBar& bar, const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
      return true;
    default:
      break;
  }
  if (IsModifierKey(key.key())) {
    return true;
  }
  const QKeySequence typed(key.key());
  for (const QAction* title : bar.actions()) {
    if (!title->text().isEmpty() && QKeySequence::mnemonic(title->text()) == typed) {
      return true;
    }
  }
  return false;
}

class KeysBackToTheControl : public QObject {
 public:
  explicit KeysBackToTheControl(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &bar_ || event->type() != QEvent::KeyPress || !bar_.hasFocus() ||
        QApplication::activePopupWidget() != nullptr) {
      return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (BarTakes(bar_, key)) {
      return false;
    }
    GiveKeysBack(bar_);
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr || control == &bar_) {
      return false;
    }
    // A key event keeps its repeat count in 15 bits: the count read back fits the 16 bits it is
    // given in.
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                    key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                    static_cast<quint16>(key.count()));
    QApplication::sendEvent(control, &again);
    return true;
  }

 private:
  QMenuBar& bar_;
};

// A menu closed with Esc leaves the bar holding the keyboard (its title highlighted). Once the
// menu has closed, and no other menu of the bar opened in its place, the bar gives it back.
void GiveKeysBackOnClose(QMenu& menu, QMenuBar& bar) {
  QObject::connect(&menu, &QMenu::aboutToHide, &bar, [&bar] {
    QTimer::singleShot(0, &bar, [&bar] {
      if (QApplication::activePopupWidget() == nullptr && bar.hasFocus()) {
        GiveKeysBack(bar);
      }
    });
  });
}

}  // namespace

void KeepKeysWithMenuBar(QMenuBar& bar) {
  bar.setStyle(StyleOnce<KeyboardTitleStyle>());
  bar.installEventFilter(new KeysBackToTheControl(bar));
  for (QAction* title : bar.actions()) {
    if (QMenu* menu = title->menu(); menu != nullptr) {
      GiveKeysBackOnClose(*menu, bar);
    }
  }
}

}  // namespace grovix
