/*
 * Builds the File and Help menus of an input screen and wires each item to work run through
 * ScreenEvent, so a failing menu command is reported like any other screen event. The quit items
 * call QuitProgram with the setup's tag. Each help item first writes its log line, if it has one,
 * then passes a help command through ScreenHelp to the program's help function. About uses the
 * program's about function when set, and the built-in message otherwise. QueryUnloadQuit is the
 * quit confirmation a screen's close can use.
 */
#include "ui/screens/screen_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "engine/run/error_reporter.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "grovix_version.h"
#include "ui/screens/screen_event.h"
#include "ui/screens/screens.h"
#include "ui/widgets/menu_bar_keys.h"

namespace grovix {

namespace {
constexpr const char* kProductName = "Grovix";
constexpr const char* kLegalNotice =
    "Legal notice: Copyright (C) 2026 the Grovix developers. Provided as is, without warranty "
    "of any kind.";
constexpr const char* kContactLine =
    "For assistance, contact the Grovix maintainers through the project's issue tracker.";

// A menu item runs its work as a screen event.
void ConnectItem(QAction* item, Screens& screens, QMainWindow& screen, std::function<void()> work) {
  QObject::connect(item, &QAction::triggered, &screen,
                   [&screens, work] { ScreenEvent(screens.ctx, work); });
}

// A help item: its log line first (when it has one), then the help command.
void ConnectHelpItem(QAction* item, Screens& screens, QMainWindow& screen, std::string line,
                     std::function<void()> call) {
  // line and call are captured by value, so nothing here refers back to the setup after
  // AddScreenMenus returns.
  ConnectItem(item, screens, screen, [&screens, line, call] {
    if (!line.empty()) {
      WriteLog(screens.ctx, line);
    }
    call();
  });
}
// The About message: product, version, legal notice, the program's folder and whom to contact.
std::string AboutText() {
  // The six entries are joined by CR LF into six lines; the empty entry leaves a blank line before
  // the contact line.
  const std::string lines[] = {
      kProductName, std::string("Version ") + kVersionText,
      kLegalNotice, "Program path:  " + QCoreApplication::applicationDirPath().toStdString(),
      "",           kContactLine,
  };
  std::string text = lines[0];
  for (std::size_t i = 1; i < std::size(lines); ++i) {
    text += "\r\n" + lines[i];
  }
  return text;
}

}  // namespace

void ScreenHelp(Screens& screens, QMainWindow& screen, int command, int data) {
  // With no help function set, every help command is dropped.
  if (screens.help) {
    screens.help(&screen, command, data);
  }
}

void ShowAbout(ProgramContext& ctx) {
  ctx.desktop.dialogs->ShowMessage(
      {.text = AboutText(), .title = "About", .icon = MsgIcon::Information});
}

bool QueryUnloadQuit(ProgramContext& ctx, const std::string& quitTag) {
  const Message question{.text = "Are you sure that you want to quit GROVIX?",
                         .buttons = MsgButtons::YesNo,
                         .defaultButton = 1};
  // Only Yes quits. True is returned whichever answer was given.
  if (ctx.desktop.dialogs->ShowMessage(question) == MsgAnswer::Yes) {
    QuitProgram(ctx, quitTag);
  }
  return true;
}

ScreenMenus AddScreenMenus(QMainWindow& screen, Screens& screens, const ScreenMenuSetup& setup) {
  ScreenMenus m;
  QMenuBar* bar = screen.menuBar();
  m.menu_file = bar->addMenu("File");
  m.menu_file->setObjectName("menu_file");
  // "&Run the model" is only added here; its trigger is left for the screen to connect.
  if (setup.withRunItem) {
    m.menu_run = m.menu_file->addAction("&Run the model");
    m.menu_run->setObjectName("menu_run");
    m.menu_file->addSeparator();
  }
  m.menu_quit = m.menu_file->addAction("&Quit");
  m.menu_quit->setObjectName("menu_quit");
  // The tag is copied, so the quit lambdas never refer to setup after this call.
  const std::string tag = setup.quitTag;
  ConnectItem(m.menu_quit, screens, screen, [&screens, tag] { QuitProgram(screens.ctx, tag); });
  if (setup.withQuit2) {
    // The second Quit is an action on the bar itself: a top-level item with no menu under it.
    m.menu_Quit2 = bar->addAction("Quit");
    m.menu_Quit2->setObjectName("menu_Quit2");
    ConnectItem(m.menu_Quit2, screens, screen, [&screens, tag] { QuitProgram(screens.ctx, tag); });
  }

  m.menu_help = bar->addMenu("Help");
  m.menu_help->setObjectName("menu_help");
  m.menu_help_screen = m.menu_help->addAction("Help with this screen");
  m.menu_help_screen->setObjectName("menu_help_screen");
  // F1 is a shortcut of an action in the window's menu bar, so it works anywhere in that window.
  m.menu_help_screen->setShortcut(QKeySequence(Qt::Key_F1));
  m.menu_help_contents = m.menu_help->addAction("&Contents");
  m.menu_help_contents->setObjectName("menu_help_contents");
  m.hlpSearch = m.menu_help->addAction("Search for Help on");
  m.hlpSearch->setObjectName("hlpSearch");
  m.hlpHow = m.menu_help->addAction("How to Use Help");
  m.hlpHow->setObjectName("hlpHow");
  m.hlpAbout = m.menu_help->addAction("About");
  m.hlpAbout->setObjectName("hlpAbout");

  KeepKeysWithMenuBar(*bar);

  QMainWindow* s = &screen;
  // helpContext is called at each F1 or menu choice, not now, so the context can follow what the
  // screen shows; with no function set the context is 0.
  const auto context = setup.helpContext;
  const int contents = setup.contentsCommand;
  ConnectHelpItem(m.menu_help_screen, screens, screen, "", [&screens, s, context] {
    ScreenHelp(screens, *s, kHelpCommandContext, context ? context() : 0);
  });
  ConnectHelpItem(m.menu_help_contents, screens, screen, setup.contentsLine,
                  [&screens, s, contents] { ScreenHelp(screens, *s, contents, 0); });
  ConnectHelpItem(m.hlpSearch, screens, screen, setup.searchLine,
                  [&screens, s] { ScreenHelp(screens, *s, kHelpCommandSearch, 0); });
  ConnectHelpItem(m.hlpHow, screens, screen, setup.howLine,
                  [&screens, s] { ScreenHelp(screens, *s, kHelpCommandHelpOnHelp, 0); });
  ConnectHelpItem(m.hlpAbout, screens, screen, setup.aboutLine, [&screens] {
    if (screens.about) {
      screens.about();
    } else {
      ShowAbout(screens.ctx);
    }
  });
  return m;
}

}  // namespace grovix
