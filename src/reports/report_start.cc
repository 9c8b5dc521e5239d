/*
 * Holds small steps shared by reports as they start: working out which options to print, readying
 * the screen and marking a title.
 */
#include "reports/report_start.h"

#include <numeric>

#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kReportRow = 22;

}  // namespace

// With `last` 4, option 3 gives {3} and kAllOptions gives {1, 2, 3, 4}. The range is tested first,
// so kAllOptions must lie outside it.
std::vector<int> OptionsOf(const QueueEntry& entry, int last) {
  if (entry.option >= 1 && entry.option <= last) return {entry.option};
  if (entry.option != kAllOptions) {
    throw Error(ErrorNumber::kIllegalCall, "There is no report " + entry.number_text());
  }
  std::vector<int> options(last);
  std::iota(options.begin(), options.end(), 1);
  return options;
}

void PrepareScreenForReport(Console& console) {
  console.OfferFunctionKeys(KeyMode::kWork);
  console.Locate(kReportRow, 0);
  console.NormalColour();
}

std::string MarkedIfUnposted(const std::string& title, const Status& status) {
  return status.posting == Posting::kUnposted ? title + "-Unposted" : title;
}

}  // namespace quillon
