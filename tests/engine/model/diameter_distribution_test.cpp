#include "engine/model/diameter_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

// Class counts below were worked out by hand from F(x) = 1 - exp(-((x - a) / b)^c).
constexpr double kTol = 1e-9;

// The stand arrays of a run and its first age index.
struct DistributionFixture {
  RecordingNotes notes;
  StandArray StandBefore;
  StandArray StandAfter;
  std::int16_t StartIndex = 0;
  StandRecord& Before(std::int16_t i) { return StandBefore[i]; }
  StandRecord& After(std::int16_t i) { return StandAfter[i]; }
  void Distribute(StandArray& Stands, std::int16_t i) {
    DiameterDistribution(notes, Stands, i, StandBefore, StandAfter, StartIndex);
  }

  static void SetWeibull(StandRecord& r, double a, double b, double c, double TPA) {
    r.Weibull = {a, b, c};
    r.TPA = TPA;
  }
  static double Sum(const StandRecord& r) {
    double sum = 0;
    for (int k = 1; k <= 35; ++k) {
      sum += r.DiameterClass[k].TPA;
    }
    return sum;
  }
  // A stand before thinning at index i with the given class counts.
  void SetBeforeCounts(std::int16_t i, std::int16_t min, std::int16_t max,
                       std::initializer_list<std::pair<int, double>> counts) {
    StandRecord& b = Before(i);
    b.MinClass = min;
    b.MaxClass = max;
    for (const auto& [k, n] : counts) {
      b.DiameterClass[k].TPA = n;
    }
  }
};

double Count(const StandRecord& r, int k) {
  return r.DiameterClass[k].TPA;
}

TEST(DiameterDistribution, StandWithoutTreesWritesNoClass) {
  DistributionFixture f;
  StandRecord& r = f.Before(0);
  DistributionFixture::SetWeibull(r, 1, 3, 2, 0.000005);
  f.Distribute(f.StandBefore, 0);
  EXPECT_EQ(r.MinClass, 35);
  EXPECT_EQ(r.MaxClass, 1);
  EXPECT_EQ(r.TPA, 0.0);
  EXPECT_EQ(DistributionFixture::Sum(r), 0.0);
}

TEST(DiameterDistribution, ClassesUpToTheLocationStayEmpty) {
  DistributionFixture f;
  StandRecord& r = f.Before(0);
  DistributionFixture::SetWeibull(r, 5.5, 2, 2, 100);
  f.Distribute(f.StandBefore, 0);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(Count(r, k), 0.0) << k;
  }
  EXPECT_NEAR(Count(r, 6), 100 * (1 - std::exp(-0.25)), kTol);
  EXPECT_EQ(r.MinClass, 6);
  EXPECT_NEAR(r.TPA, 100, 1e-4);
}

TEST(DiameterDistribution, ClassWhereZReaches85TakesAllRemainingTrees) {
  // c = 20 and z(5.5) = 5: z(6.5) is about 141, so class 6 holds every tree left.
  DistributionFixture f;
  StandRecord& r = f.Before(0);
  DistributionFixture::SetWeibull(r, 0, 5.5 / std::pow(5.0, 0.05), 20, 1000);
  f.Distribute(f.StandBefore, 0);
  EXPECT_NEAR(Count(r, 6), 6.737946999085466, kTol);
  EXPECT_EQ(Count(r, 7), 0.0);
  EXPECT_EQ(r.MaxClass, 6);
  EXPECT_EQ(r.MinClass, 3);
  EXPECT_NEAR(r.TPA, 1000, kTol);
}

TEST(DiameterDistribution, LowerTailOfAGrownStand) {
  // a 0, b 6, c 3, 500 trees: classes 1 to 13 occupied; the stand it grew from starts at 4.
  struct Case {
    const char* name;
    std::int16_t i, startIndex;
    std::int16_t minClass;
    int tailClass;
    double tailTrees;
  };
  const Case cases[] = {
      {"age 15 opens a class below the range", 1, 0, 3, 3, 90.01821657037907},
      {"other ages fold the tail into the range", 2, 0, 4, 4, 172.09199436424922},
      {"the start age keeps its own range", 2, 2, 1, 1, 7.751781497295774},
  };
  for (const Case& c : cases) {
    DistributionFixture f;
    f.StartIndex = c.startIndex;
    f.After(c.i - 1).MinClass = 4;
    StandRecord& r = f.Before(c.i);
    DistributionFixture::SetWeibull(r, 0, 6, 3, 500);
    f.Distribute(f.StandBefore, c.i);
    EXPECT_EQ(r.MinClass, c.minClass) << c.name;
    EXPECT_NEAR(Count(r, c.tailClass), c.tailTrees, kTol) << c.name;
    for (int k = 1; k < c.minClass; ++k) {
      EXPECT_EQ(Count(r, k), 0.0) << c.name << " class " << k;
    }
    EXPECT_NEAR(r.TPA, 500, 1e-6) << c.name;
  }
}

