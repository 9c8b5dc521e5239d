/*
 * Prints a selection pass by pass, each over the same item numbers and with a new PassPrinter, so
 * totals start from zero. Walks by key make room before an item, the others after it, and only the
 * others can still print totals once the operator has ended the report. Both loops go through
 * PrintItem, which leaves the form to the functions of the listing's layout. An ended report also
 * drops the passes that remain.
 */
#include "reports/listings/printer.h"

#include <span>
#include <string>

#include "encoding/number_text.h"

namespace quillon::listings {
namespace {

constexpr int kRuleLength = 78;
constexpr int kPageNumberEnd = 70;

// An item is begun only with this many lines left; a longer one runs into the bottom margin.
constexpr int kRoomForItem = 3;

// One pass of a listing.
class PassPrinter {
 public:
  PassPrinter(Frame& frame, Report& report, const Listing& listing, const Pass& pass)
      : frame_(frame), report_(report), listing_(listing), pass_(pass) {}

  void ListByItemIndex(std::span<const int> numbers);
  void ListByKeyOrder(std::span<const int> numbers);

 private:
  void PrintListingHeading();
  std::string Subtitle() const;
  void MakeRoomForItem();
  void PrintItem(int number);
  void PrintTotals();

  // These refer to the caller's objects, so a printer must not outlive the pass it was made for.
  Frame& frame_;
  Report& report_;
  const Listing& listing_;
  const Pass& pass_;
  StockTotals totals_;
};

void PassPrinter::ListByItemIndex(std::span<const int> numbers) {
  PrintListingHeading();
  if (report_.was_ended()) return;
  for (const int number : numbers) {
    PrintItem(number);
    if (report_.was_ended()) break;
    // Because room is made after the item, a new page may begin after the last one, and the totals
    // then stand there.
    MakeRoomForItem();
  }
  PrintTotals();
}

void PassPrinter::ListByKeyOrder(std::span<const int> numbers) {
  PrintListingHeading();
  // A search without a match prints this message in place of totals; an empty walk in plain key
  // order goes on to the totals.
  if (numbers.empty() && listing_.walk == Walk::kKeySearch) {
    return report_.OutputCentred("*** No Items Found ***");
  }
  for (const int number : numbers) {
    MakeRoomForItem();
    PrintItem(number);
    if (report_.was_ended()) return;
  }
  PrintTotals();
}

void PassPrinter::PrintListingHeading() {
  report_.StartPageHeading(frame_.company().config().name);
  report_.OutputReportLine(
      Line()
          .CentreTextInLine("I/C - Listing")
          .AlignTextRight(kPageNumberEnd, "Page" + NumberText(report_.page_number())));
  report_.OutputReportLine(
      Line("Date Printed: " + frame_.session().today_text()).CentreTextInLine(Subtitle()));
  report_.AdvanceLine();
  listing_.layout.print_heads(report_, pass_);
  report_.OutputReportLine(std::string(kRuleLength, '-'));
}

std::string PassPrinter::Subtitle() const {
  if (listing_.walk != Walk::kEachDepartment) return std::string(listing_.name);
  return " Department Number" + NumberText(pass_.department);
}

void PassPrinter::MakeRoomForItem() {
  if (report_.LacksRoomFor(kRoomForItem)) PrintListingHeading();
}

void PassPrinter::PrintItem(int number) {
  const Item item = frame_.company().items().Require(number);
  // A listing without an admits function takes every item. A refused item returns before the
  // totals, so they cover printed items only.
  if (listing_.admits && !listing_.admits(item, pass_)) return;
  listing_.layout.print_item(report_, item, pass_);
  if (listing_.layout.print_totals) totals_.Add(item);
}

void PassPrinter::PrintTotals() {
  if (listing_.layout.print_totals) listing_.layout.print_totals(report_, totals_);
}

}  // namespace

void PrintListing(Frame& frame, Report& report, const Listing& listing,
                  const Selection& selection) {
  for (const Pass& pass : selection.passes) {
    PassPrinter printer(frame, report, listing, pass);
    if (listing.walk == Walk::kKeyOrder || listing.walk == Walk::kKeySearch) {
      printer.ListByKeyOrder(selection.item_numbers);
    } else {
      printer.ListByItemIndex(selection.item_numbers);
    }
    if (report.was_ended()) return;
  }
}

}  // namespace quillon::listings
