#pragma once

#include <map>
#include <string>

namespace grovix::sheet {

// The parts of a package by their names inside the zip container ("xl/workbook.xml").
using PackageParts = std::map<std::string, std::string>;

// The bytes of a zip file holding the parts, deflated, built in memory; refused (naming path, the
// file they are for) when the container cannot be built.
std::string ZipFileBytes(const PackageParts& parts, const std::string& path);

// Writes the parts, deflated, into a zip file at path: built in memory, then written to a
// temporary file beside it and renamed over it, as the whole-file layer replaces files (the
// file replaced keeps its permissions, a symbolic link keeps leading to it). Refused, with
// nothing left behind and any file already there as it was, when the file or its folder cannot
// be written.
void WriteZipFile(const PackageParts& parts, const std::string& path);

// Every part of a zip file; refused when the file is missing or no zip container.
PackageParts ReadZipFile(const std::string& path);

}  // namespace grovix::sheet
