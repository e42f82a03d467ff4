#pragma once

#include <vector>

class QWidget;

namespace grovix {

// The widgets of a panel in reading order: line by line from the top, each line from the left. A
// widget belongs to the line above when it starts less than half its height (or the line's first
// widget's, whichever is less) below that line's start.
std::vector<QWidget*> InReadingOrder(const std::vector<QWidget*>& widgets);

// Sets the Tab order of the controls inside `area` to the order in which a reader meets them:
// each panel's controls in reading order, the controls inside a frame where the frame stands.
void SetReadingTabOrder(QWidget& area);

}  // namespace grovix
