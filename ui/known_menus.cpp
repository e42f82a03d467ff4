#include "ui/screens/frm_known.h"
#include "ui/screens/screen_menus.h"

#include "engine/run/error_reporter.h"

// The stand description screen's window closing and destruction; its menus are the input
// screens' own (AddScreenMenus).
namespace grovix {

void frmKnown::Form_QueryUnload(bool& Cancel, int /*UnloadMode*/) {
  Cancel = QueryUnloadQuit(screens_.ctx, "frmKnown Query unload");
}

void frmKnown::Form_Terminate() {
  Message question;
  question.text = "Are you sure that you want to quit?";
  question.buttons = MsgButtons::YesNo;
  if (screens_.ctx.desktop.dialogs->ShowMessage(question) == MsgAnswer::Yes) {
    QuitProgram(screens_.ctx, "frmKnown terminated");
  }
}

}  // namespace grovix
