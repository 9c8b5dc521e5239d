#pragma once

#include <array>
#include <string>
#include <string_view>

#include "company/company.h"
#include "handover/document_area.h"

namespace quillon::documents {

inline constexpr std::string_view kDateMask = "MM/DD/YY";
inline constexpr int kRuleLength = 40;

// A purchase order or an invoice, with the texts that the operator adds before it is printed.
struct Form {
  DocumentKind kind = DocumentKind::kInvoice;
  Document document;
  std::string name;  // the vendor's or the customer's; empty if the ledger has none
  Address address;

  // Invoices only.
  std::string ship_to_name;
  Address ship_to_address;
  std::string terms;
  std::array<std::string, 2> information;
  bool is_packing_list = false;

  // Purchase orders only: a date, "ASAP" or "NONE" once it has been asked for.
  std::string delivery{kDateMask};

  bool is_invoice() const { return kind == DocumentKind::kInvoice; }
  bool is_cash_sale() const { return is_invoice() && document.party == 0; }
};

// Each has the name and the address that are on file, and no other text yet.
Form FormOf(Company& company, DocumentKind kind, Document document);
Form FormOf(Company& company, const Order& order);
Form FormOf(Company& company, const DailyInvoice& invoice);

// The invoice without its amounts.
Form PackingListOf(Form invoice);

}  // namespace quillon::documents
