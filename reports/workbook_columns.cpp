#include "reports/workbook_columns.h"

namespace grovix {

namespace {

// Class members of each output selection k = 1 to 16, outside bark first; 0 ends a short row.
struct OutputMembers {
  int first;
  int second;
};
constexpr OutputMembers kOutputMembers[17] = {
    {0, 0},    // (k = 0 unused)
    {5, 4},    // 1  CuFtOB0, CuFtIB0
    {7, 6},    // 2  CuFtOB4, CuFtIB4
    {9, 8},    // 3  CuFtOB8, CuFtIB8
    {13, 0},   // 4  BdFtIntl
    {14, 0},   // 5  BdFtDoyle
    {15, 0},   // 6  BdFtScribner
    {16, 0},   // 7  GreenTotal
    {18, 17},  // 8  GreenWoodyOB, GreenWoodyIB
    {20, 19},  // 9  GreenBoleOB, GreenBoleIB
    {22, 21},  // 10 GreenMerch4OB, GreenMerch4IB
    {24, 23},  // 11 GreenMerch8OB, GreenMerch8IB
    {25, 0},   // 12 DryTotal
    {27, 26},  // 13 DryWoodyOB, DryWoodyIB
    {29, 28},  // 14 DryBoleOB, DryBoleIB
    {31, 30},  // 15 DryMerch4OB, DryMerch4IB
    {33, 32},  // 16 DryMerch8OB, DryMerch8IB
};

// Cord members for the cubic volumes k = 1, 2, 3: CordsOB0, CordsOB4, CordsOB8.
constexpr int kCordMembers[4] = {0, 10, 11, 12};

constexpr const char* kWholeFormat = "0";
constexpr const char* kCordFormat = "0.0";

}  // namespace

bool AnyCubicVolume(const RunParameters& params) {
  return params.DoVol[1] || params.DoVol[2] || params.DoVol[3];
}

std::vector<OutputColumn> SelectedOutputColumns(const RunParameters& params) {
  std::vector<OutputColumn> columns;
  for (std::int16_t k = 1; k <= 16; ++k) {
    if (!params.DoVol[k]) {
      continue;
    }
    columns.push_back({k, kOutputMembers[k].first, kWholeFormat});
    if (kOutputMembers[k].second != 0) {
      columns.push_back({k, kOutputMembers[k].second, kWholeFormat});
    }
  }
  if (CordsShown(params.DoVol)) {
    for (std::int16_t k = 1; k <= 3; ++k) {
      if (params.DoVol[k]) {
        columns.push_back({17, kCordMembers[k], kCordFormat});
      }
    }
  }
  return columns;
}

}  // namespace grovix
