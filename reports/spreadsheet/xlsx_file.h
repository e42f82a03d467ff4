#pragma once

#include <string>

namespace grovix::sheet {

class Workbook;

// Writes a workbook as an Office Open XML file: into a temporary file in the path's folder, then
// renamed over the path. A path that cannot be written is refused and leaves nothing behind.
void WriteWorkbookFile(Workbook& book, const std::string& path);

// The bytes of the Office Open XML file of a workbook, for the file at path.
std::string WorkbookFileBytes(Workbook& book, const std::string& path);

// Fills an empty workbook from a file the component wrote; a file that cannot be read is refused.
void ReadWorkbookFile(Workbook& book, const std::string& path);

}  // namespace grovix::sheet
