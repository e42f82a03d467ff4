#include "ui/widgets/box_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include "engine/run/box_value.h"

namespace grovix {

namespace {
constexpr const char* kTypingLimit = "typingLimit";

int TextLength(const QLineEdit& box) {
  return static_cast<int>(box.text().size());
}

// Holds the box at its typing limit, or at the length of a longer text the program put in, so the
// user can type no further either way; the limit comes back as that text gets shorter.
void FollowTypingLimit(QLineEdit& box, int limit) {
  if (!box.property(kTypingLimit).isValid()) {
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box] { box.setMaxLength(std::max(TypingLimit(box), TextLength(box))); });
  }
  box.setProperty(kTypingLimit, limit);
  box.setMaxLength(std::max(limit, TextLength(box)));
}
}  // namespace

int TypingLimit(const QLineEdit& box) {
  const QVariant limit = box.property(kTypingLimit);
  return limit.isValid() ? limit.toInt() : box.maxLength();
}

QString WidestNumber(const QLineEdit& box) {
  const int limit = TypingLimit(box);
  if (limit >= kNoTypingLimit) {
    return {};
  }
  const QFontMetrics metrics(box.font(), &box);
  QChar widest = QLatin1Char('0');
  for (const QChar c : QStringLiteral("0123456789.")) {
    if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest)) {
      widest = c;
    }
  }
  return QString(limit, widest);
}

void SetTypingLimit(QLineEdit& box, int limit) {
  FollowTypingLimit(box, limit);
}

void ShowText(QLineEdit& box, const QString& text) {
  const int limit = TypingLimit(box);
  box.setMaxLength(std::max(limit, static_cast<int>(text.size())));
  box.setText(text);
  FollowTypingLimit(box, limit);
}

void ShowNumber(QLineEdit& box, double value) {
  ShowText(box, QString::fromStdString(NumberAsShown(value)));
}

}  // namespace grovix
