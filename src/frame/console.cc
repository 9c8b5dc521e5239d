/*
 * Draws text, fields, messages and notices on the terminal's screen. The highlighting methods
 * switch colour, write and then call RestoreColour, so that their callers need not. ShowMessage
 * waits for a key and wipes its text, while ShowNotice and ShowStatus refresh the terminal and
 * leave theirs standing. Clearing to the bottom and scrolling the report window both stop above
 * message_row().
 */
#include "frame/console.h"

#include <algorithm>
#include <chrono>

#include "encoding/number_text.h"
#include "encoding/text.h"

namespace quillon {
namespace {

// Added to a foreground colour below 16 to make it blink: 23 is split into colour 7 and blink.
constexpr int kBlink = 16;
constexpr int kStatusRow = 20;
constexpr int kReportWindowTop = 3;

}  // namespace

Console::Console(Terminal& terminal, const Block& block, const Traits& traits)
    : terminal_(terminal),
      screen_(terminal.screen()),
      block_(block),
      system_(block.system()),
      facts_(block.shell_facts()),
      traits_(traits) {
  NormalColour();
  HideCursor();
}

void Console::ClearScreen() {
  Locate(0, 0);
  ClearToScreenEnd();
}

void Console::ClearLines(int count) {
  // Counts from the cursor to the end of the last row: 2 lines from column 10 of 80 make 150
  // cells. A count below 1 still clears the rest of this row.
  screen_.Erase(std::max(count, 1) * Screen::kColumns - column());
}

void Console::LocateAndClearLines(int row, int column, int count) {
  Locate(row, column);
  ClearLines(count);
}

void Console::LocateAndClearToBottom(int row, int column) {
  LocateAndClearLines(row, column, message_row() - row);
}

void Console::ClearLinesFromColumn(FieldBox box) {
  Locate(box.row, box.column);
  // Stops at the right edge, so that a long box does not erase the start of the next row.
  screen_.Erase(std::min(box.length, Screen::kColumns - column()));
}

void Console::SetColours(int foreground, int background) {
  colours_ = {.foreground = static_cast<std::uint8_t>(foreground % kBlink),
              .background = static_cast<std::uint8_t>(background % kBlink),
              .blink = (foreground & kBlink) != 0};
}

void Console::UseForeground(int foreground) {
  foreground_ = foreground;
  RestoreColour();
}

void Console::WriteAt(int row, int column, std::string_view text) {
  Locate(row, column);
  Write(text);
}

void Console::WriteLine(std::string_view text) {
  Write(text);
  // Text that fills the row has already carried the cursor to column 0 of the next, and another
  // step would leave a blank row. Empty text at column 0 does need the step.
  const bool ran_to_the_edge = !text.empty() && column() == 0;
  if (!ran_to_the_edge) Locate(row() + 1, 0);
}

void Console::WriteLines(int row, int column, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) WriteAt(row++, column, line);
}

void Console::CentreText(int row, std::string_view text) {
  Locate(row, CentredColumn(text));
  WriteLine(text);
}

int Console::CentredColumn(std::string_view text) const { return (width() - Length(text)) / 2; }

void Console::WriteReverse(std::string_view text) {
  ReverseColour();
  Write(text);
  RestoreColour();
}

void Console::CentreReverse(int row, std::string_view text) {
  ReverseColour();
  CentreText(row, text);
  RestoreColour();
}

void Console::WriteInFieldColour(std::string_view text) {
  SetColours(settings().field, settings().background);
  Write(text);
  RestoreColour();
}

void Console::ShowValue(FieldBox box, std::string_view text) {
  Locate(box.row, box.column);
  // The blanks overwrite what is left of a longer earlier value.
  WriteInFieldColour(std::string(text) + Blanks(box.length - Length(text)));
}

void Console::WriteFunctionKey(int number) {
  WriteReverse(facts_.key_name_prefix + std::to_string(number) + " ");
}

void Console::ShowBlinking(std::string_view text) {
  SetColours(settings().background + kBlink, settings().reverse_background);
  Write(text);
  RestoreColour();
}

void Console::ShowScreenNumber(std::string_view text) {
  const std::string shown = diagnostic() ? NumberText(block_.room()) : std::string(text);
  // Leaves two columns free at the right: 4 characters on a width of 80 start at column 74.
  Locate(0, width() - Length(shown) - 2);
  WriteReverse(shown);
  Locate(1, 0);
}

void Console::ShowError(std::string_view text) { ShowMessage("Error: " + std::string(text)); }

void Console::ShowMessage(std::string_view text) {
  const std::string message = " " + std::string(text) + " ";
  LocateAndClearLine(message_row());
  // Rounds an odd gap up where CentredColumn rounds down: 21 characters on a width of 80 start at
  // column 30, not 29.
  MoveToColumn((width() - Length(message) + 1) / 2);
  ShowBlinking(message);
  Beep();
  WaitKeyAndClearMessage();
}

void Console::WaitKeyAndClearMessage() {
  terminal_.WaitKey();
  LocateAndClearLine(message_row());
  RestoreColour();
}

void Console::ShowPleaseWait(int row) {
  ShowNotice(row, " One moment please... ");
  // Parks the cursor two rows above the notice, so row must be at least 2.
  Locate(row - 2, column());
}

void Console::ShowNotice(int row, std::string_view text) {
  LocateAndClearLine(row);
  MoveToColumn(CentredColumn(text));
  ShowBlinking(text);
  terminal_.Refresh();
}

void Console::ShowPrintControlPrompt(KeyMode mode) {
  LocateAndClearLine(message_row(), 6);
  // Other modes get no prompt, only the cleared line.
  if (mode == KeyMode::kEndOrFlush || mode == KeyMode::kWork) {
    for (const PromptChoice& choice :
         mode == KeyMode::kWork ? traits_.work.prompt : traits_.end_prompt) {
      if (choice.text.empty()) continue;
      MoveToColumn(choice.column);
      WriteReverse(facts_.key_name_prefix + std::string(choice.text));
    }
  }
  RestoreColour();
}

void Console::ShowStatus(int done, int total, const std::string& label) {
  WriteAt(kStatusRow, 2, " " + label + " " + NumberText(done) + " :" + NumberText(total) + " ");
  terminal_.Refresh();
}

// Rows 0 to 2 and the message row stay where they are.
void Console::ScrollReportWindow() { screen_.ScrollUp(kReportWindowTop, message_row() - 1); }

void Console::ScreenDelay(double delay) {
  // A delay of 4 with a factor of 1 pauses for 10 milliseconds.
  const std::chrono::duration<double, std::milli> steps(delay * facts_.screen_delay_factor * 2.5);
  terminal_.Pause(std::chrono::duration_cast<std::chrono::microseconds>(steps));
}

}  // namespace quillon
