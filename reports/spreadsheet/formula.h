#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/spreadsheet/cell_address.h"

namespace grovix::sheet {

// A formula the worksheet can evaluate: a number, a cell or area, or SUM over a list of them.
// The stored text has no "=", names and references in capitals: "SUM(C12:C30)".
struct Formula {
  struct Term {
    std::optional<Area> area;  // a cell or an area, else the number
    double number = 0;
  };
  std::string text;
  bool isSum = false;
  std::vector<Term> terms;
};

// Reads a formula text with or without its "=" ("=sum(C12:C30)", "SUM(A1,B2:B4,3)", "=A1");
// nothing when the component cannot evaluate it.
std::optional<Formula> ParseFormula(const std::string& text);

}  // namespace grovix::sheet
