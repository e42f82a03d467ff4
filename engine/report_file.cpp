#include "engine/report_file.h"

namespace grovix {

bool ReportFile::Open(const std::string& path) {
  Close();
  stream_.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
  return stream_.is_open();
}

void ReportFile::Write(std::string_view text) {
  if (stream_.is_open()) {
    stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

bool ReportFile::Flush() {
  if (stream_.is_open()) {
    stream_.flush();
  }
  return Good();
}

void ReportFile::Close() {
  if (stream_.is_open()) {
    stream_.close();
  }
}

}  // namespace grovix
