// Grovix: loblolly pine growth and yield with southern pine beetle hazard. The program starts
// with its splash screen, which hands over to the stand description screen.
#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Screens are hidden and shown again, never closed, while the user moves between them; the
  // program ends only through its quit procedure, not when no window happens to be visible.
  app.setQuitOnLastWindowClosed(false);

  grovix::Program program;
  program.Start();
  return app.exec();
}
