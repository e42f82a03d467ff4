/*
 * Reads the number a text box holds, using the leading-number rule.
 */
#include "ui/widgets/box_value.h"

#include "engine/services/leading_number.h"

namespace grovix {

double BoxValue(std::string_view Text) {
  return LeadingNumber(Text);
}

}  // namespace grovix
