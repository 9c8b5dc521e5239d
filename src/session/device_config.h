// The printer configuration file (K99CPCNF.KVO) on the program drive. It has a section for the
// screen and one for the printer, and saving one leaves the other as it is.
#pragma once

#include <optional>
#include <string>

#include "frame/frame.h"

namespace quillon {

struct PrinterSetUp {
  static constexpr int kShortestPage = 11;
  static constexpr int kLongestPage = 199;
  static constexpr int kWidestMargin = 40;

  std::string id_line;
  ReportSettings settings;
};

// Both give nothing if the file has no such section, and throw if it cannot be read. The printer's
// settings are `current` as far as the file does not hold them, with the printer as destination.
std::optional<ScreenSettings> ReadScreenSection(const Frame& frame);
std::optional<PrinterSetUp> ReadPrinterSection(const Frame& frame, const ReportSettings& current);

void WriteScreenSection(const Frame& frame, const ScreenSettings& screen);

// A file without a screen section gets one with the settings in force.
void WritePrinterSection(const Frame& frame, const PrinterSetUp& printer);

}  // namespace quillon
