#include "engine/model/diameter_distribution.h"

#include <algorithm>
#include <cmath>

#include "engine/services/checked_math.h"

namespace grovix {

namespace {

// Class k holds the diameters in (k - 0.5, k + 0.5] inches.
constexpr double kClassHalfWidth = 0.5;

// The cumulative spread stops when fewer trees per acre than this remain.
constexpr double kRemainingTreesEnd = 0.00001;
// From this z = ((x - a) / b)^c on, F(x) is taken as 1.
constexpr double kFullShareZ = 85.0;
// A class holding more trees per acre than this is occupied.
constexpr double kOccupiedClassTrees = 0.05;
// A tail of at least this many trees per acre may open a class of its own.
constexpr double kTailOwnClassTrees = 0.05;
// Trees per acre moved into or out of a class per visit, at most.
constexpr double kMaxTreesPerVisit = 2.0;
// A stand grown to this age index (age 15) may open a class below its range for its lower tail.
constexpr std::int16_t kLowerTailClassAgeIndex = 1;

double& Trees(StandRecord& stand, long k) {
  return stand.DiameterClass[k].TPA;
}
double Trees(const StandRecord& stand, long k) {
  return stand.DiameterClass[k].TPA;
}

double SumOfClasses(const StandRecord& stand) {
  double sum = 0.0;
  for (long k = kFirstClass; k <= kLastClass; ++k) {
    sum += Trees(stand, k);
  }
  return Checked(sum);
}

// Class k gets F(k + 0.5) N - F(k - 0.5) N, with F(x) = 1 - exp(-((x - a) / b)^c); the first
// class written also takes every tree below it.
void SpreadOverClasses(StandRecord& stand) {
  const double a = stand.Weibull.A;
  const double b = stand.Weibull.B;
  const double c = stand.Weibull.C;
  double cumulative = 0.0;
  for (long k = kFirstClass; k <= kLastClass; ++k) {
    if (stand.TPA - cumulative < kRemainingTreesEnd) {
      break;
    }
    const double upperBound = static_cast<double>(k) + kClassHalfWidth;
    if (upperBound <= a) {
      continue;
    }
    const double z = Pow(Div(upperBound - a, b), c);
    const double share = z < kFullShareZ ? 1.0 - Exp(-z) : 1.0;
    Trees(stand, k) = Checked(share * stand.TPA - cumulative);
    cumulative = Checked(share * stand.TPA);
  }
}

void FindOccupiedRange(StandRecord& stand) {
  stand.MinClass = kLastClass;
  stand.MaxClass = kFirstClass;
  for (std::int16_t k = kFirstClass; k <= kLastClass; ++k) {
    if (Trees(stand, k) > kOccupiedClassTrees) {
      stand.MinClass = std::min(stand.MinClass, k);
      stand.MaxClass = std::max(stand.MaxClass, k);
    }
  }
}

// Removes and returns the trees of classes from..to.
double TakeTrees(StandRecord& stand, long from, long to) {
  double tail = 0.0;
  for (long k = from; k <= to; ++k) {
    tail += Trees(stand, k);
    Trees(stand, k) = 0.0;
  }
  return Checked(tail);
}

// The trees below the range: a tail of at least 0.05 trees opens the class below the range
// where the stand may have it, otherwise it joins the lowest class of the range.
void FoldLowerTail(StandRecord& stand, bool mayOpenClass) {
  const std::int16_t m = stand.MinClass;
  const double tail = TakeTrees(stand, kFirstClass, m - 1);
  if (tail >= kTailOwnClassTrees && mayOpenClass) {
    stand.MinClass = Sub16(m, 1);
    Trees(stand, stand.MinClass) = tail;
  } else {
    Trees(stand, m) += tail;
  }
}

// The trees above the range, in the same way at its top.
void FoldUpperTail(StandRecord& stand, bool mayOpenClass) {
  const std::int16_t M = stand.MaxClass;
  const double tail = TakeTrees(stand, M + 1, kLastClass);
  if (tail >= kTailOwnClassTrees && mayOpenClass) {
    stand.MaxClass = Add16(M, 1);
    Trees(stand, stand.MaxClass) = tail;
  } else {
    Trees(stand, M) += tail;
  }
}

// Takes surplus trees from the lowest classes of the range, at most 2.0 per class, in one walk.
void RemoveSurplus(StandRecord& stand, double difference) {
  for (long k = stand.MinClass; k <= stand.MaxClass; ++k) {
    const double removed = std::min({kMaxTreesPerVisit, std::fabs(difference), Trees(stand, k)});
    Trees(stand, k) -= removed;
    difference += removed;
    if (difference >= 0.0) {
      break;
    }
  }
}

// A residual stand never holds more trees in a class than before the thinning, and its classes
// are brought to its trees per acre where the room allows.
void Reconcile(StandRecord& stand, const StandRecord& before) {
  for (long k = kFirstClass; k <= kLastClass; ++k) {
    Trees(stand, k) = std::min(Trees(stand, k), Trees(before, k));
  }
  const std::int16_t startClass = CInt(stand.QMD);
  const double difference = Checked(stand.TPA - SumOfClasses(stand));
  if (difference < 0.0) {
    RemoveSurplus(stand, difference);
    return;
  }
  double Missing = difference;
  while (Missing > 0.0) {
    const double missingBefore = Missing;
    AddMissingTrees(startClass, stand.MaxClass, 1, stand, before, Missing);
    if (Missing > 0.0) {
      AddMissingTrees(startClass, stand.MinClass, -1, stand, before, Missing);
    }
    if (!(Missing < missingBefore)) {
      break;  // every class within reach is full: the trees left over cannot be placed
    }
  }
}

}  // namespace

void AddMissingTrees(std::int16_t FromClass, std::int16_t ToClass, std::int16_t ClassStep,
                     StandRecord& stand, const StandRecord& before, double& Missing) {
  for (long k = FromClass; ClassStep > 0 ? k <= ToClass : k >= ToClass; k += ClassStep) {
    if (Missing <= 0.0) {
      break;
    }
    const double room = Trees(before, k) - Trees(stand, k);
    const double added = std::min({kMaxTreesPerVisit, Missing, room});
    Trees(stand, k) += added;
    Missing -= added;
  }
}

void DiameterDistribution(ModelNotes& notes, StandArray& Stands, std::int16_t i,
                          const StandArray& StandBefore, const StandArray& StandAfter,
                          std::int16_t StartIndex) {
  notes.Step("Diameter distribution is being calculated.");
  StandRecord& stand = Stands[i];
  SpreadOverClasses(stand);
  FindOccupiedRange(stand);
  if (stand.ThinCode == kCodeAfterThin) {
    // A residual stand stays within the range it had before the thinning and never holds more
    // trees in a class than it held then.
    const StandRecord& before = StandBefore[i];
    stand.MinClass = std::max(stand.MinClass, before.MinClass);
    stand.MaxClass = std::min(stand.MaxClass, before.MaxClass);
    FoldLowerTail(stand, stand.MinClass > before.MinClass);
    FoldUpperTail(stand, stand.MaxClass < before.MaxClass);
    Reconcile(stand, before);
  } else {
    // A grown stand starts no lower than the residual stand it grew from; only at age 15 may
    // its lower tail open a class of its own.
    if (i != StartIndex) {
      stand.MinClass = std::max(stand.MinClass, StandAfter[Sub16(i, 1)].MinClass);
    }
    FoldLowerTail(stand, i == kLowerTailClassAgeIndex);
    FoldUpperTail(stand, true);
  }
  stand.TPA = SumOfClasses(stand);
}

}  // namespace grovix
