#include "ui/desktop/file_choice.h"

#include <filesystem>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "engine/services/whole_file.h"

namespace grovix {

namespace {
void ChooseAnother(ProgramContext& ctx) {
  Message box;
  box.text = "Choose another file.";
  box.icon = MsgIcon::Information;
  ctx.desktop.dialogs->ShowMessage(box);
}
}  // namespace

std::string FileNameOnly(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

bool FileExists(const std::string& path) {
  std::error_code failed;
  return std::filesystem::exists(path, failed) && !failed;
}

ReplaceAnswer ReplaceExistingFile(ProgramContext& ctx, const std::string& path) {
  Dialogs& dialogs = *ctx.desktop.dialogs;
  Message overwrite;
  overwrite.text = "Are you sure you want to overwrite " + FileNameOnly(path);
  overwrite.title = "Overwrite?";
  overwrite.buttons = MsgButtons::YesNo;
  if (dialogs.ShowMessage(overwrite) != MsgAnswer::Yes) {
    ChooseAnother(ctx);
    return ReplaceAnswer::ChooseAgain;
  }
  Message retry;
  retry.text = "The file " + path +
               " could not be deleted.  It is probably open or could be write-protected.  "
               "Please correct these problems .  If you want to try to delete it again click yes.";
  retry.buttons = MsgButtons::YesNo;
  while (!CheckReplaceable(path)) {
    if (dialogs.ShowMessage(retry) != MsgAnswer::Yes) {
      ChooseAnother(ctx);
      return ReplaceAnswer::ChooseAgain;
    }
  }
  return ReplaceAnswer::Replaced;
}

}  // namespace grovix
