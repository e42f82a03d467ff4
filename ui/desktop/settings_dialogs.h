#pragma once

#include <string>

namespace grovix {

struct ProgramContext;

inline constexpr const char* kSettingsDialogFilter = "Initialization Files (*.ini)|*.ini";

// Lets the user choose a settings file to save to: asks before an existing file is replaced (the
// save then writes it anew and replaces it whole; nothing is deleted before). On return Path is
// the chosen path, or empty after a Cancel.
void SelectIniFileForSave(ProgramContext& ctx, std::string& Path);

// Lets the user choose a settings file to read. On return Path is the chosen path, or empty after
// a Cancel.
void SelectIniFileForRead(ProgramContext& ctx, std::string& Path);

}  // namespace grovix
