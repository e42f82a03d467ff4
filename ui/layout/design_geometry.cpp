/*
 * Snapshots a window's size and the geometry and point size of every descendant widget at
 * construction. Apply later rescales each one by the ratio of the window's current size to that
 * snapshot, skipping widgets deleted since then.
 */
#include "ui/layout/design_geometry.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace grovix {

DesignGeometry::DesignGeometry(QWidget& window) : window_(window), design_(window.size()) {
  for (QWidget* child : window.findChildren<QWidget*>()) {
    children_.push_back({child, child->geometry(), child->font().pointSizeF()});
  }
}

void DesignGeometry::Apply() {
  if (design_.isEmpty()) {
    return;
  }
  const double xr = static_cast<double>(window_.width()) / design_.width();
  const double yr = static_cast<double>(window_.height()) / design_.height();
  // Truncates toward zero; for example, a ratio of 0.75 turns 101 pixels into 75.
  const auto x = [xr](int v) { return static_cast<int>(std::floor(v * xr)); };
  const auto y = [yr](int v) { return static_cast<int>(std::floor(v * yr)); };
  for (const Child& c : children_) {
    if (c.widget == nullptr) {
      continue;
    }
    c.widget->setGeometry(x(c.rect.x()), y(c.rect.y()), x(c.rect.width()), y(c.rect.height()));
    if (c.points > 0) {
      QFont font = c.widget->font();
      // A 10-point font with ratios 0.8 and 0.6 becomes 6 points.
      font.setPointSizeF(c.points * std::min(xr, yr));
      c.widget->setFont(font);
    }
  }
}

}  // namespace grovix
