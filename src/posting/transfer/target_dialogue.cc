/*
 * Leads the operator through drive, code and confirmation, then checks the disk and the company
 * before it takes the lock. The answers are kept in `target_`, which serves both as the result and
 * as the defaults of the next round. Each step returns a Move that WalkFields acts on, and the
 * later checks turn a failure into a Selection that tells the caller to start over. The disk
 * prompt has to precede the check, because the check reads that drive.
 */
#include "posting/transfer/target_dialogue.h"

#include "frame/company_lock.h"
#include "frame/data_disk.h"
#include "frame/dos_services.h"
#include "frame/edit_accounts_menu.h"

namespace quillon::transfer {
namespace {

constexpr int kLabelColumn = 28;
constexpr FieldBox kDriveField = {12, 46, 1};
constexpr FieldBox kCodeField = {14, 46, 6};
constexpr int kPromptRow = 16;
constexpr int kAnswerLength = 6;

int IntroColumn(const Console& console) { return console.half_width() - 15; }

bool HasValue(const Field& field) { return field.is_entered() && !field.text.empty(); }

// For a field left without a value. F1 leaves the dialogue and Backspace goes back; another exit,
// such as Enter on an empty field, asks for the same field again.
Move MoveWithoutValue(const Field& field) {
  if (field.exit == Exit::kEnd) return Move::kLeave;
  return field.exit == Exit::kBack ? Move::kBack : Move::kAgain;
}

}  // namespace

// The first defaults are the program drive and the company code of the session.
TargetDialogue::TargetDialogue(Frame& frame, Diskettes& diskettes, Edition edition, Purpose purpose)
    : frame_(frame),
      console_(frame.console()),
      diskettes_(diskettes),
      edition_(edition),
      purpose_(purpose),
      abbreviation_(Abbreviation(edition)),
      target_(editions::CompanyIn(edition, frame.system().program_drive(),
                                  frame.session().company_code())) {}

Selection TargetDialogue::EnterTargetDriveAndCode(std::initializer_list<std::string_view> intro) {
  SetFunctionKeys();
  ClearFrom(console_);
  console_.WriteLines(kTopRow, IntroColumn(console_), intro);
  console_.WriteAt(kDriveField.row, kLabelColumn,
                   abbreviation_ + " Data  Drive:  " + target_.drive);
  console_.WriteAt(kCodeField.row, kLabelColumn, abbreviation_ + " Company Name: " + target_.code);

  const Move move = WalkFields(
      {[this] { return AskDrive(); }, [this] { return AskCode(); }, [this] { return Confirm(); }});
  if (move == Move::kLeave) return Selection::kLeft;
  if (move == Move::kBack) return Selection::kAgain;

  // Records from general accounting bring only an address field number, so there is no address to
  // ask about.
  const bool has_addresses = purpose_ == Purpose::kCopy && edition_ != Edition::kGeneralAccounting;
  if (has_addresses && !AskCopyAddresses()) return Selection::kAgain;
  if (!diskettes_.AskForDataDisk(edition_, target_.drive)) return Selection::kAgain;
  if (const Fault fault = CheckTargetData()) return Refuse(console_, *fault, Selection::kAgain);

  // The lock comes last, so the earlier returns have nothing to release.
  const bool locked = LockCompanyData(frame_, target_, editions::InfoOf(edition_).name,
                                      [this] { ShowTransferHeading(frame_, edition_); });
  return locked ? Selection::kAccepted : Selection::kLockRefused;
}

// Clears from the prompt row down only, which leaves the drive on row 12 and the code on row 14 in
// view while the prompt changes.
Field TargetDialogue::Ask(FieldBox box, const std::string& prompt, const std::string& shown) {
  ClearFrom(console_, kPromptRow);
  console_.CentreText(kPromptRow, prompt);
  OfferF1(console_, kPromptRow + 1, console_.half_width() - 8, "or press ");
  console_.Write(".");
  Field field = console_.EnterCapitalsWithDefault(box, shown);
  if (HasValue(field)) console_.ShowValue(box, field.text);
  return field;
}

Move TargetDialogue::AskDrive() {
  const Field field =
      Ask(kDriveField, "Enter the drive designation for the " + abbreviation_ + " data",
          {target_.drive});
  if (!HasValue(field)) return MoveWithoutValue(field);
  if (const Fault fault = CheckDataDrive(frame_.system(), field.text.front())) {
    return Refuse(console_, *fault, Move::kAgain);
  }
  // Set only after the check has passed, so a refused drive does not become the next default.
  target_.drive = field.text.front();
  return Move::kNext;
}

Move TargetDialogue::AskCode() {
  const Field field =
      Ask(kCodeField, "Enter the 6-character " + abbreviation_ + " Company Code", target_.code);
  if (!HasValue(field)) return MoveWithoutValue(field);
  if (field.exit == Exit::kAccepted && !IsCompanyCode(field.text)) {
    // Emptied so that the wrong code is not offered again as the default.
    target_.code.clear();
    return Refuse(console_, "Invalid Company Code", Move::kBack);
  }
  target_.code = field.text;
  return Move::kNext;
}

// Only a yes goes on. N and Backspace go back a step, and another answer repeats the question.
Move TargetDialogue::Confirm() {
  const int row = console_.message_row() - 1;
  console_.NormalColour();
  console_.CentreText(row, "OK? (Y/N)   ");
  const Field answer =
      console_.EnterCapitalsWithDefault({row, console_.half_width() + 6, kAnswerLength}, "");
  if (answer.is_yes()) return Move::kNext;
  return answer.is_no() || answer.exit == Exit::kBack ? Move::kBack : Move::kAgain;
}

// False for Backspace.
bool TargetDialogue::AskCopyAddresses() {
  const int column = IntroColumn(console_);
  console_.SetFunctionKeys(KeyMode::kNone);
  ShowEditTitle(frame_, EditOption::kCopy);
  console_.WriteAt(kTopRow + 1, column, "Do you wish to copy addresses");
  const Field answer =
      DemandYesNo(console_, kTopRow + 2, column, "from  the " + abbreviation_ + " edition? (Y/N) ");
  // Both outcomes need the keys back, since the dialogue goes on or starts over after this.
  SetFunctionKeys();
  copies_addresses_ = answer.is_yes();
  return answer.is_entered();
}

// A removable disk is probed first, so that a drive that cannot be read gets its own message. The
// company's status file then serves as the proof that its data is there.
Fault TargetDialogue::CheckTargetData() const {
  if (!frame_.system().is_fixed(target_.drive)) {
    const std::optional<ErrorNumber> failure = ProbeDataDisk(frame_.drives(), target_.drive);
    if (failure) return DataDiskMessage(*failure);
  }
  if (FindFile(frame_.drives(), target_.drive, target_.File(extension::kStatus).name()).empty()) {
    return "Incorrect " + abbreviation_ + " Data";
  }
  return {};
}

void TargetDialogue::SetFunctionKeys() {
  console_.SetFunctionKeys(purpose_ == Purpose::kCopy ? KeyMode::kEndOnly : KeyMode::kEndOrFlush);
}

}  // namespace quillon::transfer
