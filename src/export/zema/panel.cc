/*
 * Runs the dialogue on one screen: it draws the loaded form, asks for one field at a time and
 * shows warnings and progress on the rows below. LoadForm must come before Draw, Show and Ask,
 * since form_ is indexed without a check. Warn notes in warnings_ what it has put up, and the next
 * Ask or Tell takes it down again. A build goes through ShowProcessing, ShowRecordCount,
 * ShowUpdating and ShowDone.
 */
#include "export/zema/panel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "encoding/text.h"
#include "export/zema/messages.h"
#include "platform/error.h"

namespace quillon::zema {
namespace {

constexpr int kCauseRow = 23;
constexpr std::chrono::seconds kTimeToReadCount{4};

// Wide enough for "General Ledger", the longest name in kModules. ShowModuleName sets the row and
// colour in a copy.
constexpr FormField kModuleName = {.column = 2, .length = 14};
// The question fills columns 1 to 56 of row 25, so the answer at 58 leaves one blank after it.
constexpr FormField kReplaceAnswer = {25, 58, kEntry, 1, kCapitals | kLeavesWhenFull};
constexpr FormField kCounter = {.row = 23, .column = 50, .colour = kHighlight, .type = 'N'};
constexpr Message kProcessing = {22, 35, " Processing "};
constexpr Message kUpdating = {23, 29, " Updating System Files "};

Move MoveOf(Command exit) {
  switch (exit) {
    case Command::kBack: return Move::kBack;
    case Command::kProcess: return Move::kProcess;
    case Command::kAbandon:
    case Command::kQuit:
    case Command::kExit: return Move::kQuit;
    // Also takes command numbers that have no name, which the configuration file can bind.
    default: return Move::kNext;
  }
}

}  // namespace

Panel::Panel(Terminal& terminal, FormSettings settings)
    : terminal_(terminal), engine_(terminal, std::move(settings)) {}

void Panel::LoadForm(Drives& drives, const FilePath& path) {
  form_ = ReadScreen(drives.Read(path), path.text(), kScreenNumber);
  // More fields are accepted, but with fewer the numbers in namespace field would run past the end
  // of the list.
  if (std::ssize(form_.fields) < field::kCount) {
    throw DamagedFile(path.text(), "the reformatter's screen is incomplete");
  }
}

void Panel::Draw() {
  engine_.DrawTexts(form_.texts);
  engine_.ShowFields(form_.fields, std::vector<std::string>(form_.fields.size()));
  engine_.ShowMessage(message::kMasterMenuKey);
}

void Panel::Show(int field, std::string_view value) {
  engine_.ShowField(form_.fields[field], value);
}

void Panel::ShowModuleName(Module module, std::string_view name, ColourBits colour) {
  FormField line = kModuleName;
  line.row = RowOf(module);
  line.colour = colour;
  engine_.ShowField(line, name);
}

Move Panel::Ask(int field, std::string& value) {
  const Move move = Edit(form_.fields[field], value);
  ClearWarnings();
  engine_.ShowMessage(message::kMasterMenuKey);
  return move;
}

Move Panel::AskDrive(int field, char& drive) {
  std::string letter(1, drive);
  const Move move = Ask(field, letter);
  // Fitted to one character first, as front() of an empty string is undefined. The drive is set
  // whichever way the operator leaves the field.
  drive = FilePath::Capital(FitLeft(letter, 1).front());
  return move;
}

Move Panel::AskToReplace(std::span<const Message> warnings) {
  for (const Message& warning : warnings) Warn(warning);
  Warn(message::kReplaceQuestion);
  std::string answer;
  const Move move = Edit(kReplaceAnswer, answer);
  // "N" outweighs the key that ended the answer, even one that quits. The next Ask clears the
  // warnings and restores the key hint. Any other answer, even an empty one, gives the move of the
  // key.
  if (answer == "N") return Move::kBack;
  ClearWarnings();
  engine_.ShowMessage(message::kMasterMenuKey);
  return move;
}

void Panel::Warn(const Message& message, std::string_view cause) {
  if (!cause.empty()) {
    engine_.ShowMessageInCurrentColour({kCauseRow, 1, cause});
    // Kept without its text, because the list outlives this call and the text behind the view may
    // not.
    warnings_.push_back({kCauseRow, 1});
  }
  engine_.ShowMessage(message);
  warnings_.push_back(message);
}

void Panel::Tell(const Message& message, std::string_view cause) {
  Warn(message, cause);
  terminal_.WaitKey();
  ClearWarnings();
}

void Panel::AskForDisk(const Message& message) {
  engine_.ClearMessage(message::kMasterMenuKey);
  Tell(message);
  engine_.ShowMessage(message::kMasterMenuKey);
}

void Panel::ShowProcessing() {
  ClearProgress();
  ShowStatus(kProcessing, kHighlight);
}

void Panel::ShowRecordCount(int count) {
  // ConvertModule reports 0 first, even for an empty file, so the label stands before the count
  // grows.
  if (count == 0) engine_.ShowMessage(message::kRecordsExported);
  const std::string digits = std::to_string(count);
  FormField counter = kCounter;
  counter.length = std::max(Length(digits), 2);
  engine_.ShowField(counter, digits);
  terminal_.Refresh();
}

void Panel::ShowUpdating() {
  // The status covers row 23 from column 29 to 51, over the label and the start of the count at
  // column 50. Without the pause the final count would vanish at once.
  terminal_.Pause(kTimeToReadCount);
  ShowStatus(kUpdating, kHighlight);
}

void Panel::ShowDone() {
  // The same texts in the normal colour mark the stages as over. They stay until ClearProgress,
  // which the next ShowProcessing calls.
  ShowStatus(kProcessing, kNormal);
  ShowStatus(kUpdating, kNormal);
}

void Panel::ClearProgress() {
  engine_.ClearMessage(kProcessing);
  engine_.ClearMessage(kUpdating);
}

Move Panel::Edit(const FormField& field, std::string& value) {
  return MoveOf(engine_.EditFields({&field, 1}, {&value, 1}));
}

void Panel::ClearWarnings() {
  // The list is emptied before the loop, so each warning is taken down once.
  for (const Message& warning : std::exchange(warnings_, {})) engine_.ClearMessage(warning);
}

void Panel::ShowStatus(const Message& status, ColourBits colour) {
  engine_.ClearMessage(status);
  engine_.ShowField({status.row, status.column, colour, Length(status.text)}, status.text);
  terminal_.Refresh();
}

}  // namespace quillon::zema
