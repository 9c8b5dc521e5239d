/*
 * Shows a vendor by number and name, and asks for a vendor's number until the ledger holds it, on
 * the same row and at a column that the caller chooses.
 */
#include "entry/common/buying.h"

#include "encoding/text.h"
#include "entry/common/entry_frame.h"
#include "frame/dialogue.h"

namespace quillon {
namespace {

constexpr std::string_view kVendorLabel = "Vendor No:V-";

}  // namespace

// A number that the ledger does not hold is still shown, with None in place of the name.
void ShowVendor(Frame& frame, int column, std::string_view name_label, int vendor) {
  const std::optional<LedgerRecord> record =
      frame.company().ledger().Find(LedgerGroup::kVendors, vendor);
  ShowLabelled(frame.console(), kVendorRow, column, kVendorLabel, PrintedNumber(vendor));
  ShowLabelled(frame.console(), kVendorRow + 1, column, name_label, record ? record->name : "None");
}

Field EnterVendorNumber(Frame& frame, int column, std::string_view shown_default) {
  Console& console = frame.console();
  // AskUntilValid can call this more than once, so it offers the keys and draws the label itself.
  const auto ask = [&] {
    console.OfferFunctionKeys(KeyMode::kEndOrFlush);
    ShowLabelled(console, kVendorRow, column, kVendorLabel);
    return console.EnterDigitsWithDefault({kVendorRow, column + Length(kVendorLabel) + 1, 4},
                                          shown_default);
  };
  return AskUntilValid(console, ask, [&](const Field& field) -> Fault {
    const Ledger& ledger = frame.company().ledger();
    // The ledger is searched only for numbers from 1 up; a lower one is refused at once.
    if (field.number() >= 1 && ledger.Contains(LedgerGroup::kVendors, field.number()))
      return std::nullopt;
    return "Invalid Vendor Number";
  });
}

}  // namespace quillon
