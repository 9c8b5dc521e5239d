#include "maintenance/edit_accounts/ledger_scroll.h"

#include <algorithm>
#include <span>
#include <vector>

#include "encoding/text.h"
#include "frame/operator_keys.h"
#include "maintenance/edit_accounts/account_rules.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kListColumn = 10;
constexpr int kNumberWidth = 6;
constexpr int kClosingLines = 10;

// A start beyond the last account lists all the accounts; beyond the last name, no name.
std::span<const LedgerRecord> RecordsFrom(std::span<const LedgerRecord> records,
                                          const LedgerSubject& subject, int start) {
  const auto first = std::ranges::lower_bound(records, KeyOfShownNumber(subject.group, start), {},
                                              &LedgerRecord::key);
  if (first == records.end() && subject.is_accounts()) return records;
  return {first, records.end()};
}

void List(Frame& frame, const LedgerSubject& subject, std::span<const LedgerRecord> records) {
  Console& console = frame.console();
  OperatorKeys keys(frame);
  const auto roll = [&](std::string_view line) {
    keys.CheckOperatorKeys();
    keys.ScreenDelay();
    console.WriteAt(console.message_row() - 1, kListColumn, line);
    console.ScrollReportWindow();
  };
  keys.RunUnlessEnded([&] {
    for (const LedgerRecord& record : records) {
      if (!subject.is_accounts() || !record.is_account()) roll("");
      roll(PadLeft(std::to_string(ShownNumber(record)), kNumberWidth) + " " + record.name);
    }
    for (int line = 0; line < kClosingLines; ++line) roll("");
  });
}

}  // namespace

void ScrollLedger(Frame& frame, const LedgerSubject& subject) {
  const Field start = AskScrollStart(frame, subject, subject.plural);
  if (start.is_entered()) {
    const std::vector<LedgerRecord> records = frame.company().ledger().Records(subject.group);
    ShowEditingTitle(frame, subject);
    frame.console().OfferFunctionKeys(KeyMode::kWork);
    List(frame, subject, RecordsFrom(records, subject, start.number()));
  }
  frame.console().ClearScreen();
}

}  // namespace quillon::edit_accounts
