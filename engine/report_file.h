#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace grovix {

// The text report file of a run: written byte for byte (lines end in CR LF as the writer gives
// them), closed at the end of the run or when the program quits.
class ReportFile {
 public:
  // Creates or replaces the file; false when it cannot be created.
  bool Open(const std::string& path);
  void Write(std::string_view text);
  // Closing a file that was never opened is harmless.
  void Close();
  bool IsOpen() const { return stream_.is_open(); }
  // False once a write, flush or close has failed (a full disk, a lost device).
  bool Good() const { return !stream_.fail() && !stream_.bad(); }
  // Hands what was written so far to the system; false when that fails.
  bool Flush();

 private:
  std::ofstream stream_;
};

}  // namespace grovix
