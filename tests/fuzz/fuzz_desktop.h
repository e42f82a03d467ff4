#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"

// A program context for the fuzz targets: messages are counted, never shown; nothing may end
// the program.
namespace grovix::fuzz {

class CountingDialogs : public Dialogs {
 public:
  MsgAnswer ShowMessage(const Message& message) override {
    ++shown;
    last = message.text;
    return MsgAnswer::OK;
  }
  std::optional<ChosenFile> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
  void Beep() override {}
  int shown = 0;
  std::string last;
};

class NoEnd : public ProgramEnd {
 public:
  [[noreturn]] void EndProgram(ProgramEndReason) override { std::abort(); }
};

// A program context whose run parameters start afresh for every input (the context itself, with
// its large stand arrays, is made once).
struct FuzzContext {
  CountingDialogs dialogs;
  NoEnd ending;
  ProgramContext ctx;

  FuzzContext() {
    ctx.desktop.dialogs = &dialogs;
    ctx.desktop.ending = &ending;
  }
  void Start(const std::string& settingsFile) {
    ctx.params = RunParameters{};
    ctx.params.ParameterFile = settingsFile;
    dialogs.shown = 0;
    dialogs.last.clear();
  }
};

}  // namespace grovix::fuzz
