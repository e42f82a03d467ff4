#include "app/program.h"

#include <QString>

#include <cstdio>

#include "app/log_holder.h"
#include "engine/run/progress_log.h"
#include "ui/help/help_viewer.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/frm_new_thinnings.h"
#include "ui/screens/frm_spb.h"
#include "ui/screens/frm_splash.h"
#include "ui/screens/frm_wait.h"

namespace grovix {

Program::Program() : ctx_(std::make_unique<ProgramContext>()) {
  ctx_->desktop = Desktop{&dialogs_, &events_, &opener_, &clock_, &ending_};
  screens_ = std::make_unique<Screens>(*ctx_);
  auto loader = [this](ScreenId id) -> auto& {
    return screens_->loaders[static_cast<std::size_t>(id)];
  };
  loader(ScreenId::Splash) = LoadSplash;
  loader(ScreenId::Known) = LoadKnown;
  loader(ScreenId::SPB) = LoadSPB;
  loader(ScreenId::NewThinnings) = LoadNewThinnings;
  loader(ScreenId::Wait) = LoadWait;

  InstallHelp(*screens_, [this]() -> HelpViewer& { return Help(); });
  dialogs_.help = [this](int context) {
    HelpViewer& help = Help();
    if (!screens_->HelpFile.empty()) {
      help.SetHelpFile(QString::fromStdString(screens_->HelpFile));
    }
    help.ShowContextForMessage(context);
  };
}

HelpViewer& Program::Help() {
  if (help_ == nullptr) {
    help_ = std::make_unique<HelpViewer>(*ctx_);
  }
  return *help_;
}

Program::~Program() = default;

void Program::Start() {
  screens_->Show(ScreenId::Splash);
  // The start-up screen has tried to create the log. Refused because a copy of the program
  // already running here holds it, this copy says so once on the terminal it was started from.
  if (!ctx_->log.LogOpen() && LogHeldByAnotherProgram(kLogFileName)) {
    std::fprintf(stderr, "%s\n", kLogHeldNote);
  }
}

}  // namespace grovix
