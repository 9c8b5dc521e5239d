/*
 * Writes a finished entry to the books. The changed items come first, then the journal entry, then
 * its number as the last one used, all between the start of one save and its commit. The numbering
 * of entries is kept here too.
 */
#include "entry/adjustments/save_entry.h"

#include "entry/common/postable_entry.h"

namespace quillon::adjustments {
namespace {

constexpr int kHighestEntryNumber = 99'999;

std::string Description(const std::vector<std::string>& explanation) {
  std::string description;
  // The separator follows each line, the last one included.
  for (const std::string& line : explanation) description += line + kLineSeparator;
  return description;
}

}  // namespace

// For example, 41 is followed by 42, and 99,999 by 1.
int NextEntryNumber(int last) { return last >= kHighestEntryNumber ? 1 : last + 1; }

void PostEntryToJournal(Company& company, const EntryHeader& header, const Entry& entry) {
  Save save = company.BeginSave();
  for (const Item& item : entry.items) company.mutable_items().WriteItemRecord(item);
  if (!entry.lines.empty()) {
    WritePostableEntry(company, {.code = JournalCode::kGeneralJournal,
                                 .date = header.date,
                                 .reference = std::to_string(header.number),
                                 .lines = entry.lines,
                                 .description = Description(entry.explanation)});
    // HeaderScreen::Reset works out its next number from this one.
    company.mutable_status().last_entry_number = header.number;
  }
  save.Commit();
}

}  // namespace quillon::adjustments
