// The work area in which an entry program leaves a document for the documents program.
#pragma once

#include <string>
#include <vector>

#include "encoding/cents.h"
#include "encoding/date.h"
#include "handover/block.h"

namespace quillon {

inline constexpr int kDocumentAreaSize = 1600;
inline constexpr int kMostDocumentLines = 50;

// Each has the number of the command that enters it.
enum class DocumentKind { kPurchaseOrder = 11, kReceipt = 12, kInvoice = 13 };

struct DocumentLine {
  int item = 0;
  Quantity quantity = 0;         // ordered, or received
  Quantity sold = 0;             // invoices only
  Cents price;                   // the unit cost, or the price before discount
  std::string vendor_reference;  // purchase orders only

  bool operator==(const DocumentLine&) const = default;
};

// A receipt has only its lines. Texts are without trailing blanks, and the amounts have their
// natural signs; the area reverses the last two.
struct Document {
  int party = 0;  // the vendor, or the customer (0 for a cash sale)
  Date date;
  std::string order_number;  // ours, or the customer's
  std::string invoice_number;
  Cents sales_tax;
  Cents tendered;
  Cents discount;
  std::vector<DocumentLine> lines;

  bool operator==(const Document&) const = default;
};

// The document has 1 to 50 lines. Allocates the work area if it is missing.
void HandOverDocument(Block& block, DocumentKind kind, const Document& document);
Document TakeOverDocument(const Block& block, DocumentKind kind);

}  // namespace quillon
