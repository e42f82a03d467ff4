#pragma once

#include <array>
#include <cstdint>

#include "engine/services/based_array.h"
#include "engine/services/checked_math.h"
#include "engine/services/fixed_text.h"

namespace grovix {

// One 1-inch diameter class k: the trees whose breast-height diameter lies in (k - 0.5, k + 0.5]
// inches. Values are per acre unless marked per tree. In every bark pair the inside-bark value
// comes first. The 34 members are addressable by number (Member), in this order.
struct DiameterClass {
  double TPA = 0;            // 0  trees per acre
  double Height = 0;         // 1  total height, feet, per tree
  double BasalArea = 0;      // 2  0.005454 k^2 TPA, square feet
  double MerchHeight8 = 0;   // 3  height of the 8-inch outside-bark top, feet, per tree; -1 none
  double CuFtIB0 = 0;        // 4  cubic feet to a 0-inch top
  double CuFtOB0 = 0;        // 5
  double CuFtIB4 = 0;        // 6  cubic feet to a 4-inch top
  double CuFtOB4 = 0;        // 7
  double CuFtIB8 = 0;        // 8  cubic feet to an 8-inch top
  double CuFtOB8 = 0;        // 9
  double CordsOB0 = 0;       // 10 cords, outside-bark cubic feet / CuftPerCord
  double CordsOB4 = 0;       // 11
  double CordsOB8 = 0;       // 12
  double BdFtIntl = 0;       // 13 International 1/4-inch board feet
  double BdFtDoyle = 0;      // 14 Doyle board feet
  double BdFtScribner = 0;   // 15 Scribner board feet
  double GreenTotal = 0;     // 16 pounds
  double GreenWoodyIB = 0;   // 17
  double GreenWoodyOB = 0;   // 18
  double GreenBoleIB = 0;    // 19
  double GreenBoleOB = 0;    // 20
  double GreenMerch4IB = 0;  // 21
  double GreenMerch4OB = 0;  // 22
  double GreenMerch8IB = 0;  // 23
  double GreenMerch8OB = 0;  // 24
  double DryTotal = 0;       // 25
  double DryWoodyIB = 0;     // 26
  double DryWoodyOB = 0;     // 27
  double DryBoleIB = 0;      // 28
  double DryBoleOB = 0;      // 29
  double DryMerch4IB = 0;    // 30
  double DryMerch4OB = 0;    // 31
  double DryMerch8IB = 0;    // 32
  double DryMerch8OB = 0;    // 33

  static constexpr int kMemberCount = 34;
  static constexpr int kFirstTotalled = 4;  // members 4 to 33 have stand totals
  static constexpr int kLastTotalled = 33;

