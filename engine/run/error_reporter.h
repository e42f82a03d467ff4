#pragma once

#include <string>

#include "engine/services/errors.h"

namespace grovix {

struct ProgramContext;

// The common reporter of unexpected errors: shows "Error <number> in <ProcName> at <source>"
// with the description, then ends the program without closing lines in the log.
[[noreturn]] void ReportError(const ProgramContext& ctx, const std::string& ProcName,
                              const RuntimeError& error);

// For an error that no procedure handled, at the screen event that started the work: a box with
// the application title naming the error's number and description, then the program ends.
[[noreturn]] void ReportUnhandledError(const ProgramContext& ctx, const RuntimeError& error);

// Ends the program at once through the desktop, without log lines, as a program the user left
// ends (no error).
[[noreturn]] void EndProgram(const ProgramContext& ctx);

// A finished report that could not be handed to the user: a critical message telling them to
// open it by hand, then the program ends without closing lines in the log.
[[noreturn]] void ReportUnopenedOutput(const ProgramContext& ctx, const std::string& text,
                                       const std::string& title);

// Leaves the program from a screen: two closing log lines, the log and the files of the run's
// outputs closed, then the program ends.
[[noreturn]] void QuitProgram(ProgramContext& ctx, const std::string& Caller);

}  // namespace grovix
