#pragma once

#include <QString>

class QLineEdit;

namespace grovix {

// The most characters the user may type into the box: the limit set last (SetTypingLimit), else
// its own maximum length. A box without a limit has Qt's largest one, kNoTypingLimit.
int TypingLimit(const QLineEdit& box);
inline constexpr int kNoTypingLimit = 32767;

// The widest number the user may type into the box, in its font: as many of the widest of the
// digits and the point as its typing limit allows; empty for a box without a limit.
QString WidestNumber(const QLineEdit& box);

// A box's limit holds for typing only: text put into a box by the program is never cut, so a
// limit is never set below the text the box already holds; the user can type nothing more into
// such a text, and the limit comes back as the text gets shorter. The blank a box shows for 0
// (ShowNumber) stands for an empty box: it takes no room from the limit, and the user's first edit
// of the box takes it out.
void SetTypingLimit(QLineEdit& box, int limit);
void ShowText(QLineEdit& box, const QString& text);

// Shows a recovered number as the screens show one (NumberAsShown): the shortest form to 15
// significant digits with "." as the decimal separator (whole numbers without a point), and a
// single blank for 0.
void ShowNumber(QLineEdit& box, double value);

}  // namespace grovix
