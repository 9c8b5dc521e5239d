// What a general-journal entry does to the books.
#pragma once

#include <string>
#include <vector>

#include "company/company.h"

namespace quillon::adjustments {

struct EntryHeader {
  int number = 1;
  Date date;
};

struct Entry {
  std::vector<JournalLine> lines;
  std::vector<std::string> explanation;
  std::vector<Item> items;  // as the entry leaves them
};

int NextEntryNumber(int last);

// One save over the items, the journal and the status. An entry without lines changes only its
// items, and does not use up its number.
void PostEntryToJournal(Company& company, const EntryHeader& header, const Entry& entry);

}  // namespace quillon::adjustments
