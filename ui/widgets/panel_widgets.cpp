/*
 * Lists a panel's direct child widgets in children() order, leaving out child windows.
 */
#include "ui/widgets/panel_widgets.h"

#include <QWidget>

namespace grovix {

std::vector<QWidget*> WidgetsOn(const QWidget& panel) {
  std::vector<QWidget*> widgets;
  for (QObject* child : panel.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Non-widget children, such as a layout, fail the cast.
    if (widget != nullptr && !widget->isWindow()) {
      widgets.push_back(widget);
    }
  }
  return widgets;
}

}  // namespace grovix
