/*
 * Turns an error number and the thing it concerns into one sentence, such as "C: cannot be
 * reached: there is no disk in the drive".
 */
#include "platform/storage.h"

namespace quillon {
namespace {

// Each phrase begins with a blank because StorageError puts the subject straight in front. Numbers
// without a case read as a failed disk.
const char* Cause(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kFileNotFound: return " was not found";
    case ErrorNumber::kFileExists: return " already exists";
    case ErrorNumber::kDiskFull: return " cannot be written: the disk is full";
    case ErrorNumber::kBadFileName: return " is not a valid file name";
    case ErrorNumber::kWriteProtected: return " is write-protected, or access to it is denied";
    case ErrorNumber::kNotReady: return " cannot be reached: there is no disk in the drive";
    default: return " cannot be used: the disk has failed";
  }
}

}  // namespace

std::string DriveText(char drive) { return {drive, ':'}; }

Error StorageError(ErrorNumber number, const std::string& subject) {
  return Error(number, subject + Cause(number));
}

}  // namespace quillon
