#pragma once

#include <cstdint>

#include "engine/model/stand_record.h"

// Southern pine beetle hazard of a loblolly pine stand under the Arkansas, Mississippi (hazard B)
// and Texas models.
namespace grovix {

struct ProgramContext;

// A hazard rating: its text, right-aligned in the model's fixed width, and its class.
struct HazardRating {
  const char* text;
  std::int16_t hazardClass;
};

// Arkansas: above 100 low (2), 1 to 100 medium (3), below 1 high (4).
HazardRating ArkansasRating(double ARScore);

// Mississippi hazard B: above 219 very high (5), above 167 high (4), above 61 medium (3),
// 11 to 61 low (2), below 11 very low (1).
HazardRating MississippiRating(double MSScore);

// Texas: low (2), medium (3) or high (4) from the quadratic mean diameter (inches), the basal
// area (square feet per acre) and the landform (0 ridge, 1 bottom, anything else other).
HazardRating TexasRating(double QMD, double BA, std::int16_t landform);

// Rates Stands(i) under every model switched on in the hazard options, in the order Arkansas,
// Mississippi, Texas; the fields of a model that is off keep their values.
void CalculateSPBHazard(ProgramContext& ctx, StandArray& Stands, std::int16_t i);

}  // namespace grovix
