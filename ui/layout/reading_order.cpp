#include "ui/layout/reading_order.h"

#include <QWidget>

#include <algorithm>

#include "ui/widgets/panel_widgets.h"

namespace grovix {
namespace {

bool TakesFocus(const QWidget& widget) {
  return widget.focusPolicy() != Qt::NoFocus;
}

// A control, or a frame or panel with a control somewhere inside it.
bool HoldsAControl(const QWidget& widget) {
  if (TakesFocus(widget)) {
    return true;
  }
  const auto inside = widget.findChildren<QWidget*>();
  return std::any_of(inside.begin(), inside.end(),
                     [](const QWidget* child) { return TakesFocus(*child); });
}

// The blocks that hold a control, column by column from the left, each column in reading order.
// A column is a run of blocks that share some of their width with one another.
std::vector<QWidget*> InColumns(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> byLeft;
  std::copy_if(widgets.begin(), widgets.end(), std::back_inserter(byLeft),
               [](const QWidget* widget) { return HoldsAControl(*widget); });
  std::stable_sort(byLeft.begin(), byLeft.end(),
                   [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  std::vector<QWidget*> order;
  std::vector<QWidget*> column;
  int columnRight = 0;
  for (QWidget* widget : byLeft) {
    if (!column.empty() && widget->x() >= columnRight) {
      const std::vector<QWidget*> read = InReadingOrder(column);
      order.insert(order.end(), read.begin(), read.end());
      column.clear();
    }
    columnRight = column.empty() ? widget->x() + widget->width()
                                 : std::max(columnRight, widget->x() + widget->width());
    column.push_back(widget);
  }
  const std::vector<QWidget*> read = InReadingOrder(column);
  order.insert(order.end(), read.begin(), read.end());
  return order;
}

void CollectInReadingOrder(const std::vector<QWidget*>& widgets, std::vector<QWidget*>& order) {
  for (QWidget* widget : widgets) {
    if (TakesFocus(*widget)) {
      order.push_back(widget);  // a control (what it holds is its own)
    } else {
      // A frame or panel: its controls in their place.
      CollectInReadingOrder(InReadingOrder(WidgetsOn(*widget)), order);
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
  for (std::size_t i = 0; i <= byTop.size(); ++i) {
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

void SetReadingTabOrder(QWidget& area, BlockOrder blocks) {
  const std::vector<QWidget*> children = WidgetsOn(area);
  std::vector<QWidget*> order;
  CollectInReadingOrder(
      blocks == BlockOrder::Columns ? InColumns(children) : InReadingOrder(children), order);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace grovix
