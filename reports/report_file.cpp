#include "reports/report_file.h"

namespace grovix {

bool ReportFile::Open(const std::string& path) {
  Abandon();
  failed_ = !file_.Begin(path);
  if (!failed_) {
    pending_.reserve(kChunk);
  }
  return !failed_;
}

void ReportFile::WritePending() {
  if (!failed_ && !file_.Write(pending_)) {
    failed_ = true;
  }
  pending_.clear();
}

bool ReportFile::Flush() {
  if (IsOpen()) {
    WritePending();
  }
  return Good();
}

bool ReportFile::Commit() {
  if (!IsOpen()) {
    return false;
  }
  WritePending();
  if (!file_.Commit()) {
    failed_ = true;
  }
  return Good();
}

void ReportFile::Abandon() {
  file_.Abandon();
  pending_.clear();
}

}  // namespace grovix
