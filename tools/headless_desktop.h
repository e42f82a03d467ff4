#pragma once

#include <optional>
#include <string>

#include "engine/run/desktop.h"

// The desktop of the scenario runner, a program without screens: messages printed on standard
// error and answered as a user who agrees to everything, no events to let run, finished reports
// named instead of opened, a fixed clock, and an end that unwinds to the runner's main.
namespace grovix::tools {

// Prints every message on standard error, "[title] text" (the application title for a message
// without one), and answers OK, or Yes where it asks. No file dialog is ever shown.
class StderrDialogs : public Dialogs {
 public:
  MsgAnswer ShowMessage(const Message& message) override;
  std::optional<ChosenFile> ChooseFile(const FileDialogRequest& request) override;
  void Beep() override {}  // no keys are typed here
  // The messages printed so far.
  int shown = 0;
};

class NoEvents : public EventPump {
 public:
  void DoEvents() override {}
};

// Names a finished report on standard error, "[opened] path", instead of opening it.
class NamingOpener : public DocumentOpener {
 public:
  bool OpenTextReport(const std::string& path) override;
  bool OpenWorkbook(const std::string& path) override;
};

// A clock fixed at 5 November 2024, 21:05:07, with fixed long texts: a report comes out the same
// byte for byte whenever it is written.
class FixedTime : public Clock {
 public:
  LocalDateTime Now() override { return {2024, 11, 5, 21, 5, 7}; }
  std::string LongDate() override { return "Tuesday, November 05, 2024"; }
  std::string LongTime() override { return "9:05:07 PM"; }
};

// Thrown where the program would have ended (after a message that ends it), so that the files
// of a run under way are given up as the stack unwinds.
struct ProgramWouldEnd : ProgramEndUnwind {};

class UnwindingEnd : public ProgramEnd {
 public:
  [[noreturn]] void EndProgram(ProgramEndReason) override { throw ProgramWouldEnd{}; }
};

// The whole desktop, to be handed to a program context through Services().
struct HeadlessDesktop {
  StderrDialogs dialogs;
  NoEvents events;
  NamingOpener opener;
  FixedTime clock;
  UnwindingEnd ending;

  Desktop Services() { return Desktop{&dialogs, &events, &opener, &clock, &ending}; }
};

}  // namespace grovix::tools
