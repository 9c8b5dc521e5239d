/*
 * Brings the new copy of a company into the block layout, or finds that its items need no work and
 * writes only the configuration. Three tests look for such earlier work, in the old copy's status,
 * the new copy's status and the new copy's items. Failing these, all old items are read into
 * memory, and then the configuration, the items and the deletion of the old files go into one
 * save. The merge of the index is left to a later program, through a mark in the queue.
 */
#include "maintenance/convert_disk/conversion.h"

#include <algorithm>
#include <span>

#include "company/company_files.h"
#include "company/item_layout.h"
#include "encoding/number_text.h"
#include "maintenance/convert_disk/old_items.h"

namespace quillon::convert_disk {
namespace {

constexpr int kBlocksOnFixedDisk = 10;
constexpr int kBlocksOnDiskette = 3;
constexpr std::size_t kEntriesTested = 2;

void ConvertConfig(Drives& drives, const Copies& copies) {
  // Comes from the old copy, so the new copy's own configuration is replaced, and its password
  // with it.
  Config config = ReadCompanyConfig(drives, copies.old_copy);
  config.password = kNoPassword;
  config.installation = "MM/DD/YY";
  WriteCompanyConfig(drives, copies.new_copy, config);
}

// Whether the company has been converted and merged before, and may have been used since.
bool IsInUse(Drives& drives, const CompanyId& id) {
  try {
    return ReadStatusFile(drives, id).has_single_item_index();
  } catch (const Error&) {
    // A status file that cannot be read counts as not in use, and the conversion goes on.
    return false;
  }
}

bool HoldsConvertedItems(Drives& drives, const CompanyId& id, std::span<const IndexEntry> index) {
  // Without this, all_of would be true of no entries, and an empty company would pass as
  // converted.
  if (index.empty()) return false;
  try {
    const RecordFile file(drives, id.File(extension::kItems), kItemRecordLength);
    // Reads the item numbers at the new record length and compares their keys with the index. Two
    // entries are tested, or one if there is no more; a mismatch or a read error means that the
    // items are still to be converted.
    return std::ranges::all_of(
        index.first(std::min(index.size(), kEntriesTested)),
        [&](IndexEntry entry) { return KeyOf(ReadItemNumber(file, entry.record)) == entry.key; });
  } catch (const Error&) {
    return false;
  }
}

std::vector<Item> ReadOldItems(Frame& frame, const CompanyId& id,
                               std::span<const IndexEntry> index) {
  Console& console = frame.console();
  std::vector<Item> items;
  if (index.empty()) return items;
  items.reserve(index.size());
  const RecordFile file(frame.drives(), id.File(extension::kItems), kOldRecordLength);
  console.NormalColour();
  console.LocateAndClearToBottom(3);
  console.ShowNotice(console.message_row(), " Creating Files - Please Stand By ");
  console.Locate(21, 25);
  console.ShowBlinking(" Converting Inventory Items ");
  for (const IndexEntry entry : index) {
    items.push_back(UnpackOldItem(file, entry));
    // The total is one more than the items: with 50 of them the count runs from "1 : 51" to "50 :
    // 51".
    console.WriteAt(20, 30,
                    "STATUS " + NumberText(items.size()) + "  : " + NumberText(index.size() + 1));
    frame.machine().terminal.Refresh();
  }
  return items;
}

}  // namespace

void Convert(Frame& frame, const Copies& copies, const Status& status) {
  Drives& drives = frame.drives();
  const auto& [old_copy, new_copy] = copies;
  if (status.has_single_item_index()) return ConvertConfig(drives, copies);
  if (IsInUse(drives, new_copy)) {
    // Writes back the new copy's own configuration, so that a password set since the conversion is
    // not reset.
    return WriteCompanyConfig(drives, new_copy, ReadCompanyConfig(drives, new_copy));
  }
  const std::vector<IndexEntry> index = ReadOldIndex(drives, old_copy, status);
  if (HoldsConvertedItems(drives, new_copy, index)) return ConvertConfig(drives, copies);

  const bool fixed = frame.system().is_fixed(new_copy.drive);
  // Only a diskette has this limit, and exactly three full blocks still pass. The test stands
  // before the save, so that a refusal leaves both copies as they were.
  if (!fixed && status.item_index_entries > kBlocksOnDiskette * kItemsPerBlock) {
    throw Refusal("Too Many Items To Convert");
  }
  // Must be complete before anything is written, since with a single drive the new items replace
  // the file that these are read from.
  const std::vector<Item> items = ReadOldItems(frame, old_copy, index);
  Save save(drives);
  ConvertConfig(drives, copies);
  WriteItemsInBlockLayout(drives, new_copy, items, fixed ? kBlocksOnFixedDisk : kBlocksOnDiskette,
                          status);
  // On a machine with one drive the two copies are one, and the files are the new ones. The old
  // copy goes in the same save, so that a power cut leaves it whole or gone.
  if (old_copy.drive != new_copy.drive) DeleteOldFiles(drives, old_copy);
  save.Commit();

  // Marked only after the commit, when there are new files to merge; the early returns above do
  // not ask for a merge.
  frame.queue().MarkForIndexMerge();
}

}  // namespace quillon::convert_disk
