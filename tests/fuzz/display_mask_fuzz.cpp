// The display masks of both reports: for any mask, value and text, a formatted value or text
// takes exactly the mask's width, and a centred text keeps the whole text. The input is the
// mask, a newline, the number (as the C library reads it), a newline, the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/display_mask.h"

namespace {

std::string_view NextLine(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string mask(NextLine(rest));
  const std::string number(NextLine(rest));
  const std::string text(rest);
  if (mask.size() > 64 || text.size() > 256) {
    return 0;  // report masks and texts are short; longer ones only slow the search down
  }
  const double value = std::strtod(number.c_str(), nullptr);
  if (grovix::FormatRight(value, mask).size() != mask.size() ||
      grovix::FormatRight(text, mask).size() != mask.size()) {
    std::abort();
  }
  const auto width = static_cast<std::int16_t>(static_cast<int>(mask.size()) * 4 - 64);
  if (grovix::CenterText(text, width).find(text) == std::string::npos) {
    std::abort();
  }
  return 0;
}
