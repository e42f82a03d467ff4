#pragma once

#include <string>
#include <type_traits>

#include "engine/run/program_context.h"

// The settings file of a run: the 55 saved run parameters, written and read in one fixed order
// in the section "GROVIX" of ParameterFile.
namespace grovix {

// Calls visit(key, parameter) for the 55 saved run parameters in file order while it returns
// true; false when a visit stopped the walk. Key 6, the basal area, is " BA" with its leading
// blank.
template <typename Visit>
bool ForEachSetting(RunParameters& p, Visit visit) {
  const auto numbered = [&](const std::string& stem, auto& array) {
    for (int k = std::remove_reference_t<decltype(array)>::kLower;
         k <= std::remove_reference_t<decltype(array)>::kUpper; ++k) {
      if (!visit(stem + std::to_string(k), array[k])) {
        return false;
      }
    }
    return true;
  };
  return visit("StartAge", p.StartAge) && visit("FinalAge", p.FinalAge) && visit("HD", p.HD) &&
         visit("SI", p.SI) && visit("TS", p.TS) && visit(" BA", p.BA) && visit("TP", p.TP) &&
         visit("BaseAge", p.BaseAge) && visit("Thinned", p.Thinned) &&
         visit("TimesPrevThin", p.TimesPrevThin) && visit("AgeThinned", p.AgeThinned) &&
         visit("ThinBA", p.ThinBA) && visit("ThinTS", p.ThinTS) && numbered("DoVol", p.DoVol) &&
         visit("CuftPerCord", p.CuftPerCord) && visit("ThinTriggerMethod", p.ThinTriggerMethod) &&
         numbered("ThinTrigger", p.ThinTrigger) && visit("ThinMethod", p.ThinMethod) &&
         numbered("ThinTarget", p.ThinTarget) && visit("SPB.SPB.AR", p.SPB.AR) &&
         visit("SPB.SPB.MS", p.SPB.MS) && visit("SPB.SPB.TX", p.SPB.TX) &&
         visit("SPB.SPB.landform", p.SPB.landform);
}

// Writes the 55 keys in order into the file's section, other sections and keys kept (none when
// the user agreed to overwrite the file: ParameterFileReplaced), replacing the file once; when it
// cannot be read or written, nothing is written and the file stays as it was ("Failure to write
// StartAge in INI file.  Nothing was written to <path>: <reason>.", then "Options not saved due
// to an error"), else tells "Options saved in " and the path.
void SaveOptions(ProgramContext& ctx);

// Reads the 55 keys in order straight into the run parameters from one reading of the file; stops
// at the first key that cannot be read ("Options could not be retrieved from " and the path),
// the first of all when the file itself cannot be read. Keys read before it keep their new
// values, the failing one gets 0 and those after keep their old values. A full success shows
// nothing.
void RetrieveOptions(ProgramContext& ctx);

}  // namespace grovix
