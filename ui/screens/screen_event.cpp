#include "ui/screens/screen_event.h"

#include "engine/run/desktop.h"
#include "engine/run/error_reporter.h"
#include "engine/services/errors.h"

namespace grovix {

void ScreenEvent(ProgramContext& ctx, const std::function<void()>& work) {
  try {
    try {
      work();
    } catch (const ProgramEndUnwind&) {
      throw;
    } catch (...) {
      ReportUnhandledError(ctx, CurrentError());
    }
  } catch (const ProgramEndUnwind&) {
    // The program has ended. A desktop whose ending unwinds the stack instead of stopping the
    // process (a test's) stops here, in the event the window system dispatched: nothing of the
    // event runs on, and the unwinding never passes through the window system's dispatch.
  }
}

}  // namespace grovix
