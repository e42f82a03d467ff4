#pragma once

#include <vector>

class QWidget;

namespace grovix {

// The widgets placed directly on a panel (a screen's inner area, a frame, a row), in the order
// they were made; not the windows the panel owns, such as a dialog it opened.
std::vector<QWidget*> WidgetsOn(const QWidget& panel);

}  // namespace grovix
