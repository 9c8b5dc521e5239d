/*
 * Lays out and reads the work area as raw bytes. It starts with a mode byte, a count byte and the
 * summary entries; in memory mode one word per chain head and two words of links per journal
 * record follow. The offsets of heads and links are worked out from the stored entry count, so the
 * summary has to be stored before they are used.
 */
#include "posting/work_area.h"

#include "encoding/fields.h"

namespace quillon {
namespace {

enum Offset { kMode = 0, kEntryCount = 1, kEntries = 2 };

constexpr int kEntrySize = 11;
constexpr int kWordSize = 2;
constexpr int kLinksSize = 2 * kWordSize;
constexpr int kRoomToSpare = 10'500;

}  // namespace

PostingWorkArea PostingWorkArea::Allocate(Block& block, const Status& status,
                                          const Summary& summary) {
  if (block.has(Area::kWork)) throw Error(ErrorNumber::kOutOfMemory, "The work area is in use");
  const int summary_size = kEntries + kEntrySize * static_cast<int>(summary.size());
  // With 3 entries, 20 positions and 50 records, the summary takes 2 + 33 = 35 bytes and the whole
  // 35 + 40 + 200 = 275.
  const int whole_size =
      summary_size + kWordSize * LastChainPosition(status) + kLinksSize * status.journal_records;
  const bool fits = whole_size <= block.room() - kRoomToSpare;
  block.AllocateArea(fits ? whole_size : summary_size);

  // The constructor looks the area up in the block, so it must follow the allocation.
  PostingWorkArea area(block, status);
  area.StoreWorkAreaSummary(fits ? SortMode::kMemory : SortMode::kDisk, summary);
  return area;
}

SortMode PostingWorkArea::mode() const { return SortMode{area_.Byte(kMode)}; }

Summary PostingWorkArea::summary() const {
  const std::string bytes = area_.Bytes(kEntries, kEntrySize * area_.Byte(kEntryCount));
  Summary summary;
  for (FieldReader fields(bytes, "The work area"); !fields.AtEnd();) {
    summary.push_back({fields.Integer(), SummaryType{fields.Byte()}, fields.Amount()});
  }
  return summary;
}

void PostingWorkArea::set_links(int record, ChainLinks links) {
  area_.PokeWord(LinksOffset(record), links.account);
  area_.PokeWord(LinksOffset(record) + kWordSize, links.second);
}

void PostingWorkArea::StoreWorkAreaSummary(SortMode mode, const Summary& summary) {
  FieldWriter fields;
  fields.Byte(static_cast<int>(mode)).Byte(static_cast<int>(summary.size()));
  for (const SummaryEntry& entry : summary) {
    fields.Integer(entry.account).Byte(static_cast<int>(entry.type)).Amount(entry.amount);
  }
  area_.SetBytes(kMode, fields.bytes());
}

int PostingWorkArea::HeadOffset(int position) const {
  // Positions count from 1: after 3 entries, head 1 is at 35 and head 2 at 37.
  return kEntries + kEntrySize * area_.Byte(kEntryCount) + kWordSize * (position - 1);
}

int PostingWorkArea::LinksOffset(int record) const {
  // The head after the last one marks where the links begin. With 3 entries and 20 positions that
  // is 75, so record 2 has its links at 79.
  return HeadOffset(positions_ + 1) + kLinksSize * (record - 1);
}

}  // namespace quillon
