#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads a finished text report back into its parts, so scenario tests can check its structure and
// its key values without comparing whole files.
namespace grovix::scenario {

// One age block: the tables of one stand record at one age.
struct AgeBlock {
  int age = 0;
  char code = '?';      // N, B, A or C, from the block's title
  std::string trigger;  // the text after "Thinning Trigger:  " (N and B blocks)
  std::string target;   // the text after "Thinning Target:  ", when there is one
  double dominantHeight = 0;
  double siteIndex = 0;  // the run's site index shown on the block
  int classRows = 0;
  double totalTPA = 0;
  double totalBA = 0;
  std::size_t tableWidth = 0;       // length of the rules around the stand table
  std::vector<std::string> hazard;  // the hazard sentences, one per line
};

// One row of the summary chart; the cells after the stand density index as blank-separated words.
struct SummaryRow {
  char code = '?';
  int age = 0;
  double tpa = 0;
  double ba = 0;
  double qmd = 0;
  std::optional<double> sdi;  // none for a removed component
  std::vector<std::string> rest;
};

struct TextReport {
  std::vector<std::string> lines;  // without their CR LF
  bool everyLineEndsInCrLf = true;
  std::vector<AgeBlock> blocks;
  std::vector<SummaryRow> summary;
  std::size_t summaryWidth = 0;  // the rule above the summary chart's heading
  std::size_t closingRuleWidth = 0;
  std::vector<std::string> legend;  // the lines after "Thinning Codes:"
};

TextReport ReadTextReport(const std::string& path);

// The number a cell holds; a blank cell reads 0.
double CellNumber(const std::string& text);

// The number that follows label in line (blanks skipped); nothing when label is not in it.
std::optional<double> NumberAfter(const std::string& line, const std::string& label);

}  // namespace grovix::scenario
