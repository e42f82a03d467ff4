#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grovix {

// The text report file of a run: written byte for byte (lines end in CR LF as the writer gives
// them), closed at the end of the run or when the program quits. The file is held exclusively
// from its opening to its closing, so two runs given the same file never mix their lines: the
// second cannot open it. Text is gathered into chunks that go to the file whole, so the thousands
// of short lines of a report take one system call per chunk.
class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // What was written reaches the file also when the program ends without closing it.
  ~ReportFile() { Close(); }

  // Creates the file or empties the one there; false when it cannot be created: it is held by
  // another run, or it is no regular file (a FIFO, a device or a folder, refused without waiting).
  bool Open(const std::string& path);
  void Write(std::string_view text) {
    if (fd_ < 0) {
      return;
    }
    // A chunk goes to the file before a text that would outgrow its room, so the room is made
    // once.
    if (pending_.size() + text.size() > kChunk) [[unlikely]] {
      WritePending();
    }
    pending_.append(text);
  }
  // Closing a file that was never opened is harmless.
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // False once an opening, write or close has failed (a full disk, a lost device).
  bool Good() const { return !failed_; }
  // Hands what was written so far to the system; false when that fails.
  bool Flush();

 private:
  static constexpr std::size_t kChunk = 8 * 1024;
  // Hands the gathered text to the file.
  void WritePending();

  int fd_ = -1;
  std::string pending_;
  bool failed_ = false;
};

}  // namespace grovix
