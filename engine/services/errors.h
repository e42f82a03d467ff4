#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace grovix {

// Error numbers of the program's own run-time faults, in the numbering the classic BASIC run
// time gives them, so that an error box reads as users of the earlier program remember it.
enum ErrorNumber : std::int32_t {
  kErrInvalidCall = 5,  // square root or logarithm of a bad value, an invalid argument
  kErrOverflow = 6,     // a result outside the range of its type
  kErrOutOfMemory = 7,
  kErrSubscript = 9,  // an index outside an array
  kErrDivisionByZero = 11,
  kErrFileNotFound = 53,
  kErrPathAccess = 75,
  kErrInternal = 51,
};

// Source named by the program's own arithmetic and indexing faults.
inline constexpr const char* kProgramErrorSource = "GROVIX";

// A run-time error: number, the component that raised it, and its description.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(std::int32_t number, std::string source, std::string description)
      : std::runtime_error(description),
        number_(number),
        source_(std::move(source)),
        description_(std::move(description)) {}

  std::int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }

 private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
};

// Raises one of the program's own errors with its usual description.
[[noreturn]] void RaiseError(ErrorNumber number);

// The usual description of one of the program's own error numbers.
std::string ErrorDescription(std::int32_t number);

// The error being handled inside a catch block, as a RuntimeError (a foreign exception becomes
// an internal error carrying its message).
RuntimeError CurrentError();

}  // namespace grovix
