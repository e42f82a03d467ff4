/*
 * Shrinks a control's caption font until its text fits the room the style leaves for it.
 * CaptionText picks the text by the kind of control, CaptionRoom measures the room from a label's
 * margins and indent, a group box's title rectangle or a button's contents rectangle, and TextSize
 * measures the text as one line in a given font. FitCaption first sets the requested size, then,
 * when the text overflows, estimates a smaller size and steps it in quarter points.
 */
#include "ui/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>

namespace grovix {
namespace {

// No caption is made smaller than this, even when it still overflows.
constexpr double kSmallestPoints = 1.0;
// Sizes are tried in quarter points.
constexpr double kStepPoints = 0.25;

// Buttons and frames show an access key's "&" as an underline; labels show it as it stands.
bool ShowsAccessKey(const QWidget& control) {
  return qobject_cast<const QLabel*>(&control) == nullptr;
}

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    if (push->autoDefault()) {
      option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (push->isDefault()) {
      option.features |= QStyleOptionButton::DefaultButton;
    }
    if (push->isFlat()) {
      option.features |= QStyleOptionButton::Flat;
    }
  }
  return option;
}

QSize TextSize(const QWidget& control, const QFont& font) {
  // A label's "&" is measured as a character; elsewhere it is measured as an underline and takes
  // no width.
  const int flags = Qt::TextSingleLine | (ShowsAccessKey(control) ? Qt::TextShowMnemonic : 0);
  return QFontMetrics(font, &control).size(flags, CaptionText(control));
}

// A line of text of this size fits the room: no wider and no higher.
bool Within(const QSize& text, const QSize& room) {
  return text.width() <= room.width() && text.height() <= room.height();
}

bool FitsAt(const QWidget& control, const QSize& room, double points) {
  QFont font = control.font();
  font.setPointSizeF(points);
  return Within(TextSize(control, font), room);
}

}  // namespace

QString CaptionText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return label->text();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    return frame->title();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return button->text();
  }
  return {};
}

bool HasCaption(const QWidget& control) {
  return !CaptionText(control).isEmpty();
}

QSize CaptionRoom(const QWidget& control) {
  const QStyle* style = control.style();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const int margin = label->margin();
    // A negative indent counts as none.
    const int indent = std::max(0, label->indent());
    return label->contentsRect().adjusted(margin + indent, margin, -margin, -margin).size();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // The title stands in the frame's top edge, as far from its right end as from its left.
    const int side = std::max(0, title.left());
    // The label's left offset is taken off both ends, so a title centred or aligned right gets the
    // same width.
    return {frame->width() - 2 * side, frame->height()};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    const QStyleOptionButton option = ButtonOption(*button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
      contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
      contents = QStyle::SE_RadioButtonContents;
    }
    // The style's contents rectangle leaves out the check or radio indicator and the button's
    // frame.
    return style->subElementRect(contents, &option, button).size();
  }
  // Any other control offers its whole box.
  return control.size();
}

void FitCaption(QWidget& control, double points) {
  QFont font = control.font();
  font.setPointSizeF(points);
  control.setFont(font);
  // The requested font is set even when it fits. At or below the smallest size there is nothing
  // smaller to try.
  if (points <= kSmallestPoints || !HasCaption(control)) {
    return;
  }
  const QSize room = CaptionRoom(control);
  const QSize text = TextSize(control, font);
  if (Within(text, room)) {
    return;
  }
  // Text grows about in proportion to the font: start from the size at which it would just fit,
  // step down until it fits, then up while the next step still fits.
  const double ratio =
      std::min(static_cast<double>(std::max(0, room.width())) / std::max(1, text.width()),
               static_cast<double>(std::max(0, room.height())) / std::max(1, text.height()));
  // Example: 12 points, a room 100 wide and text 150 wide give a ratio of 0.667 and a start of 8.0
  // points. The floor to a quarter point and the clamp keep the start between 1 and the requested
  // size.
  double size =
      std::clamp(std::floor(points * ratio / kStepPoints) * kStepPoints, kSmallestPoints, points);
  // Stops at the smallest size even when nothing fits.
  while (size > kSmallestPoints && !FitsAt(control, room, size)) {
    size = std::max(kSmallestPoints, size - kStepPoints);
  }
  // The step stays below the requested size, which is already known not to fit. For 12 points,
  // 11.75 never tries 12.
  while (size + kStepPoints < points && FitsAt(control, room, size + kStepPoints)) {
    size += kStepPoints;
  }
  font.setPointSizeF(size);
  control.setFont(font);
}

}  // namespace grovix
