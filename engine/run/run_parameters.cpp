/*
 * Turns hazard classes and landform codes into the words the program shows. Each lookup checks its
 * index with CheckIndex before reading its fixed table.
 */
#include "engine/run/run_parameters.h"

#include "engine/services/checked_math.h"

namespace grovix {

namespace {
constexpr const char* kClassWords[kHazardClasses] = {"no thinning", "very low", "low",
                                                     "medium",      "high",     "very high"};
// Folds the five classes into three: classes 1 and 2 both read "low", and 4 and 5 both read
// "high".
constexpr const char* kThreeClassWords[kHazardClasses] = {"no thinning", "low",  "low",
                                                          "medium",      "high", "high"};
// Each word is written to follow "a", giving "a ridge", "a bottom" and "an other".
constexpr const char* kLandformWords[3] = {" ridge", " bottom", "n other"};
}  // namespace

const char* HazardClassWord(std::int16_t triggerMethod, std::int16_t hazardClass) {
  // Six classes, so 0 to 5 are the only valid indexes into either table.
  CheckIndex(hazardClass, 0, 5);
  // Only the Arkansas and Texas kinds take the three-class table; every other kind value,
  // including one out of range, takes the six-word table.
  const bool threeClasses = triggerMethod == kTriggerArkansas || triggerMethod == kTriggerTexas;
  return threeClasses ? kThreeClassWords[hazardClass] : kClassWords[hazardClass];
}

const char* LandformWords(std::int16_t landform) {
  CheckIndex(landform, 0, 2);
  return kLandformWords[landform];
}

}  // namespace grovix
