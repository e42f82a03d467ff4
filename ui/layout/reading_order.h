#pragma once

#include <vector>

class QWidget;

namespace grovix {

// How a screen reads the blocks (frames, buttons) that stand directly on it.
enum class BlockOrder {
  Lines,    // line by line from the top, each line from the left
  Columns,  // column by column from the left, each column line by line; blocks that share any
            // of their width stand in one column
};

// The widgets of a panel in reading order: line by line from the top, each line from the left. A
// widget belongs to the line above when it starts less than half its height (or the line's first
// widget's, whichever is less) below that line's start.
std::vector<QWidget*> InReadingOrder(const std::vector<QWidget*>& widgets);

// Sets the Tab order of the controls inside `area` to the order in which a reader meets them:
// the blocks of the area as `blocks` says, inside each block its controls line by line, the
// controls inside a frame where the frame stands.
void SetReadingTabOrder(QWidget& area, BlockOrder blocks = BlockOrder::Lines);

}  // namespace grovix
