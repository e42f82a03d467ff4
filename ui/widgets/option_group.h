#pragma once

#include <QObject>
#include <vector>

class QRadioButton;

namespace grovix {

// The keyboard of a group of options, as on every desktop: Tab reaches the group at its selected
// option (at its first enabled one while none that can take the focus is selected), and the
// arrow keys move to the next or previous enabled option in reading order, around the ends, and
// select it as a click would. The group belongs to its options' panel.
class OptionGroup : public QObject {
  Q_OBJECT

 public:
  explicit OptionGroup(std::vector<QRadioButton*> options);

  // One group for the options of each panel among the controls.
  static void ForEachPanel(const std::vector<QObject*>& controls);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Only the option that Tab reaches takes the focus from the keyboard; the others take it from
  // the mouse (a click selects them, and they become the one Tab reaches).
  void UpdateTabStop();
  void Step(QRadioButton* from, int direction);

  std::vector<QRadioButton*> options_;
};

}  // namespace grovix
