#pragma once

#include <cstdint>
#include <string>

#include "engine/model/stand_record.h"

// Southern pine beetle hazard of a loblolly pine stand under the Arkansas, Mississippi (hazard B)
// and Texas models.
namespace grovix {

// Landform of the Texas hazard model.
enum Landform : std::int16_t { kLandformRidge = 0, kLandformBottom = 1, kLandformOther = 2 };

// Hazard-model options (settings keys "SPB.SPB.AR", "SPB.SPB.TX", "SPB.SPB.MS",
// "SPB.SPB.landform"; LandformText is not saved).
struct HazardOptions {
  bool AR = false;  // rate the Arkansas model
  bool TX = false;  // rate the Texas model
  bool MS = false;  // rate the Mississippi hazard-B model
  std::int16_t landform = kLandformOther;
  std::string LandformText;  // " ridge", " bottom" or "n other", for the Texas sentence
};

// What the hazard models read of the run besides its stand records: the starting age StartAge
// (years) and the site index SI (feet) at its base age BaseAge (years).
struct HazardInputs {
  double StartAge = 0;
  double SI = 0;
  double BaseAge = 0;
};

// A hazard rating: its text, right-aligned in the model's fixed width, and its class.
struct HazardRating {
  const char* text;
  std::int16_t hazardClass;
};

// Arkansas: the rating of a score, low (2), medium (3) or high (4); the higher the score, the
// lower the hazard.
HazardRating ArkansasRating(double ARScore);

// Mississippi hazard B: the rating of a score, very low (1), low (2), medium (3), high (4) or
// very high (5); the higher the score, the higher the hazard.
HazardRating MississippiRating(double MSScore);

// Texas: low (2), medium (3) or high (4) from the quadratic mean diameter (inches), the basal
// area (square feet per acre) and the landform (0 ridge, 1 bottom, anything else other).
HazardRating TexasRating(double QMD, double BA, std::int16_t landform);

// Rates Stands(i) under every model switched on in the hazard options SPB, in the order
// Arkansas, Mississippi, Texas; the fields of a model that is off keep their values. The
// Arkansas growth term looks back on the stand before thinning at the age, StandBefore(i), and
// the residual stands StandAfter(i - 1) and StandAfter(i - 2).
void CalculateSPBHazard(StandArray& Stands, std::int16_t i, const HazardOptions& SPB,
                        const HazardInputs& run, const StandArray& StandBefore,
                        const StandArray& StandAfter);

}  // namespace grovix
