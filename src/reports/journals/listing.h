// What every journal's listing has: its pages, and the walk through the entries.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "frame/frame.h"
#include "frame/report.h"

namespace quillon::journals {

class Listing {
 public:
  Listing(Frame& frame, Report& report, std::string_view title)
      : frame_(frame), report_(report), title_(title) {}

  Console& console() const { return frame_.console(); }
  Company& company() const { return frame_.company(); }
  Report& report() const { return report_; }

  // The lines below the date on every page; an empty one is a blank line.
  void set_column_heads(std::span<const std::string_view> heads) { column_heads_ = heads; }

  void PrintJournalHeading();

  // Heads a new page unless this one has room for that many lines.
  void MakeRoomFor(int lines);

 private:
  Frame& frame_;
  Report& report_;
  std::string_view title_;
  std::span<const std::string_view> column_heads_;
};

// Reads the journal from front to back, one entry at a time.
void ForEachEntry(Company& company, const std::function<void(const JournalEntry&)>& visit);

}  // namespace quillon::journals
