/*
 * Lists the general-journal entries in two columns, a line's sign deciding between debit and
 * credit, and closes with the sum of each side. PrintGeneralJournal sets the column heads before
 * the walk, because the page headings that MakeRoomFor prints contain them. One GeneralJournal
 * object serves the whole walk, since its two sides carry the running totals that PrintTotals
 * shows at the end.
 */
#include "reports/journals/general_journal.h"

#include <cstdlib>

#include "encoding/text.h"
#include "platform/error.h"

namespace quillon::journals {
namespace {

constexpr std::string_view kColumnHeads[] = {
    "",
    "  Date    JE#  Description                         Debit      Credit",
    "-------- ----- -------------------------------- ----------- ----------",
};

constexpr int kReferenceEnd = 14;
constexpr int kTextColumn = 16;
// The pair of rules ends at columns 59 and 70, one short of where the amounts end, 60 and 71.
constexpr int kRuleEnd = 70;

struct Side {
  int account_column;
  int name_column;
  int amount_end;
  // The sum of absolute amounts, so the credit total is positive as well.
  Cents total = {};
};

class GeneralJournal {
 public:
  explicit GeneralJournal(Listing& listing)
      : listing_(listing), report_(listing.report()), company_(listing.company()) {}

  void PrintEntry(const JournalEntry& entry);
  void PrintTotals();

 private:
  void PrintLine(Line text, const JournalLine& line);
  void PrintExplanation(std::string_view description);
  std::string PartyOf(const JournalLine& line) const;

  Listing& listing_;
  Report& report_;
  Company& company_;
  Side debit_ = {16, 21, 60};
  Side credit_ = {21, 26, 71};
};

void GeneralJournal::PrintEntry(const JournalEntry& entry) {
  for (const JournalLine& line : entry.lines) {
    listing_.MakeRoomFor(1);
    Line text;
    // Compares addresses, which works because the loop takes references into entry.lines; a copy
    // would not match.
    if (&line == &entry.lines.front()) {
      report_.AdvanceLine();
      text.Append(entry.date.text()).AlignTextRight(kReferenceEnd, entry.reference);
    }
    PrintLine(text, line);
  }
  report_.AdvanceLine();
  PrintExplanation(entry.description);
}

void GeneralJournal::PrintTotals() {
  // One line each for the rule, the debit total, the credit total and the double rule.
  listing_.MakeRoomFor(4);
  if (!debit_.total.is_zero() || !credit_.total.is_zero()) {
    report_.OutputReportLine(Line().AlignTextRight(kRuleEnd, "---------- ----------"));
  }
  report_.OutputReportLine(Line()
                               .PlaceText(kTextColumn, "Totals")
                               .AlignTextRight(debit_.amount_end, FormatAmountPrint(debit_.total)));
  report_.OutputReportLine(
      Line().AlignTextRight(credit_.amount_end, FormatAmountPrint(credit_.total)));
  report_.OutputReportLine(Line().AlignTextRight(kRuleEnd, "========== =========="));
}

void GeneralJournal::PrintLine(Line text, const JournalLine& line) {
  // An amount of zero goes to the debit side.
  Side& side = line.amount.is_negative() ? credit_ : debit_;
  const int account = std::abs(line.account);
  text.PlaceText(side.account_column, std::to_string(account));
  text.PlaceText(side.name_column, company_.ledger().NameOf(LedgerGroup::kAccounts, account));
  // A line with a customer or vendor takes two printed lines: the account with its name, then,
  // say, "C12 Smith Hardware" with the amount.
  if (line.second_key != 0) {
    report_.OutputReportLine(text);
    text = Line().PlaceText(side.name_column, PartyOf(line));
  }
  const Cents amount = Abs(line.amount);
  side.total += amount;
  report_.OutputReportLine(text.AlignTextRight(side.amount_end, FormatAmountPrint(amount)));
}

// Only what a separator ends is a line.
void GeneralJournal::PrintExplanation(std::string_view description) {
  // With "|" as the separator, "a|b|" splits into "a", "b" and an empty tail, which pop_back
  // drops. Of an unended "a|b" just "a" is printed.
  std::vector<std::string> lines = Split(description, kLineSeparator);
  lines.pop_back();
  for (const std::string& line : lines) {
    listing_.MakeRoomFor(1);
    report_.OutputReportLine(Line().PlaceText(kTextColumn, line));
  }
}

// "C12 Smith Hardware"
std::string GeneralJournal::PartyOf(const JournalLine& line) const {
  const auto party = [&](char letter, LedgerGroup group) {
    return letter + std::to_string(line.second_key) + " " +
           company_.ledger().NameOf(group, line.second_key);
  };
  const Config& config = company_.config();
  if (line.account == config.receivables_account) return party('C', LedgerGroup::kCustomers);
  if (line.account == config.payables_account) return party('V', LedgerGroup::kVendors);
  // A key under another account has no ledger group to look it up in, so the file counts as
  // damaged.
  throw DamagedFile(
      company_.id().File(extension::kJournal).text(),
      "a line of account " + std::to_string(line.account) + " names a customer or vendor");
}

}  // namespace

void PrintGeneralJournal(Listing& listing) {
  listing.set_column_heads(kColumnHeads);
  GeneralJournal journal(listing);
  ForEachEntry(listing.company(), [&](const JournalEntry& entry) {
    if (entry.code == JournalCode::kGeneralJournal) journal.PrintEntry(entry);
  });
  journal.PrintTotals();
}

}  // namespace quillon::journals
