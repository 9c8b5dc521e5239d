#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillon {

// The numbers that the "Terminal error" text shows and that programs test for.
enum class ErrorNumber {
  kIllegalCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kBadData = 13,
  kFileNotFound = 53,
  kDeviceError = 57,
  kFileExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kWriteProtected = 70,
  kNotReady = 71,
  kMediaError = 72,
};

// A failure that the frame's trap reports unless the program absorbs it. `what()` is one line
// that says the cause in plain words and names the file.
class Error : public std::runtime_error {
 public:
  Error(ErrorNumber number, const std::string& cause) : runtime_error(cause), number_(number) {}

  ErrorNumber number() const { return number_; }
  std::optional<int> step() const { return step_; }
  void set_step(int step) { step_ = step; }

 private:
  ErrorNumber number_;
  std::optional<int> step_;
};

// An action that the files cannot hold, such as a quantity too large for its field. `what()` is
// fit for the message line; a program may catch it, show it and go on.
class Refusal : public Error {
 public:
  explicit Refusal(const std::string& message) : Error(ErrorNumber::kOverflow, message) {}
};

// The error for a file whose contents cannot be right.
inline Error DamagedFile(std::string_view file, std::string_view fault) {
  return Error(ErrorNumber::kBadData, std::string(file) + " is damaged: " + std::string(fault));
}

// Runs `work`, and has an error inside it reported as happening at `step`.
template <typename Work>
auto AtStep(int step, Work work) {
  try {
    return work();
  } catch (Error& error) {
    if (!error.step()) error.set_step(step);
    throw;
  }
}

// Ctrl-C, a hang-up or a termination signal. It is no std::exception, so that it unwinds the
// running program past every handler; only the shell catches it.
struct SessionEnded {};

}  // namespace quillon
