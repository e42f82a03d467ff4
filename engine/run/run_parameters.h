#pragma once

#include <cstdint>
#include <string>

#include "engine/model/output_flags.h"
#include "engine/model/spb_hazard.h"
#include "engine/model/thinning.h"
#include "engine/services/based_array.h"

namespace grovix {

// The run parameters: stand description, output choice, thinning schedule, hazard options and
// the bookkeeping of a run. Start values are those at program start.
struct RunParameters {
  double StartAge = 0;          // years
  double FinalAge = 0;          // years
  double HD = 0;                // feet, dominant height at StartAge; 0 when not given
  double SI = 0;                // feet, site index at BaseAge; 0 when not given
  double BaseAge = 0;           // 25 or 50
  double SI25 = 0;              // feet, site index at base age 25 (derived by the run)
  double TS = 0;                // trees per acre surviving at StartAge; not above 0 when not given
  double BA = 0;                // square feet per acre at StartAge; 0 when not given (key " BA")
  double TP = 0;                // trees planted per acre; 0 when not given
  bool Thinned = false;         // the user's answer: thinned before StartAge
  bool StandIsThinned = false;  // the simulated stand has been thinned
  std::int16_t TimesPrevThin = 0;
  double AgeThinned = 0;   // years, age of the last thinning before StartAge
  double ThinBA = 0;       // square feet per acre left by that thinning
  double ThinTS = 0;       // trees per acre left by that thinning
  double CuftPerCord = 0;  // cubic feet per cord
  OutputFlags DoVol;       // output selections 1 to 17
  std::int16_t ThinTriggerMethod = kTriggerBasalArea;
  std::int16_t ThinMethod = kTargetBasalArea;
  BasedArray<double, 0, 8> ThinTrigger;  // per age index; 0 = no thinning
  BasedArray<double, 0, 8> ThinTarget;   // per age index, in the ThinMethod unit
  HazardOptions SPB;
  std::string OutputFile;  // empty when the output dialog was cancelled
  bool ExcelOutput = false;
  std::string ParameterFile;
  // The user agreed to overwrite ParameterFile: the next save writes it anew, nothing of the old
  // file kept, and the old file stays until the new one replaces it.
  bool ParameterFileReplaced = false;
  std::int16_t SimulationNumber = 1;
  std::int16_t StartIndex = 0;
};

// The hazard classes a hazard trigger takes: 0 ("no thinning"), then the classes 1 to 5.
inline constexpr std::int16_t kHazardClasses = 6;

// The word of hazard class 0..5 for a trigger kind: the Arkansas and Texas kinds rate only
// "low", "medium" and "high"; the Mississippi kind (and any other) uses all six words.
const char* HazardClassWord(std::int16_t triggerMethod, std::int16_t hazardClass);

// Landform words used in the Texas hazard sentence.
const char* LandformWords(std::int16_t landform);

}  // namespace grovix
