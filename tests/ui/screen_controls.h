#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "ui/widgets/hazard_list.h"

// A screen's controls as a test reaches them: by their names, as the user sees them.
namespace grovix::testing {

// The control of the screen with the given name; a test that names a control the screen lacks
// stops with the name.
template <typename T>
T* Named(const QWidget* screen, const QString& name) {
  T* control = screen->findChild<T*>(name);
  if (control == nullptr) {
    throw std::logic_error("the screen has no control " + name.toStdString() + " of that kind");
  }
  return control;
}

inline QLineEdit* Box(const QWidget* s, const QString& name) {
  return Named<QLineEdit>(s, name);
}
inline QCheckBox* CheckBox(const QWidget* s, const QString& name) {
  return Named<QCheckBox>(s, name);
}
inline QRadioButton* Option(const QWidget* s, const QString& name) {
  return Named<QRadioButton>(s, name);
}
inline QPushButton* Button(const QWidget* s, const QString& name) {
  return Named<QPushButton>(s, name);
}
inline QLabel* Label(const QWidget* s, const QString& name) {
  return Named<QLabel>(s, name);
}
inline HazardList* List(const QWidget* s, const QString& name) {
  return Named<HazardList>(s, name);
}
// The words of a hazard list as the user scrolls through it from its first item; the list is
// left at the item it showed.
inline std::vector<QString> ListWords(HazardList* list) {
  const int shown = list->topIndex();
  std::vector<QString> words;
  for (int k = 0;; ++k) {
    list->setTopIndex(k);
    if (list->topIndex() != k) {
      break;
    }
    words.push_back(list->topText());
  }
  list->setTopIndex(shown);
  return words;
}
inline QAction* MenuItem(const QWidget* s, const QString& name) {
  return Named<QAction>(s, name);
}

// The name of element i of a control array: "chkOut(1)".
inline QString At(const char* name, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Puts a text into a box as the program or a paste would (no key filter).
inline void SetText(const QWidget* s, const QString& name, const QString& text) {
  Box(s, name)->setText(text);
}

// The names of the controls Tab reaches from `first`, in order, until it comes back; with
// Shift+Tab, in the other direction.
inline std::vector<std::string> TabOrder(QWidget* first, Qt::KeyboardModifiers modifiers) {
  std::vector<std::string> order;
  first->setFocus(Qt::TabFocusReason);
  for (QWidget* at = first; at != nullptr && order.size() < 200;) {
    order.push_back(at->objectName().toStdString());
    QTest::keyClick(at, Qt::Key_Tab, modifiers);
    at = QApplication::focusWidget();
    if (at == first) {
      break;
    }
  }
  return order;
}

}  // namespace grovix::testing
