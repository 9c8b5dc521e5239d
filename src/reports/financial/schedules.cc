/*
 * Prints listings of the ledger's accounts, customers and vendors. PrintSchedules takes each
 * option of the current command as a place in kSchedules and runs a SchedulePrinter over a Report
 * of its own. Accounts are listed from the chart under their headings. Customers and vendors are
 * listed by their positions in the ledger index, which SortByName rearranges for an alphabetic
 * schedule, and their records are read as they are printed. The printer keeps asking was_ended and
 * stops once the operator has ended the run.
 */
#include "reports/financial/schedules.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/report.h"
#include "reports/heapsort.h"
#include "reports/report_start.h"

namespace quillon::financial {
namespace {

constexpr int kNoticeRow = 19;
// Names that differ only after their first 13 characters get the same key.
constexpr int kSortKeyLength = 13;

constexpr int kWidth = 70;
constexpr int kDateColumn = 27;
constexpr int kHeadingColumn = 12;
constexpr int kAccountNumberColumn = 3;
constexpr int kAccountNameColumn = 14;
constexpr int kNameColumn = 8;

using Heads = std::array<std::string_view, 2>;
constexpr Heads kAccountHeads = {"G/L Acct", " Number       Acct Name"};
constexpr Heads kCustomerHeads = {"  Customer", " No.   Name"};
constexpr Heads kVendorHeads = {"  Vendor", " No.   Name"};

struct Schedule {
  std::string_view screen_title;
  std::string_view title;
  Heads heads;
  LedgerGroup group;
  // Has no effect on the accounts, which PrintAccounts lists in the chart's order.
  bool is_alphabetic = false;
};

using enum LedgerGroup;

// Option 1 is the first row, so moving a row changes the option numbers.
constexpr Schedule kSchedules[] = {
    {"Print General Ledger Accounts", "General  Ledger", kAccountHeads, kAccounts},
    {"Print Customers (Numeric)", "Customers In Numeric Order", kCustomerHeads, kCustomers},
    {"Print Customers (Alphabetic)", "Customers In Alphabetic Order", kCustomerHeads, kCustomers,
     true},
    {"Print Vendors (Numeric)", "Vendors In Numeric Order", kVendorHeads, kVendors},
    {"Print Vendors (Alphabetic)", "Vendors In Alphabetic Order", kVendorHeads, kVendors, true},
};

class SchedulePrinter {
 public:
  SchedulePrinter(Frame& frame, Report& report, const Books& books, const Schedule& schedule)
      : frame_(frame), report_(report), books_(books), schedule_(schedule) {}

  void Print() { schedule_.group == kAccounts ? PrintAccounts() : PrintNames(); }

 private:
  struct Name {
    std::string key;
    int position;  // in the ledger index
  };

  void PrintAccounts();
  void PrintHeadingBlock(std::string& heading, bool on_new_page);
  void PrintNames();
  void SortByName(std::vector<Name>& names);
  void PrintScheduleHeading();

