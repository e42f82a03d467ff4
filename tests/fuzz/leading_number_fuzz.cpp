// The number reader that the screens' boxes and the settings files share: any text gives a
// finite number or an overflow error, and a number as the settings file writes it reads back
// as the C library reads that text, and writes again as the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/errors.h"
#include "engine/services/leading_number.h"
#include "settings/setting_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  try {
    value = grovix::LeadingNumber(text);
  } catch (const grovix::RuntimeError&) {
    return 0;  // a number too large for a double
  }
  if (!std::isfinite(value)) {
    std::abort();
  }
  const std::string saved = grovix::SettingText(value);
  const double read = grovix::LeadingNumber(saved);
  if (read != std::strtod(saved.c_str(), nullptr) || grovix::SettingText(read) != saved) {
    std::abort();
  }
  return 0;
}
