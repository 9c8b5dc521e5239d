/*
 * Finds and decodes the item records of an old data disk, and removes its files. ReadOldIndex
 * joins the entries of the numbered index blocks into one list, and the record number in an entry
 * leads UnpackOldItem to the item's bytes. DeleteOldFiles has to come after the last read, since
 * it removes the blocks that ReadOldIndex needs.
 */
#include "maintenance/convert_disk/old_items.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/dos_services.h"
#include "platform/error.h"

namespace quillon::convert_disk {
namespace {

constexpr int kNotTaxable = 0x80;
constexpr int kDeletedBlocks = 4;

}  // namespace

std::vector<IndexEntry> ReadOldIndex(Drives& drives, const CompanyId& id, const Status& status) {
  std::vector<IndexEntry> index;
  for (int block = 1; std::ssize(index) < status.item_count(); ++block) {
    const FilePath path = id.ItemBlockFile(block);
    const std::vector<IndexEntry> entries = LoadIndexEntries(drives, path);
    // The last block may be partly filled: of 250 items at 100 to a block, the third block must
    // give 50.
    const int count =
        std::min(status.items_per_block, status.item_count() - static_cast<int>(index.size()));
    // The first entry of a block is skipped below, so a block that must give 50 items needs at
    // least 51 entries.
    if (std::ssize(entries) <= count) throw DamagedFile(path.text(), "it ends too soon");
    for (const IndexEntry entry : std::span(entries).subspan(1, count)) {
      const int previous = index.empty() ? 0 : index.back().key;
      // A key is twice the item's number, hence even. Rising strictly from 0 rules out number 0
      // and duplicates, also from one block to the next.
      if (entry.key <= previous || entry.key % 2 != 0 || entry.key > KeyOf(Item::kHighestNumber)) {
        throw DamagedFile(path.text(), "an entry is out of order or out of range");
      }
      index.push_back(entry);
    }
  }
  return index;
}

Item UnpackOldItem(const RecordFile& file, IndexEntry entry) {
  // The reads follow the layout of the record, so their order and widths must not change.
  FieldReader fields = file.Read(entry.record);
  Item item = {.number = entry.key / 2};
  item.vendor = fields.Integer();
  item.reorder_point = fields.Binary(3);
  // The top bit marks an item without sales tax: 0x83 is department 3, not taxable.
  const int department = fields.Byte();
  item.department = department & ~kNotTaxable;
  item.taxable = (department & kNotTaxable) == 0;
  item.reorder_quantity = fields.Binary(3);
  const Quantity turns = fields.Binary(2);
  // A count above 32767 is taken as 0.
  item.period.turns = turns > std::numeric_limits<std::int16_t>::max() ? 0 : turns;
  item.year.turns = fields.Binary(3);
  item.list_price = Cents{fields.Binary(4)};
  // All the quantities precede the first cost in the record, so these two loops can't be merged.
  for (CostLayer& layer : item.layers) layer.quantity = fields.Binary(3);
  for (CostLayer& layer : item.layers) layer.cost = Cents{fields.Binary(4)};
  item.on_order = fields.Binary(3);
  item.on_backorder = fields.Binary(3);
  item.vendor_reference = fields.Text(Item::kReferenceLength);
  item.description = fields.Text(Item::kDescriptionLength);
  item.unit = fields.Text(Item::kUnitLength);
  for (Quantity& quantity : item.at_branch) quantity = fields.Binary(2);
  return item;
}

void DeleteOldFiles(Drives& drives, const CompanyId& id) {
  std::vector<FilePath> files = {id.File(extension::kItems), id.File(extension::kStatus)};
  for (int block = 1; block <= kDeletedBlocks; ++block) files.push_back(id.ItemBlockFile(block));
  for (const FilePath& file : files) {
    // The first deletion that fails ends the work, and the files after it in the list stay.
    if (DosDelete(drives, file) != DosResult::kOk) return;
  }
}

}  // namespace quillon::convert_disk
