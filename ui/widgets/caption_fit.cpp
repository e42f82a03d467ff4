#include "ui/widgets/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "ui/widgets/box_text.h"
#include "ui/widgets/panel_widgets.h"

namespace grovix {
namespace {

constexpr double kSmallestPoints = 1.0;
constexpr double kStepPoints = 0.25;

// What a text box keeps beside its text, pixels: Qt's line edit leaves 2 on each side within its
// frame, and draws its text whole only when one more is free for the cursor after it.
constexpr int kBoxTextMargin = 2;
constexpr int kBoxCursorWidth = 1;
// A box growing towards its neighbour stops this many pixels short of it, so that its frame does
// not touch the neighbour's.
constexpr int kBoxGap = 1;

// Buttons and frames show an access key's "&" as an underline; labels and boxes show it as it
// stands.
bool ShowsAccessKey(const QWidget& control) {
  return qobject_cast<const QLabel*>(&control) == nullptr &&
         qobject_cast<const QLineEdit*>(&control) == nullptr;
}

// The box's text area, as the box itself works it out for its style.
QSize BoxTextRoom(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect text = box.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                         .marginsRemoved(box.textMargins());
  return {text.width() - 2 * kBoxTextMargin - kBoxCursorWidth, text.height()};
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
  const QFontMetrics metrics(font, &control);
  const QString text = CaptionText(control);
  if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
    // A box centres its line in its text area and lets the room above the digits and part of the
    // room below them fall outside: the digits show whole in the height from their tops to the
    // line's foot.
    return {metrics.horizontalAdvance(text),
            metrics.tightBoundingRect(text).height() + metrics.descent()};
  }
  const int flags = Qt::TextSingleLine | (ShowsAccessKey(control) ? Qt::TextShowMnemonic : 0);
  return metrics.size(flags, text);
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

// The check box's or option's indicator, as its style draws it; empty for other controls.
QSize IndicatorSize(const QWidget& control) {
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  if (button == nullptr) {
    return {};
  }
  QStyle::SubElement indicator;
  if (qobject_cast<const QCheckBox*>(button) != nullptr) {
    indicator = QStyle::SE_CheckBoxIndicator;
  } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
    indicator = QStyle::SE_RadioButtonIndicator;
  } else {
    return {};
  }
  const QStyleOptionButton option = ButtonOption(*button);
  return control.style()->subElementRect(indicator, &option, button).size();
}

// The panel's inner area: a frame's below its title and within its border.
QRect PanelArea(const QWidget& panel) {
  if (qobject_cast<const QGroupBox*>(&panel) != nullptr) {
    return panel.contentsRect();
  }
  return panel.rect();
}

// The room from the control's left edge that no other control of its panel takes: as far right
// as the nearest control beside it, as far up and down as the nearest above and below, within the
// panel's inner area (what the control already takes outside that area stays its own). Controls
// behind it (a background) or lying on it (a list in a text box's place) are no limit.
QRect FreeSpace(const QWidget& control) {
  const QWidget* panel = control.parentWidget();
  const QRect c = control.geometry();
  const QRect area = PanelArea(*panel);
  int right = std::max(c.right(), area.right());
  int top = std::min(c.top(), area.top());
  int bottom = std::max(c.bottom(), area.bottom());
  for (const QWidget* other : WidgetsOn(*panel)) {
    if (other == &control) {
      continue;
    }
    const QRect r = other->geometry();
    if (r.isEmpty() || r.intersects(c)) {
      continue;
    }
    const bool beside = r.top() <= c.bottom() && c.top() <= r.bottom();
    const bool aboveOrBelow = r.left() <= c.right() && c.left() <= r.right();
    if (beside && r.left() > c.right()) {
      right = std::min(right, r.left() - 1);
    } else if (aboveOrBelow && r.top() > c.bottom()) {
      bottom = std::min(bottom, r.top() - 1);
    } else if (aboveOrBelow && r.bottom() < c.top()) {
      top = std::max(top, r.bottom() + 1);
    }
  }
  return QRect(QPoint(c.left(), top), QPoint(right, bottom));
}

// Grows the control into its free space until it is `wanted` in size where it can, keeping its
// left edge and, as far as the free space allows, its middle; `gap` pixels of the free space to
// its right stay free.
void GrowInto(QWidget& control, const QSize& wanted, int gap) {
  const QRect c = control.geometry();
  const QRect free = FreeSpace(control).adjusted(0, 0, -gap, 0);
  const int width = std::clamp(wanted.width(), c.width(), std::max(c.width(), free.width()));
  const int height = std::min(std::max(wanted.height(), c.height()), free.height());
  int top = std::max(free.top(), c.top() - (height - c.height()) / 2);  // the same middle
  if (top + height > free.bottom() + 1) {
    top = std::max(free.top(), free.bottom() + 1 - height);
  }
  const QRect grown(c.left(), top, width, std::max(height, 0));
  if (grown != c) {
    control.setGeometry(grown);
  }
}

void MoveDown(const std::vector<QWidget*>& controls, int by) {
  for (QWidget* control : controls) {
    control->move(control->x(), control->y() + by);
  }
}

// How far the title's band reaches below the highest of the frame's controls.
int TitleOverlap(const QGroupBox& frame, const std::vector<QWidget*>& controls) {
  int top = frame.height();
  for (const QWidget* control : controls) {
    top = std::min(top, control->y());
  }
  return frame.contentsRect().top() - top;
}

// Gives the members of each group the smallest size among them; whether any size changed.
template <typename Key>
bool ShareWithin(const std::map<Key, std::vector<QWidget*>>& groups) {
  bool changed = false;
  for (const auto& [key, members] : groups) {
    double smallest = members.front()->font().pointSizeF();
    for (const QWidget* member : members) {
      smallest = std::min(smallest, member->font().pointSizeF());
    }
    for (QWidget* member : members) {
      if (member->font().pointSizeF() > smallest) {
        QFont font = member->font();
        font.setPointSizeF(smallest);
        member->setFont(font);
        changed = true;
      }
    }
  }
  return changed;
}

// The name of the control array a control belongs to ("btnClear" of "btnClear(3)"); empty for a
// control of its own.
QString ArrayName(const QWidget& control) {
  const QString name = control.objectName();
  const auto open = name.indexOf(QLatin1Char('('));
  return open > 0 ? name.left(open) : QString();
}

}  // namespace

