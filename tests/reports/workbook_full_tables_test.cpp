/*
 * Checks the layout of the "Full Tables" sheet: one coloured block per written age. Each test runs
 * the writer as a run does: set up, write each age's table followed by its summary row, finish,
 * read the saved sheet back, and find each block by its "Age=" row. Rows are checked as offsets
 * from a block's first row, r0. These cover the thinning heading and trigger rows, the stand
 * attributes, three heading rows, one row per diameter class, a SUM totals row, optional hazard
 * sentences, the age colour band and a separator row. Further tests cover the trigger wording for
 * each method and the error dialogs the writers raise.
 */
#include "reports/workbook_full_tables.h"

#include "tests/reports/workbook_fixture.h"
#include "tests/support/case_name.h"

namespace grovix::testing {
namespace {

using sheet::kEdgeBottom;
using sheet::kEdgeTop;
using sheet::kWeightMedium;

// Each call to Written is a separate run, so a test that calls it twice checks only the second
// run's sheet.
class FullTables : public WorkbookFixture {
 protected:
  // Writes one block as the run's table dispatcher does, and the stand's summary row after it as
  // the run does.
  void WriteBlock(const StandRecord& stand, std::int16_t i) {
    // WriteAgeTable reads the stand from the array by index, so the record must be stored there
    // first.
    stands[i] = stand;
    output.WriteAgeTable(stands, i);
    // Code "C" marks the removed component, which gets a Removed summary row; every other code
    // gets a before/after row.
    output.SummaryRow(stand.ThinCode == "C" ? SummaryRows::Removed : SummaryRows::BeforeAfter,
                      stands, i);
  }
  // A run of its own: sets up, writes the block of each stand in turn and finishes. The finished
  // "Full Tables", whose blocks begin at the rows `blocks` lists, top to bottom; a sheet of an
  // earlier run is then gone.
  const sheet::Worksheet& Written(
      std::initializer_list<std::pair<StandRecord, std::int16_t>> ages) {
    Start();
    for (const auto& [stand, i] : ages) {
      WriteBlock(stand, i);
    }
    // FinishedSheet finishes the run and reopens the saved file, so the sheet checked is the saved
    // one.
    const sheet::Worksheet& full = FinishedSheet(kFullSheetName);
    blocks = BlockRows(full);
    // One "Age=" row per written stand; a mismatch means a block head is missing or duplicated.
    EXPECT_EQ(blocks.size(), ages.size());
    return full;
  }
  StandArray stands;
  std::vector<int> blocks;
};

TEST_F(FullTables, BeforeThinningBlockWithEveryOutputAndModel) {
  SelectOutputs(ctx().params, true);
  SelectModels(ctx().params, true);
  // Index 2 is the stand's age index, so these are the trigger and target that the block head
  // quotes.
  ctx().params.ThinTrigger[2] = 120;
  ctx().params.ThinTarget[2] = 80;
  const sheet::Worksheet& full = Written({{SampleStand("B", 20, 6, 9), 2}});
  const int r0 = blocks.at(0);
  // Classes 6 to 9 fill the four rows from r0 + 12 to r0 + 15, and the totals row comes next, at
  // r0 + 16.
  const int T = r0 + 12 + 4;

  EXPECT_EQ(TextAt(full, r0, 1), "Age=");
  EXPECT_TRUE(StyleAt(full, r0, 1).bold);
  EXPECT_DOUBLE_EQ(NumberAt(full, r0, 3), 20);
  EXPECT_FALSE(StyleAt(full, r0, 3).bold);
  EXPECT_EQ(TextAt(full, r0, 6), "Before Thinning Information");
  EXPECT_EQ(TextAt(full, r0 + 1, 1), "Thinning Trigger:  ");
  // 120 is written with a trailing point inside a fixed-width field.
  EXPECT_EQ(TextAt(full, r0 + 1, 3), "Basal Area (sqft/acre) >  120.");
  EXPECT_EQ(TextAt(full, r0 + 2, 1), "Thinning Target:  ");
  EXPECT_EQ(TextAt(full, r0 + 2, 3), "Basal Area (sqft/acre) =   80.");

  // Attributes and Weibull parameters.
  EXPECT_EQ(TextAt(full, r0 + 4, 3), "Dominant Height=");
  EXPECT_EQ(StyleAt(full, r0 + 4, 3).horizontalAlignment, sheet::kAlignRight);
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 4, 4), 55.5);
  EXPECT_EQ(StyleAt(full, r0 + 4, 4).numberFormat, "0.0");
  EXPECT_EQ(TextAt(full, r0 + 7, 3), "Stand Density Index=");
  EXPECT_EQ(TextAt(full, r0 + 4, 9), "Weibull Parameters");
  EXPECT_EQ(TextAt(full, r0 + 7, 8), "C=");
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 7, 9), 3.4);
  EXPECT_EQ(StyleAt(full, r0 + 7, 9).numberFormat, "0.000");

  // Headings r0 + 9 to r0 + 11 over columns 2 to 35.
  const int R = r0 + 9;
  // The DBH heading is merged down the three heading rows of column 2.
  EXPECT_TRUE(Merged(full, {R, 2, R + 2, 2}));
  EXPECT_EQ(TextAt(full, R, 2), "DBH Class (inches)");
  EXPECT_TRUE(Merged(full, {R, 6, R, 11}));
  EXPECT_EQ(TextAt(full, R, 6), "Cubic-foot Volume per Acre");
  EXPECT_EQ(TextAt(full, R + 1, 6), "To an O.B. top Diameter\nof 0 inches");
  EXPECT_EQ(TextAt(full, R + 2, 7), "i.b.");
  EXPECT_EQ(TextAt(full, R, 12), "Inter. 1/4\" Rule Vol.\n8-in. top\n(bdft./ac.)");
  EXPECT_EQ(TextAt(full, R, 15), "Green Total Above-Ground Biomass\n(lbs./ac.)");
  EXPECT_EQ(TextAt(full, R, 20), "Green Weight of Merch. Stem 4 inch Top Diam.\n(lbs./ac.)");
  EXPECT_EQ(TextAt(full, R, 24), "Dry Total Above-Ground Biomass\n(lbs./ac.)");
  EXPECT_EQ(TextAt(full, R, 31), "Dry Weight of Merch. Stem 8 inch Top Diam.\n(lbs./ac.)");
  EXPECT_TRUE(Merged(full, {R, 33, R + 1, 35}));
  EXPECT_EQ(TextAt(full, R, 33), "Cordwood Volume per Acre");
  EXPECT_EQ(TextAt(full, R + 2, 35), "To an O.B. top diameter\nof 8 inches");
  EXPECT_EQ(EdgeAt(full, R, 35, kEdgeTop), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, R + 2, 35, kEdgeBottom), kWeightMedium);

  // Class rows: outside bark before inside bark, cords last.
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 12, 2), 6);
  // SampleStand puts 10 j trees in class j, so class 6 holds 60.
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 12, 3), 60);
  EXPECT_EQ(StyleAt(full, r0 + 12, 4).numberFormat, "0.00");
  // A class member m of class j holds 100 j + m, so 605 is member 5 of class 6 and 604 is member
  // 4; this shows the outside-bark column comes first.
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 12, 6), 605);   // CuFtOB0
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 12, 7), 604);   // CuFtIB0
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 15, 35), 912);  // CordsOB8 of class 9
  EXPECT_EQ(StyleAt(full, r0 + 15, 35).numberFormat, "0.0");
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 15, 2), 9);

  // Totals row right below the classes.
  EXPECT_EQ(TextAt(full, T, 2), "Total");
  // The totals are live SUM formulas over the class rows, from r0 + 12 down to the row above the
  // totals.
  EXPECT_EQ(FormulaAt(full, T, 3),
            "SUM(C" + std::to_string(r0 + 12) + ":C" + std::to_string(T - 1) + ")");
  // The cached value is the trees of classes 6 to 9: 60 + 70 + 80 + 90 = 300.
  EXPECT_DOUBLE_EQ(NumberAt(full, T, 3), 60 + 70 + 80 + 90);
  // Column 5, the average height, is not summed; its total cell holds a blank string instead.
  EXPECT_EQ(TextAt(full, T, 5), " ");
  EXPECT_EQ(FormulaAt(full, T, 35),
            "SUM(AI" + std::to_string(r0 + 12) + ":AI" + std::to_string(T - 1) + ")");
  // With every output on, the table ends at column 35 (AI).
  EXPECT_TRUE(EmptyAt(full, T, 36));

  // Hazard sentences.
  EXPECT_EQ(TextAt(full, T + 2, 2), "Southern Pine Beetle Hazard Rating Results:");
  // The score 57.4 is rounded to 57, and the leading blanks of the rating "   Low" are dropped.
  EXPECT_EQ(TextAt(full, T + 4, 2), "The AR Hazard Score is 57 which is interpreted as Low.");
  // 123.6 rounds to 124.
  EXPECT_EQ(TextAt(full, T + 5, 2), "The MS Hazard B score is 124 which is interpreted as Medium.");
  // The landform text " ridge" follows "a" directly, giving "a ridge".
  EXPECT_EQ(TextAt(full, T + 6, 2),
            "The TX Hazard for a ridge site is High.  This means the the 5-year loss projection "
            "is 0.007 spots/acre ");
  EXPECT_FALSE(StyleAt(full, T + 6, 2).bold);
  // The tree count 12.3456 is shown with three decimals, as 12.346.
  EXPECT_EQ(TextAt(full, T + 7, 3), "or 12.346 trees/acre with live beetles.");

  // Colour of an even age index from r0 to T + 10, separator T + 11.
  EXPECT_EQ(StyleAt(full, r0, 1).colorIndex, 35);
  // The colour reaches column 36, one past the last table column, and stops before column 37.
  EXPECT_EQ(StyleAt(full, T + 10, 36).colorIndex, 35);
  EXPECT_EQ(StyleAt(full, T + 10, 37).colorIndex, sheet::kColorIndexNone);
  // The separator row below the block is filled with colour 1 across the same columns.
  EXPECT_EQ(StyleAt(full, T + 11, 1).colorIndex, 1);
  EXPECT_EQ(StyleAt(full, T + 11, 36).colorIndex, 1);
  EXPECT_EQ(StyleAt(full, T + 12, 1).colorIndex, sheet::kColorIndexNone);
  // The next age follows.
  Written({{SampleStand("B", 20, 6, 9), 2}, {SampleStand("N", 25, 6, 9), 3}});
  EXPECT_EQ(blocks.at(1), T + 12);
}

