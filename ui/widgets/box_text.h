#pragma once

#include <QString>

class QLineEdit;

namespace grovix {

// A box's limit holds for typing only: text put into a box by the program is never cut, so a
// limit is never set below the text the box already holds; the user can type nothing more into
// such a text, and the limit comes back as the text gets shorter.
void SetTypingLimit(QLineEdit& box, int limit);
void ShowText(QLineEdit& box, const QString& text);

// Shows a number as the screens show one: the shortest form to 15 significant digits with "." as
// the decimal separator (whole numbers without a point), and a single blank for 0.
void ShowNumber(QLineEdit& box, double value);

}  // namespace grovix
