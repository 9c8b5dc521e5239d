/*
 * Lets the operator set the number, letters and types of the drives on one screen. Each step asks
 * for one thing and returns the step to follow, and Run loops until that is kDone. The rows
 * collect the answers, while current_ tells the letter and type steps which row they work on.
 * Drawing the list also picks the next step, so a changed count leads straight to the rows that
 * are still incomplete. The system area and the configuration file change only after the operator
 * has confirmed.
 */
#include "session/start_up/drive_dialogue.h"

#include <algorithm>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/dialogue.h"
#include "session/patience.h"
#include "session/start_up/drive_rows.h"

namespace quillon::start_up {
namespace {

constexpr int kCountRow = 9;
constexpr int kFirstDriveRow = 11;

// The first character goes into the entry field and the rest is written behind it. The trailing
// blanks cover what is left of a longer text.
std::string_view TypeText(DriveType type) {
  if (type == DriveType::kUnused) return "? ('R' or 'F')";
  return type == DriveType::kFixed ? "Fixed           " : "Removable      ";
}

class DriveDialogue {
 public:
  explicit DriveDialogue(Frame& frame)
      : frame_(frame),
        console_(frame.console()),
        machine_(frame.block().shell_facts()),
        config_(ReadDriveConfig(frame)),
        rows_(ListDrives(config_.drives, machine_)) {}

  void Run() {
    ShowIntroduction();
    for (Step step = Step::kList; step != Step::kDone;) step = Take(step);
  }

 private:
  enum class Step { kList, kCount, kLetter, kType, kConfirm, kSave, kDone };

  Step Take(Step step);
  Step ShowList();
  Step AskCount();
  Step AskLetter();
  Step AskType();
  Step Confirm();
  Step SaveDrives();

  void ShowIntroduction();
  void ShowType(int index);
  void ShowPrompt(std::string_view text);
  // Selects the row and passes the step through, so that a step can do both in its return
  // statement.
  Step MoveTo(int index, Step step) {
    current_ = index;
    return step;
  }

  int count() const { return static_cast<int>(rows_.size()); }
  // Leaves a blank row below the list: 3 drives fill rows 11 to 13 and put the prompt on row 15,
  // and the full 12 put it on row 24.
  int prompt_row() const { return kFirstDriveRow + count() + 1; }
  int column(int from_centre = -15) const { return console_.half_width() + from_centre; }
  FieldBox LetterField(int index) const { return {kFirstDriveRow + index, column(-8), 1}; }
  FieldBox TypeField(int index) const { return {kFirstDriveRow + index, column(-3), 1}; }

