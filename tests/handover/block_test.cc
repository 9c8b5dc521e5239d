/*
 * Pins the byte layout of the memory block through which programs hand over their state, and of
 * the session and document areas in it. Areas are identified by the order in which they are
 * allocated, so each test allocates the earlier ones before it uses a later one. Expected bytes
 * are written out literally, and the documents are also read back and compared as a whole.
 */
#include "handover/block.h"

#include <gtest/gtest.h>

#include "handover/document_area.h"
#include "support/errors.h"

namespace quillon {
namespace {

using namespace std::string_literals;

Block BlockWithSession() {
  Block block;
  block.AllocateArea(10);
  block.AllocateArea(300);
  return block;
}

TEST(Block, AreasGrowDownwardUntilTheTableOrTheSegmentIsFull) {
  Block block = BlockWithSession();
  const int top = block.address_of(Area::kSystem);
  // The word at offset 7 points to the table of areas. Its first byte counts them, here the system
  // area and the two just allocated, and their addresses run downward below it.
  const Region table = block.bytes().From(block.bytes().PeekWord(7));
  EXPECT_EQ(table.Bytes(0, 4), "\x03KVO");
  EXPECT_EQ(table.PeekWord(-4), top - 10);
  EXPECT_EQ(table.PeekWord(-6), top - 310);

  EXPECT_EQ(ErrorNumberOf([&] { block.AllocateArea(block.room() + 1); }), 7);
  block.AllocateArea(100);
  // The freed space is used again: the fourth area lies at top - 410, not top - 510. With six
  // areas the table is full, so even one more byte is refused with error 7.
  block.FreeArea();
  for (int i = 0; i < 3; ++i) block.AllocateArea(100);
  EXPECT_EQ(block.address_of(Area::kItemIndex), top - 410);
  EXPECT_EQ(ErrorNumberOf([&] { block.AllocateArea(1); }), 7);
}

TEST(Block, FieldsLieAtTheirOffsets) {
  Block block = BlockWithSession();
  block.HandOverToShell({ShellRequest::Mode::kStartWithWords, "K03QMN.EXE", "", {38400, 0, 258}});
  // The words follow three single bytes, low byte first: 38400 is 0x9600 and gives 00 96, and 258
  // is 0x0102 and gives 02 01.
  EXPECT_EQ(block.bytes().Bytes(10, 9), "\1\1\1\0\x96\0\0\2\1"s);
  EXPECT_EQ(block.bytes().Bytes(21, 11), "K03QMN.EXE\0"s);

  SessionArea session = block.session();
  session.Reset(block.system());
  session.set_today(Date(3, 1, 5));
  session.set_data_drive('B');
  session.set_report_settings({.left_margin = 5, .set_up_characters = "\x1B\x0F"});
  session.queue().set_waiting(std::vector<QueueEntry>{{1, 25, 3}, {2, 31, 0}});
  session.queue().PopQueueInPlace();
  // Shifted by one so that offsets count from 1.
  const Region bytes = block.area(Area::kSession).From(-1);
  EXPECT_EQ(bytes.Bytes(1, 22), "ZZZZZZMM/DD/YY03/01/05");
  EXPECT_EQ(bytes.Bytes(33, 15), "\0\xB0\4\6\0\1\1\0\2\x42\5\0\2\x1B\x0F"s);
  // The popped entry 1, 25, 3 keeps its place after the drive letter, with 2, 31, 0 behind it;
  // current() has to find it there.
  EXPECT_EQ(bytes.Bytes(60, 9), "B\1\x19\3\2\x1F\0\0\0"s);
  EXPECT_EQ(session.queue().current().screen_number(), " 1.25.3 ");
}

TEST(DocumentArea, KeepsAnInvoiceWithItsSignsReversed) {
  Block block = BlockWithSession();
  // Takes the place of the item index, so that the area added by HandOverDocument becomes the work
  // area.
  block.AllocateArea(4);
  const Document invoice = {.party = 12,
                            .date = Date(12, 26, 26),
                            .order_number = "PO 77",
                            .invoice_number = "1001",
                            .tendered = Cents{1},
                            .lines = {{.item = 7, .quantity = -2, .sold = 1, .price = Cents{1}}}};
  HandOverDocument(block, DocumentKind::kInvoice, invoice);

  const Region area = block.area(Area::kWork).From(-1);
  EXPECT_EQ(area.Bytes(1, 6), "\x2E\0\0\0\x0C\0"s);
  // One cent is kept as -1. In this binary format the last byte is the exponent, 0x81 for 1 and
  // 0x82 for 2, and the top bit of the byte before it is the sign. The quantity at 201 is thus -2,
  // and the price at 401 is +1.
  EXPECT_EQ(area.Bytes(27, 8), "\0\0\0\0\0\0\x80\x81"s);
  EXPECT_EQ(area.Bytes(43, 4), "1001");
  EXPECT_EQ(area.Bytes(201, 4), "\0\0\x80\x82"s);
  EXPECT_EQ(area.Bytes(401, 4), "\0\0\0\x81"s);
  EXPECT_EQ(TakeOverDocument(block, DocumentKind::kInvoice), invoice);
}

TEST(DocumentArea, FiftyLinesEndAtItsLastByte) {
  Block block = BlockWithSession();
  block.AllocateArea(4);
  Document order = {.party = 5, .order_number = "1"};
  order.lines.assign(50, {.item = 9999, .quantity = 32500, .vendor_reference = "ABCDEFGHIJKL"});
  HandOverDocument(block, DocumentKind::kPurchaseOrder, order);

  // Offsets count from 0 here: the fiftieth line's reference fills 1588 to 1599, and its closing
  // zero is byte 1600.
  EXPECT_EQ(block.area(Area::kWork).Bytes(1588, 13), "ABCDEFGHIJKL\0"s);
  EXPECT_EQ(TakeOverDocument(block, DocumentKind::kPurchaseOrder), order);
}

}  // namespace
}  // namespace quillon
