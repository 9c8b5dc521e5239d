/*
 * Draws prompts at fixed rows and waits for the answer. Questions use rows 10 to 18, the status
 * row 19 and errors row 24. The questions clear their rows first, since texts of different lengths
 * share them. Write sets the cursor and puts down plain text, and a key name in reverse then
 * follows from where the cursor stands, so nothing may move it in between.
 */
#include "export/corvane/prompts.h"

#include "encoding/text.h"

namespace quillon::corvane {
namespace {

constexpr Colours kPlain = {.foreground = 6, .background = 0};
constexpr Colours kReverse = {.foreground = 0, .background = 7};

constexpr int kColumn = 15;
constexpr int kFirstRow = 10;
constexpr int kLastRow = 18;
constexpr int kStatusRow = 19;
constexpr int kStatusColumn = 34;
constexpr int kErrorRow = 24;
constexpr int kErrorColumn = 20;
constexpr int kClearedWidth = 77;

}  // namespace

bool Prompts::AskForCorvaneDiskette(char drive) {
  ClearRows(kFirstRow, kLastRow);
  Write(kFirstRow, kColumn,
        std::string("Please insert your Corvane Data Diskette in drive ") + drive);
  return AskReadyOrExit(kFirstRow + 2);
}

bool Prompts::AskForBlankDiskette(char full_drive, char drive) {
  ClearRows(kFirstRow, kLastRow);
  Write(kFirstRow, kColumn, std::string("There is not enough room on drive ") + full_drive);
  Write(kFirstRow + 1, kColumn, "to complete the build data.  Insert a");
  Write(kFirstRow + 2, kColumn, std::string("blank, formatted diskette in drive ") + drive);
  return AskReadyOrExit(kFirstRow + 4);
}

void Prompts::AskToPutBack(const MissingDiskettes& missing, const std::string& code,
                           const std::optional<FilePath>& built) {
  // Reaches past the status row, so that the last count does not stay below the request.
  ClearRows(kFirstRow, kStatusRow + 1);
  if (built) Write(kLastRow, kColumn, "Data is now in file " + built->text());
  const std::string insert = "Please insert your ";
  if (missing.data_export) {
    Write(kFirstRow, kColumn, insert + "Data Export diskette in drive " + *missing.data_export);
  }
  if (missing.company) {
    const std::string diskette = std::string(" data diskette in drive ") + *missing.company;
    // With both missing, this row continues the sentence of the row above. Otherwise the company's
    // diskette gets a sentence of its own.
    if (missing.data_export) {
      Write(kFirstRow + 1, kColumn, "and your " + code + diskette);
    } else {
      Write(kFirstRow, kColumn, insert + code + " " + diskette);
    }
  }
  WriteWhenReady(kFirstRow + 3);
  // Any key goes on, F1 too, as there is nothing left to choose.
  terminal_.WaitKey();
}

void Prompts::ShowStatus(std::optional<int> written, int expected) {
  const std::string total = std::to_string(expected);
  // Padded to the width of the total, so that each count covers the one before: 7 of 120 shows as
  // two blanks and a 7.
  const std::string done = PadLeft(written ? std::to_string(*written) : "", Length(total));
  Write(kStatusRow, kStatusColumn, "Status " + done + " : " + total);
  terminal_.Refresh();
}

void Prompts::ShowError(const std::string& message) {
  ClearRows(kErrorRow, kErrorRow);
  screen_.MoveCursor(kErrorRow, kErrorColumn);
  screen_.Write(" Error: " + message + " ", kReverse);
  screen_.MoveCursor(kErrorRow - 1, kErrorColumn);
  while (terminal_.WaitKey() != Key::kEnter) {
  }
  ClearRows(kErrorRow, kErrorRow);
}

void Prompts::ClearRows(int first, int last) {
  for (int row = first; row <= last; ++row) Write(row, 1, Blanks(kClearedWidth));
}

void Prompts::Write(int row, int column, std::string_view text) {
  screen_.MoveCursor(row, column);
  screen_.Write(text, kPlain);
}

// The clearing has to come first, because it moves the cursor away from where RETURN is to follow.
void Prompts::WriteWhenReady(int row) {
  ClearRows(kErrorRow, kErrorRow);  // of part one's plea to wait
  Write(row, kColumn, "When ready, press ");
  screen_.Write(" RETURN ", kReverse);
}

bool Prompts::AskReadyOrExit(int row) {
  WriteWhenReady(row);
  Write(row + 2, kColumn, "Otherwise, to exit press ");
  screen_.Write(" F1 ", kReverse);
  // RETURN is only what the text suggests: any key but F1 counts as ready.
  return terminal_.WaitKey() != Key::kF1;
}

}  // namespace quillon::corvane
