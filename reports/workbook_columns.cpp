/*
 * Turns the output selections in params.DoVol into table columns, one per chosen member. Cord
 * columns get one decimal place, and every other column is shown as a whole number.
 */
#include "reports/workbook_columns.h"

#include "engine/model/output_table.h"

namespace grovix {

namespace {

constexpr const char* kWholeFormat = "0";
constexpr const char* kCordFormat = "0.0";

}  // namespace

std::vector<OutputColumn> SelectedOutputColumns(const RunParameters& params) {
  std::vector<OutputColumn> columns;
  for (const ChosenMember& m : ChosenMembers(params.DoVol)) {
    columns.push_back({m.output, m.member, m.output == kDoCords ? kCordFormat : kWholeFormat});
  }
  return columns;
}

}  // namespace grovix