TEST(DiameterDistribution, UpperTailOfAGrownStandOpensAClassAboveTheRange) {
  // a 0, b 5, c 1, 100 trees: class 29 is the last above 0.05 trees, the classes above hold 0.19.
  DistributionFixture f;
  StandRecord& r = f.Before(0);
  DistributionFixture::SetWeibull(r, 0, 5, 1, 100);
  f.Distribute(f.StandBefore, 0);
  EXPECT_EQ(r.MaxClass, 30);
  EXPECT_NEAR(Count(r, 30), 0.19143398955024793, kTol);
  EXPECT_EQ(Count(r, 31), 0.0);
  EXPECT_NEAR(Count(r, 29), 0.060652063870278994, kTol);
}

// Residual stands at index 3: a 3.5, b 2, c 2 and 20 trees spread as 4.424, 8.218, 5.250, 1.742
// and 0.328 trees over classes 4 to 8, and 0.039 above.
struct ResidualFixture : DistributionFixture {
  StandRecord& r = After(3);
  explicit ResidualFixture(double QMD) {
    r.ThinCode = kCodeAfterThin;
    r.QMD = QMD;
    SetWeibull(r, 3.5, 2, 2, 20);
  }
  void Run() { Distribute(StandAfter, 3); }
  void ExpectWithinBefore() {
    for (int k = 1; k <= 35; ++k) {
      EXPECT_LE(Count(r, k), Count(Before(3), k)) << k;
    }
    EXPECT_NEAR(r.TPA, Sum(r), 1e-12);
  }
};

TEST(DiameterDistribution, ResidualStandStartsAddingMissingTreesAtTheRoundedQmd) {
  // Class 5 may hold only 3 trees, so 5.218 trees are missing. A quadratic mean diameter of 6.5
  // starts at class 6 and walks up; 7.5 starts at class 8 (half to even), walks up, then down.
  struct Case {
    double QMD;
    double class6, class7, class8;
  };
  const double missing = 8.218426837999251 - 3;
  const double class8 = 0.3277036950501291 + 0.038606832021059745;
  for (const Case c :
       {Case{6.5, 5.249604332191561 + 2, 1.7416717134626012 + 2, class8 + missing - 4},
        Case{7.5, 5.249604332191561, 1.7416717134626012 + missing - 4, class8 + 4}}) {
    ResidualFixture f(c.QMD);
    f.SetBeforeCounts(3, 4, 9, {{4, 10}, {5, 3}, {6, 10}, {7, 10}, {8, 10}, {9, 10}});
    f.Run();
    EXPECT_EQ(f.r.MinClass, 4) << c.QMD;
    EXPECT_EQ(f.r.MaxClass, 8) << c.QMD;
    EXPECT_EQ(Count(f.r, 5), 3.0) << c.QMD;
    EXPECT_NEAR(Count(f.r, 6), c.class6, 1e-4) << c.QMD;
    EXPECT_NEAR(Count(f.r, 7), c.class7, 1e-4) << c.QMD;
    EXPECT_NEAR(Count(f.r, 8), c.class8, 1e-4) << c.QMD;
    f.ExpectWithinBefore();
  }
}

TEST(DiameterDistribution, ResidualStandSurplusLeavesTheLowestClasses) {
  // Five trees in class 20, never written by the spread, fold into class 8 as its upper tail:
  // the classes then hold 5 trees too many, removed as 2.0, 2.0 and 1.0 from classes 4, 5, 6.
  ResidualFixture f(6.0);
  f.r.DiameterClass[20].TPA = 5;
  f.SetBeforeCounts(3, 4, 8, {{4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 100}});
  f.Run();
  EXPECT_NEAR(Count(f.r, 4), 4.423984338571902 - 2, kTol);
  EXPECT_NEAR(Count(f.r, 5), 8.218426837999251 - 2, kTol);
  EXPECT_NEAR(Count(f.r, 6), 5.249604332191561 - 1, 1e-4);
  EXPECT_NEAR(Count(f.r, 7), 1.7416717134626012, kTol);
  EXPECT_EQ(Count(f.r, 20), 0.0);
  EXPECT_NEAR(f.r.TPA, 20, 1e-4);
  f.ExpectWithinBefore();
}

TEST(DiameterDistribution, ResidualTreesWithNoRoomLeftAreDropped) {
  ResidualFixture f(6.0);
  f.SetBeforeCounts(3, 4, 8, {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
  f.Run();
  EXPECT_NEAR(f.r.TPA, 5, kTol);
  f.ExpectWithinBefore();
}

TEST(DiameterDistribution, TellsItsStep) {
  DistributionFixture f;
  DistributionFixture::SetWeibull(f.Before(0), 1, 3, 2, 100);
  f.Distribute(f.StandBefore, 0);
  EXPECT_EQ(f.notes.told, std::vector<std::string>{"Diameter distribution is being calculated."});
}

}  // namespace
}  // namespace grovix
