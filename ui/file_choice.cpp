/*
 * Helpers for picking a file: the upper-cased extension and bare name of a path, an existence
 * test, and the overwrite confirmation. The confirmation asks Yes/No, then keeps calling
 * CheckReplaceable while it fails, offering a retry each time. Declining at either step shows
 * "Choose another file." and returns ChooseAgain.
 */
#include "ui/file_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/services/whole_file.h"

namespace grovix {

namespace {
// Only the space character counts as blank, so tabs stay. Trailing spaces go first, then leading
// ones, and each byte reaches toupper as unsigned char.
std::string UpperTrimmed(std::string text) {
  const auto blank = [](unsigned char c) { return c == ' '; };
  while (!text.empty() && blank(text.back())) {
    text.pop_back();
  }
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  text.erase(text.begin(), first);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void ChooseAnother(ProgramContext& ctx) {
  Message box;
  box.text = "Choose another file.";
  box.icon = MsgIcon::Information;
  ctx.desktop.dialogs->ShowMessage(box);
}
}  // namespace

std::string FileExtension(const std::string& name) {
  const auto dot = name.rfind('.');
  // "data.v2.ini " splits at the last dot into "ini ", giving "INI"; a name with no dot, such as "
  // readme", gives "README".
  return UpperTrimmed(dot == std::string::npos ? name : name.substr(dot + 1));
}

std::string FileNameOnly(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

bool FileExists(const std::string& path) {
  std::error_code failed;
  // An error while checking counts as absent rather than throwing.
  return std::filesystem::exists(path, failed) && !failed;
}

ReplaceAnswer ReplaceExistingFile(ProgramContext& ctx, const std::string& path) {
  Dialogs& dialogs = *ctx.desktop.dialogs;
  Message overwrite;
  overwrite.text = "Are you sure you want to overwrite " + FileNameOnly(path);
  overwrite.title = "Overwrite?";
  overwrite.buttons = MsgButtons::YesNo;
  // Any answer but Yes, a closed box included, means choosing again.
  if (dialogs.ShowMessage(overwrite) != MsgAnswer::Yes) {
    ChooseAnother(ctx);
    return ReplaceAnswer::ChooseAgain;
  }
  Message retry;
  retry.text = "The file " + path +
               " could not be deleted.  It is probably open or could be write-protected.  "
               "Please correct these problems .  If you want to try to delete it again click yes.";
  retry.buttons = MsgButtons::YesNo;
  // The retry box returns after every failed check; only an answer other than Yes leaves the loop.
  while (!CheckReplaceable(path)) {
    if (dialogs.ShowMessage(retry) != MsgAnswer::Yes) {
      ChooseAnother(ctx);
      return ReplaceAnswer::ChooseAgain;
    }
  }
  return ReplaceAnswer::Replaced;
}

}  // namespace grovix
