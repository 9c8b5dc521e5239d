/*
 * Appends this edition's entries to the journal of a general-accounting or receivables company.
 * Each entry is checked, given its date and reference, cut into records and appended through a
 * CountedFile, which raises the record count in the shared EditionStatus as it goes. All appending
 * comes before the first write, so an entry that is refused stops the run while the target's files
 * are still unchanged. The status is written last, because the journal, the invoice index and the
 * entry counts all change it.
 */
#include "editions/target_journals.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "company/journal_layout.h"
#include "editions/config.h"
#include "editions/edition.h"
#include "editions/status.h"
#include "encoding/fields.h"
#include "encoding/number_text.h"
#include "encoding/record_file.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon::editions {
namespace {

// Item numbers of the status file, counted from 1. Those without a value run on from the one
// before, so kRecords is 7 and kEntries 9; a name put in between would shift the rest.
enum GeneralItem { kLastEntryNumber = 2, kPostingStatus = 6, kRecords, kLines, kEntries };

enum ReceivablesItem {
  kFirstEntryCount = 9,
  kSecondEntryCount,
  kRecordsUsed,
  kSecondRecordCount,
  kEnteredFlag,
  kIndexedInvoices = 15,
};
// Positions among the status file's totals, which count from 0, unlike the items.
enum ReceivablesTotal { kChargeSales, kReceipts, kCashSales };
enum ReceivablesCode { kInvoice = 2, kReceipt = 3 };
constexpr int kReceivablesRecordLength = 10;
constexpr int kReferenceLength = 8;

// A file of the target whose records in use are counted by an item of its status.
class CountedFile {
 public:
  // A file that does not exist is taken as empty, which passes the check below only if the status
  // counts no records either. `status` is kept by reference and must outlive this object.
  CountedFile(Drives& drives, const CompanyId& id, std::string_view extension, int record_length,
              EditionStatus& status, int item)
      : file_(drives.Exists(id.File(extension))
                  ? RecordFile(drives, id.File(extension), record_length)
                  : RecordFile::Empty(id.File(extension), record_length)),
        edition_(EditionOf(id)),
        status_(status),
        item_(item) {
    // More records than the status counts are allowed. With 40 counted in a file of 45, the next
    // record goes to place 41, over a record no longer in use.
    if (file_.count() < status_.Count(item_)) {
      throw DamagedFile(file_.name(), "it has fewer records than its status counts");
    }
  }

  void Append(const FieldWriter& record) {
    if (status_.Count(item_) >= Journal::kLastRecord) {
      throw Refusal(std::string(InfoOf(edition_).abbreviation) + " Journal Full");
    }
    // The count goes up first because records are numbered from 1: the new count is the new
    // record's number.
    status_.AddToCount(item_, 1);
    file_.Write(status_.Count(item_), record.bytes());
  }

  void WriteChanges(Drives& drives) { file_.WriteChanges(drives); }

 private:
  RecordFile file_;
  Edition edition_;
  EditionStatus& status_;
  int item_;
};

bool IsInvoiceOrReceipt(JournalCode code) {
  return code == JournalCode::kInvoiceRegister || code == JournalCode::kCashReceipts;
}

[[noreturn]] void RefuseEntry(const JournalEntry& entry) {
  throw Refusal(std::string(LettersOf(entry.code)) + " Entry Cannot Be Transferred");
}

// The dates of one run's entries as the target keeps them.
class RunDates {
 public:
  // Must be called once for each entry, in the order of the journal. A receipt, a receipt, an
  // invoice and a general entry get a negative, a positive, a negative and a positive date.
  float Next(const JournalEntry& entry) {
    const bool starts_batch = IsInvoiceOrReceipt(entry.code) && met_.insert(entry.code).second;
    return static_cast<float>(starts_batch ? -entry.date.number() : entry.date.number());
  }