TEST_F(FullTables, WithoutModelsTheBlockEndsTwoRowsBelowTheTotals) {
  SelectOutputs(ctx().params, true);
  // Without models, the sheet carries no hazard sentences.
  const sheet::Worksheet& full = Written({{SampleStand("N", 15, 5, 7), 1}});
  const int r0 = blocks.at(0);
  // Classes 5 to 7 take three rows, so the totals sit at r0 + 15.
  const int T = r0 + 12 + 3;
  EXPECT_EQ(TextAt(full, r0, 6), "No Thinning This Year");
  EXPECT_EQ(TextAt(full, r0 + 1, 3), "No thinning requested");
  // An unthinned block has no target row, so row r0 + 2 stays empty.
  EXPECT_TRUE(EmptyAt(full, r0 + 2, 1));
  EXPECT_EQ(TextAt(full, r0 + 4, 3), "Dominant Height=");
  EXPECT_TRUE(EmptyAt(full, T + 2, 2));
  // Age index 1 is odd, so the block takes colour 34; its colour ends two rows below the totals.
  EXPECT_EQ(StyleAt(full, T + 2, 1).colorIndex, 34);  // odd age index
  EXPECT_EQ(StyleAt(full, T + 3, 1).colorIndex, 1);
  // The next age follows.
  Written({{SampleStand("N", 15, 5, 7), 1}, {SampleStand("N", 20, 5, 7), 2}});
  // The separator is at T + 3, so the next block starts at T + 4.
  EXPECT_EQ(blocks.at(1), T + 4);
}