  Frame& frame_;
  Console& console_;
  // Members are initialised in the order of declaration, and rows_ is made from config_ and
  // machine_, so it has to stay below them.
  const ShellFacts machine_;
  DriveConfig config_;
  std::vector<DriveRow> rows_;
  int current_ = 0;
};

DriveDialogue::Step DriveDialogue::Take(Step step) {
  switch (step) {
    case Step::kList: return ShowList();
    case Step::kCount: return AskCount();
    case Step::kLetter: return AskLetter();
    case Step::kType: return AskType();
    case Step::kConfirm: return Confirm();
    case Step::kSave: return SaveDrives();
    // Run stops before it would take this step; the case only completes the switch.
    case Step::kDone: break;
  }
  return Step::kDone;
}

DriveDialogue::Step DriveDialogue::ShowList() {
  console_.NormalColour();
  console_.WriteAt(kCountRow, column(), "Number of Drives: ");
  console_.WriteInFieldColour(NumberText(count()) + " ");
  console_.Locate(kCountRow + 1, 0);
  // After a smaller count, rows of the longer list and the old prompt would otherwise stay on the
  // screen.
  console_.ClearToScreenEnd();
  for (int index = 0; index < count(); ++index) {
    const std::string letter(1, rows_[index].letter);
    console_.WriteAt(kFirstDriveRow + index, column(), "Drive  " + letter);
    // The first row is the program drive, whose letter cannot be changed, so it gets no field.
    if (index > 0) console_.ShowValue(LetterField(index), letter);
    ShowType(index);
  }
  // The first gap decides. When a count of 2 becomes 4, rows 0 and 1 are complete and the dialogue
  // goes on with the letter of row 2. Without a gap, only the confirmation is left.
  for (int index = 0; index < count(); ++index) {
    if (!rows_[index].has_letter()) return MoveTo(index, Step::kLetter);
    if (!rows_[index].has_type()) return MoveTo(index, Step::kType);
  }
  return Step::kConfirm;
}

DriveDialogue::Step DriveDialogue::AskCount() {
  ShowPrompt("   Enter Number of Disk(ette) Drives");
  const Field field =
      console_.EnterDigitsWithDefault({kCountRow, column(4), 2}, std::to_string(count()));
  // Enter alone keeps the count and goes through the drives from the first, starting at its type
  // because its letter is fixed.
  if (field.exit == Exit::kEmpty) return MoveTo(0, Step::kType);
  if (field.exit == Exit::kBack) return Step::kList;
  // At least one row must remain, since the program drive is read from the front of the list.
  if (field.number() < 1 || field.number() > kMostDrives) {
    return Refuse(console_, "Invalid Number of Drives", Step::kCount);
  }
  // Fewer drives cut rows off the end; more add rows with '?' and no type, which the list then
  // finds incomplete.
  rows_.resize(field.number());
  return Step::kList;
}

DriveDialogue::Step DriveDialogue::AskLetter() {
  // Going back from the type of the first drive arrives here, and passes on to the count.
  if (current_ == 0) return Step::kCount;
  ShowPrompt("   Enter Drive Letter ");
  DriveRow& row = rows_[current_];
  const Field field = console_.EnterCapitalsWithDefault(LetterField(current_), {&row.letter, 1});
  if (field.exit == Exit::kBack) return MoveTo(current_ - 1, Step::kType);

  // front() needs a character, hence the fit to a width of 1.
  const char letter = FitLeft(field.text, 1).front();
  if (!IsCapital(letter)) return Refuse(console_, "Please Enter a Letter", Step::kLetter);
  // Entering the row's own letter again is fine. A letter of another row is refused, because the
  // saved table is keyed by letter and would keep only one of the two.
  if (letter != row.letter && std::ranges::count(rows_, letter, &DriveRow::letter) > 0) {
    return Refuse(console_, "Cannot Enter Same Drive Twice", Step::kLetter);
  }
  row.letter = letter;
  console_.ShowValue(LetterField(current_), field.text);
  return Step::kType;
}

DriveDialogue::Step DriveDialogue::AskType() {
  ShowType(current_);
  ShowPrompt("Enter 'R' (Removable) or 'F' (Fixed)");
  DriveRow& row = rows_[current_];
  const Field field = console_.EnterCapitals(TypeField(current_));
  if (field.text == "R") {
    row.type = RemovableType(machine_);
  } else if (field.text == "F") {
    row.type = DriveType::kFixed;
  } else if (field.exit != Exit::kBack && !(field.exit == Exit::kEmpty && row.has_type())) {
    return Refuse(console_, "Please Enter 'R' or 'F'", Step::kType);
  }
  // Writes the full word again around the single letter typed.
  ShowType(current_);
  if (field.exit == Exit::kBack) return Step::kLetter;
  return current_ + 1 < count() ? MoveTo(current_ + 1, Step::kLetter) : Step::kConfirm;
}

DriveDialogue::Step DriveDialogue::Confirm() {
  console_.LocateAndClearLine(prompt_row());
  const Field answer =
      AskYesNo(console_, prompt_row(), column(), "Drive Configuration OK? (Y/N) ", "Y");
  // Both lead to the last drive, from where Backspace goes up through the list.
  if (answer.is_no() || answer.exit == Exit::kBack) return MoveTo(count() - 1, Step::kType);
  return answer.is_yes() ? Step::kSave : Step::kConfirm;
}

DriveDialogue::Step DriveDialogue::SaveDrives() {
  console_.ShowPleaseWait();
  // Emptied first, or drives taken off the list would be saved again.
  config_.drives.clear();
  for (const DriveRow& row : rows_) config_.drives[row.letter] = row.type;
  SetDriveTable(frame_.system(), config_.drives);
  try {
    Patiently(frame_.machine().terminal, [this] { WriteDriveConfig(frame_, config_); });
  } catch (const Error& error) {
    const bool is_protected = error.number() == ErrorNumber::kWriteProtected;
    return Refuse(console_,
                  is_protected ? "Start-up Disk Write Protected" : "Drive Configuration Not Saved",
                  Step::kConfirm);
  }
  // The first row is always the program drive.
  frame_.system().set_program_drive_type(rows_.front().type);
  return Step::kDone;
}

void DriveDialogue::ShowIntroduction() {
  console_.ClearScreen();
  console_.HighlightColour();
  // A title of 14 characters starts 8 columns left of the centre.
  console_.WriteAt(0, column(-Length(config_.title) / 2 - 1), config_.title);
  console_.Locate(1, column(-12));
  console_.WriteReverse(" Drive  Configuration ");
  console_.NormalColour();
  console_.WriteLines(5, column(),
                      {"Specify the  number and  types", "of disk drives you want to use",
                       "with  the  Quillon   Series."});
}

void DriveDialogue::ShowType(int index) {
  const std::string_view text = TypeText(rows_[index].type);
  console_.NormalColour();
  // Puts the first letter of the word exactly where AskType has its one-character field.
  console_.ShowValue(TypeField(index), text.substr(0, 1));
  console_.Write(text.substr(1));
}

void DriveDialogue::ShowPrompt(std::string_view text) {
  console_.NormalColour();
  // The prompts differ in length, so the old one is cleared first.
  console_.LocateAndClearLine(prompt_row());
  console_.WriteAt(prompt_row(), column(-18), text);
}

}  // namespace

void ConfigureDrives(Frame& frame) { DriveDialogue(frame).Run(); }

}  // namespace quillon::start_up
