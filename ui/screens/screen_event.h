#pragma once

#include <functional>

namespace grovix {

struct ProgramContext;

// Runs the work of one screen event. An error that no procedure on the way handled is shown with
// the application title, and the program ends. Every handler the window system calls runs its
// work through here, so the end of the program never unwinds through the window system.
void ScreenEvent(ProgramContext& ctx, const std::function<void()>& work);

}  // namespace grovix
