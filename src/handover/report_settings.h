#pragma once

#include <string>

namespace quillon {

enum class Destination {
  kScreen = 0,
  kPlainPrinter = 1,  // gets no set-up characters
  kParallelPrinter = 2,
  kSerialPrinter = 3,
  kReportFile = 4,
};

// Any other value stands for a carriage return too.
enum class LineEnd { kReturn = 0, kReturnThenFeed = 1, kFeedThenReturn = 2 };

struct ReportSettings {
  static constexpr int kMostSetUpCharacters = 5;

  Destination destination = Destination::kScreen;
  Destination printer_kind = Destination::kParallelPrinter;
  int left_margin = 0;
  int page_length = 66;
  int bottom_margin = 6;
  bool blank_line_has_blank = false;
  bool form_feeds = true;
  LineEnd line_end = LineEnd::kReturnThenFeed;
  bool capitals = false;
  int baud_rate = 1200;
  int carried_setting = 0;  // kept with the printer configuration; no program acts on it
  std::string set_up_characters;

  bool operator==(const ReportSettings&) const = default;
};

}  // namespace quillon
