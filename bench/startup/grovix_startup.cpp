// Grovix from its start to its first painted window (the start-up screen): the program's own
// start-up, ended by the first paint.
#include <QApplication>

#include "app/program.h"
#include "bench/startup/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  grovix::bench::QuitAtFirstPaint quit;
  grovix::Program program;
  program.Start();
  return app.exec();
}
