#include "platform/host_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quillon {
namespace {

// Root could create a file where an unplugged printer belongs, and the reports would vanish in it.
bool NamesDevice(const std::filesystem::path& path) {
  return path.native().starts_with("/dev/") && !path.native().starts_with("/dev/shm/");
}

}  // namespace

int HostPrinter::Print(std::string_view bytes) {
  const int status = output_ || Open() ? Send(bytes) : kFault;
  // A file may be moved away between two reports. A pipe stays open, or its reader would stop.
  if (is_file_ || status == kFault) output_.reset();
  return status;
}

bool HostPrinter::Open() {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int number = open(path_.c_str(), NamesDevice(path_) ? kFlags : kFlags | O_CREAT, 0666);
  if (number < 0) return false;
  output_.emplace(number);
  struct stat facts = {};
  if (fstat(number, &facts) != 0) return false;
  is_file_ = S_ISREG(facts.st_mode);
  return (facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;  // holds for root too
}

int HostPrinter::Send(std::string_view bytes) {
  using std::chrono::steady_clock;
  steady_clock::time_point deadline = steady_clock::now() + patience_;
  while (!bytes.empty()) {
    const ssize_t count = write(output_->number(), bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
      deadline = steady_clock::now() + patience_;
      continue;
    }
    if (count < 0 && errno != EAGAIN) return errno == ENOSPC ? kOutOfPaper : kFault;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) return kTimedOut;
    pollfd room = {.fd = output_->number(), .events = POLLOUT};
    poll(&room, 1, static_cast<int>(left.count()));
  }
  return kReady;
}

}  // namespace quillon
