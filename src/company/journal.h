// The journal (.J): every entry since the last end of period.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "company/kept_file.h"
#include "company/status.h"
#include "encoding/cents.h"
#include "encoding/date.h"

namespace quillon {

enum class JournalCode {
  kCashDisbursements = 1,
  kCashReceipts,
  kInvoiceRegister,
  kMerchandisePurchased,
  kCostOfSales,
  kGeneralJournal,
};

// "CD", "CR", "IR", "MP", "CS" or "GJ"
std::string_view LettersOf(JournalCode code);

// Ends each line of a general-journal explanation.
inline constexpr char kLineSeparator = '\x14';

struct JournalLine {
  int account = 0;
  int second_key = 0;    // the customer or vendor, or 0
  Cents amount;          // debits are positive
  int account_link = 0;  // the record of the next line in the posting's chains, or 0
  int second_link = 0;

  bool operator==(const JournalLine&) const = default;
};

struct JournalEntry {
  JournalCode code = JournalCode::kGeneralJournal;
  Date date;
  std::string reference;
  std::vector<JournalLine> lines;
  std::string description;
  std::string first_text;  // this edition writes none

  // Where an entry that was read lies in the file; of no meaning for writing.
  int header_record = 0;
  int next_record = 0;  // the header of the entry behind it
  int RecordOfLine(int line) const { return header_record + 1 + line; }
};

// The last records of the journal are kept for the posting's cost-of-sales entry, so that a full
// journal can still be posted and closed.
enum class JournalRoom { kOrdinary, kReserved };

class Journal {
 public:
  // Links are 16-bit record numbers.
  static constexpr int kLastRecord = 32767;

  Journal(FileSet& files, KeptFile<Status>& status);

  // The entries from the one whose header is `first_record`, in the order made.
  std::vector<JournalEntry> Entries(int first_record = 1) const;
  JournalEntry ReadJournalTransaction(int header_record) const;
  JournalLine ReadLine(int record) const;

  // The entry that a line belongs to, without its lines.
  JournalEntry ReadHeaderOfLine(int record) const;

  // Appends the entry, counts it and marks the company unposted. Refuses with "Journal Full -
  // Post and Process End-of-Period" if there is no room for it.
  void WriteJournalEntry(const JournalEntry& entry, JournalRoom room = JournalRoom::kOrdinary);

  // For the posting, which sets a line's links.
  void WriteLinks(int record, int account_link, int second_link);

  // Empties the file and its counters.
  void RecreateJournal();

 private:
  friend class Company;

  void RequireRoom(int records, JournalRoom room) const;
  std::vector<int> FindHeaders() const;

  // Returns the header of the line's entry.
  int RequireLine(int record) const;
  void CheckLinks(const JournalLine& line) const;

  KeptFile<Status>& status_;
  KeptRecords records_;
  KeptFile<std::vector<int>> headers_;  // the entries' first records, ascending
};

}  // namespace quillon
