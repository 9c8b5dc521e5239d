/*
 * Runs a piece of work and makes a status of what it throws: a FilingFailure brings its own, and
 * an Error is matched by its number. Other exceptions pass through to the caller.
 */
#include "export/corvane/filing_status.h"

#include "platform/error.h"

namespace quillon::corvane {

FilingStatus StatusOf(const std::function<void()>& work, FilingStatus other_error) {
  try {
    work();
    return FilingStatus::kOk;
  } catch (const FilingFailure& failure) {
    return failure.status;
  } catch (const Error& error) {
    if (error.number() == ErrorNumber::kDiskFull) return FilingStatus::kDiskFull;
    if (error.number() == ErrorNumber::kBadFileName) return FilingStatus::kBadFileName;
    if (error.number() == ErrorNumber::kWriteProtected) return FilingStatus::kWriteProtected;
    return error.number() == ErrorNumber::kNotReady ? FilingStatus::kNotReady : other_error;
  }
}

}  // namespace quillon::corvane
