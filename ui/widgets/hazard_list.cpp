/*
 * Shows one string of items_ at a time in a label, beside a vertical scroll bar whose value is the
 * index of the shown item. Keys, the wheel and the bar's own arrows all move that value, and the
 * bar's valueChanged signal redraws the label through ShowTop, as addItem and setItemText also do.
 * Focus changes swap the label's palette roles so the shown item looks selected.
 */
#include "ui/widgets/hazard_list.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace grovix {

HazardList::HazardList(QWidget* parent)
    : QWidget(parent), text_(new QLabel(this)), arrows_(new QScrollBar(Qt::Vertical, this)) {
  setObjectName("HazardList");
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
  text_->setObjectName("HazardListText");
  text_->setIndent(2);
  text_->setAutoFillBackground(true);
  ShowFocus(false);
  arrows_->setObjectName("HazardListArrows");
  arrows_->setFocusPolicy(Qt::NoFocus);  // a click on the arrows focuses the list itself
  arrows_->setRange(0, 0);
  arrows_->setSingleStep(1);
  // With single and page steps of one, each click on the arrows or the bar's track moves by
  // exactly one item.
  arrows_->setPageStep(1);
  connect(arrows_, &QScrollBar::valueChanged, this, [this] { ShowTop(); });
}

void HazardList::addItem(const QString& text) {
  items_.append(text);
  // The range is 0 to count - 1, so the bar keeps any top index on an existing item: three items
  // give 0 to 2.
  arrows_->setRange(0, static_cast<int>(items_.size()) - 1);
  ShowTop();
}

void HazardList::setItemText(int index, const QString& text) {
  if (index >= 0 && index < items_.size()) {
    items_[index] = text;
    ShowTop();
  }
}

int HazardList::topIndex() const {
  return items_.isEmpty() ? -1 : arrows_->value();
}

// The scroll bar clamps the value to its range, so End on an empty list (index -1) or a step past
// either end lands on 0 or the last item, and only a real change redraws.
void HazardList::setTopIndex(int index) {
  arrows_->setValue(index);
}

void HazardList::ShowTop() {
  text_->setText(topText());
}

void HazardList::resizeEvent(QResizeEvent* event) {
  const int w = event->size().width();
  const int h = event->size().height();
  // The arrows get half the height plus 4 pixels, at least 12, but never more than half the width:
  // w=100, h=20 gives min(50, max(12, 14)) = 14, leaving 86 for the text.
  const int arrowWidth = qMin(w / 2, qMax(12, h / 2 + 4));
  text_->setGeometry(0, 0, w - arrowWidth, h);
  arrows_->setGeometry(w - arrowWidth, 0, arrowWidth, h);
}

void HazardList::wheelEvent(QWheelEvent* event) {
  if (!isEnabled()) {
    return;
  }
  // A wheel notch is 120 units, so y=240 (two notches up) moves the top two items toward the
  // first.
  const int steps = event->angleDelta().y() / 120;
  setTopIndex(arrows_->value() - steps);
  event->accept();
}

void HazardList::keyPressEvent(QKeyEvent* event) {
  const int top = arrows_->value();
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      setTopIndex(top - 1);
      break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      setTopIndex(top + 1);
      break;
    case Qt::Key_Home:
      setTopIndex(0);
      break;
    case Qt::Key_End:
      setTopIndex(static_cast<int>(items_.size()) - 1);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void HazardList::focusInEvent(QFocusEvent* event) {
  ShowFocus(true);
  QWidget::focusInEvent(event);
}

void HazardList::focusOutEvent(QFocusEvent* event) {
  ShowFocus(false);
  QWidget::focusOutEvent(event);
}

void HazardList::ShowFocus(bool focused) {
  text_->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Base);
  text_->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::Text);
}

void HazardList::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    text_->setFont(font());
  }
  QWidget::changeEvent(event);
}

}  // namespace grovix
