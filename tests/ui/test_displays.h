#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace grovix::testing {

// The display with the given name (the widget tests' platform has "Desktop", "Small" and
// "Tiny"); nullptr on a display of another kind.
inline QScreen* Display(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) {
      return screen;
    }
  }
  return nullptr;
}

}  // namespace grovix::testing
