/*
 * Reads a CellValue's number or text, answering 0 or a shared empty string when it holds something
 * else.
 */
#include "reports/spreadsheet/cell_value.h"

namespace grovix::sheet {

double CellValue::Number() const {
  const double* number = std::get_if<double>(&value_);
  return number ? *number : 0.0;
}

const std::string& CellValue::Text() const {
  static const std::string kNoText;
  const std::string* text = std::get_if<std::string>(&value_);
  return text ? *text : kNoText;
}

}  // namespace grovix::sheet
