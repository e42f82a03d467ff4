#pragma once

#include <string_view>

namespace grovix {

// The number that a text begins with, as the screens' boxes and the settings files read numbers:
// blanks anywhere skipped, an optional sign, digits with "." as the decimal point whatever the
// user's locale, an optional exponent (E or D); reading stops at the first character that cannot
// continue the number; 0 when the text begins with no number. A number too large for a double
// raises an overflow error.
double LeadingNumber(std::string_view Text);

}  // namespace grovix
