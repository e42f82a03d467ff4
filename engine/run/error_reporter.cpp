/*
 * Shows the message box for each way the program ends, then ends it through the desktop's
 * ProgramEnd. Every path reaches EndFor, which never returns: if the desktop's EndProgram returns,
 * the process aborts. Only QuitProgram writes log lines and closes the output files first, and it
 * ends with the Quit reason. The reporting paths end with the Error reason.
 */
#include "engine/run/error_reporter.h"

#include "engine/run/program_context.h"

#include <cstdlib>

namespace grovix {

namespace {

// Ends the program through the desktop, at once, for the reason given.
[[noreturn]] void EndFor(const ProgramContext& ctx, ProgramEndReason reason) {
  ctx.desktop.ending->EndProgram(reason);
  std::abort();  // an ending that returns is a fault of the desktop layer
}

}  // namespace

void EndProgram(const ProgramContext& ctx) {
  EndFor(ctx, ProgramEndReason::Quit);
}

void ReportError(const ProgramContext& ctx, const std::string& ProcName,
                 const RuntimeError& error) {
  ctx.desktop.dialogs->ShowMessage({.text = error.Description(),
                                    .title = "Error " + std::to_string(error.Number()) + " in " +
                                             ProcName + " at " + error.Source(),
                                    .icon = MsgIcon::Exclamation});
  EndFor(ctx, ProgramEndReason::Error);
}

void ReportUnhandledError(const ProgramContext& ctx, const RuntimeError& error) {
  // The CR LF pairs leave a blank line between the error number and its description.
  ctx.desktop.dialogs->ShowMessage({.text = "Run-time error '" + std::to_string(error.Number()) +
                                            "':\r\n\r\n" + error.Description(),
                                    .icon = MsgIcon::Critical});
  EndFor(ctx, ProgramEndReason::Error);
}

void ReportUnopenedOutput(const ProgramContext& ctx, const std::string& text,
                          const std::string& title) {
  ctx.desktop.dialogs->ShowMessage({.text = text, .title = title, .icon = MsgIcon::Critical});
  EndFor(ctx, ProgramEndReason::Error);
}

void QuitProgram(ProgramContext& ctx, const std::string& Caller) {
  // Both log lines are written before the output files are closed.
  WriteLog(ctx, "Quit called from " + Caller);
  WriteLog(ctx, "GROVIX execution ended normally:", false, true);
  ctx.outputs.CloseFiles();
  EndProgram(ctx);
}

}  // namespace grovix