TEST_F(FullTables, AfterThinningBlockHasNoTriggerRows) {
  SelectModels(ctx().params, true);
  // Code "A", after thinning, has no trigger or target rows, so every following row sits one row
  // higher than in a before-thinning block.
  const sheet::Worksheet& full = Written({{SampleStand("A", 25, 5, 6), 3}});
  const int r0 = blocks.at(0);
  EXPECT_EQ(TextAt(full, r0, 6), "After Thinning Information");
  EXPECT_TRUE(EmptyAt(full, r0 + 1, 1));
  EXPECT_EQ(TextAt(full, r0 + 3, 3), "Dominant Height=");
  EXPECT_EQ(TextAt(full, r0 + 6, 3), "Stand Density Index=");
  EXPECT_EQ(TextAt(full, r0 + 8, 2), "DBH Class (inches)");
  EXPECT_DOUBLE_EQ(NumberAt(full, r0 + 11, 2), 5);
  EXPECT_EQ(TextAt(full, r0 + 13, 2), "Total");
  // Classes 5 to 6 take r0 + 11 and r0 + 12, the totals are at r0 + 13, and the hazard heading is
  // two rows below them.
  EXPECT_EQ(TextAt(full, r0 + 15, 2), "Southern Pine Beetle Hazard Rating Results:");
}

