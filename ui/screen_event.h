#pragma once

#include <functional>

namespace grovix {

struct ProgramContext;

// Runs the work of one screen event. An error that no procedure on the way handled is shown with
// the application title, and the program ends.
void ScreenEvent(ProgramContext& ctx, const std::function<void()>& work);

}  // namespace grovix
