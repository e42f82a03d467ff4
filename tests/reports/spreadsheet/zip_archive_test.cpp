#include "reports/spreadsheet/zip_archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/services/errors.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "tests/support/test_desktop.h"

// The zip container of a workbook's parts: written deflated with complete headers, read back
// part for part, and refused with a reason when it cannot be read.
namespace grovix::sheet {
namespace {

using grovix::testing::ReadFile;
using grovix::testing::TempFolder;
using grovix::testing::WriteFile;

// A little-endian field of a zip header.
std::uint32_t Field(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  }
  return value;
}

// Local file header fields (offsets from the header's start).
constexpr std::size_t kMethod = 8, kCrc = 14, kCompressedSize = 18, kSize = 22, kNameLength = 26;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint32_t kDeflated = 8;

const PackageParts kParts{
    {"[Content_Types].xml", "<Types/>"},
    {"docProps/empty.xml", ""},
    {"xl/media/bytes.bin", std::string("\0\x01\xFF\0zip", 7)},
    {"xl/worksheets/sheet1.xml", std::string(300000, 'c') + "<row/>"},
};

TEST(ZipArchive, PartsComeBackAsWrittenFromADeflatedContainer) {
  TempFolder folder;
  const std::string path = folder.File("run.xlsx");
  WriteZipFile(kParts, path);
  EXPECT_EQ(ReadZipFile(path), kParts);
  const std::string bytes = ReadFile(path);
  EXPECT_LT(bytes.size(), 10000u);
  // The first part's own header, which a reader that streams the file relies on, holds its
  // method and its sizes, filled in after it was deflated.
  EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
  EXPECT_EQ(Field(bytes, kMethod, 2), kDeflated);
  EXPECT_EQ(Field(bytes, kSize, 4), kParts.at("[Content_Types].xml").size());
  const std::uint32_t compressed = Field(bytes, kCompressedSize, 4);
  EXPECT_GT(compressed, 0u);
  EXPECT_NE(Field(bytes, kCrc, 4), 0u);
  const std::size_t name = Field(bytes, kNameLength, 2);
  EXPECT_EQ(bytes.substr(kLocalHeaderSize, name), "[Content_Types].xml");
}

// Damages the deflated data of the container's first part.
std::string DamagedContainer(const TempFolder& folder) {
  const std::string path = folder.File("sound.xlsx");
  WriteZipFile({{"xl/workbook.xml", std::string(2000, 'w') + "<workbook/>"}}, path);
  std::string bytes = ReadFile(path);
  bytes.at(kLocalHeaderSize + Field(bytes, kNameLength, 2) + 3) ^= 0x5A;
  return bytes;
}

TEST(ZipArchive, FilesThatCannotBeReadAreRefusedWithTheReason) {
  TempFolder folder;
  WriteFile(folder.File("text.xlsx"), "Age  TPA\n");
  WriteFile(folder.File("damaged.xlsx"), DamagedContainer(folder));
  const struct {
    const char* file;
    const char* reason;
  } kCases[] = {
      {"missing.xlsx", "No such file or directory"},
      {"text.xlsx", "it is no zip container"},
      {"damaged.xlsx", "a part of the package cannot be read"},
  };
  for (const auto& c : kCases) {
    const std::string path = folder.File(c.file);
    try {
      ReadZipFile(path);
      ADD_FAILURE() << c.file << " was read";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.Number(), kErrFileAccess);
      EXPECT_EQ(error.Description(), "The workbook file " + path + " cannot be used: " + c.reason);
    }
  }
}

}  // namespace
}  // namespace grovix::sheet
