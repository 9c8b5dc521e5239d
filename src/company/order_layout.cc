/*
 * Turns an order into linked records and back. The header names the first line's record, each line
 * names the next, and 0 ends the chain. With lines in records 7 and 9, the header holds 7, record
 * 7 holds 9 and record 9 holds 0. The caller chooses the record numbers before packing.
 */
#include "company/order_layout.h"

#include <cstdint>
#include <string>

#include "company/item.h"
#include "platform/error.h"

namespace quillon {
namespace {

int RecordOfLine(const Order& order, std::size_t line) {
  return line < order.lines.size() ? order.lines[line].record : 0;
}

std::string PackLine(const OrderLine& line, int next_record) {
  if (line.open < INT16_MIN || line.open > INT16_MAX) {
    throw Refusal("Open Quantity of Item " + std::to_string(line.item) + " Out of Range");
  }
  return FieldWriter()
      .Integer(line.item)
      .Integer(line.open)
      .Amount(line.cost)
      .Integer(next_record)
      .bytes();
}

}  // namespace

Order UnpackOrder(const RecordFile& file, IndexEntry entry) {
  FieldReader fields = file.Read(entry.record);
  Order order{.vendor = entry.key / 2,
              .number = fields.Text(Order::kNumberLength),
              .date = fields.DateNumber(),
              .header_record = entry.record};
  // The loop's step reads from the line just unpacked, whose next field is the link, because
  // `fields` was replaced in the body.
  for (int record = fields.Integer(); record != 0; record = fields.Integer()) {
    fields = file.Read(record);
    const OrderLine line{fields.Integer(), fields.Integer(), fields.Amount(), record};
    // The header takes up a record, so an order has fewer lines than the file has records. This
    // bound also ends a chain that runs in a circle.
    if (line.item < 1 || line.item > Item::kHighestNumber ||
        std::ssize(order.lines) >= file.count()) {
      throw DamagedFile(file.name(),
                        "an order's lines are broken at record " + std::to_string(record));
    }
    order.lines.push_back(line);
  }
  return order;
}

void PackOrder(RecordFile& file, const Order& order) {
  FieldWriter header;
  header.Text(order.number, Order::kNumberLength)
      .DateNumber(order.date)
      .Integer(RecordOfLine(order, 0));
  std::vector<std::string> lines;
  for (const OrderLine& line : order.lines) {
    // The size is still the index of the line being packed, so 1 more is the next line. Packing
    // them all before the first write keeps the file whole if a quantity is refused.
    lines.push_back(PackLine(line, RecordOfLine(order, lines.size() + 1)));
  }

  file.Write(order.header_record, header.bytes());
  for (std::size_t i = 0; i < lines.size(); ++i) file.Write(order.lines[i].record, lines[i]);
}

std::vector<int> RecordsOf(const Order& order) {
  std::vector<int> records = {order.header_record};
  for (const OrderLine& line : order.lines) records.push_back(line.record);
  return records;
}

}  // namespace quillon