 private:
  std::set<JournalCode> met_;
};

// The records are those of this edition's journal, but for the date's sign and the first text.
void AppendGeneralEntry(CountedFile& journal, JournalEntry entry, float date) {
  entry.first_text.clear();
  std::vector<std::string> records = PackJournalEntry(entry);
  // Replaces the date that packing has put in the first record, so it has to come after the
  // packing.
  PackJournalDate(records.front(), date);
  for (const std::string& record : records) journal.Append(FieldWriter().Bytes(record));
}

// The customer is taken from the first line, so the entry must have one. ForReceivables refuses
// entries without lines before this is called on them.
int CustomerOf(const JournalEntry& entry) { return entry.lines.front().second_key; }

// The entry with the reference and the lines that receivables gets.
JournalEntry ForReceivables(JournalEntry entry, int cash_account) {
  if (!IsInvoiceOrReceipt(entry.code) || entry.lines.empty()) RefuseEntry(entry);
  if (TrimBlanks(entry.reference).empty()) entry.reference = "I/C" + NumberText(CustomerOf(entry));
  if (entry.code == JournalCode::kInvoiceRegister) return entry;
  for (JournalLine& line : entry.lines) {
    line.account = cash_account;
    // Receipts change sign along with the account: a line of 5000 is sent as -5000. Invoice lines
    // have been returned above as they are.
    line.amount = -line.amount;
  }
  return entry;
}

// An entry takes one record for the header, one for customer and reference, one for each line and
// a blank one at the end, so three lines make six records. Each part has to fill the ten bytes;
// the header does so with 1 + 4 + 2 + 1 + 1 + 1.
void AppendReceivablesEntry(CountedFile& journal, const JournalEntry& entry, float date) {
  FieldWriter header;
  header.Byte(entry.code == JournalCode::kInvoiceRegister ? kInvoice : kReceipt).Single(date);
  journal.Append(header.Integer(0).Byte(0).Byte(static_cast<int>(entry.lines.size())).Byte(1));
  journal.Append(FieldWriter().Integer(CustomerOf(entry)).Text(entry.reference, kReferenceLength));
  for (const JournalLine& line : entry.lines) {
    journal.Append(FieldWriter().Integer(line.account).Amount(line.amount));
  }
  journal.Append(FieldWriter().Text("", kReceivablesRecordLength));
}

void CountReceivablesEntry(EditionStatus& status, const JournalEntry& entry, int records) {
  // An invoice without a customer number above zero counts as a cash sale. A receipt goes to the
  // receipts, whoever the customer is.
  ReceivablesTotal total = CustomerOf(entry) > 0 ? kChargeSales : kCashSales;
  if (entry.code == JournalCode::kCashReceipts) total = kReceipts;
  // Lines come in with the sign they have in the target's journal, so a receipt line sent as -5000
  // adds 5000 to the receipts.
  for (const JournalLine& line : entry.lines) status.AddToTotal(total, -line.amount);
  // Only the second record count is raised here, as Append has already raised the first.
  status.AddToCount(kSecondRecordCount, records);
  status.AddToCount(kFirstEntryCount, 1);
  status.AddToCount(kSecondEntryCount, 1);
  status.SetCount(kEnteredFlag, 1);
}

// Expects the entries as ForReceivables returned them, so that the index shows the same filled-in
// references as the journal. It raises an item of the status and must therefore run before the
// status is written.
void IndexInvoices(Drives& drives, const CompanyId& id, EditionStatus& status,
                   std::span<const JournalEntry> entries) {
  CountedFile index(drives, id, "CI", kReceivablesRecordLength, status, kIndexedInvoices);
  for (const JournalEntry& entry : entries) {
    if (entry.code != JournalCode::kInvoiceRegister) continue;
    index.Append(FieldWriter().Text(entry.reference, kReferenceLength).Integer(CustomerOf(entry)));
  }
  index.WriteChanges(drives);
}

}  // namespace

void WriteTargetJournalGA(Drives& drives, const CompanyId& id,
                          std::span<const JournalEntry> entries) {
  EditionStatus status(drives, id);
  CountedFile journal(drives, id, extension::kJournal, kJournalRecordLength, status, kRecords);
  RunDates dates;
  for (JournalEntry entry : entries) {
    if (entry.code == JournalCode::kGeneralJournal) {
      // The number is raised before it is used: if the last entry was 41, this one becomes 42, and
      // the status then keeps 42 for the next run.
      status.AddToCount(kLastEntryNumber, 1);
      entry.reference = std::to_string(status.Count(kLastEntryNumber));
    } else if (!IsInvoiceOrReceipt(entry.code) &&
               entry.code != JournalCode::kMerchandisePurchased) {
      RefuseEntry(entry);
    }
    AppendGeneralEntry(journal, entry, dates.Next(entry));
    status.AddToCount(kLines, static_cast<int>(entry.lines.size()));
    status.AddToCount(kEntries, 1);
  }
  status.SetCount(kPostingStatus, static_cast<int>(Posting::kUnposted));
  journal.WriteChanges(drives);
  status.WriteTargetStatus(drives);
}

void WriteTargetJournalAR(Drives& drives, const CompanyId& id,
                          std::span<const JournalEntry> entries, int cash_account) {
  EditionStatus status(drives, id);
  CountedFile journal(drives, id, extension::kJournal, kReceivablesRecordLength, status,
                      kRecordsUsed);
  RunDates dates;
  std::vector<JournalEntry> sent;
  for (const JournalEntry& own : entries) {
    // The reference into `sent` holds only until the next emplace_back, which may move the
    // entries, so it is not used beyond this pass of the loop.
    const JournalEntry& entry = sent.emplace_back(ForReceivables(own, cash_account));
    const int records_before = status.Count(kRecordsUsed);
    AppendReceivablesEntry(journal, entry, dates.Next(entry));
    // The difference is what this entry has just appended, six records for one with three lines.
    CountReceivablesEntry(status, entry, status.Count(kRecordsUsed) - records_before);
  }
  if (ReadEditionConfig(drives, id).keeps_invoice_index) IndexInvoices(drives, id, status, sent);
  journal.WriteChanges(drives);
  status.WriteTargetStatus(drives);
}

}  // namespace quillon::editions
