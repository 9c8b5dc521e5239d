// The records of a journal file. An entry is a header, its lines, and the records of its two texts.
#pragma once

#include <string>
#include <vector>

#include "company/journal.h"
#include "encoding/record_file.h"

namespace quillon {

inline constexpr int kJournalRecordLength = 17;

// How many records of each kind follow a header.
struct EntrySize {
  int lines = 0;
  int first_text = 0;
  int description = 0;

  int records() const { return 1 + lines + first_text + description; }
};

// A record that can be no header is thrown as damage.
EntrySize ReadEntrySize(const RecordFile& file, int header_record);

// The header and the texts, without the lines.
JournalEntry UnpackJournalHeader(const RecordFile& file, int header_record);
JournalEntry UnpackJournalEntry(const RecordFile& file, int header_record);
JournalLine UnpackJournalLine(FieldReader fields);

// The records of an entry, which must have a line. Refuses what they cannot hold.
std::vector<std::string> PackJournalEntry(const JournalEntry& entry);

// For the general-accounting edition, which gives the sign of a date a meaning.
void PackJournalDate(std::string& header, float date);

void PackJournalLinks(RecordFile& file, int record, int account_link, int second_link);

}  // namespace quillon
