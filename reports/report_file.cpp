#include "reports/report_file.h"

#include <unistd.h>

#include <cerrno>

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
  std::string_view rest = pending_;
  while (!rest.empty() && !failed_) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    failed_ = n <= 0;
    rest.remove_prefix(n > 0 ? static_cast<std::size_t>(n) : 0);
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
