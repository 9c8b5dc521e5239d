/*
 * Reads the journal entry by entry, lets the classifier decide where each line belongs and appends
 * it to the chains it names. Chains and totals stay in memory until the last entry is read, so an
 * operator who ends the phase early leaves no chains stored. After that the work area's mode
 * decides whether the chains go to memory or to the files.
 */
#include "posting/sort_phase/sort_phase.h"

#include <cstdlib>

#include "frame/operator_keys.h"
#include "posting/phase.h"
#include "posting/sort_phase/chains.h"
#include "posting/sort_phase/classifier.h"
#include "posting/work_area.h"

namespace quillon::sort_phase {
namespace {

void SortEntry(const JournalEntry& entry, Classifier& classifier, Chains& chains) {
  // Lines follow their header: with the header at record 10, they are 11, 12 and so on. Each line
  // is counted, even one that joins no chain.
  int record = entry.header_record;
  for (JournalLine line : entry.lines) {
    ++record;
    // The sign must go before the classifier uses the account as an index and the chains look it
    // up.
    line.account = std::abs(line.account);
    const Placement placement = classifier.PostJournalLine(entry.code, line);
    if (placement.in_account_chain) {
      chains.AppendToChain(LedgerGroup::kAccounts, line.account, record);
    }
    if (placement.second_chain) {
      chains.AppendToChain(*placement.second_chain, line.second_key, record);
    }
  }
}

// Returns false if the operator ends it.
bool SortJournalLines(Frame& frame, Classifier& classifier, Chains& chains) {
  OperatorKeys keys(frame);
  return keys.RunUnlessEnded([&] {
    keys.CheckOperatorKeys();
    const int count = frame.company().status().journal_entries;
    // The number serves the count and the status display, while the header moves by next_record
    // because entries differ in length.
    for (int number = 1, header = 1; number <= count; ++number) {
      frame.console().ShowStatus(number, count, "STATUS");
      keys.CheckOperatorKeys();
      const JournalEntry entry = frame.company().journal().ReadJournalTransaction(header);
      SortEntry(entry, classifier, chains);
      header = entry.next_record;
    }
  });
}

}  // namespace

Successor Run(Frame& frame) {
  Console& console = frame.console();
  ShowPhaseHeading(frame, "I/C - Post Ledger - Sort Phase: " + frame.company_id().display());
  console.SetFunctionKeys(KeyMode::kWork);
  Company& company = frame.company();
  Classifier classifier(company.config(), company.account_list(),
                        frame.company_id().File(extension::kJournal).text());
  Chains chains(company);

  frame.BeginMainWork();
  if (!SortJournalLines(frame, classifier, chains)) return ExitToRunner();
  // Must wait for the whole journal, since the summary's amounts are complete only then.
  PostingWorkArea area =
      PostingWorkArea::Allocate(frame.block(), company.status(), classifier.summary());
  if (area.mode() == SortMode::kMemory) {
    chains.StoreIn(area);
  } else {
    console.ShowPleaseWait(console.message_row() - 4);
    chains.StoreInFiles();
  }
  return ChainToProgram{"GLP"};
}

}  // namespace quillon::sort_phase
