/*
 * Gathers report text in pending_ and hands it to a FileReplacement. Open begins the new file,
 * WritePending sends the gathered chunk, and Commit sends the rest before it commits; outcome_
 * keeps the first failure.
 */
#include "reports/report_file.h"

namespace grovix {

bool ReportFile::Open(const std::string& path) {
  // A report already open is dropped first, so the new one starts empty.
  Abandon();
  outcome_ = file_.Begin(path);
  if (outcome_) {
    pending_.reserve(kChunk);
  }
  return Good();
}

void ReportFile::WritePending() {
  if (outcome_) {
    outcome_ = file_.Write(pending_);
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
  const FileOutcome committed = file_.Commit();
  // The commit's result is kept only when nothing failed before it, so Outcome() holds the first
  // failure.
  if (outcome_) {
    outcome_ = committed;
  }
  return Good();
}

void ReportFile::Abandon() {
  file_.Abandon();
  pending_.clear();
}

}  // namespace grovix
