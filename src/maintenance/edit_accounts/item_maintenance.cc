#include "maintenance/edit_accounts/item_maintenance.h"

#include <algorithm>
#include <vector>

#include "frame/operator_keys.h"
#include "maintenance/edit_accounts/item_entry.h"
#include "maintenance/edit_accounts/item_form.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kNumberRow = 23;

// An item stays on the screen for as long as this many lines of a list.
constexpr int kDelaysPerItem = 5;

std::optional<Item> AskItem(Frame& frame) {
  Console& console = frame.console();
  while (true) {
    const Field field = AskRecordNumber(console, kItems, kNumberRow, console.half_width() - 15);
    if (!field.is_entered()) return std::nullopt;
    if (std::optional<Item> item = frame.company().items().Find(field.number())) return item;
    console.ShowError(kItems.InvalidNumber());
  }
}

void DisplayItem(Frame& frame, const Item& item) {
  Console& console = frame.console();
  ItemForm(frame, Function::kDisplay, item).ShowItemScreen();
  console.WriteAt(kItemPromptRow, kItemColumn, "Press ");
  console.WriteEnterKey();
  console.Write(" to continue ");
  console.AwaitExit();
}

// A start beyond the last item shows them all.
void ShowItemsFrom(Frame& frame, int start) {
  const Items& items = frame.company().items();
  std::vector<int> numbers = items.Numbers();
  const auto first = std::ranges::lower_bound(numbers, start);
  if (first != numbers.end()) numbers.erase(numbers.begin(), first);

  OperatorKeys keys(frame);
  frame.console().OfferFunctionKeys(KeyMode::kWork);
  keys.RunUnlessEnded([&] {
    for (const int number : numbers) {
      keys.CheckOperatorKeys();
      ItemForm(frame, Function::kScroll, items.Require(number)).ShowItemScreen();
      for (int delay = 0; delay < kDelaysPerItem; ++delay) keys.ScreenDelay();
    }
  });
}

void ScrollItems(Frame& frame) {
  const Field start = AskScrollStart(frame, kItems, "inventory items");
  if (start.is_entered()) ShowItemsFrom(frame, start.number());
  frame.console().ClearScreen();
}

void Perform(Frame& frame, Function function) {
  if (function == Function::kAdd) return AddItems(frame);
  if (function == Function::kScroll) return ScrollItems(frame);

  const std::optional<Item> item = AskItem(frame);
  if (!item) return;
  if (function == Function::kChange) return ChangeItem(frame, *item);
  if (function == Function::kDelete) return DeleteItem(frame, *item);
  DisplayItem(frame, *item);
}

}  // namespace

void MaintainItems(Frame& frame) {
  frame.console().ClearScreen();
  while (true) {
    const Field selection = AskSelection(frame, kItems);
    if (selection.exit == Exit::kEnd) return;
    if (const auto function = FunctionOf(selection)) Perform(frame, *function);
  }
}

}  // namespace quillon::edit_accounts
