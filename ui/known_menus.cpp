#include "engine/run/error_reporter.h"
#include "ui/frm_known.h"

// The stand description screen's help, About and quit menus and its window closing.
namespace grovix {
namespace {

constexpr int kHelpContext = 1;
constexpr int kHelpContents = 15;
constexpr int kHelpSearch = 261;
constexpr int kHelpOnHelp = 4;

bool AnswerYes(ProgramContext& ctx, const char* text) {
  Message question;
  question.text = text;
  question.buttons = MsgButtons::YesNo;
  return ctx.desktop.dialogs->ShowMessage(question) == MsgAnswer::Yes;
}

}  // namespace

void frmKnown::menu_quit_Click() {
  QuitProgram(screens_.ctx, "frmKnown menu");
}

void frmKnown::menu_Quit2_Click() {
  QuitProgram(screens_.ctx, "frmKnown menu");
}

void frmKnown::menu_help_screen_Click() {
  if (screens_.help) {
    screens_.help(this, kHelpContext, HelpContextID);
  }
}

void frmKnown::menu_help_contents_Click() {
  if (screens_.help) {
    screens_.help(this, kHelpContents, 0);
  }
}

void frmKnown::hlpSearch_Click() {
  if (screens_.help) {
    screens_.help(this, kHelpSearch, 0);
  }
}

void frmKnown::hlpHow_Click() {
  if (screens_.help) {
    screens_.help(this, kHelpOnHelp, 0);
  }
}

void frmKnown::hlpAbout_Click() {
  if (screens_.about) {
    screens_.about();
  }
}

void frmKnown::Form_QueryUnload(bool& Cancel, int /*UnloadMode*/) {
  if (AnswerYes(screens_.ctx, "Are you sure that you want to quit GROVIX?")) {
    QuitProgram(screens_.ctx, "frmKnown Query unload");
  }
  Cancel = true;
}

void frmKnown::Form_Terminate() {
  if (AnswerYes(screens_.ctx, "Are you sure that you want to quit?")) {
    QuitProgram(screens_.ctx, "frmKnown terminated");
  }
}

}  // namespace grovix
