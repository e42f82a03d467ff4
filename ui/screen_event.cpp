/*
 * Runs a screen event's work: the program-end unwind passes through untouched, and any other
 * exception goes to ReportUnhandledError.
 */
#include "ui/screen_event.h"

#include "engine/run/desktop.h"
#include "engine/run/error_reporter.h"
#include "engine/services/errors.h"

namespace grovix {

void ScreenEvent(ProgramContext& ctx, const std::function<void()>& work) {
  try {
    work();
  } catch (const ProgramEndUnwind&) {
    throw;
  } catch (...) {
    ReportUnhandledError(ctx, CurrentError());
  }
}

}  // namespace grovix
