#include "ui/screen_event.h"

#include "engine/desktop.h"
#include "engine/error_reporter.h"
#include "engine/errors.h"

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
