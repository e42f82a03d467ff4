#include "ui/desktop/output_choice.h"

#include <filesystem>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "engine/services/errors.h"
#include "reports/workbook_file_name.h"
#include "ui/desktop/file_choice.h"

namespace grovix {

namespace {
void MustSpecify(ProgramContext& ctx) {
  ctx.desktop.dialogs->ShowMessage(
      {.text = "You must specify an output file to continue.", .icon = MsgIcon::Critical});
}

// The extension of file type `index` of a dialog filter ("Text Files (*.txt)|*.txt|..."): ".txt"
// for the pattern "*.txt" (the first pattern where the type has several); none for a type of every
// file ("*.*", "*") or an index beyond the filter.
std::string TypeExtension(const std::string& filter, int index) {
  std::size_t start = 0;
  for (int piece = 1; piece < 2 * index; ++piece) {  // the type's pattern is piece 2 x index
    start = filter.find('|', start);
    if (start == std::string::npos) {
      return "";
    }
    ++start;
  }
  std::string pattern = filter.substr(start, filter.find_first_of("|;", start) - start);
  if (pattern.rfind("*.", 0) != 0 || pattern.find_first_of("*?", 2) != std::string::npos) {
    return "";
  }
  return pattern.substr(1);
}

// The chosen name, with the extension of the chosen file type when it has none of its own:
// "stand1" with the workbook type is "stand1.xlsx".
std::string WithTypeExtension(const ChosenFile& chosen, const std::string& filter) {
  const std::filesystem::path path(chosen.path);
  if (!path.has_filename() || path.has_extension()) {
    return chosen.path;
  }
  return chosen.path + TypeExtension(filter, chosen.filterIndex);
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
    request.filterIndex = chosen->filterIndex;  // the type chosen last
    request.fileName = chosen->path;
    if (chosen->path.empty()) {
      MustSpecify(ctx);
      continue;
    }
    // The name the report is written under, whose file the user is asked about.
    const std::string path = WithTypeExtension(*chosen, request.filter);
    request.fileName = path;
    if (!FileExists(path) || ReplaceExistingFile(ctx, path) == ReplaceAnswer::Replaced) {
      return path;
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
