#pragma once

#include <functional>
#include <string>

#include "ui/help/help_viewer.h"

class QAction;
class QMainWindow;
class QMenu;

namespace grovix {

struct ProgramContext;
struct Screens;

// The menu items of an input screen.
struct ScreenMenus {
  QMenu* menu_file = nullptr;
  QAction* menu_run = nullptr;  // stand screen only
  QAction* menu_quit = nullptr;
  QAction* menu_Quit2 = nullptr;  // stand screen only: the top-level "Quit"
  QMenu* menu_help = nullptr;
  QAction* menu_help_screen = nullptr;
  QAction* menu_help_contents = nullptr;
  QAction* hlpSearch = nullptr;
  QAction* hlpHow = nullptr;
  QAction* hlpAbout = nullptr;
};

// What a screen's menus do: where its quit comes from, which help command its "&Contents" gives
// and the log line (empty: none) each help item writes first.
struct ScreenMenuSetup {
  std::string quitTag;
  std::function<int()> helpContext;  // the screen's help context number, read at each call
  int contentsCommand = kHelpCommandContents;
  std::string contentsLine;
  std::string searchLine;
  std::string howLine;
  std::string aboutLine;
  bool withRunItem = false;  // "&Run the model" and a separator above "&Quit"
  bool withQuit2 = false;    // a top-level "Quit" between "File" and "Help"
};

// Builds the "File" and "Help" menus of a screen and connects their items (not "&Run the
// model", which is the screen's own). F1 anywhere on the screen is "Help with this screen".
ScreenMenus AddScreenMenus(QMainWindow& screen, Screens& screens, const ScreenMenuSetup& setup);

// One help command on behalf of a screen (served by the program's help viewer).
void ScreenHelp(Screens& screens, QMainWindow& screen, int command, int data);

// The About message: product, version, legal notice, the program's folder and whom to contact.
void ShowAbout(ProgramContext& ctx);

// Closing a screen's window: asks whether to quit; Yes quits with the tag and never returns,
// No gives true (the closing is cancelled and the screen stays).
bool QueryUnloadQuit(ProgramContext& ctx, const std::string& quitTag);

}  // namespace grovix
