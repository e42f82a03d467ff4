#pragma once

#include <string>
#include <vector>

#include "engine/program_context.h"

// The settings file of a run: the 55 saved run parameters, written and read in one fixed order
// in the section "GROVIX" of ParameterFile.
namespace grovix {

// The 55 keys in the order they are written and read (key 6, the basal area, is " BA" with its
// leading blank).
std::vector<std::string> SettingKeyNames();

// Writes the 55 keys in order into the file's section, other sections and keys kept, replacing
// the file once; when it cannot be read or written, nothing is written ("Failure to write
// StartAge in INI file.", then "Options not saved due to an error"), else tells "Options saved
// in " and the path.
void SaveOptions(ProgramContext& ctx);

// Reads the 55 keys in order straight into the run parameters from one reading of the file; stops
// at the first key that cannot be read ("Options could not be retrieved from " and the path),
// the first of all when the file itself cannot be read. Keys read before it keep their new
// values, the failing one gets 0 and those after keep their old values. A full success shows
// nothing.
void RetrieveOptions(ProgramContext& ctx);

}  // namespace grovix
