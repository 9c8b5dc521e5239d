/*
 * Shows the heading of a posting phase with its date, and decides which accounts can take amounts.
 * IsPostedTo picks the records to post to, while RequirePostable stops with an error when an
 * amount belongs to an account that the ledger lacks.
 */
#include "posting/phase.h"

namespace quillon {
namespace {

constexpr int kDateRow = 2;
constexpr int kLowestPostedNumber = 999;  // those below are the classes

}  // namespace

void ShowPhaseHeading(Frame& frame, std::string_view subtitle) {
  frame.ShowHeading(subtitle);
  Console& console = frame.console();
  console.HighlightColour();
  console.WriteAt(kDateRow, console.half_width() - 12,
                  "'As-Of' Date: " + frame.session().as_of_text());
  console.NormalColour();
}

bool IsPostedTo(const LedgerRecord& record) {
  // The limit itself counts: number 999 passes, 998 does not.
  return !record.is_heading() && record.number() >= kLowestPostedNumber;
}

void RequirePostable(Company& company, int account) {
  if (account >= kLowestPostedNumber &&
      company.ledger().Contains(LedgerGroup::kAccounts, account)) {
    return;
  }
  throw Error(ErrorNumber::kBadData, "Account " + std::to_string(account) +
                                         " has an amount but is not in the ledger " +
                                         company.id().File(extension::kLedger).text());
}

}  // namespace quillon
