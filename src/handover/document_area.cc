/*
 * Stores a document in the work area and reads it back. A header of variable length comes first,
 * and from byte 100 there is one column of 50 fields for each property of a line. The document
 * kind is not stored, yet it decides which header fields and columns are used, so both sides must
 * pass the same kind. Header and TakeOverDocument must handle the fields in the same order, since
 * the header is read straight through.
 */
#include "handover/document_area.h"

#include "encoding/fields.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr std::string_view kAreaName = "The document hand-over area";
constexpr int kOrderNumberLength = 8;
// Counts the length field itself: 2 for the length, 2 for the last line, 2 for the party, 4 for
// the date, 8 for the order number and 3 times 8 for the amounts.
constexpr int kInvoiceHeaderLength = 42;  // without the invoice number

// An array with a field for each of the 50 lines.
struct Column {
  int offset;
  int width;

  int at(int line) const { return offset + line * width; }
};

// The columns adjoin: 50 items of 2 bytes end at 200, where the quantities begin, and the vendor
// references end at 1600, the size of the area. The header must stay within the first 100 bytes.
constexpr Column kItems = {100, 2};
constexpr Column kQuantities = {200, 4};
constexpr Column kQuantitiesSold = {400, 4};
constexpr Column kPrices = {600, 8};
constexpr Column kVendorReferences = {1000, 12};

std::string Header(DocumentKind kind, const Document& document) {
  FieldWriter fields;
  // The index of the last line is stored, not the count: three lines give 2.
  fields.Integer(std::ssize(document.lines) - 1);
  if (kind != DocumentKind::kReceipt) {
    fields.Integer(document.party).DateNumber(document.date);
    fields.Text(document.order_number, kOrderNumberLength);
  }
  if (kind == DocumentKind::kInvoice) {
    fields.Amount(document.sales_tax).Amount(-document.tendered).Amount(-document.discount);
    fields.Bytes(document.invoice_number);
  }
  // The 2 is the length field's own size, so a receipt's header has length 4.
  return FieldWriter().Integer(Length(fields.bytes()) + 2).Bytes(fields.bytes()).bytes();
}

// Columns that the kind does not use keep their old bytes, which ReadLine does not look at for
// that kind.
void WriteLine(Region area, DocumentKind kind, int index, const DocumentLine& line) {
  const auto put = [&](Column column, const FieldWriter& field) {
    area.SetBytes(column.at(index), field.bytes());
  };
  put(kItems, FieldWriter().Integer(line.item));
  // A single holds whole numbers exactly up to 16,777,216; larger quantities may be rounded.
  put(kQuantities, FieldWriter().Single(static_cast<float>(line.quantity)));
  put(kPrices, FieldWriter().Amount(line.price));
  if (kind == DocumentKind::kInvoice) {
    put(kQuantitiesSold, FieldWriter().Single(static_cast<float>(line.sold)));
  }
  if (kind == DocumentKind::kPurchaseOrder) {
    put(kVendorReferences, FieldWriter().Text(line.vendor_reference, kVendorReferences.width));
  }
}

DocumentLine ReadLine(FieldReader area, DocumentKind kind, int index) {
  DocumentLine line = {.item = area.At(kItems.at(index)).Integer(),
                       .quantity = WholePart(area.At(kQuantities.at(index)).Single()),
                       .price = area.At(kPrices.at(index)).Amount()};
  if (kind == DocumentKind::kInvoice) {
    line.sold = WholePart(area.At(kQuantitiesSold.at(index)).Single());
  }
  if (kind == DocumentKind::kPurchaseOrder) {
    line.vendor_reference = area.At(kVendorReferences.at(index)).Text(kVendorReferences.width);
  }
  return line;
}

}  // namespace

void HandOverDocument(Block& block, DocumentKind kind, const Document& document) {
  block.AllocateAreaIfMissing(Area::kWork, kDocumentAreaSize);
  Region area = block.area(Area::kWork);
  area.SetBytes(0, Header(kind, document));
  // Writes all 50 places, with blank lines after the document's own, so that no line of an earlier
  // document remains.
  for (int i = 0; i < kMostDocumentLines; ++i) {
    WriteLine(area, kind, i, i < std::ssize(document.lines) ? document.lines[i] : DocumentLine{});
  }
}

Document TakeOverDocument(const Block& block, DocumentKind kind) {
  const std::string bytes = block.area(Area::kWork).Bytes(0, kDocumentAreaSize);
  FieldReader area(bytes, kAreaName);
  const int header_length = area.Integer();
  const int last_line = area.Integer();
  // An empty document would have stored -1, and 50 would lie past the columns; both are refused
  // before a line is read.
  if (last_line < 0 || last_line >= kMostDocumentLines) {
    throw DamagedFile(kAreaName, "it holds no document");
  }

  Document document;
  if (kind != DocumentKind::kReceipt) {
    document.party = area.Integer();
    document.date = area.DateNumber();
    document.order_number = area.Text(kOrderNumberLength);
  }
  if (kind == DocumentKind::kInvoice) {
    document.sales_tax = area.Amount();
    document.tendered = -area.Amount();
    document.discount = -area.Amount();
    // The invoice number has no length of its own: a header length of 48 leaves 48 - 42 = 6
    // characters.
    document.invoice_number = area.Text(header_length - kInvoiceHeaderLength);
  }
  // The bound is included because last_line is an index.
  for (int i = 0; i <= last_line; ++i) document.lines.push_back(ReadLine(area, kind, i));
  return document;
}

}  // namespace quillon
