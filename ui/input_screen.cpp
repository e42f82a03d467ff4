#include "ui/input_screen.h"

#include "ui/screen_event.h"
#include "ui/screen_menus.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include "engine/run/error_reporter.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"
#include "ui/twips.h"

namespace grovix {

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

int InputScreen::WidthTwips() const {
  return ScreenWidthTwips(*this);
}
int InputScreen::HeightTwips() const {
  return ScreenHeightTwips(*this);
}

void InputScreen::RegisterMenuItems(ScreenMenuItems& items, const ScreenMenus& menus) {
  items.menu_file = Control(menus.menu_file->menuAction(), "menu_file");
  items.menu_quit = Control(menus.menu_quit, "menu_quit");
  items.menu_help = Control(menus.menu_help->menuAction(), "menu_help");
  items.menu_help_screen = Control(menus.menu_help_screen, "menu_help_screen");
  items.menu_help_contents = Control(menus.menu_help_contents, "menu_help_contents");
  items.hlpSearch = Control(menus.hlpSearch, "hlpSearch");
  items.hlpHow = Control(menus.hlpHow, "hlpHow");
  items.hlpAbout = Control(menus.hlpAbout, "hlpAbout");
}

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

void InputScreen::Activated() {
  lastActivated_ = this;
  // Each log line of the Activate lets window events run; the window system's hide, show or
  // activation of this screen arriving meanwhile belongs to the activation under way.
  if (activating_) {
    return;
  }
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(activating_);
  ScreenEvent(screens_.ctx, [this] { Form_Activate(); });
}

bool InputScreen::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Show:
      Activated();
      break;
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
  if (!loaded_) {
    return;
  }
  ScreenEvent(screens_.ctx, [this] { Form_Resize(); });
}

void InputScreen::closeEvent(QCloseEvent* e) {
  bool Cancel = false;
  ScreenEvent(screens_.ctx, [this, &Cancel] { Form_QueryUnload(Cancel, 0); });
  if (Cancel) {
    e->ignore();
  } else {
    e->accept();
  }
}

}  // namespace grovix
