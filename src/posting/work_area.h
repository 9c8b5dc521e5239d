// The area of the block in which the sort phase leaves its results for the posting.
#pragma once

#include "company/status.h"
#include "handover/block.h"
#include "posting/summary.h"

namespace quillon {

// Where the chains are kept: in the area, or in the ledger and journal records.
enum class SortMode { kMemory = 0, kDisk = 1 };

// The records of the lines that follow a journal line; 0 ends a chain.
struct ChainLinks {
  int account = 0;
  int second = 0;  // in the chain of its customer or vendor
};

// The ledger-index positions from 1 to this one each have a chain.
inline int LastChainPosition(const Status& status) { return status.boundaries[4] - 1; }

class PostingWorkArea {
 public:
  // Allocates the area and stores the summary. Memory mode is chosen if it leaves room to spare.
  static PostingWorkArea Allocate(Block& block, const Status& status, const Summary& summary);

  PostingWorkArea(const Block& block, const Status& status)
      : area_(block.area(Area::kWork)), positions_(LastChainPosition(status)) {}

  SortMode mode() const;
  Summary summary() const;

  // In memory mode only.
  int head(int position) const { return area_.PeekWord(HeadOffset(position)); }
  void set_head(int position, int record) { area_.PokeWord(HeadOffset(position), record); }
  int account_link(int record) const { return area_.PeekWord(LinksOffset(record)); }
  void set_links(int record, ChainLinks links);

 private:
  void StoreWorkAreaSummary(SortMode mode, const Summary& summary);
  int HeadOffset(int position) const;
  int LinksOffset(int record) const;

  Region area_;
  int positions_;
};

}  // namespace quillon
