#include "engine/model/stand_record.h"

#include "engine/services/checked_math.h"

namespace grovix {

std::int16_t AgeIndex(double Age) {
  return CInt(Checked((Age - 10.0) / 5.0));
}

double IndexAge(std::int16_t i) {
  return Add16(Mul16(5, i), 10);
}

}  // namespace grovix
