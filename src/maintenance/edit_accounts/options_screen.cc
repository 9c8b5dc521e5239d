#include "maintenance/edit_accounts/options_screen.h"

#include <algorithm>
#include <array>

#include "encoding/text.h"
#include "maintenance/edit_accounts/config_fields.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kLabelColumn = 26;
constexpr int kValueColumn = 50;
constexpr int kConfirmationRow = 21;
constexpr FieldBox kPasswordBox = {5, kValueColumn, Length(kPlaceholder)};
constexpr FieldBox kCostingBox = {8, kValueColumn, 4};
constexpr FieldBox kLabelCodeBox = {16, kValueColumn, 10};
constexpr FieldBox kBranchesBox = {19, kValueColumn, 2};

// In the order of Costing.
constexpr std::array<std::string_view, 3> kCostingNames = {"LIFO", "FIFO", "AVER"};

std::string_view CostingName(const Config& config) {
  return kCostingNames[static_cast<int>(config.costing())];
}

// The password itself is never shown.
void ShowPasswordState(Console& console, const Config& config) {
  console.ShowValue(kPasswordBox, config.password == kNoPassword ? "None" : "");
}

Move AskPassword(Console& console, Config& config) {
  ShowPasswordState(console, config);
  const Field field = console.EnterHidden(kPasswordBox);
  if (field.exit == Exit::kBack || field.exit == Exit::kEnd) return Move::kBack;
  if (field.exit == Exit::kBlank) {
    config.password = kNoPassword;
  } else if (field.exit == Exit::kAccepted) {
    const std::string plain = UpperCaseText(field.text);
    if (!HasCodeForm(plain)) return Refuse(console, "Invalid Password", Move::kAgain);
    config.password = StoredPassword(plain);
  } else if (field.exit != Exit::kEmpty) {
    return Move::kAgain;
  }
  ShowPasswordState(console, config);
  return Move::kNext;
}

Move AskCosting(Console& console, Config& config) {
  const Field field = console.EnterCapitalsWithDefault(kCostingBox, CostingName(config));
  if (!field.is_entered()) return MoveAfter(field);
  const auto name = std::ranges::find(kCostingNames, field.text);
  if (name == kCostingNames.end()) return Refuse(console, "Invalid Response", Move::kAgain);
  config.set_costing(static_cast<Costing>(name - kCostingNames.begin()));
  console.ShowValue(kCostingBox, *name);
  return Move::kNext;
}

Move AskBranches(Console& console, Config& config) {
  const Field field = console.EnterDigitsWithDefault(kBranchesBox, config.branches_text);
  if (!field.is_entered()) return MoveAfter(field);
  if (field.number() < 0 || field.number() > kMostBranches) {
    return Refuse(console, "0 to 10 Locations Allowed", Move::kAgain);
  }
  config.branches_text = std::to_string(field.number());
  return Move::kNext;
}

Move AskAllOk(Console& console) {
  console.NormalColour();
  console.WriteAt(kConfirmationRow, kLabelColumn, "All OK? (Y/N) ");
  const Field answer = console.EnterCapitals(console.Here(1));
  console.LocateAndClearLine(kConfirmationRow);
  if (answer.is_yes()) return Move::kNext;
  if (answer.is_no()) return Move::kBack;
  if (answer.exit == Exit::kBlank) return Move::kLeave;
  return answer.is_entered() ? Move::kAgain : MoveAfter(answer);
}

}  // namespace

bool EditOptions(Console& console, Config& config) {
  console.NormalColour();
  console.LocateAndClearToBottom(4);
  console.WriteLines(
      kPasswordBox.row, kLabelColumn,
      {"Company Password", "", "Inventory Accounting Method", "'FIFO','AVER' OR 'LIFO'", "",
       "Transfer to A/R? (Y/N)", "", "Transfer to G/A? (Y/N)", "", "Transfer to A/P? (Y/N)", "",
       "Price Label Code", "", "Number Of Branch Locations", "       (0 - 10)"});
  console.ShowValue(kCostingBox, CostingName(config));
  console.ShowValue(kBranchesBox, config.branches_text);
  const auto transfer = [&](int row, Option option) {
    return OptionField(console, row, kValueColumn, config, option, MoveAfter);
  };
  const Move move = WalkFields({
      [&] { return AskPassword(console, config); },
      [&] { return AskCosting(console, config); },
      transfer(10, Option::kTransferToReceivables),
      transfer(12, Option::kTransferToGeneralAccounting),
      transfer(14, Option::kTransferToPayables),
      TextField(console, kLabelCodeBox, config.price_label_code, MoveAfter),
      [&] { return AskBranches(console, config); },
      [&] { return AskAllOk(console); },
  });
  config.price_label_code = FitLeft(config.price_label_code, kLabelCodeBox.length);
  return move == Move::kNext;
}

}  // namespace quillon::edit_accounts
