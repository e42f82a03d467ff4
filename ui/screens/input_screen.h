#pragma once

#include <cstdint>
#include <functional>

#include <QMainWindow>

#include "ui/layout/reading_order.h"
#include "ui/layout/relayout.h"
#include "ui/screens/screens.h"

namespace grovix {

struct ScreenMenus;
struct ScreenMenuSetup;

// An input screen: a window with a menu bar whose controls are placed in twips and registered
// in collection order for the proportional re-layout. Derived screens build their controls,
// then run their load steps (RecordLoadLayout where their load records the layout). The
// controls are the screen's own: each carries its name as its object name.
class InputScreen : public QMainWindow {
  Q_OBJECT

 public:
  explicit InputScreen(Screens& screens);
  ~InputScreen() override;

 protected:
  // The screen's width and height in twips at load; the re-layout scales from them.
  std::int16_t OldWidth = 0;
  std::int16_t OldHeight = 0;
  LaidOutSize LaidOut;  // the size of the last re-layout, the load size at first

  // The screen's inner area, where its controls lie, below the menu bar.
  QWidget* Inner() const { return inner_; }

  // Runs the work of one event of the screen (ScreenEvent): an error that nothing handled ends
  // the program.
  void Event(const std::function<void()>& work);

  // The name of element `index` of a control array: "chkOut(1)", "txtTrigger(0)".
  static QString Indexed(const char* name, int index);

  // Adds a control to the collection under its name and returns it.
  template <typename T>
  T* Control(T* control, const char* name) {
    return Control(control, QString::fromLatin1(name));
  }
  template <typename T>
  T* Control(T* control, const QString& name) {
    control->setObjectName(name);
    Prepare(*control);
    controls_.push_back(control);
    return control;
  }

  // Builds the screen's menus (AddScreenMenus) and adds their items to the control collection,
  // in menu order.
  ScreenMenus AddMenus(const ScreenMenuSetup& setup);

  // A caption whose text the screen changed: at the font size the last re-layout gave it, or
  // the largest smaller one at which the new text fits its box.
  void RefitCaption(QWidget& control);

  // OldHeight, then OldWidth, from the screen's size now; then StoreControlPositions. The
  // controls are laid out for that size; their Tab order follows reading order (blockOrder_) and
  // each panel's options take the keyboard as one group (OptionGroup).
  void RecordLoadLayout();

  // ResizeControls for the screen's size now.
  void LayOutForSize();

  // The screen's width and height in twips, as the re-layout compares them.
  int WidthTwips() const;
  int HeightTwips() const;

  // Window events as the screens handle them. Form_Activate runs each time the screen is shown
  // and each time it becomes the active window after another screen was; Form_Resize on every
  // size change after load; Form_QueryUnload when the window is asked to close (setting Cancel
  // keeps it open).
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(bool& Cancel, int UnloadMode);

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  Screens& screens_;
  // How Tab goes through the blocks standing on the screen (RecordLoadLayout).
  BlockOrder blockOrder_ = BlockOrder::Lines;

 private:
  // What every control of a screen gets as it is added: Return presses a focused button, as on
  // every desktop (a button of a window that is no dialog takes only Space otherwise); check
  // boxes and options draw their indicators in proportion to their font, and frames their line
  // clear of their controls (ScaledStyle).
  static void Prepare(QObject& control);
  void Activated();

  QWidget* inner_;
  ControlCollection controls_;
  ControlLayoutArray ControlLayout;  // the controls' places, sizes and fonts at load
  bool loaded_ = false;
  static InputScreen* lastActivated_;
  bool activating_ = false;  // Form_Activate is running
};

}  // namespace grovix
