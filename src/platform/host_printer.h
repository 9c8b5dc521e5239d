#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/host_file.h"
#include "platform/machine.h"

namespace quillon {

// A file, pipe or device that is appended to. A missing file is created, a missing device is not.
// The process must ignore SIGPIPE, as it does while HostSignals are in force.
class HostPrinter : public Printer {
 public:
  static constexpr int kReady = 0;
  static constexpr int kTimedOut = 0x01;
  static constexpr int kFault = 0x08;
  static constexpr int kOutOfPaper = 0x20;

  // A printer that takes no byte for as long as `patience` has timed out.
  explicit HostPrinter(std::filesystem::path path,
                       std::chrono::milliseconds patience = std::chrono::seconds(5))
      : path_(std::move(path)), patience_(patience) {}

  int Check() override { return Print(""); }
  int Print(std::string_view bytes) override;

 private:
  bool Open();
  int Send(std::string_view bytes);

  std::filesystem::path path_;
  std::chrono::milliseconds patience_;
  std::optional<Descriptor> output_;
  bool is_file_ = false;
};

}  // namespace quillon
