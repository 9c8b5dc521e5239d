/*
 * Adds, changes and deletes items, with the checks that must come before the work. ItemForm holds
 * a working copy of the item and lets the operator edit it; the company's items change only inside
 * the function passed to SaveChange. Disk room is checked before the operator starts typing, so
 * that a full disk doesn't cost a finished form.
 */
#include "maintenance/edit_accounts/item_entry.h"

#include "maintenance/edit_accounts/item_form.h"
#include "maintenance/edit_accounts/saving.h"

namespace quillon::edit_accounts {
namespace {

// Beyond this many items the operator is told that the work is under way.
constexpr int kManyItems = 500;

void AnnounceWork(Frame& frame, Function function) {
  // 500 items are handled silently; 501 bring up the notice.
  if (frame.company().items().count() <= kManyItems) return;
  frame.console().Locate(kItemCaptionRow, kItemColumn);
  frame.console().ShowBlinking(Caption(kItems, function) + " ");
  // Brings the caption to the terminal before the long save begins.
  frame.machine().terminal.Refresh();
}

bool CheckRoomForItem(Frame& frame) {
  const Status& status = frame.company().status();
  // Counts two records to an index entry: 200 records leave room at 99 entries but not at 100. The
  // disk is then asked for room for more.
  const bool has_spare_records = status.item_records / 2 > status.item_index_entries;
  return has_spare_records || CheckDiskCapacity(frame, 2);
}

Field AskNewNumber(Frame& frame) {
  Console& console = frame.console();
  const Items& items = frame.company().items();
  const std::optional<int> suggestion = items.SuggestedNumber();
  StartScreen(frame, kItems);
  ShowItemHead(console, " Adding New Item");
  console.SetFunctionKeys(KeyMode::kEndOnly);
  console.WriteAt(kItemPromptRow, kItemColumn, " Enter new item number or press ");
  console.WriteFunctionKey(1);
  const auto ask = [&] {
    // Without a suggestion the box starts empty.
    return console.EnterDigitsWithDefault({kItemNumberRow, console.half_width() + 10, 4},
                                          suggestion ? std::to_string(*suggestion) : "");
  };
  return AskUntilValid(console, ask, [&](const Field& field) -> Fault {
    if (field.number() < 1) return kItems.InvalidNumber();
    if (items.Contains(field.number())) return "Item Already Exists";
    return std::nullopt;
  });
}

// When several reasons apply, the first in this order is the one shown.
Fault CheckItemDeletable(const Item& item) {
  if (item.on_order != 0) return "This Item on Order";
  if (item.on_backorder != 0) return "This Item on Backorder";
  if (item.on_hand() != 0) return "This Item on Hand";
  return std::nullopt;
}

void RefuseDeletion(Console& console, std::string_view fault) {
  console.NormalColour();
  console.LocateAndClearToBottom(kItemCaptionRow);
  console.WriteLines(
      6, 6 + console.half_width() / 2,
      {"This  item  cannot  be deleted", "at this time.", "", "To delete  this item,  deplete",
       "the 'On Hand' quantity to zero", "and remove  all  references to", "this item."});
  console.ShowError(fault);
}

}  // namespace

void AddItems(Frame& frame) {
  // Room is checked again for each item, since the one before may have used the last of it.
  while (CheckRoomForItem(frame)) {
    const Field number = AskNewNumber(frame);
    if (number.exit == Exit::kEnd) break;
    // A number left without an entry, like a form given up below, leads back to the question for a
    // number.
    if (!number.is_entered()) continue;
    ItemForm form(frame, Function::kAdd, {.number = number.number()});
    if (!form.EnterItemFields()) continue;
    AnnounceWork(frame, Function::kAdd);
    const auto add = [&](Company& company) { company.mutable_items().AddItem(form.item()); };
    // A failed save ends the adding.
    if (!SaveChange(frame, add)) break;
  }
  frame.console().ClearScreen();
}

void ChangeItem(Frame& frame, const Item& item) {
  if (!CheckDiskCapacity(frame)) return;
  ItemForm form(frame, Function::kChange, item);
  const auto store = [&](Company& company) {
    // Rewriting the record is enough: the form offers no field for the item number, so the item
    // keeps its place in the index.
    company.mutable_items().WriteItemRecord(form.item());
  };
  // The screen is cleared when the change was given up or not saved; after a save the form stays
  // in view.
  if (!form.EnterItemFields() || !SaveChange(frame, store)) frame.console().ClearScreen();
}

void DeleteItem(Frame& frame, const Item& item) {
  Console& console = frame.console();
  if (const Fault fault = CheckItemDeletable(item)) return RefuseDeletion(console, *fault);
  if (!CheckDiskCapacity(frame)) return;
  // Drawn for display, so that the operator sees the item before confirming.
  ItemForm(frame, Function::kDelete, item).ShowItemScreen();
  console.WriteAt(kItemPromptRow, kItemColumn - 1, " Delete item" + Printed(item.number));
  if (!Confirm(console, kItemPromptRow + 1, kItemColumn - 1, " OK? (Y/N) ")) return;

  AnnounceWork(frame, Function::kDelete);
  const auto remove = [&](Company& company) { company.mutable_items().DeleteItem(item.number); };
  if (!SaveChange(frame, remove)) return;
  console.LocateAndClearLine(kItemCaptionRow, kItemColumn);
  // The item is read again after its deletion, so the caller's reference must stay valid
  // throughout the call.
  console.Write("Item " + Printed(item.number) + " Deleted");
}

}  // namespace quillon::edit_accounts
