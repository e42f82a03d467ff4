#include "ui/screen_event.h"

#include "engine/error_reporter.h"
#include "engine/errors.h"

namespace grovix {

void ScreenEvent(ProgramContext& ctx, const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    ReportUnhandledError(ctx, CurrentError());
  }
}

}  // namespace grovix