  Frame& frame_;
  Report& report_;
  const Books& books_;
  const Schedule& schedule_;
};

void SchedulePrinter::PrintAccounts() {
  const std::vector<LedgerRecord> chart = books_.Chart();
  // An empty chart prints nothing, not even the page heading.
  if (chart.empty()) return;
  PrintScheduleHeading();
  std::string heading;
  bool is_first = true;
  for (const LedgerRecord& record : chart) {
    if (report_.was_ended()) return;
    if (record.is_heading()) {
      // A heading is only kept here and printed with its first account, so one without accounts
      // does not appear.
      heading = record.name;
      is_first = true;
      continue;
    }
    // The block takes 3 lines: an empty one, the heading and another empty one.
    if (is_first) PrintHeadingBlock(heading, report_.LacksRoomFor(3));
    // An account that no longer fits opens a new page, with its heading repeated there.
    if (!report_.was_ended() && report_.LacksRoomFor(1)) PrintHeadingBlock(heading, true);
    // Asked again, so that no account is printed if the run was ended during a heading block.
    if (report_.was_ended()) return;
    is_first = false;
    report_.OutputReportLine(Line()
                                 .PlaceText(kAccountNumberColumn, NumberText(record.number()))
                                 .PlaceText(kAccountNameColumn, record.name));
  }
}

// The heading gains a mark with each new page.
void SchedulePrinter::PrintHeadingBlock(std::string& heading, bool on_new_page) {
  if (on_new_page) {
    PrintScheduleHeading();
    heading += " (CONT.)";
  }
  report_.AdvanceLine();
  report_.OutputReportLine(Line().PlaceText(kHeadingColumn, heading));
  report_.AdvanceLine();
}

void SchedulePrinter::PrintNames() {
  // A group lies in one stretch of the index: if it begins at 40 and counts 3, the positions are
  // 40, 41 and 42. In numeric order they stay as they are and the keys remain empty.
  const int first = books_.status.boundaries[static_cast<int>(schedule_.group)];
  std::vector<Name> names(books_.ledger.count(schedule_.group));
  for (int i = 0; i < std::ssize(names); ++i) names[i].position = first + i;
  if (schedule_.is_alphabetic && !names.empty()) SortByName(names);

  report_.keys().CheckOperatorKeys();
  for (const Name& name : names) {
    // Nothing else in this method prints the heading, so the first page depends on this test as
    // well.
    if (!report_.was_ended() && report_.LacksRoomFor(1)) PrintScheduleHeading();
    if (report_.was_ended()) return;
    const LedgerRecord record = books_.ledger.ReadLedgerRecord(name.position);
    report_.OutputReportLine(Line(NumberText(record.number())).PlaceText(kNameColumn, record.name));
  }
}

void SchedulePrinter::SortByName(std::vector<Name>& names) {
  Console& console = frame_.console();
  console.OfferFunctionKeys(KeyMode::kNone);
  console.ShowNotice(kNoticeRow, " Loading Tables-Please Stand By ");
  int done = 0;
  // Each key has its position beside it, so the record can still be found once the names have been
  // sorted.
  for (auto& [key, position] : names) {
    console.ShowStatus(++done, static_cast<int>(names.size()));
    key = UpperCaseLetters(books_.ledger.ReadLedgerRecord(position).name.substr(0, kSortKeyLength));
    report_.keys().CheckOperatorKeys();
    // The names stay unsorted then, but PrintNames finds the run ended before it prints one.
    if (report_.was_ended()) return;
  }
  console.ShowNotice(kNoticeRow, " Sorting Tables-Please Stand By ");
  SortKeys(names);
  console.LocateAndClearToBottom(kNoticeRow);
  // The function keys were withdrawn for loading and sorting, so the screen is prepared for the
  // report once more.
  PrepareScreenForReport(console);
}

void SchedulePrinter::PrintScheduleHeading() {
  report_.StartPageHeading(books_.config.name);
  report_.OutputCentred("Listing  of");
  report_.OutputCentred("I/C - " + std::string(schedule_.title));
  report_.OutputReportLine(
      Line()
          .PlaceText(kDateColumn, "Date Printed: " + frame_.session().today_text())
          .AlignTextRight(kWidth, "Page" + NumberText(report_.page_number())));
  for (const std::string_view head : schedule_.heads) report_.OutputReportLine(head);
  report_.OutputReportLine(std::string(kWidth, '-'));
}

}  // namespace

// The two blanks put the title a column left of the centre.
void ShowScheduleTitle(Frame& frame, std::string_view title) {
  frame.ShowHeading("I/C - " + std::string(title) + ": " + frame.company_id().display() + "  ");
  frame.console().ShowPleaseWait();
}

void PrintSchedules(Frame& frame, const Books& books) {
  for (const int option : OptionsOf(frame.queue().current(), std::ssize(kSchedules))) {
    const Schedule& schedule = kSchedules[option - 1];
    ShowScheduleTitle(frame, schedule.screen_title);
    PrepareScreenForReport(frame.console());
    Report report(frame);
    report.set_closing_text(frame.session().id_line());
    report.PrintToOwnEnd([&] { SchedulePrinter(frame, report, books, schedule).Print(); });
    report.EndReportRun();
    // After a schedule that was merely ended, the next option still follows; a flush drops the
    // rest.
    if (report.was_flushed()) return;
  }
}

}  // namespace quillon::financial
