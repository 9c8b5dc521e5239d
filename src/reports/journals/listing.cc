/*
 * Prints the page heading that the journals share and walks the journal's chain of entries.
 */
#include "reports/journals/listing.h"

#include "encoding/number_text.h"

namespace quillon::journals {

void Listing::PrintJournalHeading() {
  constexpr int kPageNumberEnd = 70;
  report_.StartPageHeading(company().config().name);
  report_.OutputCentred(title_);
  report_.AdvanceLine();
  report_.OutputReportLine(
      Line("As Of " + frame_.session().as_of_text())
          .AlignTextRight(kPageNumberEnd, "Page" + NumberText(report_.page_number())));
  for (const std::string_view head : column_heads_) {
    head.empty() ? report_.AdvanceLine() : report_.OutputReportLine(head);
  }
}

void Listing::MakeRoomFor(int lines) {
  if (report_.LacksRoomFor(lines)) PrintJournalHeading();
}

void ForEachEntry(Company& company, const std::function<void(const JournalEntry&)>& visit) {
  int record = 1;
  // The entries form a chain that starts at record 1. The count in the status ends the walk, not a
  // mark in the file, so next_record of the last entry is not followed.
  for (int read = 0; read < company.status().journal_entries; ++read) {
    const JournalEntry entry = company.journal().ReadJournalTransaction(record);
    visit(entry);
    record = entry.next_record;
  }
}

}  // namespace quillon::journals
