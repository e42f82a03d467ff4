#pragma once

#include <cstdint>
#include <string>

#include "engine/run/program_context.h"
#include "settings/private_profile.h"

// The keys of the settings file ParameterFile, in its section "GROVIX": read from one reading of
// the file, written in one replacement of it.
namespace grovix {

inline constexpr const char* kSettingsSection = "GROVIX";
// Room for a key's text: at most 254 characters are taken.
inline constexpr std::int32_t kIniBufferSize = 255;

// Keys read from the settings file as it stood when the reader was made: the file is read once,
// however many keys are read. A key missing from the file reads as "0". Each read returns the
// number of characters read; a key with an empty value (or a number that does not fit the
// parameter) returns 0 after the message "Failure to read <Key> in INI file.", and Value is then 0.
class IniReader {
 public:
  explicit IniReader(ProgramContext& ctx);
  std::int32_t Read(const std::string& Key, bool& Value);
  std::int32_t Read(const std::string& Key, std::int16_t& Value);
  std::int32_t Read(const std::string& Key, double& Value);

 private:
  template <typename Convert>
  std::int32_t ReadAndStore(const std::string& Key, Convert convert);

  ProgramContext& ctx_;
  ProfileFile profile_;
};

// Keys set in memory on the settings file's current content, other sections and keys kept, then
// written to the file in one replacement: the file holds all of them or, after a failure, is
// left as it was.
class IniWriter {
 public:
  // Sets keys on the settings file's current content or, anew, on an empty file that then
  // replaces it.
  explicit IniWriter(ProgramContext& ctx, bool anew = false);
  void Set(const std::string& Key, bool Value);
  void Set(const std::string& Key, std::int16_t Value);
  void Set(const std::string& Key, double Value);
  // Writes the file. Returns 0 when the file cannot be read or written, after the message
  // "Failure to write <Key> in INI file." for the first key set (none of them was written)
  // followed by where and why ("  Nothing was written to <path>: <reason>."); non-zero otherwise.
  std::int32_t Commit();

 private:
  void SetText(const std::string& Key, const std::string& text);
  std::string SaveFile() const;

  ProgramContext& ctx_;
  ProfileFile profile_;
  std::string firstKey_;
  bool failed_ = false;
};

// What keeps the run parameters from being read from the settings file, as the message that
// tells the user; empty when nothing does. A file that cannot be read says why ("Parameters for
// GROVIX could not be read from <path>: it is larger than 1 MiB."); a file that simply lacks the
// section "GROVIX" gives "Parameters for GROVIX are not stored in <path>".
std::string SettingsNotReadable(ProgramContext& ctx);

}  // namespace grovix
