#include "engine/report_file.h"

namespace grovix {

bool ReportFile::Open(const std::string& path) {
  Close();
  // The chunks are the only buffer: the stream hands each one to the system as it comes.
  stream_.rdbuf()->pubsetbuf(nullptr, 0);
  stream_.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
  open_ = stream_.is_open();
  if (open_) {
    pending_.reserve(kChunk);
  }
  return open_;
}

void ReportFile::WritePending() {
  if (!pending_.empty()) {
    stream_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
  }
}

bool ReportFile::Flush() {
  if (open_) {
    WritePending();
    stream_.flush();
  }
  return Good();
}

void ReportFile::Close() {
  if (open_) {
    WritePending();
    stream_.close();
    open_ = false;
  }
}

}  // namespace grovix
