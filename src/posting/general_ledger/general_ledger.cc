/*
 * Prints the general ledger and gives each account its amount for the period, the sum of its
 * journal lines and summary amounts. PostLedger walks the accounts, lets LedgerReport print and
 * add up, and collects the changed records in memory. SavePosted then writes them together with
 * the new posting status in one save. Run skips that step if the report was ended, so the accounts
 * and the status keep what they had.
 */
#include "posting/general_ledger/general_ledger.h"

#include <vector>

#include "frame/report.h"
#include "posting/general_ledger/ledger_report.h"
#include "posting/phase.h"
#include "posting/work_area.h"

namespace quillon::general_ledger {
namespace {

constexpr int kReportRow = 19;

// Works out each account's amount for the period from nothing, so that posting can be repeated.
class LedgerPosting {
 public:
  LedgerPosting(Frame& frame, Report& report)
      : company_(frame.company()),
        keys_(report.keys()),
        area_(frame.block(), company_.status()),
        summary_(area_.summary()),
        printed_(report, company_.config().name, frame.session().as_of_text()) {}

  // Prints the ledger and changes no file.
  void PostLedger() {
    const Ledger& ledger = company_.ledger();
    // Checked before any account is printed: PostAccount looks summaries up by account, so an
    // amount for an account outside the ledger would drop out unnoticed.
    for (const SummaryEntry& entry : summary_) {
      if (!entry.amount.is_zero()) RequirePostable(company_, entry.account);
    }
    for (int position = 1; position <= ledger.count(LedgerGroup::kAccounts); ++position) {
      keys_.CheckOperatorKeys();
      const LedgerRecord account = ledger.ReadLedgerRecord(position);
      if (IsPostedTo(account)) PostAccount(position, account);
    }
    printed_.PrintPostingTotals();
  }

  void SavePosted(Date as_of) {
    Save save = company_.BeginSave();
    for (const LedgerRecord& account : posted_) {
      company_.mutable_ledger().WriteLedgerRecord(LedgerGroup::kAccounts, account);
    }
    company_.mutable_status().posting = Posting::kPosted;
    company_.mutable_status().posting_date = as_of;
    save.Commit();
  }

 private:
  bool is_in_memory() const { return area_.mode() == SortMode::kMemory; }

  void PostAccount(int position, LedgerRecord account) {
    printed_.BeginAccount(account);
    // In memory mode the chains are in the work area, with heads found by ledger position;
    // otherwise they are in the ledger and journal records.
    PostChain(is_in_memory() ? area_.head(position) : account.chain_head);
    for (const SummaryEntry& entry : summary_) {
      if (entry.account != account.number()) continue;
      printed_.PrintPostingLine(SummaryLineText(entry.type), entry.amount);
    }
    account.current = printed_.EndAccount();
    posted_.push_back(account);
  }

  void PostChain(int record) {
    const Journal& journal = company_.journal();
    while (record != 0) {
      const JournalLine line = journal.ReadLine(record);
      printed_.PrintPostingLine(PostingLineText(journal.ReadHeaderOfLine(record)), line.amount);
      const int next = is_in_memory() ? area_.account_link(record) : line.account_link;
      // Links must rise, which also makes sure that the walk ends: from record 12, a link to 15
      // goes on, 0 ends the chain, and 12 or 9 is damage.
      if (next != 0 && next <= record) {
        throw DamagedFile(company_.id().File(extension::kJournal).text(), "a chain runs backward");
      }
      record = next;
    }
  }

  // Members are initialised in this order, which matters: the work area reads company_, and
  // summary_ is taken from the work area.
  Company& company_;
  OperatorKeys& keys_;
  const PostingWorkArea area_;
  const Summary summary_;
  LedgerReport printed_;
  std::vector<LedgerRecord> posted_;
};

}  // namespace

Successor Run(Frame& frame) {
  Console& console = frame.console();
  ShowPhaseHeading(frame, "I/C - Posting General Ledger: " + frame.session().company_code());
  Report report(frame);
  report.set_closing_text(frame.session().id_line());
  console.OfferFunctionKeys(KeyMode::kWork);
  LedgerPosting posting(frame, report);

  frame.BeginMainWork();
  console.LocateAndClearLine(kReportRow);
  console.NormalColour();
  report.Print([&] { posting.PostLedger(); });
  report.EndReportRun();
  if (!report.was_ended()) posting.SavePosted(frame.session().as_of_date());
  return ExitToRunner();
}

}  // namespace quillon::general_ledger
