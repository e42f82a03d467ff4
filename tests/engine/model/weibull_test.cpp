#include "engine/model/weibull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/recording_notes.h"

namespace grovix {
namespace {

using testing::RecordingNotes;

const double kPercentileTerm = -std::log(0.07);

// The Weibull second moment a^2 + 2ab G(1 + 1/c) + b^2 G(1 + 2/c), square inches, with the
// library's gamma function.
double SecondMoment(const StandRecord::WeibullParameters& w) {
  return w.A * w.A + 2 * w.A * w.B * std::tgamma(1 + 1 / w.C) +
         w.B * w.B * std::tgamma(1 + 2 / w.C);
}

// Failed starts true, so a solve that finds a shape shows that it clears the flag.
struct Solved {
  RecordingNotes notes;
  StandRecord::WeibullParameters w{0, 7, 8};
  bool Failed = true;
  Solved(double Dmin, double D93, double QMD) { SolveWeibull(notes, w, Dmin, D93, QMD, Failed); }
};

TEST(GammaOnePlus, EndsOfItsRange) {
  EXPECT_EQ(GammaOnePlus(0), 1.0);
  EXPECT_NEAR(GammaOnePlus(1), 1.0, 1e-6);
}

TEST(Gamma, ReducesToGammaOnePlus) {
  EXPECT_EQ(Gamma(1.5), GammaOnePlus(0.5));
  EXPECT_EQ(Gamma(2), GammaOnePlus(1));
  EXPECT_DOUBLE_EQ(Gamma(3.5), 2.5 * 1.5 * GammaOnePlus(0.5));
}

TEST(Gamma, AgreesWithTheLibraryOverOneToFive) {
  // The polynomial is good to 3e-7 on G(1 + z); the reduction multiplies that by at most 4!.
  for (double x = 1.01; x <= 5.0; x += 0.01) {
    EXPECT_NEAR(Gamma(x), std::tgamma(x), 3e-7 * std::tgamma(x)) << x;
  }
}

TEST(WeibullResidual, IsTheSecondMomentLessQmdSquared) {
  const double a = 1.8, c = 3.2, D93 = 9, QMD = 6;
  const double b = (D93 - a) / std::pow(kPercentileTerm, 1 / c);
  const double moment = SecondMoment({a, b, c});
  EXPECT_NEAR(WeibullResidual(a, c, D93, QMD), moment - QMD * QMD, 1e-5);
}

TEST(SolveWeibull, RecoversShapeAndScaleOfATypicalStand) {
  // QMD worked out by hand for a shape of 3.2 with a = 1.8 and D93 = 9.
  Solved s(3, 9, 6.750067100743222);
  EXPECT_FALSE(s.Failed);
  EXPECT_DOUBLE_EQ(s.w.A, 1.8);
  EXPECT_NEAR(s.w.C, 3.2, 1e-4);
  // The 93rd percentile is D93: ((D93 - a) / b)^c = -ln 0.07.
  EXPECT_NEAR(std::pow((9 - s.w.A) / s.w.B, s.w.C), kPercentileTerm, 1e-12);
  EXPECT_NEAR(SecondMoment(s.w), 6.750067100743222 * 6.750067100743222, 1e-4);
  EXPECT_EQ(s.notes.told, std::vector<std::string>{"Solving for Weibull parameters."});
}

TEST(SolveWeibull, SignChangeInTheFirstScanStepIsBisected) {
  // QMD worked out by hand for a shape of 0.55 with a = 1.2 and D93 = 10.
  Solved s(2, 10, 6.216947502566201);
  EXPECT_FALSE(s.Failed);
  EXPECT_GT(s.w.C, 0.5);
  EXPECT_LT(s.w.C, 0.6);
  EXPECT_NEAR(s.w.C, 0.55, 1e-4);
}

TEST(SolveWeibull, NoShapeUpTo20TellsTheDiametersAndFails) {
  Solved s(3.25, 9.5, 40.125);
  EXPECT_TRUE(s.Failed);
  EXPECT_DOUBLE_EQ(s.w.A, 1.95);  // the location is set before the scan
  EXPECT_EQ(s.w.B, 7);
  EXPECT_EQ(s.w.C, 8);
  const std::vector<std::string> told = {"Solving for Weibull parameters.",
                                         "no Weibull shape 3.25 9.5 40.125"};
  EXPECT_EQ(s.notes.told, told);
}

TEST(SolveWeibull, ResidualOfExactlyZeroAtTheScanStartIsAFailure) {
  // Find a QMD whose residual at c = 0.5 is exactly 0 (location 0, D93 = 8).
  const double target = WeibullResidual(0, 0.5, 8, 0);
  double QMD = std::sqrt(target);
  for (int step = 0; step < 8 && WeibullResidual(0, 0.5, 8, QMD) != 0.0; ++step) {
    QMD = std::nextafter(QMD, step % 2 ? 0.0 : 100.0);
  }
  ASSERT_EQ(WeibullResidual(0, 0.5, 8, QMD), 0.0);
  Solved s(0, 8, QMD);
  EXPECT_TRUE(s.Failed);
  EXPECT_EQ(s.notes.told.size(), 2u);
}

}  // namespace
}  // namespace grovix
