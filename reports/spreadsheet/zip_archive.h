#pragma once

#include <map>
#include <string>

namespace grovix::sheet {

// The parts of a package by their names inside the zip container ("xl/workbook.xml").
using PackageParts = std::map<std::string, std::string>;

// Writes the parts, deflated, into a zip file at path: first into a temporary file beside it,
// then renamed over it. Refused (nothing left behind) when the folder cannot be written.
void WriteZipFile(const PackageParts& parts, const std::string& path);

// Every part of a zip file; refused when the file is missing or no zip container.
PackageParts ReadZipFile(const std::string& path);

}  // namespace grovix::sheet
