#pragma once

#include <cstdint>
#include <string>

namespace grovix::sheet {

// Source named by every error that the spreadsheet component raises.
inline constexpr const char* kSpreadsheetSource = "Grovix Spreadsheet";

// Error numbers of refused operations, numbered as spreadsheet automation users know them.
inline constexpr std::int32_t kErrUnknownSheet = 9;   // no sheet of that name or index
inline constexpr std::int32_t kErrRefused = 1004;     // an operation the component refuses
inline constexpr std::int32_t kErrFileAccess = 1004;  // a path that cannot be written or read

// Raises a grovix::RuntimeError with the spreadsheet component as its source.
[[noreturn]] void Refuse(const std::string& description);
[[noreturn]] void RefuseUnknownSheet(const std::string& name);
[[noreturn]] void RefuseFile(const std::string& path, const std::string& reason);

}  // namespace grovix::sheet
