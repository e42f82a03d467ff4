#include "ui/widgets/box_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include "engine/run/box_value.h"

namespace grovix {

namespace {
constexpr const char* kTypingLimit = "typingLimit";
// Set while the box holds the blank the screens show for 0, until the user edits the box.
constexpr const char* kShowsZero = "showsZero";

int TextLength(const QLineEdit& box) {
  return static_cast<int>(box.text().size());
}

bool BlanksOnly(const QString& text) {
  return !text.isEmpty() && text.trimmed().isEmpty();
}

// The most characters the box holds: its typing limit, beside the blank that shows a 0 (which
// stands for an empty box and takes no room from what the user types or pastes), or the length of
// a longer text the program put in.
int MaxLengthFor(const QLineEdit& box, int limit) {
  const int length = TextLength(box);
  const bool zero = BlanksOnly(box.text()) && limit < kNoTypingLimit;
  return zero ? limit + length : std::max(limit, length);
}

// The user's first edit of a box that shows a 0 takes the blank out: "1234" typed or pasted into
// it is "1234", not " 1234" or " 123".
void DropZeroBlank(QLineEdit& box, const QString& edited) {
  if (!box.property(kShowsZero).toBool()) {
    return;
  }
  box.setProperty(kShowsZero, false);
  const QString typed = edited.trimmed();
  if (typed == edited) {
    return;
  }
  int leading = 0;
  while (leading < edited.size() && edited[leading].isSpace()) {
    ++leading;
  }
  const int cursor = std::clamp(box.cursorPosition() - leading, 0, static_cast<int>(typed.size()));
  box.setText(typed);
  box.setCursorPosition(cursor);
}

// Holds the box at its typing limit, or at the length of a longer text the program put in, so the
// user can type no further either way; the limit comes back as that text gets shorter.
void FollowTypingLimit(QLineEdit& box, int limit) {
  if (!box.property(kTypingLimit).isValid()) {
    QObject::connect(&box, &QLineEdit::textEdited, &box,
                     [&box](const QString& edited) { DropZeroBlank(box, edited); });
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box] { box.setMaxLength(MaxLengthFor(box, TypingLimit(box))); });
  }
  box.setProperty(kTypingLimit, limit);
  box.setMaxLength(MaxLengthFor(box, limit));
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
  box.setProperty(kShowsZero, BlanksOnly(text));
  box.setText(text);
  FollowTypingLimit(box, limit);
}

void ShowNumber(QLineEdit& box, double value) {
  ShowText(box, QString::fromStdString(NumberAsShown(value)));
}

}  // namespace grovix
