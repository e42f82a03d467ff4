#include "reports/spreadsheet/cell_value.h"

#include "reports/spreadsheet/number_text.h"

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

std::string CellValue::ToText() const {
  if (IsNumber()) {
    return NumberText(Number());
  }
  return Text();
}

}  // namespace grovix::sheet
