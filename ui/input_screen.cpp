/*
 * The base window of the input screens: a QMainWindow with one central inner widget, whose Qt
 * show, activate, resize and close events become the Form_ handlers, each run through ScreenEvent.
 * The static lastActivated_, shared by all screens, tracks the screen whose Activate ran last, so
 * a later window activation does not run it twice. RecordLoadLayout must run at load before
 * resizes reach Form_Resize and before RefitCaption scales anything.
 */
#include "ui/input_screen.h"

#include "ui/screen_event.h"
#include "ui/screen_menus.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>

#include "engine/run/error_reporter.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"
#include "ui/caption_fit.h"
#include "ui/twips.h"

namespace grovix {

// Cleared by the destructor and on Hide, so it never points to a destroyed screen or one this
// screen's Hide left.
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

// Every Form_ handler runs through here with the program context.
void InputScreen::Event(const std::function<void()>& work) {
  ScreenEvent(screens_.ctx, work);
}

// ("optLandform", 2) gives "optLandform(2)".
QString InputScreen::Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

int InputScreen::WidthTwips() const {
  return ScreenWidthTwips(*this);
}
int InputScreen::HeightTwips() const {
  return ScreenHeightTwips(*this);
}

// The run and second quit items are optional and skipped when absent; the help items go in under
// the object names AddScreenMenus gave them.
ScreenMenus InputScreen::AddMenus(const ScreenMenuSetup& setup) {
  const ScreenMenus menus = AddScreenMenus(*this, screens_, setup);
  Control(menus.menu_file->menuAction(), "menu_file");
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
  // A control's place in controls_ indexes ControlLayout. Unknown controls, places past the
  // array's upper bound, and calls before RecordLoadLayout (OldHeight still 0) are left alone.
  const auto found = std::find(controls_.begin(), controls_.end(), &control);
  const auto i = static_cast<long>(found - controls_.begin());
  if (found == controls_.end() || i > ControlLayoutArray::kUpper || OldHeight == 0) {
    return;
  }
  // The design font size, scaled by LayoutRatio of the last laid-out height against the load
  // height.
  const double points = static_cast<double>(ControlLayout[i].FontSize) *
                        static_cast<double>(LayoutRatio(LaidOut.Height, OldHeight));
  if (points > 0) {
    FitCaption(control, points);
  }
}

// The load-time size in twips becomes the design size; LaidOut starts equal to it, and loaded_
// lets resizes reach Form_Resize.
void InputScreen::RecordLoadLayout() {
  OldHeight = CInt(HeightTwips());
  OldWidth = CInt(WidthTwips());
  StoreControlPositions(ControlLayout, controls_);
  LaidOut.Width = OldWidth;
  LaidOut.Height = OldHeight;
  loaded_ = true;
}

void InputScreen::LayOutForSize() {
  ResizeControls(screens_.ctx, *this, controls_, WidthTwips(), HeightTwips(), OldWidth, OldHeight,
                 ControlLayout, LaidOut);
}

void InputScreen::Form_QueryUnload(bool& /*Cancel*/, int /*UnloadMode*/) {}

// Recorded before the re-entry test, so a nested show or activation still marks this screen as the
// last.
void InputScreen::Activated() {
  lastActivated_ = this;
  // Each log line of the Activate lets window events run; the window system's hide, show or
  // activation of this screen arriving meanwhile belongs to the activation under way.
  if (activating_) {
    return;
  }
  // The guard clears activating_ on any exit, an exception from the handler included.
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
      Activated();
      break;
    case QEvent::WindowActivate:
      // A window activation of the screen already marked last, such as one just shown, does not
      // run Activate again.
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
  // Resizes during construction, before the layout is recorded, are not passed on.
  if (!loaded_) {
    return;
  }
  Event([this] { Form_Resize(); });
}

void InputScreen::closeEvent(QCloseEvent* e) {
  bool Cancel = false;
  // The handler may set Cancel to keep the window open; UnloadMode is always 0 here.
  Event([this, &Cancel] { Form_QueryUnload(Cancel, 0); });
  if (Cancel) {
    e->ignore();
  } else {
    e->accept();
  }
}

}  // namespace grovix
