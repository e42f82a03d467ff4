#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/services/whole_file.h"

namespace grovix {

// The text report file of a run, written byte for byte (lines end in CR LF as the writer gives
// them) into a new file that takes the place of the file at its path only when the report is
// complete (Commit). Until then the file at the path stays as it was: a run that fails, is
// abandoned, or ends without committing its report (killed, a full disk, the program quitting)
// leaves the old report byte for byte, or no file where there was none. From its opening to its
// end the report holds its path, so two runs given the same file never mix their lines: the second
// cannot open it. Text is gathered into chunks that go to the new file whole, so the thousands of
// short lines of a report take one system call per chunk.
class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Starts a new report for the path; false when it cannot be made: the path is held by another
  // run, or it is no regular file (a FIFO, a device or a folder, refused without waiting), or it
  // may not be written (see FileReplacement). Outcome() then says why.
  bool Open(const std::string& path);
  void Write(std::string_view text) {
    if (!IsOpen()) {
      return;
    }
    // A chunk goes to the file before a text that would outgrow its room, so the room is made
    // once.
    if (pending_.size() + text.size() > kChunk) [[unlikely]] {
      WritePending();
    }
    pending_.append(text);
  }
  // Hands what was written so far to the new file; false when that fails.
  bool Flush();
  // Puts the complete report in the place of the file at its path; false when it cannot (a full
  // disk, a folder that turned read-only), which leaves that file as it was.
  bool Commit();
  // Drops the report: the file at its path stays as it was. Harmless when none is open.
  void Abandon();
  bool IsOpen() const { return file_.Active(); }
  // False once an opening, write or commit has failed.
  bool Good() const { return outcome_.ok; }
  // The first failure of an opening, write or commit, with its reason.
  const FileOutcome& Outcome() const { return outcome_; }

 private:
  static constexpr std::size_t kChunk = 8 * 1024;
  // Hands the gathered text to the new file.
  void WritePending();

  FileReplacement file_;
  std::string pending_;
  FileOutcome outcome_;
};

}  // namespace grovix
