#include "engine/model/stand_density.h"

#include "engine/services/checked_math.h"

namespace grovix {

double StandDensityIndex(double TPA, double QMD) {
  return Checked(TPA * Pow(Div(QMD, DensityIndex.D0), DensityIndex.b));
}

}  // namespace grovix
