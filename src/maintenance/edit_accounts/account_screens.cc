/*
 * Lets the operator edit the control accounts, the invoice numbering method and the number of
 * departments, and then four accounts for each department. AccountScreens draws a screen, makes a
 * list of fields that call AskControlLine or AskCell, and leaves the movement between them to
 * WalkFields. An entry is checked, shown with its description and confirmed before it is stored.
 * It is stored directly in the caller's Config and AccountList, so a caller that may have to give
 * up the changes must pass copies.
 */
#include "maintenance/edit_accounts/account_screens.h"

#include <array>
#include <vector>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/dialogue.h"
#include "maintenance/edit_accounts/account_rules.h"
#include "maintenance/edit_accounts/screens.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kFirstRow = 8;
constexpr int kPromptRow = 21;
constexpr int kAccountLength = 4;

enum class Kind { kAccount, kNumbering, kDepartments };

// One row of the first screen. The kind chooses the check and the description; the length is that
// of the entry box.
struct ControlLine {
  std::string_view label;
  int Config::*number;  // null for the numbering method
  Kind kind = Kind::kAccount;
  int length = kAccountLength;
};

// The position in this table is also the row on the screen. The number of departments stays last,
// because EditConfiguredAccounts returns to the last line from the second screen.
constexpr std::array<ControlLine, 8> kControlLines = {{
    {"Capital Income Account", &Config::capital_income_account},
    {"Invoice Register A/R Account", &Config::receivables_account},
    {"Invoice Numbering Method", nullptr, Kind::kNumbering, 1},
    {"Invoice Register Cash Account", &Config::cash_account},
    {"Sales Tax Payable Account", &Config::sales_tax_account},
    {"Merchandise Purchased Journal A/P Account", &Config::payables_account},
    {"Inventory Account", &Config::inventory_account},
    {"Number of Departments", &Config::departments, Kind::kDepartments, 2},
}};

// In the order of the numbering values, which start at 1: value 2 is "Manual".
constexpr std::array kNumberingNames = {"Automatic", "Manual", "Optional"};

// A column of the second screen: the accounts it edits, by department, and the range from which
// they must come.
struct DepartmentColumn {
  DepartmentAccounts& accounts;
  int lowest;
  int highest;
};

std::string Aligned(int number) { return PadLeft(std::to_string(number), kAccountLength); }

class AccountScreens {
 public:
  AccountScreens(Frame& frame, Config& config, AccountList& list)
      : console_(frame.console()),
        ledger_(frame.company().ledger()),
        config_(config),
        left_(console_.half_width() - 19),
        columns_{{{list.income_accounts, 4000, 4999},
                  {config.cost_of_sales_accounts, 5000, 5999},
                  {config.shrink_accounts, 8500, kHighestAccount},
                  {config.overage_accounts, 8000, 8499}}} {}

  Move WalkControlAccounts(int first);
  Move WalkDepartments();

 private:
  int ValueOf(const ControlLine& line) const;
  void ShowControlValue(int index);
  Fault CheckControlValue(const ControlLine& line, int value) const;
  std::string Describe(const ControlLine& line, int value) const;
  Move AskControlLine(int index);

  FieldBox CellBox(int department, int column) const;
  void ShowCell(int department, int column);
  Move AskCell(int department, int column);

  Fault CheckAccount(int number) const;
  void ShowPrompt(std::string_view text);
  bool ConfirmValue(FieldBox box, int value, const std::string& description);

  Console& console_;
  const Ledger& ledger_;
  Config& config_;
  const int left_;
  // The array is const, but the accounts in it are references, so AskCell can still store through
  // them.
  const std::array<DepartmentColumn, 4> columns_;
};

Move AccountScreens::WalkControlAccounts(int first) {
  console_.NormalColour();
  console_.LocateAndClearToBottom(3);
  console_.SetFunctionKeys(KeyMode::kEndOnly);
  std::vector<FormField> fields;
  for (int index = 0; index < std::ssize(kControlLines); ++index) {
    ShowControlValue(index);
    // Written at the cursor, so the label must follow the value of its own row.
    console_.Write(kControlLines[index].label);
    fields.emplace_back([this, index] { return AskControlLine(index); });
  }
  return WalkFields(fields, first);
}

