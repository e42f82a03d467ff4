#pragma once

#include <string>
#include <variant>

namespace grovix::sheet {

// What a cell holds: nothing, a number or a text.
class CellValue {
 public:
  CellValue() = default;
  CellValue(double number) : value_(number) {}
  CellValue(int number) : value_(static_cast<double>(number)) {}
  CellValue(long number) : value_(static_cast<double>(number)) {}
  CellValue(const char* text) : value_(std::string(text)) {}
  CellValue(std::string text) : value_(std::move(text)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  // The number, or 0 for an empty cell or a text.
  double Number() const;
  // The text, or "" for an empty cell or a number.
  const std::string& Text() const;

  bool operator==(const CellValue&) const = default;

 private:
  std::variant<std::monostate, double, std::string> value_;
};

}  // namespace grovix::sheet
