#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QStringList>

#include "engine/run/desktop.h"

namespace grovix {

// Message boxes (as MessageBox shows them) and file dialogs, wholly within the available area of
// the display they come up on. A Help button calls `help` with the box's help context number and
// the box stays open.
class QtDialogs : public Dialogs {
 public:
  MsgAnswer ShowMessage(const Message& message) override;
  std::optional<ChosenFile> ChooseFile(const FileDialogRequest& request) override;
  // The desktop's own beep.
  void Beep() override;

  std::function<void(int)> help;
};

// Lets pending window events run.
class QtEventPump : public EventPump {
 public:
  void DoEvents() override;
};

// Hands a finished report to the desktop's own program for its kind of file.
class QtDocumentOpener : public DocumentOpener {
 public:
  bool OpenTextReport(const std::string& path) override;
  bool OpenWorkbook(const std::string& path) override;
};

// The local clock, with the long date and time formats of the system's locale.
class QtClock : public Clock {
 public:
  LocalDateTime Now() override;
  std::string LongDate() override;
  std::string LongTime() override;
};

// Ends the process at once: no window is asked, no handler runs. The exit status is 0 when the
// user quit, 1 after an error.
class QtProgramEnd : public ProgramEnd {
 public:
  [[noreturn]] void EndProgram(ProgramEndReason reason) override;
};

// The Qt name filters of a "description|pattern|description|pattern" filter text.
QStringList QtNameFilters(const std::string& filter);

}  // namespace grovix
