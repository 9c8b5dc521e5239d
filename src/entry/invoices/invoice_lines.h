#pragma once

#include <span>

#include "entry/common/line_entry.h"
#include "entry/invoices/invoice.h"
#include "frame/dialogue.h"

namespace quillon::invoices {

// The screen of an invoice's lines. The first lines are preset from `backorders`.
class InvoiceLines final : private LineEditor {
 public:
  InvoiceLines(Frame& frame, Invoice& invoice, std::span<const Backorder> backorders);

  LinesEnd Enter(LinesStart start);

 private:
  enum class FirstField { kQuantity = 0, kSalesTax = 3 };

  int count() const override { return static_cast<int>(invoice_.lines.size()); }
  Cents total() const override { return invoice_.total(); }
  Exit EnterLine(LinePlace place) override;
  void ShowLine(LinePlace place) override;
  bool ChangeLine(LinePlace place) override;
  void DropLastLine() override { invoice_.lines.pop_back(); }

  Exit ChooseItem();
  void Show();
  bool EnterFields(FirstField first);
  Move EnterLineQuantity();
  Move EnterPrice();
  Move EnterDiscount();
  Move EnterSalesTax();
  bool ConfirmUnusualTax();
  Move Recompute(const Field& field);
  Quantity available() const;

  Frame& frame_;
  Console& console_;
  Invoice& invoice_;
  std::span<const Backorder> backorders_;

  // The line on the screen.
  LinePlace place_;
  InvoiceLine line_;
  Item item_;
};

}  // namespace quillon::invoices
