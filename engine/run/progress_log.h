#pragma once

#include <string>

namespace grovix {

struct ProgramContext;

// The progress log "grovix.log" in the current folder: created anew by the first line of the
// program, one time-stamped line per step, every line flushed to disk.
class ProgressLog {
 public:
  ProgressLog() = default;
  ProgressLog(const ProgressLog&) = delete;
  ProgressLog& operator=(const ProgressLog&) = delete;
  ~ProgressLog();

  bool LogOpen() const { return fd_ >= 0; }

  // Creates (or replaces) the log file; false when the system refuses it. Exceptions from the
  // attempt itself pass to the caller.
  bool Create(const std::string& path);
  void WriteLine(const std::string& line);
  void Close();

 private:
  int fd_ = -1;  // LogHandle
};

inline constexpr const char* kLogFileName = "grovix.log";

// Writes one line "MM-DD-YYYY  HH:MM:SS   message" CR LF to the log. OpenLog creates the file
// (the first call of the program); CloseLog closes it after the line (the last call).
void WriteLog(ProgramContext& ctx, const std::string& message, bool OpenLog = false,
              bool CloseLog = false);

}  // namespace grovix
