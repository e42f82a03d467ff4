#pragma once

#include <cstdint>
#include <string>

#include "engine/program_context.h"

// The keys of the settings file ParameterFile, one at a time, in its section "GROVIX".
namespace grovix {

inline constexpr const char* kSettingsSection = "GROVIX";
// Room for a key's text: at most 254 characters are taken.
inline constexpr std::int32_t kIniBufferSize = 255;

// Writes Key = the value's text (True/False, a whole number, or a number with "." as its decimal
// point) into the settings file. Returns 0 after the message "Failure to write <Key> in INI file."
// when the file cannot be written, non-zero otherwise.
std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, bool Value);
std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, std::int16_t Value);
std::int32_t WriteIniValue(ProgramContext& ctx, const std::string& Key, double Value);

// Reads Key from the settings file into Value; a key missing from the file reads as "0". Returns
// the number of characters read. A key with an empty value (or a number that does not fit the
// parameter) returns 0 after the message "Failure to read <Key> in INI file.", and Value is then 0.
std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, bool& Value);
std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, std::int16_t& Value);
std::int32_t ReadIniValue(ProgramContext& ctx, const std::string& Key, double& Value);

// True when the settings file has a section named exactly Name (case counts).
bool IniSectionExists(ProgramContext& ctx, const std::string& Name);

}  // namespace grovix
