/*
 * Prints the cash receipts, the invoice register and the purchases with one Register class, which
 * is told by a Layout how they differ. A Register heads the first page as it is made, takes the
 * entries one by one in PrintEntry, and is closed with PrintJournalTotals. Amounts reach the
 * totals through Count alone. The purchases by due date differ from the plain ones in the order of
 * the entries and the room for the closing lines.
 */
#include "reports/journals/registers.h"

#include <cstdlib>

#include "encoding/text.h"
#include "reports/journals/due_dates.h"

namespace quillon::journals {
namespace {

constexpr int kVoidAccount = -1;
// The width of the name column in kNameRule: 15 to 33, with a blank before the reference, which
// ends at 42.
constexpr int kNameLength = 19;

constexpr int kPartyEnd = 13;
constexpr int kReferenceEnd = 42;
constexpr int kSubAccountColumn = 44;
constexpr int kDetailEnd = 63;
constexpr int kNetEnd = 72;

// clang-format off
constexpr std::string_view kReceiptHeads[] = {
    "                                      Acct Sub",
    "  Date   Payor                        No   Acct      Detail     Net Amt",
    "-------- ---------------------------- ---- ---- --------------- -------"};
constexpr std::string_view kNameHead =
    "  Date    No  Name                  Number  No       Detail     Net Amt";
constexpr std::string_view kNameRule =
    "-------- ---- ------------------- -------- ---- --------------- -------";
constexpr std::string_view kInvoiceHeads[] = {
    "", "          Customer                 Invoice Acct", kNameHead, kNameRule};
constexpr std::string_view kPurchaseHeads[] = {
    "", "           Vendor                  Invoice Acct", kNameHead, kNameRule};
// clang-format on

struct Layout {
  JournalCode code;
  std::span<const std::string_view> column_heads;
  int name_column;
  int account_column;
  int sign;  // -1 for a journal of credits, which it shows as positive amounts
};
constexpr Layout kReceipts = {JournalCode::kCashReceipts, kReceiptHeads, 10, 39, -1};
constexpr Layout kInvoices = {JournalCode::kInvoiceRegister, kInvoiceHeads, 15, 44, -1};
constexpr Layout kPurchases = {JournalCode::kMerchandisePurchased, kPurchaseHeads, 15, 44, 1};

class Register {
 public:
  // Heads the first page.
  Register(Listing& listing, const Layout& layout)
      : listing_(listing), report_(listing.report()), layout_(layout) {
    // Must come first, as the heading prints these column heads.
    listing.set_column_heads(layout.column_heads);
    listing.PrintJournalHeading();
  }

  void PrintEntry(const JournalEntry& entry);

  // The last two lines need room for `closing_lines` on their page.
  void PrintJournalTotals(int closing_lines);

 private:
  bool is(const Layout& layout) const { return layout_.code == layout.code; }
  bool IsCashInvoice(const JournalLine& line) const {
    // An invoice line without a customer is a cash sale; in the other journals a zero key has no
    // such meaning.
    return is(kInvoices) && line.second_key == 0;
  }

  // Adds the line to the totals, and returns its amount as it is shown.
  Cents Count(const JournalLine& line);

  Line StartEntry(const JournalEntry& entry) const;
  Line DueLine(const JournalEntry& entry) const;
  Line WithAccount(Line text, const JournalLine& line) const;
  void PrintNet(Line text, Cents amount);
  void PrintTotal(std::string_view label, Cents amount);
  void PrintRule(char character);