QString CaptionText(const QWidget& control) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
    return WidestNumber(*box);
  }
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
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
    return BoxTextRoom(*box);
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const int margin = label->margin();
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
    // The title stands in the frame's top edge, as far from its right end as from its left, and
    // at least as far as the frame's contents stand from its sides, so that it never runs on into
    // the title of a frame beside it.
    const int side = std::max({0, title.left(), frame->contentsRect().left()});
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
    return style->subElementRect(contents, &option, button).size();
  }
  return control.size();
}

void FitCaption(QWidget& control, double points) {
  QFont font = control.font();
  font.setPointSizeF(points);
  control.setFont(font);
  if (points <= kSmallestPoints || !HasCaption(control) || control.parentWidget() == nullptr) {
    return;
  }
  QSize room = CaptionRoom(control);
  const QSize text = TextSize(control, font);
  const QSize indicator = IndicatorSize(control);
  if (!Within(text, room) || indicator.height() > control.height()) {
    const QSize around = control.size() - room;  // frame, margins, indicator and spacing
    const int gap = qobject_cast<const QLineEdit*>(&control) != nullptr ? kBoxGap : 0;
    GrowInto(control,
             QSize(text.width() + around.width(),
                   std::max(text.height() + around.height(), indicator.height())),
             gap);
    room = CaptionRoom(control);
  }
  if (Within(text, room)) {
    return;
  }
  // Text grows about in proportion to the font: start from the size at which it would just fit,
  // step down until it fits, then up while the next step still fits.
  const double ratio =
      std::min(static_cast<double>(std::max(0, room.width())) / std::max(1, text.width()),
               static_cast<double>(std::max(0, room.height())) / std::max(1, text.height()));
  double size =
      std::clamp(std::floor(points * ratio / kStepPoints) * kStepPoints, kSmallestPoints, points);
  while (size > kSmallestPoints && !FitsAt(control, room, size)) {
    size = std::max(kSmallestPoints, size - kStepPoints);
  }
  while (size + kStepPoints < points && FitsAt(control, room, size + kStepPoints)) {
    size += kStepPoints;
  }
  font.setPointSizeF(size);
  control.setFont(font);
}

void GiveTitleRoom(QGroupBox& frame) {
  const std::vector<QWidget*> controls = WidgetsOn(frame);
  if (frame.title().isEmpty() || controls.empty()) {
    return;
  }
  int overlap = TitleOverlap(frame, controls);
  if (overlap <= 0) {
    return;
  }
  int lowest = 0;
  for (const QWidget* control : controls) {
    lowest = std::max(lowest, control->geometry().bottom());
  }
  const int down = std::clamp(frame.contentsRect().bottom() - lowest, 0, overlap);
  MoveDown(controls, down);
  overlap -= down;
  const int up = std::clamp(frame.y() - FreeSpace(frame).top(), 0, overlap);
  if (up > 0) {
    frame.setGeometry(frame.x(), frame.y() - up, frame.width(), frame.height() + up);
    MoveDown(controls, up);
  }
  QFont font = frame.font();
  while (TitleOverlap(frame, controls) > 0 && font.pointSizeF() > kSmallestPoints) {
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - kStepPoints));
    frame.setFont(font);
  }
}

void ShareCaptionSizes(const std::vector<QWidget*>& controls) {
  std::map<std::pair<const QWidget*, const char*>, std::vector<QWidget*>> panels;
  std::map<QString, std::vector<QWidget*>> arrays;
  for (QWidget* control : controls) {
    if (HasCaption(*control) && control->parentWidget() != nullptr) {
      panels[{control->parentWidget(), control->metaObject()->className()}].push_back(control);
      if (const QString array = ArrayName(*control); !array.isEmpty()) {
        arrays[array].push_back(control);
      }
    }
  }
  // A control may belong to a group of each kind: sharing goes on until both agree.
  for (bool changed = true; changed;) {
    changed = ShareWithin(panels);
    changed = ShareWithin(arrays) || changed;
  }
}

}  // namespace grovix
