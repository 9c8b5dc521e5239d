#include "entry/common/buying.h"

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "frame/dialogue.h"

namespace quillon {
namespace {

constexpr std::string_view kVendorLabel = "Vendor No:V-";
constexpr int kRuleLength = 36;
constexpr Cents kLargestUnitAmount{999'999'999};

}  // namespace

void ReadBuyingFiles(Company& company) {
  company.config();
  company.ledger();
  company.items();
  company.orders();
}

void ShowVendor(Frame& frame, int column, std::string_view name_label, int vendor) {
  const std::optional<LedgerRecord> record =
      frame.company().ledger().Find(LedgerGroup::kVendors, vendor);
  ShowLabelled(frame.console(), kVendorRow, column, kVendorLabel, PrintedNumber(vendor));
  ShowLabelled(frame.console(), kVendorRow + 1, column, name_label, record ? record->name : "None");
}

Field EnterVendorNumber(Frame& frame, int column, std::string_view shown_default) {
  Console& console = frame.console();
  const auto ask = [&] {
    console.OfferFunctionKeys(KeyMode::kEndOrFlush);
    ShowLabelled(console, kVendorRow, column, kVendorLabel);
    return console.EnterDigitsWithDefault({kVendorRow, column + Length(kVendorLabel) + 1, 4},
                                          shown_default);
  };
  return AskUntilValid(console, ask, [&](const Field& field) -> Fault {
    const Ledger& ledger = frame.company().ledger();
    if (field.number() >= 1 && ledger.Contains(LedgerGroup::kVendors, field.number())) return {};
    return "Invalid Vendor Number";
  });
}

void ShowLineRule(Console& console, int row, int column) {
  console.LocateAndClearToBottom(row);
  ShowLabelled(console, row, column, std::string(kRuleLength, '-'));
}

Field EnterUnitAmount(Frame& frame, int row, int column, Cents shown_default) {
  Console& console = frame.console();
  const auto ask = [&] {
    return console.EnterNumberWithDefault({row, column, 9}, frame.FormatAmount(shown_default));
  };
  return AskUntilValid(console, ask, [](const Field& field) -> Fault {
    if (field.exit == Exit::kEmpty) return {};
    if (field.amount().is_negative()) return "Positive Number, Please";
    if (field.amount() > kLargestUnitAmount) return "Invalid Amount";
    return {};
  });
}

}  // namespace quillon
