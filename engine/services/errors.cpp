/*
 * Gives the program's error numbers their descriptions, raises them as RuntimeError, and turns any
 * exception being handled into a RuntimeError.
 */
#include "engine/services/errors.h"

#include <exception>
#include <new>

namespace grovix {

std::string ErrorDescription(std::int32_t number) {
  switch (number) {
    case kErrInvalidCall:
      return "Invalid procedure call or argument";
    case kErrOverflow:
      return "Overflow";
    case kErrOutOfMemory:
      return "Out of memory";
    case kErrSubscript:
      return "Subscript out of range";
    case kErrDivisionByZero:
      return "Division by zero";
    case kErrFileNotFound:
      return "File not found";
    case kErrPathAccess:
      return "Path/File access error";
    // Any other number, kErrInternal among them, reads as "Internal error".
    default:
      return "Internal error";
  }
}

void RaiseError(ErrorNumber number) {
  throw RuntimeError(number, kProgramErrorSource, ErrorDescription(number));
}

RuntimeError CurrentError() {
  try {
    // Rethrows the exception being handled, so this must run inside a catch block; with none, the
    // program terminates.
    throw;
  } catch (const RuntimeError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return RuntimeError(kErrOutOfMemory, kProgramErrorSource, ErrorDescription(kErrOutOfMemory));
  } catch (const std::exception& error) {
    return RuntimeError(kErrInternal, kProgramErrorSource, error.what());
  } catch (...) {
    return RuntimeError(kErrInternal, kProgramErrorSource, ErrorDescription(kErrInternal));
  }
}

}  // namespace grovix