// The numbering method is an enumeration and has no int member to point to, so a null pointer
// stands for it here and in AskControlLine.
int AccountScreens::ValueOf(const ControlLine& line) const {
  return line.number != nullptr ? config_.*line.number
                                : static_cast<int>(config_.invoice_numbering);
}

void AccountScreens::ShowControlValue(int index) {
  // The leading blank puts the digits at left_ + 1, where the entry box of AskControlLine begins.
  console_.ShowValue({kFirstRow + index, left_},
                     " " + Aligned(ValueOf(kControlLines[index])) + "<-- ");
}

Fault AccountScreens::CheckControlValue(const ControlLine& line, int value) const {
  if (line.kind == Kind::kAccount) return CheckAccount(value);
  if (line.kind == Kind::kNumbering) {
    if (value < 1 || value > std::ssize(kNumberingNames)) return "Must Enter 1, 2, or 3";
  } else if (value < 1 || value > kMostDepartments) {
    // The limit is spelled out in this message, so it must be changed together with
    // kMostDepartments.
    return "1 to 10 Depts Allowed";
  }
  return std::nullopt;
}

// The value must have passed CheckControlValue: the numbering names are indexed with value - 1,
// and 0 or 4 would fall outside them.
std::string AccountScreens::Describe(const ControlLine& line, int value) const {
  if (line.kind == Kind::kAccount) return ledger_.NameOf(LedgerGroup::kAccounts, value);
  if (line.kind == Kind::kDepartments) return std::string(line.label);
  return std::string(kNumberingNames[value - 1]) + " Invoice Numbering";
}

Move AccountScreens::AskControlLine(int index) {
  const ControlLine& line = kControlLines[index];
  const FieldBox box = {kFirstRow + index, left_ + 1, line.length};
  ShowPrompt("Enter appropriate information");
  ShowControlValue(index);
  // Values stand right-aligned in four columns, while the box may be shorter. Without clearing all
  // four, the old "1" in the fourth column would remain beside a one-digit entry in the first.
  console_.ClearLinesFromColumn({box.row, box.column, kAccountLength});
  const Field field = console_.EnterDigitsWithDefault(box, std::to_string(ValueOf(line)));
  if (field.exit == Exit::kBack) {
    ShowControlValue(index);
    return Move::kBack;
  }
  if (!field.is_entered()) return Move::kAgain;

  const int value = field.number();
  if (const Fault fault = CheckControlValue(line, value))
    return Refuse(console_, *fault, Move::kAgain);
  // The configuration is still unchanged here, so a "no" asks again with the old value as the
  // default.
  if (!ConfirmValue(box, value, Describe(line, value))) return Move::kAgain;
  if (line.number != nullptr) {
    config_.*line.number = value;
  } else {
    config_.invoice_numbering = InvoiceNumbering{value};
  }
  // Without the leading blank the number moves one column to the left, which sets an answered line
  // apart from an open one.
  console_.ShowValue({box.row, left_}, Aligned(value) + " <--");
  return Move::kNext;
}

Move AccountScreens::WalkDepartments() {
  console_.NormalColour();
  console_.LocateAndClearToBottom(3);
  console_.SetFunctionKeys(KeyMode::kNone);
  console_.WriteAt(3, left_, "Number of Departments");
  console_.WriteInFieldColour(NumberText(config_.departments));
  console_.WriteLines(5, left_,
                      {"Dpt        Cost    I/C     I/C", "No  Income Sales   Shrink  Overage",
                       std::string(kRuleLength + 5, '-')});
  std::vector<FormField> fields;
  // The fields run along a department's row before going down: 3 departments give 12 fields. The
  // count is read anew whenever the screen is entered, so a changed number of departments takes
  // effect.
  for (int department = 0; department < config_.departments; ++department) {
    console_.WriteAt(kFirstRow + department, left_, NumberText(department + 1));
    for (int column = 0; column < std::ssize(columns_); ++column) {
      ShowCell(department, column);
      fields.emplace_back([this, department, column] {
        const Move move = AskCell(department, column);
        // Redrawn whatever the outcome, so that a refused or abandoned entry gives way to the
        // stored account.
        ShowCell(department, column);
        return move;
      });
    }
  }
  return WalkFields(fields);
}

