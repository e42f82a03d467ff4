#pragma once

#include <stdexcept>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ui/hazard_list.h"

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

}  // namespace grovix::testing
