#include "ui/settings/private_profile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/whole_file.h"

namespace grovix {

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

// A file saved by an editor as UTF-8 may begin with a byte-order mark, or with several when
// editors added one each; none of them is part of the first line.
std::string_view WithoutByteOrderMarks(std::string_view text) {
  while (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

// Lines without their ends; CR LF, LF and a lone CR all end a line.
std::vector<std::string> SplitLines(std::string_view text) {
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

}  // namespace

ProfileFile ProfileFile::Load(const std::string& Path) {
  ProfileFile profile;
  const FileContent content = ReadRegularFile(Path, kProfileSizeLimit);
  if (content.outcome) {
    profile.lines_ = SplitLines(WithoutByteOrderMarks(content.bytes));
  } else {
    profile.readable_ = content.missing;
  }
  return profile;
}

ProfileText ProfileFile::ReadString(const std::string& Section, const std::string& Key,
                                    const std::string& Default, std::int32_t BufferSize) const {
  if (!readable_) {
    return ProfileText{};
  }
  std::string text = Default;
  if (const auto span = FindSection(lines_, Trim(Section))) {
    if (const auto at = FindKey(lines_, *span, Trim(Key))) {
      text = std::string(Unquote(ParseKeyLine(lines_[*at])->value));
    }
  }
  const auto room = static_cast<std::size_t>(std::max<std::int32_t>(BufferSize - 1, 0));
  if (text.size() > room) {
    text.resize(room);
  }
  return ProfileText{static_cast<std::int32_t>(text.size()), text};
}

bool ProfileFile::WriteString(const std::string& Section, const std::string& Key,
                              const std::string& Value) {
  if (Trim(Section).empty() || Trim(Key).empty()) {
    return false;
  }
  SetKey(lines_, Trim(Section), Trim(Key), Value);
  return true;
}

std::vector<std::string> ProfileFile::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& line : lines_) {
    if (const auto name = SectionName(line)) {
      names.emplace_back(*name);
    }
  }
  return names;
}

bool ProfileFile::Save(const std::string& Path) const {
  if (!readable_) {
    return false;
  }
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += kLineEnd;
  }
  // A file the reader would refuse is not written: what is saved can always be read back.
  return text.size() <= kProfileSizeLimit && ReplaceFileWhole(Path, text);
}

ProfileText ReadProfileString(const std::string& Path, const std::string& Section,
                              const std::string& Key, const std::string& Default,
                              std::int32_t BufferSize) {
  return ProfileFile::Load(Path).ReadString(Section, Key, Default, BufferSize);
}

bool WriteProfileString(const std::string& Path, const std::string& Section, const std::string& Key,
                        const std::string& Value) {
  if (Path.empty()) {
    return false;
  }
  ProfileFile profile = ProfileFile::Load(Path);
  return profile.WriteString(Section, Key, Value) && profile.Save(Path);
}

std::vector<std::string> ProfileSectionNames(const std::string& Path) {
  return ProfileFile::Load(Path).SectionNames();
}

}  // namespace grovix
