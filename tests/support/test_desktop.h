#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"

namespace grovix::testing {

// Thrown by the test double of ProgramEnd so a test can observe that the program ended.
struct ProgramEnded : std::exception, ProgramEndUnwind {
  const char* what() const noexcept override { return "program ended"; }
};

// Dialogs that record every message and answer from a script (OK or Yes when the script is
// empty), hand out scripted file choices (each with the file type of fileTypes, the first type
// once that script is empty), and count the beeps.
class ScriptedDialogs : public Dialogs {
 public:
  MsgAnswer ShowMessage(const Message& message) override;
  std::optional<ChosenFile> ChooseFile(const FileDialogRequest& request) override;
  void Beep() override { ++beeps; }

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> files;
  std::deque<int> fileTypes;
  std::vector<Message> shown;
  std::vector<FileDialogRequest> fileRequests;
  int beeps = 0;
};

class CountingEvents : public EventPump {
 public:
  void DoEvents() override { ++count; }
  int count = 0;
};

class RecordingOpener : public DocumentOpener {
 public:
  bool OpenTextReport(const std::string& path) override;
  bool OpenWorkbook(const std::string& path) override;
  std::vector<std::string> opened;
  bool succeed = true;
};

// A clock fixed at 5 November 2024, 21:05:07, with fixed long texts.
class FixedClock : public Clock {
 public:
  LocalDateTime Now() override { return now; }
  std::string LongDate() override { return longDate; }
  std::string LongTime() override { return longTime; }
  LocalDateTime now{2024, 11, 5, 21, 5, 7};
  std::string longDate = "Tuesday, November 05, 2024";
  std::string longTime = "9:05:07 PM";
};

class ThrowingEnd : public ProgramEnd {
 public:
  [[noreturn]] void EndProgram(ProgramEndReason why) override {
    ++ended;
    reason = why;
    throw ProgramEnded{};
  }
  int ended = 0;
  std::optional<ProgramEndReason> reason;  // of the last end
};

// A fresh program context wired to the doubles above.
struct TestDesktop {
  ScriptedDialogs dialogs;
  CountingEvents events;
  RecordingOpener opener;
  FixedClock clock;
  ThrowingEnd ending;
  ProgramContext ctx;

  TestDesktop() { ctx.desktop = Desktop{&dialogs, &events, &opener, &clock, &ending}; }
  TestDesktop(const TestDesktop&) = delete;
  TestDesktop& operator=(const TestDesktop&) = delete;
};

// Runs the test in a fresh temporary folder as the current folder, restored afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string previous_;
};

std::string ReadFile(const std::string& path);
// Writes text as the whole file, byte for byte.
void WriteFile(const std::string& path, const std::string& text);
// The permission bits of a file (0644, ...), following a symbolic link.
unsigned FilePermissions(const std::string& path);

}  // namespace grovix::testing
