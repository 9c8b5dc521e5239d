/*
 * Fills in a Request on the screen, taking the source drive, the company code and the target drive
 * in that order. Each entry step of CompanyForm returns a Move, which tells WalkFields whether to
 * go on, back, round again or out, and it stores its value in the request only after the checks
 * have passed. The code step also looks up the company's ledgers on the source drive, so that
 * drive must be settled first.
 */
#include "export/tables/company_form.h"

#include "encoding/text.h"
#include "frame/data_disk.h"
#include "frame/dialogue.h"

namespace quillon::tables {
namespace {

// Nine lines of product information fit between here and kSourceRow.
constexpr int kInformationRow = 4;
constexpr int kSourceRow = 13;
constexpr int kCodeRow = 14;
constexpr int kTargetRow = 15;
constexpr int kPromptRow = 20;

std::string SourceDiskMessage(ErrorNumber number) {
  if (number == ErrorNumber::kDiskFull) return "Source Data Disk Capacity Exceeded";
  if (number == ErrorNumber::kWriteProtected) return "Source Data Disk Write Protected";
  return "Source Data Disk Not Ready";
}

class CompanyForm {
 public:
  CompanyForm(Frame& frame, Request& request)
      : frame_(frame), console_(frame.console()), request_(request) {}

  bool FillIn() {
    ShowExportInfo();
    // Only the source drive's step returns kLeave, so F1 at the other two fields does not end the
    // form.
    return WalkFields({[this] { return EnterSourceDrive(); },
                       [this] { return EnterExportCompanyCode(); },
                       [this] { return EnterTargetDrive(); }}) == Move::kNext;
  }

 private:
  void ShowExportInfo();
  Move EnterSourceDrive();
  Move EnterExportCompanyCode();
  Move EnterTargetDrive();

  void Prompt(std::string_view text);
  Field Enter(int row, const std::string& shown);
  void Show(int row, const std::string& value) { console_.ShowValue(Box(row, value), value); }
  Move TakeDrive(const Field& field, int row, char& drive);

  FieldBox Box(int row, const std::string& value) const {
    // A field is as long as the value it shows, so the operator can type no more characters than
    // the default has. The request must therefore arrive with a code of full length; an empty one
    // would leave a field of no length.
    return {row, request_.product.value_column, Length(value)};
  }

  Frame& frame_;
  Console& console_;
  Request& request_;
};

void CompanyForm::ShowExportInfo() {
  const Product& product = request_.product;
  // Clearing from row 2 keeps the title, which ShowExportTitle puts on rows 0 and 1.
  console_.LocateAndClearToBottom(2);
  console_.NormalColour();
  int row = kInformationRow;
  for (const std::string_view line : product.information) {
    console_.WriteAt(row++, product.label_column, line);
  }
  // The labels fall on kSourceRow, kCodeRow and kTargetRow, which must stay consecutive and in
  // this order.
  console_.WriteLines(kSourceRow, product.label_column,
                      {"Source data drive", "Company Code",
                       "Drive to build " + std::string(product.name) + " file"});
  Show(kSourceRow, {request_.source_drive});
  Show(kCodeRow, request_.code);
  Show(kTargetRow, {request_.target_drive});
}

Move CompanyForm::EnterSourceDrive() {
  Prompt("Enter source data drive or press  ");
  // This relies on Prompt leaving the cursor just behind its text.
  console_.WriteFunctionKey(1);
  const Field field = Enter(kSourceRow, {request_.source_drive});
  if (field.exit == Exit::kEnd) return Move::kLeave;
  // There is no earlier field to go back to.
  if (field.exit == Exit::kBack) return Move::kAgain;
  return TakeDrive(field, kSourceRow, request_.source_drive);
}

Move CompanyForm::EnterExportCompanyCode() {
  Prompt("Enter Company Code");
  const Field field = Enter(kCodeRow, request_.code);
  if (field.exit == Exit::kEnd) return Move::kAgain;
  if (field.exit == Exit::kBack) return Move::kBack;
  if (!CheckExportCompanyCode(console_, field.text)) return Move::kAgain;
  Show(kCodeRow, field.text);
  if (!FindCompanyEditions(frame_, request_, field.text)) return Move::kAgain;
  // The code is stored last, so a refused one leaves the earlier code as the default for the next
  // try. The ledgers are less lasting: a lookup that finds none has already emptied them.
  request_.code = field.text;
  return Move::kNext;
}

Move CompanyForm::EnterTargetDrive() {
  Prompt("Enter drive to build file  ");
  const Field field = Enter(kTargetRow, {request_.target_drive});
  if (field.exit == Exit::kEnd) return Move::kAgain;
  if (field.exit == Exit::kBack) return Move::kBack;
  return TakeDrive(field, kTargetRow, request_.target_drive);
}

void CompanyForm::Prompt(std::string_view text) {
  console_.NormalColour();
  console_.LocateAndClearLine(kPromptRow, request_.product.label_column);
  console_.Write(text);
}

Field CompanyForm::Enter(int row, const std::string& shown) {
  return console_.EnterCapitalsWithDefault(Box(row, shown), shown);
}

Move CompanyForm::TakeDrive(const Field& field, int row, char& drive) {
  // FitLeft turns an empty answer into one blank, so front() has a character to give, and the
  // blank is then refused as an invalid drive.
  const char letter = FitLeft(field.text, 1).front();
  if (!IsCapital(letter)) return Refuse(console_, "Invalid Drive", Move::kAgain);
  if (frame_.system().drive_type(letter) == DriveType::kUnused) {
    return Refuse(console_, "Drive " + field.text + " Not In System", Move::kAgain);
  }
  // `drive` is the request's own member, so it is left alone until both checks are behind.
  drive = letter;
  Show(row, field.text);
  return Move::kNext;
}

}  // namespace

void ShowExportTitle(Console& console, const Request& request) {
  console.ClearScreen();
  console.HighlightColour();
  console.CentreText(0, request.heading);
  console.CentreText(1, " Build Data For " + std::string(request.product.name));
}

bool FillInCompanyForm(Frame& frame, Request& request) {
  return CompanyForm(frame, request).FillIn();
}

bool CheckExportCompanyCode(Console& console, const std::string& code) {
  // Refuse shows the message and returns its last argument, here false.
  return IsCompanyCode(code) || Refuse(console, "Invalid Company Code", false);
}

bool FindCompanyEditions(Frame& frame, Request& request, const std::string& code) {
  const char drive = request.source_drive;
  // A drive that is not fixed is probed first, so that a diskette that cannot be used is reported
  // as such and not as a company that does not exist.
  if (!frame.system().is_fixed(drive)) {
    if (const std::optional<ErrorNumber> failure = ProbeDataDisk(frame.drives(), drive)) {
      return Refuse(frame.console(), SourceDiskMessage(*failure), false);
    }
  }
  request.ledgers = FindLedgers(frame.drives(), drive, code);
  return !request.ledgers.empty() ||
         Refuse(frame.console(), "Company " + code + " Does Not Exist On Drive " + drive, false);
}

}  // namespace quillon::tables
