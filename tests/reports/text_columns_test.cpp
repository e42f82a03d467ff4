/*
 * Tests the fixed-width layout of the text report's tables. TableLineWidth gives a table's width
 * from the chosen outputs (DoVol) and hazard models. TableHeadingLines builds the seven heading
 * lines, and AppendOutputCells writes one row's output cells. The second argument selects the
 * summary chart layout (true, base 53 wide) or the stand table (false, base 40 wide). Expectations
 * are exact strings, so each cell's width can be read from them.
 */
#include "reports/text_columns.h"

#include <gtest/gtest.h>

#include "engine/services/display_mask.h"

namespace grovix {
namespace {

// Turns on outputs 1 to 17 and all three hazard models; DoVol[0] is left unset.
RunParameters AllOutputsAndModels() {
  RunParameters p;
  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = true;
  }
  p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
  return p;
}

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// With nothing chosen only the base cells remain: 40 for the stand table, 53 for the summary.
// Everything chosen gives 346 and 424.
TEST(TableLineWidth, NothingChosenAndEverythingChosen) {
  RunParameters none;
  EXPECT_EQ(TableLineWidth(none, false), 40);
  EXPECT_EQ(TableLineWidth(none, true), 53);
  const RunParameters all = AllOutputsAndModels();
  EXPECT_EQ(TableLineWidth(all, false), 346);
  EXPECT_EQ(TableLineWidth(all, true), 424);
}

// Cords alone add no width. With cubic volume 2 chosen as well, the table gains its 20-wide group
// and an 11-wide cords cell: 40 + 20 + 11 = 71.
TEST(TableLineWidth, CordsWithoutCubicVolumeAddNothing) {
  RunParameters p;
  p.DoVol[17] = true;
  EXPECT_EQ(TableLineWidth(p, false), 40);
  for (const std::string& line : TableHeadingLines(p, false)) {
    EXPECT_LE(line.size(), 42u);  // base cells only
  }
  p.DoVol[2] = true;
  EXPECT_EQ(TableLineWidth(p, false), 40 + 20 + 11);
}

TEST(TableHeadingLines, NothingChosenStandTable) {
  const auto lines = TableHeadingLines(RunParameters{}, false);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], Blanks(40));
  EXPECT_EQ(lines[4],
            "    DBH   "
            "   Stems  "
            "   Basal  "
            "   Total  ");
  EXPECT_EQ(lines[5],
            "   Class  "
            "    per   "
            "   Area   "
            "  Height  ");
  // "(sqft./ac.)" is one longer than its cell and gets one blank in front: line 7 is 42 long.
  EXPECT_EQ(lines[6],
            " (inches) "
            "   acre   "
            " (sqft./ac.)"
            "  (feet)  ");
}

TEST(TableHeadingLines, OnlyCubicVolumeToAZeroInchTop) {
  RunParameters p;
  p.DoVol[1] = true;
  const auto lines = TableHeadingLines(p, false);
  EXPECT_EQ(lines[1], Blanks(40) + "  Cubic-foot Volume ");
  EXPECT_EQ(lines[3].substr(40), " " + std::string(18, '-') + " ");
  EXPECT_EQ(lines[4].substr(40), "     0-inch top     ");
  EXPECT_EQ(lines[6].substr(42), "   o.b.      i.b.   ");
}

// One green weight output gets a 10-wide " Green Wt." cell. With outputs 7 and 9 the cells span 30
// (10 and 20), and the title "Green Weight" is centred over all 30: 9 + 12 + 9.
TEST(TableHeadingLines, GreenWeightTitleByGroupWidth) {
  RunParameters p;
  p.DoVol[7] = true;
  EXPECT_EQ(TableHeadingLines(p, false)[0].substr(40), " Green Wt.");
  p.DoVol[9] = true;
  const auto lines = TableHeadingLines(p, false);
  EXPECT_EQ(lines[0].substr(40), Blanks(9) + "Green Weight" + Blanks(9));
  EXPECT_EQ(lines[2].substr(40),
            "   Total  "
            "        Total       ");
  EXPECT_EQ(lines[3].substr(40),
            "   Above  "
            "        Bole        ");
}

TEST(TableHeadingLines, GreenAndDryWoodyHeadingsDiffer) {
  RunParameters p;
  p.DoVol[8] = p.DoVol[13] = true;
  const auto lines = TableHeadingLines(p, false);
  EXPECT_EQ(lines[0].substr(40), CenterText("Green Weight", 20) + CenterText("Dry Weight", 20));
}

