/*
 * Sends the journal entries that a target company has not had yet, and records how far the
 * transfer has come. A readiness check comes first, then the dialogue that picks and locks the
 * target, then the account check, and only then the writing. Progress is one count per target
 * edition in this company's status: the number of journal records already dealt with. The next run
 * starts behind that count, so it must change only together with the target's journal.
 */
#include "posting/transfer/transfer_journals.h"

#include <optional>
#include <vector>

#include "editions/target_journals.h"
#include "frame/company_lock.h"
#include "posting/transfer/account_check.h"
#include "posting/transfer/target_dialogue.h"

namespace quillon::transfer {
namespace {

constexpr int kCautionRow = 6;
constexpr int kReasonRow = 10;
constexpr int kGoRow = 18;

// The ways in which the two transfers differ.
struct Route {
  Option option;
  // A pointer to the status field that holds the count, so that the same code reads and writes it
  // for either target.
  int Status::*transferred;
};

Route RouteTo(Edition edition) {
  if (edition == Edition::kReceivables) {
    return {Option::kTransferToReceivables, &Status::transferred_to_receivables};
  }
  return {Option::kTransferToGeneralAccounting, &Status::transferred_to_general_accounting};
}

// General accounting does not get what reaches it through receivables or payables.
bool IsSkipped(JournalCode code, Edition edition, const Config& config) {
  const bool to_receivables = edition == Edition::kReceivables;
  switch (code) {
    case JournalCode::kCashReceipts:
    case JournalCode::kInvoiceRegister:
      // With only the general accounting option set, an invoice goes there directly. Once the
      // receivables option is set too, it goes to receivables alone, as sending it both ways would
      // enter it twice.
      return !to_receivables && config.Has(Option::kTransferToReceivables);
    case JournalCode::kMerchandisePurchased:
      // Purchases are not sent to receivables, and they go to general accounting only while the
      // payables option is off.
      return to_receivables || config.Has(Option::kTransferToPayables);
    case JournalCode::kGeneralJournal: return to_receivables;
    default: return false;  // the target's writer refuses it
  }
}

void ShowNotConfigured(Frame& frame, Edition edition) {
  Console& console = frame.console();
  console.WriteLines(kTopRow, TextColumn(console),
                     {
                         "Company  " + frame.company_id().display() + " is not configured",
                         "to transfer  to the  " + Abbreviation(edition) + " edition.",
                         "",
                         "The company configuration must be",
                         "edited  before a transfer  can be",
                         "made.",
                     });
}

// Explains a fault on the screen.
Fault CheckReadiness(Frame& frame, Edition edition) {
  // The longer explanation goes on the screen here, and the short text returned is for the
  // caller's error message. An empty journal is reported before the posting state is looked at.
  const Status& status = frame.company().status();
  if (!frame.company().config().Has(RouteTo(edition).option)) {
    ShowNotConfigured(frame, edition);
    return "Not Configured for Transfer";
  }
  if (status.journal_records == 0) {
    frame.console().CentreText(kReasonRow, "There  are no  journal entries to be transferred.");
    return "No I/C Journal Data";
  }
  if (status.posting != Posting::kPosted) {
    frame.console().CentreText(kReasonRow, "Data must be posted before it can be transferred.");
    return "Data Not Posted";
  }
  return {};
}

// Returns whether the operator wants the whole journal transferred again.
bool ShowAlreadyTransferred(Frame& frame, Edition edition) {
  Console& console = frame.console();
  const std::string target = Abbreviation(edition);
  console.SetFunctionKeys(KeyMode::kEndOrFlush);
  console.CentreReverse(kCautionRow, " CAUTION ");
  console.WriteLines(kCautionRow + 2, TextColumn(console),
                     {
                         "The I/C  journal entries for company",
                         frame.company_id().display() + " have already been transferred",
                         "to  the  " + target + "  edition.  Transferring",
                         "again  to  the same  " + target + "  data  disk",
                         "will result in double posting of the",
                         "I/C  journals to the  " + target + "  data disk.",
                         "Enter 'GO' to proceed with the transfer.",
                         "",
                         "             Otherwise,",
                     });
  OfferF1(console, kGoRow, console.half_width() - 5, "press ");
  // Only the word GO accepts and only the End and Flush exits refuse. An empty or different answer
  // asks again, so a double posting cannot start from a stray Enter.
  while (true) {
    const Field answer =
        console.EnterCapitalsWithDefault({kGoRow, console.half_width() + 6, 2}, "");
    if (answer.exit == Exit::kEnd || answer.exit == Exit::kFlush) return false;
    if (answer.text == "GO") return true;
  }
}

// The target, whose lock has been taken; nothing if the operator leaves.
std::optional<CompanyId> SetUpTransferTarget(Frame& frame, Diskettes& diskettes, Edition edition) {
  // Created outside the loop, so that the drive and code entered last are offered again after a
  // refused check or lock.
  TargetDialogue dialogue(frame, diskettes, edition, TargetDialogue::Purpose::kTransfer);
  while (true) {
    const Selection selection = dialogue.EnterTargetDriveAndCode(
        {"This command  will copy journal", "entries  from  the  I/C edition",
         "to the " + Abbreviation(edition) + " edition."});
    // The id is copied into the result, since the dialogue ends with this function.
    if (selection == Selection::kAccepted) return dialogue.target();
    if (selection == Selection::kLeft) return std::nullopt;
  }
}

// The target's files and this company's count change together, so that no entry is sent twice.
void SaveTransfer(Frame& frame, const CompanyId& target, int records_done) {
  Company& company = frame.company();
  const Edition edition = editions::EditionOf(target);
  // Records count from 1. With 40 of 55 records done, reading starts at record 41; a repeated
  // transfer passes 0 and starts at record 1.
  std::vector<JournalEntry> entries = company.journal().Entries(records_done + 1);
  std::erase_if(entries, [&](const JournalEntry& entry) {
    return IsSkipped(entry.code, edition, company.config());
  });

  // If writing to the target throws, neither the new count nor the commit below is reached, and
  // the entries stay due.
  Save save = company.BeginSave();
  if (edition == Edition::kReceivables) {
    editions::WriteTargetJournalAR(frame.drives(), target, entries, company.config().cash_account);
  } else {
    editions::WriteTargetJournalGA(frame.drives(), target, entries);
  }
  Status& status = company.mutable_status();
  // The count is set to the whole journal and not to the number of entries written, so skipped
  // entries count as dealt with. If 5 of the records 41 to 55 are skipped, 10 are written and 55
  // is stored.
  status.*RouteTo(edition).transferred = status.journal_records;
  save.Commit();
}

}  // namespace

void TransferJournals(Frame& frame, Diskettes& diskettes, Edition edition) {
  Console& console = frame.console();
  ShowTransferHeading(frame, edition);
  if (const Fault fault = CheckReadiness(frame, edition)) return console.ShowError(*fault);

  const int total = frame.company().status().journal_records;
  int done = frame.company().status().*RouteTo(edition).transferred;
  // Equal counts mean that nothing new has been added since the last transfer. The only way on is
  // then to send everything again from the first record.
  if (done == total) {
    if (!ShowAlreadyTransferred(frame, edition)) return;
    done = 0;
  }

  const std::optional<CompanyId> target = SetUpTransferTarget(frame, diskettes, edition);
  if (!target) return;
  // Takes charge of the lock that the dialogue left in force. It must stand before the account
  // check, so that the early return there and an exception while saving release it too.
  const LockRelease lock(frame.drives(), target->LockFile());
  if (!CheckAccountConsistency(frame, *target)) return;

  ClearFrom(console);
  ShowTransferStatus(console, done, total);
  console.ShowNotice(console.message_row(), " Transferring Accounts - Please Stand By ");
  SaveTransfer(frame, *target, done);
  ShowTransferStatus(console, total, total);
}

}  // namespace quillon::transfer
