#pragma once

#include <memory>

#include "engine/run/program_context.h"
#include "ui/desktop/qt_desktop.h"
#include "ui/screens/screens.h"

namespace grovix {

class HelpViewer;

// The running program: its desktop services, its context, its screens and the help viewer that
// serves their help menus and the Help buttons of messages. Start shows the start-up screen; the
// caller then runs the event loop.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Start();

 private:
  // The help viewer, made the first time help is asked for: most runs never need it, and
  // building it would cost the start-up nearly half its work.
  HelpViewer& Help();

  QtDialogs dialogs_;
  QtEventPump events_;
  QtDocumentOpener opener_;
  QtClock clock_;
  QtProgramEnd ending_;
  std::unique_ptr<ProgramContext> ctx_;
  std::unique_ptr<Screens> screens_;
  std::unique_ptr<HelpViewer> help_;
};

}  // namespace grovix
