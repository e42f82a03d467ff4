/*
 * Gives every input screen its shared window behaviour. Control names each control, prepares it
 * and appends it to the collection that the re-layout walks by index. RecordLoadLayout stores the
 * load size and the controls' places; only after it do resizes reach Form_Resize and RefitCaption
 * scale fonts. Show, activation, resize and close are each turned into a Form_ handler run through
 * Event. A static pointer to the last activated screen decides whether a window activation runs
 * Form_Activate again.
 */
#include "ui/screens/input_screen.h"

#include "ui/screens/screen_event.h"
#include "ui/screens/screen_menus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <vector>

#include "engine/run/error_reporter.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"
#include "ui/layout/twips.h"
#include "ui/widgets/caption_fit.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/scaled_style.h"

namespace grovix {

// The screen whose activation ran last. It is cleared when that screen hides or is destroyed, so
// showing it again, or returning to it from another screen, runs Form_Activate anew.
InputScreen* InputScreen::lastActivated_ = nullptr;

InputScreen::InputScreen(Screens& screens) : screens_(screens), inner_(new QWidget(this)) {
  setCentralWidget(inner_);
  inner_->setObjectName(QStringLiteral("inner"));
}

InputScreen::~InputScreen() {
  if (lastActivated_ == this) {
    lastActivated_ = nullptr;
  }
}

void InputScreen::Event(const std::function<void()>& work) {
  ScreenEvent(screens_.ctx, work);
}

// Buttons get autoDefault, so Return presses the focused one. Check boxes, option buttons and
// frames get ScaledStyle. Any other control is left as it is.
void InputScreen::Prepare(QObject& control) {
  if (auto* button = qobject_cast<QPushButton*>(&control)) {
    button->setAutoDefault(true);
  } else if (qobject_cast<QCheckBox*>(&control) != nullptr ||
             qobject_cast<QRadioButton*>(&control) != nullptr ||
             qobject_cast<QGroupBox*>(&control) != nullptr) {
    static_cast<QWidget&>(control).setStyle(ScaledStyle());
  }
}

QString InputScreen::Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

int InputScreen::WidthTwips() const {
  return ScreenWidthTwips(*this);
}
int InputScreen::HeightTwips() const {
  return ScreenHeightTwips(*this);
}

ScreenMenus InputScreen::AddMenus(const ScreenMenuSetup& setup) {
  const ScreenMenus menus = AddScreenMenus(*this, screens_, setup);
  Control(menus.menu_file->menuAction(), "menu_file");
  // menu_run and menu_Quit2 are null unless the setup asked for them, so they are registered only
  // when present.
  if (menus.menu_run != nullptr) {
    Control(menus.menu_run, "menu_run");
  }
  Control(menus.menu_quit, "menu_quit");
  if (menus.menu_Quit2 != nullptr) {
    Control(menus.menu_Quit2, "menu_Quit2");
  }
  Control(menus.menu_help->menuAction(), "menu_help");
  for (QAction* item : {menus.menu_help_screen, menus.menu_help_contents, menus.hlpSearch,
                        menus.hlpHow, menus.hlpAbout}) {
    Control(item, item->objectName());
  }
  return menus;
}

void InputScreen::RefitCaption(QWidget& control) {
  // OldHeight stays zero until RecordLoadLayout, so nothing is refitted before load.
  if (OldHeight == 0) {
    return;
  }
  // The caption's group is fitted anew, each at the size the last re-layout gave it, and shares
  // one size again.
  const float yr = LayoutRatio(LaidOut.Height, OldHeight);
  std::vector<QWidget*> group;
  const auto n = static_cast<long>(controls_.size());
  for (long i = 0; i < n && i <= ControlLayoutArray::kUpper; ++i) {
    auto* widget = qobject_cast<QWidget*>(controls_[static_cast<std::size_t>(i)]);
    // The group is the controls with the same parent and class, the changed control among them.
    // Indexes past ControlLayoutArray::kUpper have no stored layout and are skipped.
    if (widget == nullptr || widget->parentWidget() != control.parentWidget() ||
        widget->metaObject() != control.metaObject()) {
      continue;
    }
    // With a ratio of 1.5, a control loaded at 8 points is fitted starting from 12 points; a
    // non-positive size leaves the control out of the group.
    const double points = static_cast<double>(ControlLayout[i].FontSize) * static_cast<double>(yr);
    if (points > 0) {
      FitCaption(*widget, points);
      group.push_back(widget);
    }
  }
  ShareCaptionSizes(group);
}

// The sizes are read before the positions are stored. loaded_ is set last, so resizeEvent passes
// nothing to Form_Resize until the load layout is complete.
void InputScreen::RecordLoadLayout() {
  OldHeight = CInt(HeightTwips());
  OldWidth = CInt(WidthTwips());
  StoreControlPositions(ControlLayout, controls_);
  OptionGroup::ForEachPanel(controls_);
  SetReadingTabOrder(*inner_, blockOrder_);
  LaidOut.Width = OldWidth;
  LaidOut.Height = OldHeight;
  loaded_ = true;
}

void InputScreen::LayOutForSize() {
  ResizeControls(screens_.ctx, *this, controls_, WidthTwips(), HeightTwips(), OldWidth, OldHeight,
                 ControlLayout, LaidOut);
}

// The default leaves Cancel false, so the close is accepted.
void InputScreen::Form_QueryUnload(bool& /*Cancel*/, int /*UnloadMode*/) {}

void InputScreen::Activated() {
  lastActivated_ = this;
  // Each log line of the Activate lets window events run; the window system's hide, show or
  // activation of this screen arriving meanwhile belongs to the activation under way.
  if (activating_) {
    return;
  }
  // Running sets activating_ for this call and clears it when Activated returns, however
  // Form_Activate ends.
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(activating_);
  Event([this] { Form_Activate(); });
}

bool InputScreen::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Show:
      // The control with the focus shows it from the start, not only once the user has pressed
      // Tab: the first key the user types lands where the screen shows it will.
      setAttribute(Qt::WA_KeyboardFocusChange);
      Activated();
      break;
    // Only an activation that follows another screen, or a hide, runs Form_Activate; reactivating
    // the same screen does not.
    case QEvent::WindowActivate:
      if (lastActivated_ != this) {
        Activated();
      }
      break;
    case QEvent::Hide:
      if (lastActivated_ == this) {
        lastActivated_ = nullptr;
      }
      break;
    default:
      break;
  }
  return QMainWindow::event(e);
}

void InputScreen::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // Resizes while the controls are still being built, before RecordLoadLayout, are not passed on.
  if (!loaded_) {
    return;
  }
  Event([this] { Form_Resize(); });
}

void InputScreen::closeEvent(QCloseEvent* e) {
  bool Cancel = false;
  // Cancel is captured by reference, so whatever Form_QueryUnload sets decides the close below.
  // UnloadMode is always 0 here. If the handler fails, Cancel keeps false.
  Event([this, &Cancel] { Form_QueryUnload(Cancel, 0); });
  if (Cancel) {
    e->ignore();
  } else {
    e->accept();
  }
}

}  // namespace grovix
