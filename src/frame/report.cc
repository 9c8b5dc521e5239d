#include "frame/report.h"

#include <algorithm>

#include "encoding/text.h"

namespace quillon {
namespace {

constexpr std::string_view kStopText = " ** TERMINATED BY OPERATOR **";
constexpr int kShortestPage = 11;

// The closing text stands this far above the end of the page.
constexpr int kClosingLines = 3;
constexpr int kClosingLinesOnScreen = 8;

}  // namespace

Report::Report(Frame& frame)
    : keys_(frame),
      output_(frame, keys_),
      page_length_(std::max(output_.settings().page_length, kShortestPage)),
      line_count_(page_length_ + 1) {}

void Report::OutputReportLine(std::string_view text) {
  keys_.CheckOperatorKeys();
  ++line_count_;
  output_.OutputLine(text);
}

void Report::AdvanceLine(int count) {
  for (int i = 0; i < count; ++i) {
    keys_.CheckOperatorKeys();
    ++line_count_;
    output_.OutputBlankLine();
  }
}

void Report::StartPageHeading(std::string_view company_name) {
  EndPage();
  OutputCentred(company_name);
  ++page_number_;
}

void Report::EndPage() {
  WrapLineCount();
  if (line_count_ == 1) return;
  if (!output_.is_on_screen() && output_.settings().form_feeds) {
    output_.OutputControl("\f");
  } else {
    AdvanceLine(page_length_ + 1 - line_count_);
  }
  line_count_ = 1;
}

void Report::EndReport() {
  const std::string_view text = was_ended() ? kStopText : closing_text_;
  if (output_.is_on_screen()) {
    if (text.empty()) return EndPage();
    line_count_ = page_length_ - kClosingLinesOnScreen;
  }
  WrapLineCount();

  const int closing_line = page_length_ - kClosingLines;
  if (line_count_ > closing_line) return AdvanceLine(page_length_ + 1 - line_count_);
  AdvanceLine(closing_line - line_count_);
  if (!text.empty()) OutputReportLine(Line().PlaceText(Line::kWidth - Length(text) - 1, text));
  EndPage();
}

// What a full disk did not take is shown on the screen, where the operator's keys must work.
void Report::CloseReport() {
  Print([this] { output_.Close(); });
}

void Report::EndReportRun() {
  // On the screen the last page takes a while to scroll away, and the operator may cut it short.
  if (page_number_ > 0 && !Print([this] { EndReport(); })) EndReport();
  CloseReport();
}

void Report::WrapLineCount() {
  if (line_count_ >= page_length_) line_count_ %= page_length_;
}

}  // namespace quillon