  // Member k (0 to 33) in the order above; another k raises "Subscript out of range".
  double& Member(int k);
  double Member(int k) const;
  bool operator==(const DiameterClass&) const = default;
};

// The members of a class in number order.
inline constexpr std::array<double DiameterClass::*, DiameterClass::kMemberCount>
    kDiameterClassMembers = {
        &DiameterClass::TPA,           &DiameterClass::Height,        &DiameterClass::BasalArea,
        &DiameterClass::MerchHeight8,  &DiameterClass::CuFtIB0,       &DiameterClass::CuFtOB0,
        &DiameterClass::CuFtIB4,       &DiameterClass::CuFtOB4,       &DiameterClass::CuFtIB8,
        &DiameterClass::CuFtOB8,       &DiameterClass::CordsOB0,      &DiameterClass::CordsOB4,
        &DiameterClass::CordsOB8,      &DiameterClass::BdFtIntl,      &DiameterClass::BdFtDoyle,
        &DiameterClass::BdFtScribner,  &DiameterClass::GreenTotal,    &DiameterClass::GreenWoodyIB,
        &DiameterClass::GreenWoodyOB,  &DiameterClass::GreenBoleIB,   &DiameterClass::GreenBoleOB,
        &DiameterClass::GreenMerch4IB, &DiameterClass::GreenMerch4OB, &DiameterClass::GreenMerch8IB,
        &DiameterClass::GreenMerch8OB, &DiameterClass::DryTotal,      &DiameterClass::DryWoodyIB,
        &DiameterClass::DryWoodyOB,    &DiameterClass::DryBoleIB,     &DiameterClass::DryBoleOB,
        &DiameterClass::DryMerch4IB,   &DiameterClass::DryMerch4OB,   &DiameterClass::DryMerch8IB,
        &DiameterClass::DryMerch8OB,
};

inline double& DiameterClass::Member(int k) {
  CheckIndex(k, 0, kMemberCount - 1);
  return this->*kDiameterClassMembers[static_cast<std::size_t>(k)];
}

inline double DiameterClass::Member(int k) const {
  CheckIndex(k, 0, kMemberCount - 1);
  return this->*kDiameterClassMembers[static_cast<std::size_t>(k)];
}

// Hazard rating texts, right-aligned in their fixed widths.
using ArkansasRatingText = FixedText<6>;
using MississippiRatingText = FixedText<9>;
using TexasRatingText = FixedText<6>;

// The simulated stand at one projection age; a plain record copied as a whole.
struct StandRecord {
  BasedArray<::grovix::DiameterClass, 1, 36> DiameterClass;
  FixedText<1> ThinCode;
  std::int16_t Age = 0;  // years
  std::int16_t MinClass = 0;
  std::int16_t MaxClass = 0;
  double D93 = 0;   // inches, 93rd-percentile diameter
  double Dmin = 0;  // inches, minimum diameter
  double HD = 0;    // feet, dominant height
  struct WeibullParameters {
    double A = 0;  // location, inches
    double B = 0;  // scale, inches
    double C = 0;  // shape
    bool operator==(const WeibullParameters&) const = default;
  } Weibull;                         // WeibullA, WeibullB, WeibullC as one block
  double QMD = 0;                    // inches
  double TPA = 0;                    // trees per acre
  double BA = 0;                     // square feet per acre
  double SDI = 0;                    // stand density index (StandDensityIndex)
  BasedArray<double, 4, 33> Totals;  // per-acre totals of class members 4 to 33
  double ARScore = 0;
  ArkansasRatingText ARRating;
  std::int16_t ARClass = 0;  // 2 low, 3 medium, 4 high
  double MSScore = 0;
  MississippiRatingText MSRating;
  std::int16_t MSClass = 0;  // 1 very low .. 5 very high
  TexasRatingText TXRating;
  std::int16_t TXClass = 0;  // 2 low, 3 medium, 4 high
  double TXSpots = 0;        // projected spots per acre in five years
  double TXTrees = 0;        // projected trees per acre with live beetles

  bool operator==(const StandRecord&) const = default;
};

// The diameter classes a stand's trees are spread over, 1 to 35 inches; class 36 of the record
// stays empty.
inline constexpr std::int16_t kFirstClass = 1;
inline constexpr std::int16_t kLastClass = 35;

// Nine stand records, one per age index 0 (age 10) to 8 (age 50).
using StandArray = BasedArray<StandRecord, 0, 8>;

// Thinning codes and the legend texts that follow them.
inline constexpr const char* kCodeNoThin = "N";
inline constexpr const char* kCodeBeforeThin = "B";
inline constexpr const char* kCodeAfterThin = "A";
inline constexpr const char* kCodeRemoved = "C";
inline constexpr const char* kLegendNoThin = " = No Thin";
inline constexpr const char* kLegendBeforeThin = " = Before Thin";
inline constexpr const char* kLegendAfterThin = " = After Thin";
inline constexpr const char* kLegendRemoved = " = Component Removed";

// Projection ages: from 10 years (age index 0) in steps of five years.
inline constexpr std::int16_t kFirstProjectionAge = 10;
inline constexpr std::int16_t kProjectionStep = 5;

// Age index of a projection age: (Age - 10) / 5 rounded half-to-even; overflow outside 16 bits.
std::int16_t AgeIndex(double Age);
// Projection age of an age index, 5 i + 10, in 16-bit arithmetic.
double IndexAge(std::int16_t i);

}  // namespace grovix
