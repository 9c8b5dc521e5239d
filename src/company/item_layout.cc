/*
 * Translates an item to and from its pair of records. Whole items are read and written field after
 * field, nearly without offsets, so each unpacking function must match its packing partner in
 * order and width. Single keys, numbers and links are reached by offset instead, which spares the
 * lists from unpacking whole items; a change of width in the first record must therefore move the
 * offsets too.
 */
#include "company/item_layout.h"

#include <algorithm>
#include <cmath>

#include "company/company_id.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kQuantityWidth = 3;
constexpr int kPriceWidth = 4;
constexpr int kBranchWidth = 2;
constexpr int kNumberDigits = 4;
constexpr int kNotTaxable = 0x80;

// The fields before the number take 2+3+1+3+2+4+4 bytes and three quantities of 3, together 28.
// Each later offset adds the width of the field before it.
constexpr int kNumberOffset = 28;
constexpr int kCategoryOffset = 32;
constexpr int kReferenceOffset = 34;
constexpr int kDescriptionOffset = 46;
constexpr int kLinksOffset = 61;

constexpr float kImpossibleTurns = 1e15F;

int LinkOffset(KeyList list, Link link) {
  // Each list has two links of two bytes: the description list, 1, starts at 65, and its link of
  // value 1 is at 67.
  return kLinksOffset + 4 * static_cast<int>(list) + 2 * static_cast<int>(link);
}

// 0 if the field holds no number.
int ReadNumber(FieldReader& fields) {
  int number = 0;
  // All four characters are taken before the first is tested, so even a bad number leaves the
  // reader at the category.
  for (const char digit : fields.At(kNumberOffset).Bytes(kNumberDigits)) {
    if (!IsDigit(digit)) return 0;
    number = 10 * number + (digit - '0');
  }
  return number;
}

void UnpackFirstRecord(const RecordFile& file, int record, Item& item) {
  FieldReader fields = file.Read(record);
  item.vendor = fields.Integer();
  item.reorder_point = fields.Binary(kQuantityWidth);
  const int department = fields.Byte();
  // A byte of 0x85 is department 5, not taxable.
  item.department = department & ~kNotTaxable;
  item.taxable = (department & kNotTaxable) == 0;
  item.reorder_quantity = fields.Binary(kQuantityWidth);
  item.period.turns = fields.Integer();
  const float year_turns = fields.Single();
  // Tested before llround, whose result is unspecified for a value too large for its integer type.
  if (item.vendor < 0 || std::fabs(year_turns) > kImpossibleTurns) {
    throw DamagedFile(file.name(),
                      "record " + std::to_string(record) + " holds an impossible figure");
  }
  item.year.turns = std::llround(year_turns);
  item.list_price = Cents{fields.Binary(kPriceWidth)};
  for (CostLayer& layer : item.layers) layer.quantity = fields.Binary(kQuantityWidth);
  item.number = ReadNumber(fields);
  item.category = fields.Text(Item::kCategoryLength);
  item.vendor_reference = fields.Text(Item::kReferenceLength);
  item.description = fields.Text(Item::kDescriptionLength);
}

void UnpackSecondRecord(FieldReader fields, Item& item) {
  item.layers[0].cost = Cents{fields.Binary(kPriceWidth)};
  item.layers[1].cost = Cents{fields.Binary(kPriceWidth)};
  item.unit = fields.Text(Item::kUnitLength);
  for (Quantity& quantity : item.at_branch) quantity = fields.Binary(kBranchWidth);
  item.period.cost = fields.Amount();
  item.year.cost = fields.Amount();
  item.period.amount = fields.Amount();
  item.year.amount = fields.Amount();
  item.on_order = fields.Binary(kQuantityWidth);
  item.on_backorder = fields.Binary(kQuantityWidth);
  // The third cost stands apart from the other two, at the end of the fields.
  item.layers[2].cost = Cents{fields.Binary(kPriceWidth)};
}

