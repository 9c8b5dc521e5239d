/*
 * Offers the invoice register's menu and keeps the branch location that sales are made from. The
 * branch lives in the session's kept option, which ChangeBranchLocation writes and CurrentBranch
 * reads. Changing it leads back to the menu, while the other two options and the exits go to the
 * caller.
 */
#include "entry/invoices/invoice_options.h"

#include "entry/common/entry_frame.h"
#include "frame/dialogue.h"

namespace quillon::invoices {
namespace {

constexpr int kFirstRow = 3;
constexpr int kMenuRow = 6;
constexpr int kThirdOptionRow = 12;
constexpr int kPromptRowWithBranches = 15;
constexpr FieldBox kBranchField = {17, 53, 2};

Field AskInvoiceOption(Frame& frame) {
  Console& console = frame.console();
  ShowOptionNumber(frame, 0);
  console.NormalColour();
  console.LocateAndClearToBottom(kFirstRow);
  console.WriteLines(kMenuRow, kLabelColumn,
                     {"Invoice Register Options:", "", "1  Enter Invoice (Regular)", "",
                      "2  Process Customer Backorders"});
  const int branch = CurrentBranch(frame);
  // Without branches the third option is not offered: its row takes the prompt, and 2 is the
  // highest choice.
  if (branch == 0) return AskOption(console, kThirdOptionRow, kLabelColumn, kCustomerBackorders);
  console.WriteLines(kThirdOptionRow, kLabelColumn,
                     {"3  Change Branch Location Number",
                      "   (Current Branch Location No." + PrintedNumber(branch) + ")"});
  return AskOption(console, kPromptRowWithBranches, kLabelColumn, kBranchLocation);
}

void ChangeBranchLocation(Frame& frame) {
  Console& console = frame.console();
  console.OfferFunctionKeys(KeyMode::kNone);
  ShowLabelled(console, kBranchField.row, kLabelColumn, "Enter new branch location number ");
  const Field branch = AskUntilValid(
      console, [&] { return console.EnterDigitsWithDefault(kBranchField, ""); },
      [&](const Field& typed) -> Fault {
        const int number = typed.number();
        if (number >= 1 && number <= frame.company().config().branches()) return std::nullopt;
        return "Invalid Branch Location";
      });
  // If the operator leaves the field, the branch stays as it was.
  if (branch.is_entered()) frame.session().set_kept_option(branch.number());
}

}  // namespace

Field ShowInvoiceOptions(Frame& frame) {
  while (true) {
    Field option = AskInvoiceOption(frame);
    if (!option.is_entered()) return option;
    ShowOptionNumber(frame, option.number());
    if (option.number() != kBranchLocation) {
      frame.console().LocateAndClearToBottom(kFirstRow);
      return option;
    }
    // The next pass draws the menu again, with the new branch in its text.
    ChangeBranchLocation(frame);
  }
}

int CurrentBranch(Frame& frame) {
  const int branches = frame.company().config().branches();
  if (branches == 0) return 0;
  const int kept = frame.session().kept_option();
  // A kept value that is no branch of this company counts as branch 1: with 3 branches, a kept 7
  // gives 1.
  return kept >= 1 && kept <= branches ? kept : 1;
}

}  // namespace quillon::invoices
