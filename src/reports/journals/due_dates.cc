/*
 * Goes through the journal once, keeps a sort key for each merchandise purchase, sorts the keys
 * and returns the header record numbers in that order. The entries themselves are not kept, so the
 * caller reads them again by record number.
 */
#include "reports/journals/due_dates.h"

#include <compare>

#include "encoding/text.h"
#include "reports/heapsort.h"

namespace quillon::journals {
namespace {

constexpr int kNoticeRow = 19;

struct Due {
  // Compared in the order of declaration, with false before true, so the members must stay in this
  // order.
  struct Key {
    bool can_wait;
    Date date;
    int header_record;

    auto operator<=>(const Key&) const = default;
  } key;
};

// A purchase's description is its due date, "00/00/00" or nothing without one, or "ASAP".
Due DueOf(const JournalEntry& purchase) {
  const std::string& text = purchase.description;
  // "ASAP" does not start with a digit, so can_wait is false and it sorts ahead of "00/00/00" and
  // of an empty text.
  return {{text.empty() || IsDigit(text.front()), Date::FromText(text), purchase.header_record}};
}

std::vector<Due> CollectPurchases(Listing& listing) {
  std::vector<Due> purchases;
  int read = 0;
  ForEachEntry(listing.company(), [&](const JournalEntry& entry) {
    listing.report().keys().CheckOperatorKeys();
    // Counts the other entries too, since the status shows progress against the whole journal.
    listing.console().ShowStatus(++read, listing.company().status().journal_entries);
    if (entry.code == JournalCode::kMerchandisePurchased) purchases.push_back(DueOf(entry));
  });
  return purchases;
}

}  // namespace

std::vector<int> SortByDueDate(Listing& listing) {
  Console& console = listing.console();
  console.ShowPleaseWait(kNoticeRow);
  std::vector<Due> purchases = CollectPurchases(listing);
  console.LocateAndClearLine(kNoticeRow);
  if (purchases.empty()) return {};

  console.MoveToColumn(console.half_width() - 12);
  console.ShowBlinking(" Sorting-Please Stand By ");
  SortKeys(purchases);
  console.LocateAndClearLine(kNoticeRow);

  std::vector<int> records;
  records.reserve(purchases.size());
  for (const Due& due : purchases) records.push_back(due.key.header_record);
  return records;
}

}  // namespace quillon::journals
