#pragma once

#include <QCoreApplication>
#include <QStyle>

namespace grovix {

// The one instance of a style that serves every screen, made at its first use. It lives as long
// as the application: gone with it, after every screen.
template <typename Style>
QStyle* StyleOnce() {
  static QStyle* style = [] {
    auto* made = new Style;
    made->setParent(QCoreApplication::instance());
    return made;
  }();
  return style;
}

}  // namespace grovix
