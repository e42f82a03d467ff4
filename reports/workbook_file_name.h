#pragma once

#include <string>

namespace grovix {

// A file name that asks for a workbook: its extension, the part after the last "." (the whole
// name when it holds none) trimmed of blanks, is XLSX or XLS in any letter case. Both are written
// as Office Open XML workbooks; any other name gives a text report under that very name.
bool IsWorkbookFileName(const std::string& path);

}  // namespace grovix
