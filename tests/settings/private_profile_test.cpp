#include "settings/private_profile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string_view>

#include "settings/key_table.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ReadFile;
using testing::TempFolder;

void WriteRaw(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// One lookup in the file at path, read for it.
ProfileText ReadKey(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& fallback) {
  return ProfileFile::Load(path).ReadString(section, key, fallback, 255);
}

// One key set in the file at path, which is then replaced whole; false when it cannot be.
bool WriteKey(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value) {
  ProfileFile profile = ProfileFile::Load(path);
  return profile.WriteString(section, key, value) && profile.Save(path).ok;
}

TEST(PrivateProfile, NewFileGetsSectionAndKeysInWriteOrder) {
  TempFolder dir;
  const std::string path = dir.File("new.ini");
  ASSERT_TRUE(WriteKey(path, "GROVIX", "StartAge", "15"));
  ASSERT_TRUE(WriteKey(path, "GROVIX", " BA", "12.5"));
  ASSERT_TRUE(WriteKey(path, "GROVIX", "StartAge", "20"));
  EXPECT_EQ(ReadFile(path), "[GROVIX]\r\nStartAge=20\r\nBA=12.5\r\n");
  EXPECT_EQ(ReadKey(path, "GROVIX", " BA", "0").text, "12.5");
  // Only the file itself is left in the folder: no temporary files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PrivateProfile, KeepsOtherSectionsAndAppendsKeyToItsSection) {
  TempFolder dir;
  const std::string path = dir.File("mixed.ini");
  WriteRaw(path, "; saved by hand\n[Other]\nHD=1\n\n[grovix]\nHD=5\n\n[Last]\nx=y\n");
  ASSERT_TRUE(WriteKey(path, "GROVIX", "SI", "70"));
  ASSERT_TRUE(WriteKey(path, "GROVIX", "hd", "60"));
  ASSERT_TRUE(WriteKey(path, "New", "k", "v"));
  EXPECT_EQ(ReadFile(path),
            "; saved by hand\r\n[Other]\r\nHD=1\r\n\r\n[grovix]\r\nHD=60\r\nSI=70\r\n\r\n"
            "[Last]\r\nx=y\r\n[New]\r\nk=v\r\n");
}

TEST(PrivateProfile, ReadingFollowsTheProfileRules) {
  TempFolder dir;
  const std::string path = dir.File("read.ini");
  WriteRaw(path,
           "[Other]\r\nSI=1\r\n[ GROVIX ]\r\n  si =  72 \r\nEmpty=\r\nQuoted=\"5\"\r\n"
           "NoEquals\r\n;HD=9\r\nSI=99\r\nLong=" +
               std::string(300, 'x') + "\r\n");
  struct Case {
    const char* key;
    std::int32_t count;
    std::string text;
  };
  const Case cases[] = {
      {"SI", 2, "72"},  // first key of the section, names without regard to case
      {"Empty", 0, ""},
      {"Quoted", 1, "5"},
      {"NoEquals", 0, ""},
      {"HD", 1, "0"},  // a comment is not a key: the default
      {"Long", 254, std::string(254, 'x')},
  };
  for (const auto& c : cases) {
    const ProfileText read = ReadKey(path, "grovix", c.key, "0");
    EXPECT_EQ(read.count, c.count) << c.key;
    EXPECT_EQ(read.text, c.text) << c.key;
  }
  EXPECT_EQ(ReadKey(path, "Missing", "SI", "0").text, "0");
  EXPECT_EQ(ReadKey(dir.File("none.ini"), "GROVIX", "SI", "0").count, 1);
}

// Many keys, some repeated in another letter case: each name finds the first of its lines, also
// after keys were added to the section and the file was written and read again.
TEST(PrivateProfile, ManyKeysEachFoundByItsFirstLine) {
  TempFolder dir;
  const std::string path = dir.File("many.ini");
  std::string text = "[GROVIX]\r\n";
  for (int k = 0; k < 60; ++k) {
    text += "Key" + std::to_string(k) + "=" + std::to_string(k) + "\r\n";
  }
  for (int k = 0; k < 60; k += 7) {
    text += "KEY" + std::to_string(k) + "=again\r\n";
  }
  WriteRaw(path, text);
  ProfileFile profile = ProfileFile::Load(path);
  for (int k = 60; k < 90; ++k) {
    ASSERT_TRUE(profile.WriteString("grovix", "key" + std::to_string(k), std::to_string(k)));
  }
  ASSERT_TRUE(profile.WriteString("GROVIX", "kEy14", "fourteen"));
  ASSERT_TRUE(profile.Save(path));
  for (const ProfileFile& read : {profile, ProfileFile::Load(path)}) {
    for (int k = 0; k < 90; ++k) {
      const std::string expected = k == 14 ? "fourteen" : std::to_string(k);
      EXPECT_EQ(read.ReadString("GROVIX", "KEY" + std::to_string(k), "0", 255).text, expected) << k;
    }
    EXPECT_EQ(read.ReadString("GROVIX", "Key90", "none", 255).text, "none");
  }
  EXPECT_NE(ReadFile(path).find("Key14=fourteen\r\n"), std::string::npos);
}

// Key names such as someone who knows the hash of a table can choose: six characters each, all
// falling on one slot of a table of 2^bits entries placed by the low bits of a case-folded FNV-1a
// hash folded to 32 bits. Lower-case letters, digits and signs only, so no two are one name in
// another letter case.
std::vector<std::string> NamesOnOneSlot(std::size_t count, int bits) {
  static const std::string kSigns = "abcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-./:<>?@^_`{|}~";
  constexpr std::uint64_t kBasis = 0xCBF29CE484222325ULL;
  constexpr std::uint64_t kPrime = 0x100000001B3ULL;
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  std::vector<std::string> names;
  std::string name(6, ' ');
  // Depth first, so each name costs one step of the hash from its parent's.
  const auto extend = [&](const auto& self, std::size_t at, std::uint64_t hash) -> void {
    for (const char c : kSigns) {
      if (names.size() == count) {
        return;
      }
      name[at] = c;
      const std::uint64_t next = (hash ^ static_cast<unsigned char>(c)) * kPrime;
      if (at + 1 < name.size()) {
        self(self, at + 1, next);
      } else if (((next ^ (next >> 32)) & mask) == 0) {
        names.push_back(name);
      }
    }
  };
  extend(extend, 0, kBasis);
  return names;
}

// Whatever names a settings file holds, its keys are found in a table that takes a number of
// name comparisons growing with the keys as n log n to build and to search: keys built to fall on
// one slot of a hash table (which would make each new key pass all the keys before it) and a file
// of 1 MiB of distinct keys. The test counts the names the table reads, at most two per
// comparison. The file finds every key by its first line all the same.
TEST(PrivateProfile, ComparisonsGrowWithTheKeysWhateverTheirNames) {
  TempFolder dir;
  struct Case {
    const char* file;
    std::vector<std::string> names;
  };
  std::vector<std::string> distinct;
  for (std::size_t size = 0; size < kProfileSizeLimit - 64;) {
    distinct.push_back("Key" + std::to_string(distinct.size()));
    size += distinct.back().size() * 2 + 3;
  }
  const Case cases[] = {
      {"one-slot.ini", NamesOnOneSlot(3000, 13)},
      {"distinct.ini", distinct},
  };
  for (const auto& c : cases) {
    // The section's key lines in file order: the names between two of one name.
    std::vector<std::string> keys = {"StartAge"};
    keys.insert(keys.end(), c.names.begin(), c.names.end());
    keys.push_back("startage");
    std::string text = "[GROVIX]\r\nStartAge=15\r\n";
    for (const auto& name : c.names) {
      text += name + "=" + name + "\r\n";
    }
    text += "startage=20\r\n";
    ASSERT_LE(text.size(), kProfileSizeLimit);
    WriteRaw(dir.File(c.file), text);
    const ProfileFile profile = ProfileFile::Load(dir.File(c.file));
    EXPECT_EQ(profile.ReadString("GROVIX", "STARTAGE", "0", 255).text, "15");

    std::uint64_t reads = 0;
    const auto nameOf = [&](std::uint32_t line) {
      ++reads;
      return std::string_view(keys[line]);
    };
    KeyTable lines(keys.size());
    std::iota(lines.begin(), lines.end(), 0u);
    const KeyTable table = MakeKeyTable(std::move(lines), nameOf);
    EXPECT_EQ(table.size(), keys.size() - 1) << c.file;
    EXPECT_EQ(FindKey(table, "STARTAGE", nameOf), 0u) << c.file;
    for (const std::size_t line : {std::size_t{1}, keys.size() / 2, keys.size() - 2}) {
      const std::string& probe = keys[line];
      EXPECT_EQ(FindKey(table, probe, nameOf), line) << c.file << ", " << probe;
      EXPECT_EQ(profile.ReadString("GROVIX", probe, "0", 255).text, probe) << c.file;
    }
    EXPECT_EQ(FindKey(table, "Missing", nameOf), std::nullopt) << c.file;
    EXPECT_EQ(profile.ReadString("GROVIX", "Missing", "none", 255).text, "none");
    const std::uint64_t n = keys.size();
    EXPECT_LE(reads, 2 * n * (2 * std::bit_width(n) + 4)) << c.file << ", " << n << " keys";
  }
}

TEST(PrivateProfile, EditorByteOrderMarkIsNotPartOfTheFirstSection) {
  TempFolder dir;
  const std::string path = dir.File("bom.ini");
  WriteRaw(path, "\xEF\xBB\xBF[GROVIX]\r\nSI=70\r\n");
  EXPECT_TRUE(ProfileFile::Load(path).HasSectionNamed("GROVIX"));
  EXPECT_EQ(ReadKey(path, "GROVIX", "SI", "0").text, "70");
  ASSERT_TRUE(WriteKey(path, "GROVIX", "HD", "0"));
  EXPECT_EQ(ReadFile(path), "[GROVIX]\r\nSI=70\r\nHD=0\r\n");
  // Two marks, as when a second editor added its own: what is saved reads back.
  WriteRaw(path, "\xEF\xBB\xBF\xEF\xBB\xBF[GROVIX]\r\nStartAge=15\r\n");
  EXPECT_TRUE(ProfileFile::Load(path).HasSectionNamed("GROVIX"));
  ASSERT_TRUE(WriteKey(path, "GROVIX", "StartAge", "10"));
  EXPECT_EQ(ReadKey(path, "GROVIX", "StartAge", "0").text, "10");
  EXPECT_EQ(ReadFile(path), "[GROVIX]\r\nStartAge=10\r\n");
}

// A section name is compared as it stands, without the blanks around it, case counting.
TEST(PrivateProfile, SectionNamesAsTheyStand) {
  TempFolder dir;
  const std::string path = dir.File("names.ini");
  WriteRaw(path, "[grovix]\na=1\n[ Two ]\n[GROVIX]\n");
  const ProfileFile profile = ProfileFile::Load(path);
  for (const char* name : {"grovix", "Two", "GROVIX"}) {
    EXPECT_TRUE(profile.HasSectionNamed(name)) << name;
  }
  for (const char* name : {" Two ", "two", "Grovix", "a", ""}) {
    EXPECT_FALSE(profile.HasSectionNamed(name)) << name;
  }
  EXPECT_FALSE(ProfileFile::Load(dir.File("none.ini")).HasSectionNamed("GROVIX"));
  EXPECT_FALSE(ProfileFile::Load(dir.path()).HasSectionNamed("GROVIX"));
}

TEST(PrivateProfile, UnwritablePlacesFailAndLeaveNothing) {
  TempFolder dir;
  EXPECT_FALSE(WriteKey(dir.File("no/such/folder.ini"), "GROVIX", "HD", "1"));
  EXPECT_FALSE(WriteKey(dir.path(), "GROVIX", "HD", "1"));
  EXPECT_FALSE(WriteKey("", "GROVIX", "HD", "1"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

}  // namespace
}  // namespace grovix
