#include "ui/settings/private_profile.h"

#include <algorithm>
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

char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names match without regard to the case of their letters A to Z.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerLetter(x) == LowerLetter(y); });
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

// A line as it stands in the file: a section line "[name]", a key line "key=value" (a line
// without "=" is a key without a value), or a blank line or a comment (";").
ProfileLine ParseLine(std::string text) {
  ProfileLine line;
  line.text = std::move(text);
  const std::string_view whole = line.text;
  const auto place = [&](std::string_view part, std::size_t& at, std::size_t& size) {
    at = part.empty() ? 0 : static_cast<std::size_t>(part.data() - whole.data());
    size = part.size();
  };
  std::string_view trimmed = Trim(whole);
  if (trimmed.empty() || trimmed.front() == ';') {
    return line;
  }
  if (trimmed.front() == '[') {
    trimmed.remove_prefix(1);
    line.kind = ProfileLine::Kind::Section;
    place(Trim(trimmed.substr(0, trimmed.find(']'))), line.nameAt, line.nameSize);
    return line;
  }
  line.kind = ProfileLine::Kind::Key;
  const auto equals = trimmed.find('=');
  place(Trim(trimmed.substr(0, equals)), line.nameAt, line.nameSize);
  if (equals != std::string_view::npos) {
    place(Trim(trimmed.substr(equals + 1)), line.valueAt, line.valueSize);
  }
  return line;
}

// The lines without their ends; CR LF, LF and a lone CR all end a line.
std::vector<ProfileLine> SplitLines(std::string_view text) {
  std::vector<ProfileLine> lines;
  lines.reserve(static_cast<std::size_t>(std::count_if(
                    text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; })) +
                1);
  std::size_t at = 0;
  while (at < text.size()) {
    const auto end = std::min(text.find_first_of("\r\n", at), text.size());
    lines.push_back(ParseLine(std::string(text.substr(at, end - at))));
    const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    at = end + (crLf ? 2 : 1);
  }
  return lines;
}

// Where a section stands: its header line and the line after its last line.
struct SectionSpan {
  std::size_t header = 0;
  std::size_t end = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<ProfileLine>& lines,
                                       std::string_view section) {
  const auto isSection = [](const ProfileLine& line) {
    return line.kind == ProfileLine::Kind::Section;
  };
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (!isSection(lines[at]) || !SameName(lines[at].Name(), section)) {
      continue;
    }
    std::size_t end = at + 1;
    while (end < lines.size() && !isSection(lines[end])) {
      ++end;
    }
    return SectionSpan{at, end};
  }
  return std::nullopt;
}

std::string LowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    c = LowerLetter(c);
  }
  return lower;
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

ProfileFile::SectionIndex& ProfileFile::IndexOf(std::string_view section) const {
  if (index_ && SameName(index_->section, section)) {
    return *index_;
  }
  SectionIndex index;
  index.section = section;
  if (const auto span = FindSection(lines_, section)) {
    index.found = true;
    index.header = span->header;
    index.end = span->end;
    for (std::size_t at = span->header + 1; at < span->end; ++at) {
      if (lines_[at].kind == ProfileLine::Kind::Key) {
        index.keys.emplace(LowerName(lines_[at].Name()), at);  // the first line of a key counts
      }
    }
  }
  return index_.emplace(std::move(index));
}

ProfileText ProfileFile::ReadString(const std::string& Section, const std::string& Key,
                                    const std::string& Default, std::int32_t BufferSize) const {
  if (!readable_) {
    return ProfileText{};
  }
  std::string text = Default;
  const SectionIndex& index = IndexOf(Trim(Section));
  if (const auto key = index.keys.find(LowerName(Trim(Key))); key != index.keys.end()) {
    text = std::string(Unquote(lines_[key->second].Value()));
  }
  const auto room = static_cast<std::size_t>(std::max<std::int32_t>(BufferSize - 1, 0));
  if (text.size() > room) {
    text.resize(room);
  }
  return ProfileText{static_cast<std::int32_t>(text.size()), text};
}

bool ProfileFile::WriteString(const std::string& Section, const std::string& Key,
                              const std::string& Value) {
  const std::string_view section = Trim(Section);
  const std::string_view key = Trim(Key);
  if (section.empty() || key.empty()) {
    return false;
  }
  SectionIndex& index = IndexOf(section);
  const std::string line = std::string(key) + "=" + Value;
  // A new section goes to the end of the file.
  if (!index.found) {
    index.found = true;
    index.header = lines_.size();
    lines_.push_back(ParseLine("[" + std::string(section) + "]"));
    index.keys[LowerName(key)] = lines_.size();
    lines_.push_back(ParseLine(line));
    index.end = lines_.size();
    return true;
  }
  // An existing key gets the new value in its place, under the name it has in the file.
  if (const auto known = index.keys.find(LowerName(key)); known != index.keys.end()) {
    lines_[known->second] = ParseLine(std::string(lines_[known->second].Name()) + "=" + Value);
    return true;
  }
  // A new key goes after the section's last line that is not blank; only blank lines follow it
  // within the section, so no key of the section moves.
  std::size_t insertAt = index.end;
  while (insertAt > index.header + 1 && Trim(lines_[insertAt - 1].text).empty()) {
    --insertAt;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), ParseLine(line));
  index.keys[LowerName(key)] = insertAt;
  ++index.end;
  return true;
}

std::vector<std::string> ProfileFile::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& line : lines_) {
    if (line.kind == ProfileLine::Kind::Section) {
      names.emplace_back(line.Name());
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
    text += line.text;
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
