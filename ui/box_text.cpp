/*
 * Keeps a line edit's length limit from cutting text already in it, and turns a number into the
 * text a box shows.
 */
#include "ui/box_text.h"

#include <QLineEdit>

namespace grovix {

void SetTypingLimit(QLineEdit& box, int limit) {
  box.setMaxLength(std::max(limit, static_cast<int>(box.text().size())));
}

void ShowText(QLineEdit& box, const QString& text) {
  if (text.size() > box.maxLength()) {
    box.setMaxLength(static_cast<int>(text.size()));
  }
  box.setText(text);
}

QString BoxText(double value) {
  // Zero shows as one blank; other values keep up to 15 significant digits.
  return value == 0 ? QStringLiteral(" ") : QString::number(value, 'g', 15);
}

}  // namespace grovix
