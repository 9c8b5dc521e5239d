/*
 * Sends report lines to the destination taken from the session's settings, which can change later
 * only to the screen. Lines for the printer or the report file are also kept in plain form until a
 * write succeeds. If writing fails for good, the kept lines are shown on the screen and the rest
 * of the report follows them there.
 */
#include "frame/report_output.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kMostRetries = 3;
constexpr int kOpenReportFileStep = 9025;
constexpr std::size_t kFilePieceSize = 32 * 1024;

std::string_view LineEndText(LineEnd line_end) {
  if (line_end == LineEnd::kReturnThenFeed) return "\r\n";
  return line_end == LineEnd::kFeedThenReturn ? "\n\r" : "\r";
}

std::string StatusText(int status) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(status));
  return std::string(", Status=") + digits;
}

}  // namespace

// The reference points into the settings, so a serial printer that fails its check makes
// is_on_screen() true for the lines below. The session keeps its own destination in that case,
// unlike in FallBackToScreen.
ReportOutput::ReportOutput(Frame& frame, OperatorKeys& keys)
    : frame_(frame), keys_(keys), settings_(frame.session().report_settings()) {
  Destination& destination = settings_.destination;
  if (destination == Destination::kSerialPrinter && !CheckSerialPrinter()) {
    destination = Destination::kScreen;
  }
  if (is_on_screen()) settings_.left_margin = frame.console().width() == 80 ? 4 : 0;

  if (destination == Destination::kParallelPrinter || destination == Destination::kSerialPrinter) {
    if (!settings_.set_up_characters.empty()) OutputControl(settings_.set_up_characters);
  } else if (destination == Destination::kReportFile) {
    // Nothing is waiting yet, so this appends no bytes. An error here leaves the constructor
    // instead of sending the report to the screen.
    AtStep(kOpenReportFileStep, [this] { AppendToReportFile(); });
  }
}

ReportOutput::~ReportOutput() {
  try {
    // After a successful Close nothing is left to write. An exception must not leave a destructor,
    // least of all while another error is unwinding.
    if (!unwritten_.empty()) AppendToReportFile();
  } catch (...) {
    // The operator is about to learn of whatever cut the report short.
  }
}

void ReportOutput::OutputLine(std::string_view line) {
  const std::string text = settings_.capitals ? UpperCaseLetters(line) : std::string(line);
  if (is_on_screen()) return ShowReportLineOnScreen(text);
  // Kept before the write, so that a failing write still finds this line among those to show.
  // Margin and line end are left out, as the screen sets its own margin.
  unwritten_lines_.push_back(text);
  WriteToDestination(
      Blanks(settings_.left_margin).append(text).append(LineEndText(settings_.line_end)));
}

void ReportOutput::OutputBlankLine() {
  // The retries are counted across all lines up to the next blank one, not afresh for each line.
  failures_ = 0;
  if (is_on_screen()) return ShowReportLineOnScreen("");
  unwritten_lines_.emplace_back();
  WriteToDestination(
      Blanks(settings_.blank_line_has_blank).append(LineEndText(settings_.line_end)));
}

void ReportOutput::OutputControl(std::string_view characters) {
  if (!is_on_screen()) WriteToDestination(characters);
}

void ReportOutput::Close() {
  if (settings_.destination == Destination::kReportFile && !FlushReportFile()) FallBackToScreen();
}

bool ReportOutput::CheckSerialPrinter() {
  for (int tries = 0; frame_.machine().printer.Check() != 0; ++tries) {
    // Four checks in all, with a message after each of the first three failures.
    if (tries == kMostRetries) return false;
    frame_.console().ShowError("Printer Not Ready");
  }
  return true;
}

void ReportOutput::WriteToDestination(std::string_view bytes) {
  if (settings_.destination == Destination::kReportFile) {
    unwritten_ += bytes;
    if (unwritten_.size() >= kFilePieceSize) Close();
  } else if (!WriteToPrinter(bytes)) {
    FallBackToScreen();
  }
}

bool ReportOutput::WriteToPrinter(std::string_view bytes) {
  while (const int status = frame_.machine().printer.Print(bytes)) {
    // The same bytes are sent again after each message; the fourth failure since the last blank
    // line gives up.
    if (++failures_ > kMostRetries) return false;
    const bool serial = settings_.destination == Destination::kSerialPrinter;
    frame_.console().ShowError("Printer Not Ready" + (serial ? StatusText(status) : ""));
  }
  unwritten_lines_.clear();
  return true;
}

bool ReportOutput::FlushReportFile() {
  try {
    AppendToReportFile();
  } catch (const Error&) {
    frame_.console().ShowError("Data Disk is Full");
    return false;
  }
  unwritten_lines_.clear();
  return true;
}

void ReportOutput::AppendToReportFile() {
  // The buffer is emptied before the append is tried, so the destructor does not write the same
  // bytes again after a failure.
  frame_.drives().AppendUnsaved(frame_.company_id().ReportFile(), std::exchange(unwritten_, {}));
}

void ReportOutput::FallBackToScreen() {
  settings_.destination = Destination::kScreen;
  frame_.session().set_destination(Destination::kScreen);
  // A request may already be pending, as when the closing lines of an ended report are printed.
  // Only a new one stops the kept lines; in an ending run it leaves by exception instead.
  const OperatorRequest pending = keys_.request();
  for (const std::string& line : std::exchange(unwritten_lines_, {})) {
    keys_.CheckOperatorKeys();
    if (keys_.request() != pending) return;
    ShowReportLineOnScreen(line);
  }
}

void ReportOutput::ShowReportLineOnScreen(std::string_view line) {
  Console& console = frame_.console();
  // On a display that is not 80 wide a report line takes two rows, so it is written two rows above
  // the message row and scrolled twice.
  const int rows = console.width() == 80 ? 1 : 2;
  if (!line.empty()) {
    // A wide line gives up its margin: what ran on into the message row would never scroll away.
    const int margin = std::min(settings_.left_margin, Screen::kColumns - Length(line));
    const std::string text = Blanks(margin).append(line);
    console.WriteAt(console.message_row() - rows, 0, FitLeft(text, Screen::kColumns));
  }
  for (int i = 0; i < rows; ++i) console.ScrollReportWindow();
  keys_.ScreenDelay();
}

}  // namespace quillon
