#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace grovix {

// The design geometry of a fixed-design window (the start-up screen, the wait notice): the
// window's size and every child's place and font size as built. A window shown smaller than its
// design, fitted to a small display, places its children in proportion and scales their fonts.
class DesignGeometry {
 public:
  // Records the window's size and its children as they stand now.
  explicit DesignGeometry(QWidget& window);

  // Places every child in proportion to the window's size now against its design size; font
  // sizes follow the smaller of the two ratios, so text keeps within its scaled place.
  void Apply();

 private:
  struct Child {
    QPointer<QWidget> widget;
    QRect rect;
    double points;
  };
  QWidget& window_;
  QSize design_;
  std::vector<Child> children_;
};

}  // namespace grovix