  Listing& listing_;
  Report& report_;
  const Layout& layout_;
  Cents total_;  // without the cash invoices
  Cents cash_total_;
};

// The first line gets the date and the party. An entry of one line shows its amount under Net Amt
// at once; a longer one lists its amounts under Detail and ends with their sum under Net Amt, so
// 60.00 and 40.00 are followed by 100.00 on a line of its own. The entry must have at least one
// line.
void Register::PrintEntry(const JournalEntry& entry) {
  const JournalLine& first = entry.lines.front();
  const int lines = static_cast<int>(entry.lines.size());
  listing_.MakeRoomFor(lines + 1);
  report_.AdvanceLine();
  // A void entry is printed without account or amount, though its first line is still counted.
  if (first.account == kVoidAccount) {
    Count(first);
    return report_.OutputReportLine(StartEntry(entry));
  }
  if (lines == 1) {
    PrintNet(WithAccount(StartEntry(entry), first), Count(first));
    if (const Line due = DueLine(entry); !due.text().empty()) report_.OutputReportLine(due);
    return;
  }

  Cents net;
  for (int i = 0; i < lines; ++i) {
    const Cents amount = Count(entry.lines[i]);
    // The due date goes in front of the second detail line, where an entry of one line needs an
    // extra line for it.
    const Line start = i == 0 ? StartEntry(entry) : i == 1 ? DueLine(entry) : Line();
    report_.OutputReportLine(
        WithAccount(start, entry.lines[i]).AlignTextRight(kDetailEnd, FormatAmountPrint(amount)));
    net += amount;
  }
  PrintNet(Line(), net);
}

void Register::PrintJournalTotals(int closing_lines) {
  if (!total_.is_zero() || !cash_total_.is_zero()) PrintRule('-');
  // Subtotals are printed when neither is zero; otherwise they would repeat the grand total.
  // Credit 300.00 and cash 50.00 lead to 350.00.
  if (!total_.is_zero() && !cash_total_.is_zero()) {
    listing_.MakeRoomFor(6);
    PrintTotal("Total Credit Invoices", total_);
    PrintTotal("Total Cash Invoices", cash_total_);
    PrintRule('-');
    listing_.MakeRoomFor(3);
  }
  listing_.MakeRoomFor(closing_lines);
  PrintTotal("Total ", total_ + cash_total_);
  PrintRule('=');
}

Cents Register::Count(const JournalLine& line) {
  // A receipt held as -250.00 is shown and added as 250.00. Calling this twice for a line would
  // count it twice.
  const Cents amount = line.amount * layout_.sign;
  (IsCashInvoice(line) ? cash_total_ : total_) += amount;
  return amount;
}

Line Register::StartEntry(const JournalEntry& entry) const {
  const JournalLine& first = entry.lines.front();
  Line line(entry.date.text());
  std::string name;
  // Tested first, so that a void entry is not looked up in the ledger or taken for a cash sale.
  if (first.account == kVoidAccount) {
    name = "Void";
  } else if (is(kReceipts)) {
    name = entry.description;
  } else if (IsCashInvoice(first)) {
    name = "Cash";
  } else {
    const LedgerGroup group = is(kInvoices) ? LedgerGroup::kCustomers : LedgerGroup::kVendors;
    name = Slice(listing_.company().ledger().NameOf(group, first.second_key), 0, kNameLength);
    line.AlignTextRight(kPartyEnd, std::to_string(first.second_key));
  }
  line.PlaceText(layout_.name_column, name);
  if (!is(kReceipts)) line.AlignTextRight(kReferenceEnd, " " + entry.reference);
  return line;
}

// Empty unless the entry is a purchase with a due date.
Line Register::DueLine(const JournalEntry& entry) const {
  if (!is(kPurchases) || entry.description.empty()) return {};
  return Line().PlaceText(layout_.name_column, "Due: " + entry.description);
}

Line Register::WithAccount(Line text, const JournalLine& line) const {
  const int account = std::abs(line.account);
  text.PlaceText(layout_.account_column, std::to_string(account));
  // The other journals show the party's number beside the name instead.
  if (!is(kReceipts) || line.second_key == 0) return text;

  const Config& config = listing_.company().config();
  // Key 12 becomes "C12" under the receivables account, "V12" under the payables account and plain
  // "12" under another.
  const std::string letter = account == config.receivables_account ? "C"
                             : account == config.payables_account  ? "V"
                                                                   : "";
  return text.PlaceText(kSubAccountColumn, letter + std::to_string(line.second_key));
}

void Register::PrintNet(Line text, Cents amount) {
  report_.OutputReportLine(text.AlignTextRight(kNetEnd, FormatAmountPrint(amount)));
}

void Register::PrintTotal(std::string_view label, Cents amount) {
  PrintNet(Line().PlaceText(layout_.name_column, label), amount);
}

void Register::PrintRule(char character) {
  // The trailing blank moves the ten strokes to columns 62 to 71, one short of where the amounts
  // end.
  report_.OutputReportLine(Line().AlignTextRight(kNetEnd, std::string(10, character) + " "));
}

void PrintInJournalOrder(Listing& listing, const Layout& layout) {
  Register journal(listing, layout);
  ForEachEntry(listing.company(), [&](const JournalEntry& entry) {
    if (entry.code == layout.code) journal.PrintEntry(entry);
  });
  journal.PrintJournalTotals(/*closing_lines=*/2);
}

}  // namespace

void PrintCashReceipts(Listing& listing) { PrintInJournalOrder(listing, kReceipts); }
void PrintInvoiceRegister(Listing& listing) { PrintInJournalOrder(listing, kInvoices); }
void PrintPurchases(Listing& listing) { PrintInJournalOrder(listing, kPurchases); }

void PrintPurchasesByDueDate(Listing& listing) {
  // Sorted before the Register is made, because its constructor already prints the first heading.
  // Without purchases the list is empty, and the heading and a zero total are still printed.
  const std::vector<int> records = SortByDueDate(listing);
  Register journal(listing, kPurchases);
  for (const int record : records) {
    journal.PrintEntry(listing.company().journal().ReadJournalTransaction(record));
  }
  journal.PrintJournalTotals(/*closing_lines=*/3);
}

}  // namespace quillon::journals
