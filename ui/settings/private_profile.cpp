#include "ui/settings/private_profile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>

namespace grovix {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr const char* kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// One pair of matching quotes around a value is not part of it.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  // A file saved by an editor as UTF-8 may begin with a byte-order mark.
  std::string whole = text.str();
  if (whole.rfind(kByteOrderMark, 0) == 0) {
    whole.erase(0, kByteOrderMark.size());
  }
  return whole;
}

// Lines without their ends; CR LF, LF and a lone CR all end a line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
        ++at;
      }
    } else {
      line += c;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  std::string_view text = Trim(line);
  if (text.empty() || text.front() != '[') {
    return std::nullopt;
  }
  text.remove_prefix(1);
  return Trim(text.substr(0, text.find(']')));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// A line "key=value" (a line without "=" is a key without a value); nothing for blank lines,
// comments and section lines.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';' || SectionName(text)) {
    return std::nullopt;
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) {
    return KeyLine{text, {}};
  }
  return KeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Where a section stands: its header line and the line after its last line.
struct SectionSpan {
  std::size_t header = 0;
  std::size_t end = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const auto name = SectionName(lines[at]);
    if (!name || !SameName(*name, section)) {
      continue;
    }
    std::size_t end = at + 1;
    while (end < lines.size() && !SectionName(lines[end])) {
      ++end;
    }
    return SectionSpan{at, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionSpan span,
                                   std::string_view key) {
  for (std::size_t at = span.header + 1; at < span.end; ++at) {
    const auto entry = ParseKeyLine(lines[at]);
    if (entry && SameName(entry->key, key)) {
      return at;
    }
  }
  return std::nullopt;
}

void SetKey(std::vector<std::string>& lines, std::string_view section, std::string_view key,
            const std::string& value) {
  const auto span = FindSection(lines, section);
  if (!span) {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(std::string(key) + "=" + value);
    return;
  }
  if (const auto at = FindKey(lines, *span, key)) {
    lines[*at] = std::string(ParseKeyLine(lines[*at])->key) + "=" + value;
    return;
  }
  std::size_t insertAt = span->end;
  while (insertAt > span->header + 1 && Trim(lines[insertAt - 1]).empty()) {
    --insertAt;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
               std::string(key) + "=" + value);
}

std::string TemporaryName(const fs::path& target) {
  std::random_device entropy;
  std::ostringstream name;
  name << "." << target.filename().string() << "." << std::hex << entropy() << ".tmp";
  return name.str();
}

// Writes the text to a temporary file beside the target and renames it over the target.
bool ReplaceWhole(const fs::path& target, const std::string& text, bool existed) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const fs::path temporary = folder / TemporaryName(target);
  std::error_code ec;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      return false;
    }
  }
  if (existed) {
    fs::permissions(temporary, fs::status(target, ec).permissions(), ec);
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

ProfileText ReadProfileString(const std::string& Path, const std::string& Section,
                              const std::string& Key, const std::string& Default,
                              std::int32_t BufferSize) {
  std::string text = Default;
  if (const auto whole = ReadWhole(Path)) {
    const auto lines = SplitLines(*whole);
    if (const auto span = FindSection(lines, Trim(Section))) {
      if (const auto at = FindKey(lines, *span, Trim(Key))) {
        text = std::string(Unquote(ParseKeyLine(lines[*at])->value));
      }
    }
  }
  const auto room = static_cast<std::size_t>(std::max<std::int32_t>(BufferSize - 1, 0));
  if (text.size() > room) {
    text.resize(room);
  }
  return ProfileText{static_cast<std::int32_t>(text.size()), text};
}

bool WriteProfileString(const std::string& Path, const std::string& Section, const std::string& Key,
                        const std::string& Value) {
  if (Path.empty() || Trim(Section).empty() || Trim(Key).empty()) {
    return false;
  }
  std::error_code ec;
  fs::path target = Path;
  if (fs::is_symlink(target, ec)) {
    target = fs::weakly_canonical(target, ec);
    if (ec) {
      return false;
    }
  }
  const bool existed = fs::exists(target, ec);
  std::vector<std::string> lines;
  if (existed) {
    const auto whole = ReadWhole(target);
    // A file that cannot be read or changed is left as it is.
    if (!whole || !std::ofstream(target, std::ios::app)) {
      return false;
    }
    lines = SplitLines(*whole);
  }
  SetKey(lines, Trim(Section), Trim(Key), Value);
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += kLineEnd;
  }
  return ReplaceWhole(target, text, existed);
}

std::vector<std::string> ProfileSectionNames(const std::string& Path) {
  std::vector<std::string> names;
  if (const auto whole = ReadWhole(Path)) {
    for (const auto& line : SplitLines(*whole)) {
      if (const auto name = SectionName(line)) {
        names.emplace_back(*name);
      }
    }
  }
  return names;
}

}  // namespace grovix