TEST_F(FullTables, RemovedComponentBlockShowsHeightAndDiameterOnly) {
  SelectModels(ctx().params, true);
  // The removed component follows the stand before the thinning, as in a run.
  const sheet::Worksheet& full =
      Written({{SampleStand("B", 25, 5, 6), 3}, {SampleStand("C", 25, 5, 6), 3}});
  // Both records share index 3, so the "C" record replaces the "B" one in the array; its block is
  // the second one on the sheet.
  const int r0 = blocks.at(1);
  // The removed block shows only two attribute rows, so its headings start at r0 + 6 and its
  // classes at r0 + 9. With classes 5 to 6, the totals fall at r0 + 11.
  const int T = r0 + 9 + 2;
  EXPECT_EQ(TextAt(full, r0, 6), "Component Removed from Thinning");
  EXPECT_EQ(TextAt(full, r0 + 3, 3), "Dominant Height=");
  EXPECT_EQ(TextAt(full, r0 + 4, 3), "Quadratic Mean DBH=");
  EXPECT_TRUE(EmptyAt(full, r0 + 5, 3));
  // The removed block has no Weibull parameters in column 9.
  EXPECT_TRUE(EmptyAt(full, r0 + 3, 9));
  EXPECT_EQ(TextAt(full, r0 + 6, 2), "DBH Class (inches)");
  EXPECT_EQ(TextAt(full, T, 2), "Total");
  // Even with the models selected, a removed block carries no hazard sentences.
  EXPECT_TRUE(EmptyAt(full, T + 2, 2));
  // The next age follows.
  Written({{SampleStand("B", 25, 5, 6), 3},
           {SampleStand("C", 25, 5, 6), 3},
           {SampleStand("N", 30, 5, 6), 4}});
  // The removed block ends like a block without models: separator at T + 3, next block at T + 4.
  EXPECT_EQ(blocks.at(2), T + 4);
}

TEST_F(FullTables, WithoutOutputsTheTableEndsAtColumnFiveAndTheColourAtEleven) {
  // No output selection is turned on, so only the basic class columns are written.
  const sheet::Worksheet& full = Written({{SampleStand("N", 20, 5, 5), 2}});
  const int r0 = blocks.at(0);
  const int R = r0 + 9;
  EXPECT_EQ(TextAt(full, R, 5), "Average Height (feet)");
  EXPECT_TRUE(EmptyAt(full, R, 6));
  EXPECT_EQ(EdgeAt(full, R, 5, kEdgeTop), kWeightMedium);
  EXPECT_EQ(EdgeAt(full, R, 6, kEdgeTop), sheet::kWeightNone);
  // R + 4 is the totals row below the single class, 5; column 5 holds the blank string, and
  // nothing follows it.
  EXPECT_EQ(TextAt(full, R + 4, 5), " ");
  EXPECT_TRUE(EmptyAt(full, R + 4, 6));
  // In this case the colour band stops at column 11 instead of 36.
  EXPECT_EQ(StyleAt(full, r0, 11).colorIndex, 35);
  EXPECT_EQ(StyleAt(full, r0, 12).colorIndex, sheet::kColorIndexNone);
}

TEST_F(FullTables, AnEmptyClassTableTotalsZero) {
  // One output selection is on, so the table runs past column 5 and includes column 6.
  ctx().params.DoVol[4] = true;
  // MinClass 7 is above MaxClass 6, so no class rows are written and the totals take the first
  // class row, r0 + 12.
  const sheet::Worksheet& full = Written({{SampleStand("N", 20, 7, 6), 2}});
  const int T = blocks.at(0) + 12;
  EXPECT_EQ(TextAt(full, T, 2), "Total");
  for (int column : {3, 4, 6}) {
    EXPECT_TRUE(full.ValueAt(T, column).IsNumber()) << column;
    // A SUM over no rows gives a number, 0, not an empty cell.
    EXPECT_DOUBLE_EQ(NumberAt(full, T, column), 0) << column;
  }
}

TEST_F(FullTables, TexasSentenceFollowsTheLandformWords) {
  ctx().params.SPB.TX = true;
  // The landform text is joined straight onto "a", so "n other" reads "an other".
  ctx().params.SPB.LandformText = "n other";
  const sheet::Worksheet& full = Written({{SampleStand("A", 20, 5, 5), 2}});
  // Code "A" puts the single class row at r0 + 11 and the totals at r0 + 12; with only TX on, its
  // sentence is the first one, four rows below the totals.
  const int T = blocks.at(0) + 11 + 1;
  EXPECT_EQ(TextAt(full, T + 4, 2).substr(0, 37), "The TX Hazard for an other site is Hi");
}

