#include "reports/report_file.h"

#include <unistd.h>

#include "engine/services/whole_file.h"

namespace grovix {

bool ReportFile::Open(const std::string& path) {
  Close();
  fd_ = TakeFileExclusively(path, AtLink::Follow, 0666);
  failed_ = fd_ < 0;
  if (fd_ >= 0) {
    pending_.reserve(kChunk);
  }
  return fd_ >= 0;
}

void ReportFile::WritePending() {
  if (!failed_ && !WriteAll(fd_, pending_)) {
    failed_ = true;
  }
  pending_.clear();
}

bool ReportFile::Flush() {
  if (fd_ >= 0) {
    WritePending();
  }
  return Good();
}

void ReportFile::Close() {
  if (fd_ >= 0) {
    WritePending();
    if (::close(fd_) != 0) {
      failed_ = true;
    }
    fd_ = -1;
  }
}

}  // namespace grovix
