#pragma once

#include <optional>
#include <string>

// What the engine and the report writers need of the desktop, as small interfaces: the program
// implements them with Qt, tests with scripted doubles.
namespace grovix {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// One modal message box. An empty title means the application title "GROVIX". Every field has
// its default, so a message names only the fields it sets ({.text = ..., .icon = ...}).
struct Message {
  std::string text{};
  std::string title{};
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OK;
  int defaultButton = 1;    // 1 first, 2 second, 3 third button
  bool helpButton = false;  // a Help button opening the help viewer at helpContext
  int helpContext = 0;
  bool systemModal = false;
};

// One open or save dialog for a file.
struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  std::string filter;  // "Text Files (*.txt)|*.txt|..." pairs of description and pattern
  int filterIndex = 1;
  std::string initialFolder;
  std::string fileName;
  std::string defaultExtension;
};

// What the user chose in a file dialog: the path, and the file type chosen with it (1 for the
// first type of the request's filter, 2 for the second, ...).
struct ChosenFile {
  std::string path;
  int filterIndex = 1;
};

// Message boxes, file dialogs and the beep: everything the program shows or sounds to the user
// goes through here.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer ShowMessage(const Message& message) = 0;
  // The chosen path and file type, or nothing when the user cancelled.
  virtual std::optional<ChosenFile> ChooseFile(const FileDialogRequest& request) = 0;
  // The beep of a key a box does not take (2500 Hz for 50 ms where the desktop can).
  virtual void Beep() = 0;
};

// Lets pending window events run (the screens repaint during a long run).
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void DoEvents() = 0;
};

// Opens a finished report for the user; false when it could not be handed over.
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  virtual bool OpenTextReport(const std::string& path) = 0;
  virtual bool OpenWorkbook(const std::string& path) = 0;
};

// A local date and time.
struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The clock and the locale's long date and time texts.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() = 0;
  virtual std::string LongDate() = 0;  // the current date in the locale's long format
  virtual std::string LongTime() = 0;  // the current time in the locale's long format
};

// Why the program ends: the user quit, or an error was shown that ends it (the process then
// ends with a status that tells a failure).
enum class ProgramEndReason { Quit, Error };

// Ends the program at once; never returns.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  [[noreturn]] virtual void EndProgram(ProgramEndReason reason) = 0;
};

// Raised by a ProgramEnd that unwinds the stack instead of stopping the process at once (the
// test desktop does); error handlers at screen events let it pass untouched.
struct ProgramEndUnwind {};

// The desktop services handed to the engine and the report writers.
struct Desktop {
  Dialogs* dialogs = nullptr;
  EventPump* events = nullptr;
  DocumentOpener* opener = nullptr;
  Clock* clock = nullptr;
  ProgramEnd* ending = nullptr;
};

// Application title carried by message boxes without a title of their own.
inline constexpr const char* kAppTitle = "GROVIX";

}  // namespace grovix