FieldBox AccountScreens::CellBox(int department, int column) const {
  // Columns are 8 apart: four digits and "<- " take 7 and leave one blank before the next cell.
  return {kFirstRow + department, left_ + 4 + 8 * column, kAccountLength};
}

void AccountScreens::ShowCell(int department, int column) {
  console_.ShowValue(CellBox(department, column),
                     Aligned(columns_[column].accounts[department]) + "<- ");
}

Move AccountScreens::AskCell(int department, int column) {
  const auto& [accounts, lowest, highest] = columns_[column];
  const FieldBox box = CellBox(department, column);
  console_.ShowValue({box.row, left_ + 1}, std::to_string(department + 1));
  ShowPrompt("Enter appropriate account number");
  const Field field = console_.EnterDigitsWithDefault(box, Aligned(accounts[department]));
  if (field.exit == Exit::kBack) return Move::kBack;

  const int number = field.number();
  // Zero skips the range check so that CheckAccount can answer it with its own message.
  if (number != 0 && (number < lowest || number > highest)) {
    const std::string range = std::to_string(lowest) + " - " + std::to_string(highest);
    return Refuse(console_, "Account Must Be In Range " + range, Move::kAgain);
  }
  // A number in the column's range must also exist in the ledger.
  if (const Fault fault = CheckAccount(number)) return Refuse(console_, *fault, Move::kAgain);
  if (!ConfirmValue(box, number, ledger_.NameOf(LedgerGroup::kAccounts, number)))
    return Move::kAgain;
  accounts[department] = number;
  return Move::kNext;
}

// Shared by both screens. The upper limit keeps out the income transfer account 9999, and the
// lower one keeps out heading numbers.
Fault AccountScreens::CheckAccount(int number) const {
  if (number == 0) return "Account Number Must Be Entered";
  if (number < kLowestAccount || number > kHighestAccount ||
      !ledger_.Contains(LedgerGroup::kAccounts, number)) {
    return "Invalid Account Number";
  }
  return std::nullopt;
}

void AccountScreens::ShowPrompt(std::string_view text) {
  console_.NormalColour();
  // Clearing down to the bottom also removes an earlier "OK?" question, which stands one row below
  // the prompt.
  console_.LocateAndClearToBottom(kPromptRow);
  console_.WriteAt(kPromptRow, left_ + 1, text);
}

bool AccountScreens::ConfirmValue(FieldBox box, int value, const std::string& description) {
  console_.NormalColour();
  console_.LocateAndClearLine(kPromptRow, left_);
  console_.Write(Printed(value) + ": " + description);
  // Puts the entry back in its right-aligned place: a numbering method typed as "1" is shown as "
  // 1<".
  console_.ShowValue(box, Aligned(value) + "<");
  return Confirm(console_, kPromptRow + 1, left_ + 1, "OK? (Y/N) ", "Y");
}

}  // namespace

bool EditConfiguredAccounts(Frame& frame, Config& config, AccountList& list) {
  AccountScreens screens(frame, config, list);
  // Any move but kNext from the departments leads back to the first screen, now starting at its
  // last line, so that the number of departments can be corrected. What was confirmed before is
  // kept.
  for (int first = 0; screens.WalkControlAccounts(first) == Move::kNext;
       first = std::ssize(kControlLines) - 1) {
    if (screens.WalkDepartments() == Move::kNext) return true;
  }
  return false;
}

}  // namespace quillon::edit_accounts
