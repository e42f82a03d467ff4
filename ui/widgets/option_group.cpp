/*
 * Gives the radio buttons of one panel a single Tab stop and arrow-key movement. The constructor
 * orders the options by reading order and filters their events. UpdateTabStop gives StrongFocus to
 * one option and ClickFocus to the rest, and reruns when an option is toggled, enabled, shown or
 * hidden. Arrow keys go through Step, which moves focus and the check to the next option that can
 * take focus, wrapping at either end.
 */
#include "ui/widgets/option_group.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <map>

#include "ui/layout/reading_order.h"

namespace grovix {
namespace {

bool CanTakeFocus(const QRadioButton* option) {
  return option->isEnabled() && !option->isHidden();
}

}  // namespace

// The group is a child of the first option's parent, so it lives as long as that panel; the vector
// must not be empty.
OptionGroup::OptionGroup(std::vector<QRadioButton*> options) : QObject(options.front()->parent()) {
  std::vector<QWidget*> widgets(options.begin(), options.end());
  for (QWidget* widget : InReadingOrder(widgets)) {
    options_.push_back(static_cast<QRadioButton*>(widget));
  }
  for (QRadioButton* option : options_) {
    option->installEventFilter(this);
    connect(option, &QRadioButton::toggled, this, [this] { UpdateTabStop(); });
  }
  UpdateTabStop();
}

void OptionGroup::ForEachPanel(const std::vector<QObject*>& controls) {
  std::map<QObject*, std::vector<QRadioButton*>> panels;
  for (QObject* control : controls) {
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
      panels[option->parent()].push_back(option);
    }
  }
  for (auto& [panel, options] : panels) {
    new OptionGroup(std::move(options));
  }
}

void OptionGroup::UpdateTabStop() {
  QRadioButton* stop = nullptr;
  // When several options are checked, the last in reading order becomes the stop; with none
  // checked and focusable the first focusable one does, and with none focusable no option gets
  // StrongFocus.
  for (QRadioButton* option : options_) {
    if (option->isChecked() && CanTakeFocus(option)) {
      stop = option;
    }
  }
  if (stop == nullptr) {
    const auto first = std::find_if(options_.begin(), options_.end(), CanTakeFocus);
    stop = first == options_.end() ? nullptr : *first;
  }
  for (QRadioButton* option : options_) {
    option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void OptionGroup::Step(QRadioButton* from, int direction) {
  const auto n = static_cast<long>(options_.size());
  const long at = std::find(options_.begin(), options_.end(), from) - options_.begin();
  for (long k = 1; k < n; ++k) {
    // Indexes wrap both ways: with four options, stepping back from index 0 gives ((0 - 1) % 4 +
    // 4) % 4 = 3; k stops before n, so the starting option is never revisited.
    QRadioButton* next = options_[static_cast<std::size_t>(((at + direction * k) % n + n) % n)];
    if (CanTakeFocus(next)) {
      next->setFocus(Qt::TabFocusReason);
      if (!next->isChecked()) {
        next->click();
      }
      return;
    }
  }
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
  // An option being destroyed is an option no more by the time it is hidden from its panel.
  auto* option = qobject_cast<QRadioButton*>(watched);
  if (option == nullptr) {
    return QObject::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      UpdateTabStop();
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Arrows held with Shift, Ctrl or another modifier reach the option unchanged; keypad
      // arrows, which carry only KeypadModifier, still step.
      if (key->modifiers() & ~Qt::KeypadModifier) {
        break;
      }
      if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
        Step(option, 1);
        return true;
      }
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
        Step(option, -1);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace grovix
