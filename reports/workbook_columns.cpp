#include "reports/workbook_columns.h"

#include "engine/model/output_members.h"

namespace grovix {

namespace {

constexpr const char* kWholeFormat = "0";
constexpr const char* kCordFormat = "0.0";

}  // namespace

bool AnyCubicVolume(const RunParameters& params) {
  return params.DoVol[kDoCubic0] || params.DoVol[kDoCubic4] || params.DoVol[kDoCubic8];
}

std::vector<OutputColumn> SelectedOutputColumns(const RunParameters& params) {
  std::vector<OutputColumn> columns;
  for (const ChosenMember& m : ChosenMembers(params.DoVol)) {
    columns.push_back({m.output, m.member, m.output == kDoCords ? kCordFormat : kWholeFormat});
  }
  return columns;
}

}  // namespace grovix
