/*
 * Lays out one item as the bytes of a single record by appending its fields to a DataRecord one
 * after another, so that the order of the calls is the layout and an added or dropped call shifts
 * whatever follows.
 */
#include "export/zema/records/data_record.h"
#include "export/zema/records/records.h"

namespace quillon::zema {

std::string ItemRecord(const Item& item) {
  const auto& [newest, middle, oldest] = item.layers;

  DataRecord record;
  record.Integer(item.number).Text(item.description, Item::kDescriptionLength);
  record.Integer(item.vendor).Text(item.vendor_reference, Item::kReferenceLength);
  record.Text(item.category, Item::kCategoryLength).Integer(item.department);
  record.Text(item.taxable ? "Y" : "N", 1).Text(item.unit, Item::kUnitLength);
  record.Amount(item.list_price).Long(item.period.turns).Long(item.year.turns);
  record.Long(newest.quantity).Amount(newest.cost).Long(middle.quantity).Amount(middle.cost);
  record.Long(oldest.quantity).Long(item.on_hand());
  record.Real(Dollars(newest.cost) + Dollars(middle.cost) + Dollars(oldest.cost));
  record.Long(item.on_order).Long(item.on_backorder);
  for (const Sales& sales : {item.period, item.year}) {
    record.Amount(sales.amount).Amount(sales.cost);
  }
  record.Long(item.reorder_quantity);

  // Central gets what the branches leave: with 100 on hand and 30 and 20 at two branches, 50 is
  // written. The result is negative when the branches hold more than the total.
  Quantity central = item.on_hand();
  for (const Quantity quantity : item.at_branch) {
    record.Long(quantity);
    central -= quantity;
  }
  return record.Amount(oldest.cost).Long(item.reorder_point).Long(central).bytes();
}

}  // namespace quillon::zema
