#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"
#include "frame/operator_keys.h"

namespace quillon {

// Where a report's lines go: the screen, the printer or the report file. When the printer or the
// disk fails, the operator is told, and in the end the report goes on on the screen.
class ReportOutput {
 public:
  // Checks the serial printer, sends the set-up characters and opens the report file.
  ReportOutput(Frame& frame, OperatorKeys& keys);
  ReportOutput(const ReportOutput&) = delete;
  ReportOutput& operator=(const ReportOutput&) = delete;

  // A report that an error or Ctrl-C cuts short leaves in the report file all that it has printed.
  ~ReportOutput();

  const ReportSettings& settings() const { return settings_; }
  bool is_on_screen() const { return settings_.destination == Destination::kScreen; }
  void set_left_margin(int margin) { settings_.left_margin = margin; }

  void OutputLine(std::string_view line);
  void OutputBlankLine();

  // Control characters, which mean nothing on the screen.
  void OutputControl(std::string_view characters);

  // Writes out what the report file has yet to get.
  void Close();

 private:
  bool CheckSerialPrinter();
  void WriteToDestination(std::string_view bytes);

  // Both are false if the report has to fall back to the screen.
  bool WriteToPrinter(std::string_view bytes);
  bool FlushReportFile();

  void AppendToReportFile();
  void FallBackToScreen();
  void ShowReportLineOnScreen(std::string_view line);

  Frame& frame_;
  OperatorKeys& keys_;
  ReportSettings settings_;
  int failures_ = 0;  // since the last blank line

  // The report file gets its bytes in large pieces. The lines are kept too, so that they can
  // still be shown if the disk turns out to be full.
  std::string unwritten_;
  std::vector<std::string> unwritten_lines_;
};

}  // namespace quillon