std::string PackFirstRecord(const Item& item) {
  // These fields come to 61 bytes and end where the links begin; the links are left to
  // WriteItemLink.
  FieldWriter fields;
  fields.Integer(item.vendor).Binary(item.reorder_point, kQuantityWidth);
  fields.Byte(item.department | (item.taxable ? 0 : kNotTaxable));
  fields.Binary(item.reorder_quantity, kQuantityWidth);
  // RequireStorable lets this figure pass at any size, so it is cut to fit: 40,000 is stored as
  // 32,767.
  fields.Integer(std::clamp<Quantity>(item.period.turns, INT16_MIN, INT16_MAX));
  fields.Single(static_cast<float>(item.year.turns)).Binary(item.list_price.value(), kPriceWidth);
  for (const CostLayer& layer : item.layers) fields.Binary(layer.quantity, kQuantityWidth);
  fields.Bytes(ZeroPadded(item.number, kNumberDigits)).Text(item.category, Item::kCategoryLength);
  fields.Text(item.vendor_reference, Item::kReferenceLength);
  return fields.Text(item.description, Item::kDescriptionLength).bytes();
}

std::string PackSecondRecord(const Item& item) {
  FieldWriter fields;
  fields.Binary(item.layers[0].cost.value(), kPriceWidth);
  fields.Binary(item.layers[1].cost.value(), kPriceWidth).Text(item.unit, Item::kUnitLength);
  for (const Quantity quantity : item.at_branch) fields.Binary(quantity, kBranchWidth);
  fields.Amount(item.period.cost).Amount(item.year.cost);
  fields.Amount(item.period.amount).Amount(item.year.amount);
  fields.Binary(item.on_order, kQuantityWidth).Binary(item.on_backorder, kQuantityWidth);
  return fields.Binary(item.layers[2].cost.value(), kPriceWidth).bytes();
}

}  // namespace

// The record number is that of the first of the pair, as the index gives it.
Item UnpackItemRecord(const RecordFile& file, int record) {
  Item item;
  UnpackFirstRecord(file, record, item);
  UnpackSecondRecord(file.Read(record + 1), item);
  return item;
}

void PackItemRecord(RecordFile& file, int record, const Item& item) {
  file.Write(record, PackFirstRecord(item));
  file.Write(record + 1, PackSecondRecord(item));
}

int ReadItemNumber(const RecordFile& file, int record) {
  FieldReader fields = file.Read(record);
  return ReadNumber(fields);
}

// Must give the same text as KeyText gives for the item. Bytes keeps the padding blanks, which
// belong to the key, and the vendor needs no offset because it is the record's first field.
std::string ReadItemKey(const RecordFile& file, int record, KeyList list) {
  FieldReader fields = file.Read(record);
  if (list == KeyList::kDescription) {
    return std::string(fields.At(kDescriptionOffset).Bytes(Item::kDescriptionLength));
  }
  if (list == KeyList::kCategory) {
    return std::string(fields.At(kCategoryOffset).Bytes(Item::kCategoryLength));
  }
  std::string key = ZeroPadded(fields.Integer(), Item::kVendorKeyDigits);
  key += fields.At(kReferenceOffset).Bytes(Item::kReferenceLength);
  return key;
}

void RequireItemNumber(const RecordFile& file, int record, int number) {
  // A number with a character that is no digit reads as 0 and so matches no valid item number.
  if (ReadItemNumber(file, record) == number) return;
  // Either file may be at fault, so the index is named too.
  throw DamagedFile(file.name(), "record " + std::to_string(record) + " disagrees with the index " +
                                     NameBeside(file.name(), extension::kItemIndex));
}

int ReadItemLink(const RecordFile& file, int record, KeyList list, Link link) {
  return file.Read(record).At(LinkOffset(list, link)).Integer();
}

void WriteItemLink(RecordFile& file, int record, KeyList list, Link link, int member) {
  // Writes just the two bytes of this link, at its own offset in the first record.
  file.Write(record, FieldWriter().Integer(member).bytes(), LinkOffset(list, link));
}

}  // namespace quillon
