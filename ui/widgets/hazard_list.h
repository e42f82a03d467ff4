#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace grovix {

// A one-line list of hazard-class words: one item shows at a time, and the arrows beside it
// scroll the list. The item scrolled to the top is the row's hazard trigger. A click or Tab gives
// the list the focus (its item then shows selected); Up and Down, Page Up and Page Down scroll it
// by one item (a page holds one), Home and End to its first and last item.
class HazardList : public QWidget {
  Q_OBJECT

 public:
  explicit HazardList(QWidget* parent = nullptr);

  void addItem(const QString& text);
  void setItemText(int index, const QString& text);

  // Index and text of the item at the top of the list (empty text for an empty list).
  int topIndex() const;
  QString topText() const { return items_.value(topIndex()); }
  void setTopIndex(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowTop();
  void ShowFocus(bool focused);

  QStringList items_;
  QLabel* text_;
  QScrollBar* arrows_;
};

}  // namespace grovix