// Each log-rule cell is 11 wide, so two give 40 + 22 = 62.
TEST(TableHeadingLines, LogRuleHeadings) {
  RunParameters p;
  p.DoVol[4] = p.DoVol[6] = true;
  const auto lines = TableHeadingLines(p, false);
  EXPECT_EQ(lines[0], Blanks(62));
  EXPECT_EQ(lines[3].substr(40),
            " Int. 1/4\" "
            "  Scribner ");
  EXPECT_EQ(lines[4].substr(40),
            "  Log Rule "
            "  Log Rule ");
  EXPECT_EQ(lines[6].substr(42), "(bdft./ac.)(bdft./ac.)");
}

TEST(TableHeadingLines, CordsOfTwoCubicVolumes) {
  RunParameters p;
  p.DoVol[1] = p.DoVol[3] = p.DoVol[17] = true;
  const auto lines = TableHeadingLines(p, false);
  EXPECT_EQ(lines[0].size(), 80u);  // no cord cells on lines 1 and 2
  EXPECT_EQ(lines[2].substr(80), Blanks(22));
  EXPECT_EQ(lines[3].substr(80), "       Volume in      ");
  EXPECT_EQ(lines[5].substr(80), " " + std::string(21, '-'));
  EXPECT_EQ(lines[6].substr(82),
            " 0-inch top"
            " 8-inch top");
}

TEST(TableHeadingLines, SummaryChartWithEveryModel) {
  RunParameters p;
  p.SPB.AR = p.SPB.MS = p.SPB.TX = true;
  const auto lines = TableHeadingLines(p, true);
  EXPECT_EQ(lines[0], Blanks(53));
  EXPECT_EQ(lines[2].substr(0, 53), Blanks(23) + "   Basal  " + Blanks(20));
  EXPECT_EQ(lines[5].substr(0, 53),
            " Thin"
            "   Age  "
            "    per   "
            "   Acre   "
            " Diameter "
            "  Density ");
  EXPECT_EQ(lines[6].substr(0, 53),
            " Code"
            " (Yrs.) "
            "   acre   "
            "  (sqft.) "
            " (inches) "
            "   Index  ");
  EXPECT_EQ(lines[2].substr(53), CenterText("SPB Hazard", 65));
  EXPECT_EQ(lines[3].substr(53), " " + std::string(64, '-'));
  // " Score" is measured without its blank, so the Arkansas cells fill 16, Mississippi 17 of
  // 18 and Texas 30 of 31.
  EXPECT_EQ(lines[6].substr(53, 16),
            "  Score "
            "  Class ");
  EXPECT_EQ(lines[6].size(), 53u + 16 + 17 + 30);
  EXPECT_EQ(lines[4].size(), 53u + 65);
}

TEST(TableHeadingLines, EverythingChosenLineLengths) {
  const RunParameters all = AllOutputsAndModels();
  const auto stand = TableHeadingLines(all, false);
  // Lines 1 and 2 carry no cord cells; line 7 is two longer for "(sqft./ac.)".
  EXPECT_EQ(stand[0].size(), 346u - 33);
  EXPECT_EQ(stand[2].size(), 346u);
  EXPECT_EQ(stand[6].size(), 348u);
  const auto summary = TableHeadingLines(all, true);
  EXPECT_EQ(summary[0].size(), 424u - 33 - 65);
  EXPECT_EQ(summary[4].size(), 424u);
  EXPECT_EQ(summary[6].size(), 422u);
}

// Output k holds 100·k. Outside bark prints before inside bark, and cords take one decimal in an
// 11-wide cell.
TEST(OutputCells, OutsideBarkFirstAndElevenCharacterCords) {
  RunParameters p;
  p.DoVol[2] = p.DoVol[5] = p.DoVol[12] = p.DoVol[17] = true;
  const auto member = [](int k) { return 100.0 * k; };  // CuFtIB4 = 600, CuFtOB4 = 700, ...
  std::string row;
  AppendOutputCells(row, OutputColumns(p), member);
  EXPECT_EQ(row,
            "      700 "     // CuFtOB4
            "      600 "     // CuFtIB4
            "      1400 "    // BdFtDoyle
            "     2500 "     // DryTotal
            "    1100.0 ");  // CordsOB4
}

}  // namespace
}  // namespace grovix
