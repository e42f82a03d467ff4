/*
 * Converts projection ages to age indexes and back, through checked arithmetic.
 */
#include "engine/model/stand_record.h"

#include "engine/services/checked_math.h"

namespace grovix {

std::int16_t AgeIndex(double Age) {
  // For example, age 25 gives (25 - 10) / 5 = index 3.
  return CInt(Checked((Age - kFirstProjectionAge) / kProjectionStep));
}

double IndexAge(std::int16_t i) {
  return Add16(Mul16(kProjectionStep, i), kFirstProjectionAge);
}

}  // namespace grovix
