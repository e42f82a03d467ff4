#pragma once

#include <string>

namespace grovix {

struct ProgramContext;

inline constexpr const char* kOutputDialogTitle =
    "Save model run as... (Choose .txt or .xls from file type.)";
inline constexpr const char* kOutputDialogFilter =
    "Text Files (*.txt)|*.txt|Excel Files (*.xlsx)|*.xlsx";

// Lets the user choose the file of the next run in a save dialog. On return OutputFile is the
// chosen path or empty after a Cancel: a name without an extension gets the extension of the file
// type chosen with it (.txt or .xlsx), any other is kept exactly as chosen. ExcelOutput is set
// only when a path was chosen: a workbook for the extensions XLSX and XLS in any case, else a
// text report. A file already there under that path is asked about ("Overwrite?") and kept as it
// is: the run's finished report replaces it, so a run that fails leaves it.
void SelectOutputFile(ProgramContext& ctx, std::string& OutputFile, bool& ExcelOutput);

}  // namespace grovix
