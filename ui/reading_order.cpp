/*
 * Sorts widgets into reading order and sets the Tab chain to follow it. Each panel's child widgets
 * are ordered line by line; focusable ones are taken as controls, and any other widget is
 * descended into so that its controls land where it stands. The collected controls are then
 * chained pair by pair.
 */
#include "ui/reading_order.h"

#include <QWidget>

#include <algorithm>

namespace grovix {
namespace {

void CollectInReadingOrder(const QWidget& panel, std::vector<QWidget*>& order) {
  std::vector<QWidget*> children;
  for (QObject* child : panel.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && !widget->isWindow()) {
      children.push_back(widget);
    }
  }
  for (QWidget* widget : InReadingOrder(children)) {
    if (widget->focusPolicy() != Qt::NoFocus) {
      order.push_back(widget);  // a control (what it holds is its own)
    } else {
      CollectInReadingOrder(*widget, order);  // a frame or panel: its controls in their place
    }
  }
}

}  // namespace

std::vector<QWidget*> InReadingOrder(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> byTop = widgets;
  std::stable_sort(byTop.begin(), byTop.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  std::vector<QWidget*> order;
  std::size_t lineStart = 0;
  // Runs one step past the end so that the last line is flushed too.
  for (std::size_t i = 0; i <= byTop.size(); ++i) {
    // A widget joins the current line while its top lies above the line's start plus half the
    // lesser height, in integer division: a line starting at y 100 with height 30 takes a box 20
    // high at y 108 (108 < 100 + 10), but one at y 110 starts a new line.
    const bool sameLine =
        i < byTop.size() && i > lineStart &&
        byTop[i]->y() <
            byTop[lineStart]->y() + std::min(byTop[lineStart]->height(), byTop[i]->height()) / 2;
    if (sameLine) {
      continue;
    }
    std::stable_sort(byTop.begin() + static_cast<long>(lineStart),
                     byTop.begin() + static_cast<long>(i),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    order.insert(order.end(), byTop.begin() + static_cast<long>(lineStart),
                 byTop.begin() + static_cast<long>(i));
    lineStart = i;
  }
  return order;
}

void SetReadingTabOrder(QWidget& area) {
  std::vector<QWidget*> order;
  CollectInReadingOrder(area, order);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace grovix
