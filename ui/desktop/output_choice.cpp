#include "ui/desktop/output_choice.h"

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/errors.h"
#include "reports/workbook_file_name.h"
#include "ui/desktop/file_choice.h"

namespace grovix {

namespace {
void MustSpecify(ProgramContext& ctx) {
  Message box;
  box.text = "You must specify an output file to continue.";
  box.icon = MsgIcon::Critical;
  ctx.desktop.dialogs->ShowMessage(box);
}

// The chosen path, or empty after a Cancel.
std::string ChooseOutputPath(ProgramContext& ctx) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = kOutputDialogTitle;
  request.filter = kOutputDialogFilter;
  request.fileName = "";  // the dialog shows the name chosen last when it comes again
  for (;;) {
    const auto chosen = ctx.desktop.dialogs->ChooseFile(request);
    if (!chosen) {
      MustSpecify(ctx);
      return "";
    }
    request.fileName = *chosen;
    if (chosen->empty()) {
      MustSpecify(ctx);
      continue;
    }
    if (!FileExists(*chosen) || ReplaceExistingFile(ctx, *chosen) == ReplaceAnswer::Replaced) {
      return *chosen;
    }
  }
}
}  // namespace

void SelectOutputFile(ProgramContext& ctx, std::string& OutputFile, bool& ExcelOutput) {
  WriteLog(ctx, "Output file selection started.");
  std::string chosen;
  try {
    chosen = ChooseOutputPath(ctx);
  } catch (const RuntimeError&) {
    MustSpecify(ctx);  // a failure of the dialog ends the choice like a Cancel
    chosen.clear();
  }
  OutputFile = chosen;
  if (chosen.empty()) {
    return;
  }
  ExcelOutput = IsWorkbookFileName(chosen);
  WriteLog(ctx, "Output file selected.  It is " + OutputFile);
}

}  // namespace grovix
