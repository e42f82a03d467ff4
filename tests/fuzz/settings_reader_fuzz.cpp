// Whole settings files through the retrieval functions, then a save into the same file and a
// second retrieval: what was saved must read back exactly, with no message, whatever else the
// file holds (other sections, comments, byte-order marks, odd line ends, repeated keys).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_desktop.h"
#include "settings/ini_file.h"
#include "settings/private_profile.h"
#include "settings/setting_value.h"
#include "settings/settings_file.h"

namespace {

namespace fs = std::filesystem;
using grovix::fuzz::FuzzContext;

// A private folder for the files of one fuzzing process, in memory where the system offers it,
// so that flushing every save to the disk costs little.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string pattern = (base / "grovix-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    std::atexit([] { fs::remove_all(Folder()); });
    return fs::path(pattern);
  }();
  return folder;
}

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// The texts the 55 saved parameters are written as.
std::vector<std::string> SavedTexts(grovix::RunParameters& params) {
  std::vector<std::string> texts;
  grovix::ForEachSetting(params, [&](const std::string&, auto& value) {
    texts.push_back(grovix::SettingText(value));
    return true;
  });
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = (Folder() / "run.ini").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  static FuzzContext first;
  first.Start(path);
  grovix::SettingsNotReadable(first.ctx);
  grovix::RetrieveOptions(first.ctx);
  Check(first.dialogs.shown == 0 || first.dialogs.shown == 2);

  // Save what was read into the file it came from: the file's other content stays, the keys get
  // the new values. (A file near the size limit may be refused once the keys are added.)
  if (size + 4096 > grovix::kProfileSizeLimit) {
    return 0;
  }
  first.dialogs.shown = 0;
  grovix::SaveOptions(first.ctx);
  Check(first.dialogs.shown == 1 && first.dialogs.last == "Options saved in " + path);

  // Every parameter reads back as the text it was saved as. (The keys may have gone into a
  // section "[grovix]" already in the file: private-profile sections match in any case,
  // although the recovery looks for the name "GROVIX" exactly.)
  static FuzzContext second;
  second.Start(path);
  grovix::RetrieveOptions(second.ctx);
  Check(second.dialogs.shown == 0);
  Check(SavedTexts(second.ctx.params) == SavedTexts(first.ctx.params));
  return 0;
}