TEST_F(FullTables, AgesShareTheColourOfTheirIndex) {
  const sheet::Worksheet& full = Written({{SampleStand("N", 10, 5, 5), 0},
                                          {SampleStand("N", 15, 5, 5), 1},
                                          {SampleStand("N", 50, 5, 5), 8}});
  ASSERT_EQ(blocks.size(), 3u);
  const int first = blocks[0];
  const int second = blocks[1];
  const int third = blocks[2];
  EXPECT_EQ(StyleAt(full, first, 1).colorIndex, 35);
  EXPECT_EQ(StyleAt(full, second, 1).colorIndex, 34);
  EXPECT_EQ(StyleAt(full, third, 1).colorIndex, 35);
  // The row above the second block is the first block's separator.
  EXPECT_EQ(StyleAt(full, second - 1, 1).colorIndex, 1);
}

struct TriggerCase {
  const char* name;
  std::int16_t triggerMethod;
  double trigger;
  std::int16_t targetMethod;
  double target;
  const char* triggerText;
  // nullptr means the target row must stay empty.
  const char* targetText;  // nullptr: no target text
};

class TriggerRows : public FullTables, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerRows, NameTheTriggerAndTheTargetInTheirUnits) {
  const TriggerCase& c = GetParam();
  // The trigger and target come from slot 4, the stand's age index.
  ctx().params.ThinTriggerMethod = c.triggerMethod;
  ctx().params.ThinTrigger[4] = c.trigger;
  ctx().params.ThinMethod = c.targetMethod;
  ctx().params.ThinTarget[4] = c.target;
  // Code "B" makes the block head write its trigger and target rows.
  const sheet::Worksheet& full = Written({{SampleStand("B", 30, 5, 5), 4}});
  const int r0 = blocks.at(0);
  EXPECT_EQ(TextAt(full, r0 + 1, 3), c.triggerText);
  if (c.targetText != nullptr) {
    EXPECT_EQ(TextAt(full, r0 + 2, 3), c.targetText);
  } else {
    EXPECT_TRUE(EmptyAt(full, r0 + 2, 3));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerRows,
    ::testing::Values(
        TriggerCase{"TreesPerAcre", 1, 400, 1, 200, "Trees per acre >   400.",
                    "Trees per Acre =    200."},
        TriggerCase{"DensityIndex", 2, 300, 2, 180.25, "Stand Density Index >  300.",
                    "Stand Density Index = 180.3"},
        TriggerCase{"Arkansas", 3, 3, 0, 70, "Arkansas SPB Hazard Rating at least medium",
                    "Basal Area (sqft/acre) =   70."},
        TriggerCase{"TexasHalfToEven", 4, 2.5, 0, 70, "Texas SPB Hazard Rating at least low",
                    "Basal Area (sqft/acre) =   70."},
        TriggerCase{"Mississippi", 5, 1, 0, 70, "Mississippi B SPB Hazard Rating at least very low",
                    "Basal Area (sqft/acre) =   70."},
        TriggerCase{"UnknownTargetKind", 0, 100, 7, 70, "Basal Area (sqft/acre) >  100.", nullptr}),
    testing::CaseName());

TEST_F(FullTables, AClassOutsideTheRecordIsReportedByTheClassTableWriter) {
  Start();
  StandRecord stand = SampleStand("N", 20, 35, 36);
  // MaxClass is raised past the classes SampleStand filled, 35 and 36.
  stand.MaxClass = 37;
  stands[2] = stand;
  // The writer shows one error dialog and then ends the program by throwing ProgramEnded.
  EXPECT_THROW(output.WriteAgeTable(stands, 2), ProgramEnded);
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  EXPECT_EQ(desktop.dialogs.shown[0].title, "Error 9 in ExcelStandStock at GROVIX");
}

// The block head is the first step of an age's tables.
class BlockHeadWriter : public WorkbookWriterFixture {};

// The block-head writer is called directly on the fixture's own workbook state.
TEST_F(BlockHeadWriter, ReportsAMissingSheet) {
  Start();
  // After the rename, the sheet can no longer be found by kFullSheetName.
  wb().ExcelBook->Sheets(kFullSheetName).SetName("Renamed");
  StandArray stands;
  stands[2] = SampleStand("N", 20, 5, 5);
  // NewExcelChart fails to find the sheet, shows one dialog and throws ProgramEnded; the dialog's
  // title names the spreadsheet source.
  EXPECT_THROW(NewExcelChart(ctx(), wb(), counters.FullRow, counters.BlockStart, stands, 2),
               ProgramEnded);
  ASSERT_EQ(desktop.dialogs.shown.size(), 1u);
  EXPECT_EQ(desktop.dialogs.shown[0].title,
            std::string("Error 9 in NewExcelChart at ") + sheet::kSpreadsheetSource);
}

}  // namespace
}  // namespace grovix::testing
