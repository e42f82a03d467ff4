// Grovix: loblolly pine growth and yield with southern pine beetle hazard. The program starts
// with its splash screen, which hands over to the stand description screen.
#include <QApplication>

#include <memory>

#include "engine/program_context.h"
#include "ui/frm_known.h"
#include "ui/frm_splash.h"
#include "ui/hazard_screen.h"
#include "ui/help_viewer.h"
#include "ui/qt_desktop.h"
#include "ui/screens.h"
#include "ui/thinnings_screen.h"
#include "ui/wait_notice.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Screens are hidden and shown again, never closed, while the user moves between them; the
  // program ends only through its quit procedure, not when no window happens to be visible.
  app.setQuitOnLastWindowClosed(false);

  grovix::QtDialogs dialogs;
  grovix::QtEventPump events;
  grovix::QtDocumentOpener opener;
  grovix::QtClock clock;
  grovix::QtProgramEnd ending;
  auto ctx = std::make_unique<grovix::ProgramContext>();
  ctx->desktop = grovix::Desktop{&dialogs, &events, &opener, &clock, &ending};

  grovix::Screens screens(*ctx);
  auto loader = [&screens](grovix::ScreenId id) -> auto& {
    return screens.loaders[static_cast<std::size_t>(id)];
  };
  loader(grovix::ScreenId::Splash) = grovix::LoadSplash;
  loader(grovix::ScreenId::Known) = grovix::LoadKnown;
  loader(grovix::ScreenId::SPB) = grovix::LoadSPB;
  loader(grovix::ScreenId::NewThinnings) = grovix::LoadNewThinnings;
  loader(grovix::ScreenId::Wait) = grovix::LoadWait;

  grovix::HelpViewer help(*ctx);
  grovix::InstallHelp(screens, help);
  dialogs.help = [&screens, &help](int context) {
    if (!screens.HelpFile.empty()) {
      help.SetHelpFile(QString::fromStdString(screens.HelpFile));
    }
    help.ShowContextForMessage(context);
  };

  screens.Show(grovix::ScreenId::Splash);
  return app.exec();
}
