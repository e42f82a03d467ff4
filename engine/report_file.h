#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

namespace grovix {

// The text report file of a run: written byte for byte (lines end in CR LF as the writer gives
// them), closed at the end of the run or when the program quits. Text is gathered into chunks
// that go to the file whole, so the thousands of short lines of a report take one library call
// per chunk.
class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // What was written reaches the file also when the program ends without closing it.
  ~ReportFile() { Close(); }

  // Creates or replaces the file; false when it cannot be created.
  bool Open(const std::string& path);
  void Write(std::string_view text) {
    if (!open_) {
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
  bool IsOpen() const { return open_; }
  // False once a write, flush or close has failed (a full disk, a lost device).
  bool Good() const { return !stream_.fail() && !stream_.bad(); }
  // Hands what was written so far to the system; false when that fails.
  bool Flush();

 private:
  static constexpr std::size_t kChunk = 8 * 1024;
  // Hands the gathered text to the file.
  void WritePending();

  std::ofstream stream_;
  std::string pending_;
  bool open_ = false;
};

}  // namespace grovix
