// How an operation on a Corvane data file ends.
#pragma once

#include <exception>
#include <functional>

namespace quillon::corvane {

enum class FilingStatus {
  kOk = 0,
  kNotAFilingFile = 1,
  kNoScan = 2,
  kNoObject = 3,
  kCutShort = 4,  // the text or the list holds as much as there was room for
  kDoesNotFit = 5,
  kBadScreen = 6,
  kBadSlot = 7,
  kTooManyLabels = 8,
  kObjectTooLong = 9,
  kFormIsFixed = 11,
  kNamesFull = 12,
  kFileFull = 13,
  kDiskFull = 14,
  kCannotCreate = 15,
  kFileExists = 17,
  kBadFileName = 18,
  kWriteProtected = 19,
  kCannotOpen = 20,
  kNotReady = 21,
  kUnreadable = 22,  // the file is short, or its counts and links cannot be right
  kDiskError = 24,
  kNotOpen = 25,
  kBadKind = 26,
  kNameExists = 27,
};

// Carries a status from where it arises to the end of the operation.
struct FilingFailure : std::exception {
  explicit FilingFailure(FilingStatus cause) : status(cause) {}

  FilingStatus status;
};

inline void Require(bool condition, FilingStatus otherwise) {
  if (!condition) throw FilingFailure(otherwise);
}

// Runs `work`, and gives the status of the failure or disk error that it throws. A disk error
// that has no status of its own gives `other_error`.
FilingStatus StatusOf(const std::function<void()>& work,
                      FilingStatus other_error = FilingStatus::kDiskError);

}  // namespace quillon::corvane
