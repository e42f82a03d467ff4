#include "engine/run/progress_log.h"

#include <unistd.h>

#include <cstdio>

#include "engine/run/program_context.h"
#include "engine/services/whole_file.h"

namespace grovix {

ProgressLog::~ProgressLog() {
  Close();
}

bool ProgressLog::Create(const std::string& path) {
  Close();
  // The log is created under a fixed name in the current folder, so whatever else stands there
  // under that name is refused rather than written through: a symbolic link is not followed, a
  // FIFO is not waited on, and only a regular file is taken; in a folder shared by all users
  // (such as /tmp) not one with a second name or of another user. A second copy of the program
  // finds the log held by the first and leaves it alone. The file is cut and written in place,
  // line by line, so every line written is in it whenever the program ends.
  fd_ = TakeFileExclusively(path, 0644);
  return fd_ >= 0;
}

void ProgressLog::WriteLine(const std::string& line) {
  if (fd_ < 0) {
    return;
  }
  // A failed write or flush is not reported; the next line is written as usual.
  WriteAll(fd_, line);
  ::fdatasync(fd_);
}

void ProgressLog::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

namespace {
std::string LogLine(const LocalDateTime& t, const std::string& message) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d  %02d:%02d:%02d   ", t.month % 100,
                t.day % 100, t.year % 10000, t.hour % 100, t.minute % 100, t.second % 100);
  return stamp + message + "\r\n";
}

void PumpEvents(const ProgramContext& ctx) {
  if (ctx.desktop.events != nullptr) {
    ctx.desktop.events->DoEvents();
  }
}
}  // namespace

void WriteLog(ProgramContext& ctx, const std::string& message, bool OpenLog, bool CloseLog) {
  ProgressLog& log = ctx.log;
  if (OpenLog) {
    try {
      log.Create(kLogFileName);  // a refusal by the system is silent
    } catch (...) {
      log.Close();
      ctx.desktop.dialogs->ShowMessage(
          {.text = "An error log file could not be created so progress will not be logged."});
      return;
    }
  }
  if (log.LogOpen()) {
    log.WriteLine(LogLine(ctx.desktop.clock->Now(), message));
    PumpEvents(ctx);
  }
  if (CloseLog && log.LogOpen()) {
    PumpEvents(ctx);
    log.Close();
  }
}

}  // namespace grovix
