#pragma once

#include <string>

#include "frame/dialogue.h"
#include "maintenance/edit_accounts/screens.h"

namespace quillon::edit_accounts {

inline constexpr Subject kItems = {EditOption::kItems, "Items", "Item", "item"};

inline constexpr int kItemColumn = 25;
inline constexpr int kItemCaptionRow = 4;
inline constexpr int kItemNumberRow = 5;
inline constexpr int kItemPromptRow = 21;

// The rule, the caption and the label of the item number, in place of any item shown before.
void ShowItemHead(Console& console, std::string_view caption);

// The screen of one item, and the entry of its fields.
class ItemForm {
 public:
  ItemForm(Frame& frame, Function function, Item item);

  const Item& item() const { return item_; }

  void ShowItemScreen();

  // True when the operator has confirmed the fields, false when backing out of the first.
  bool EnterItemFields();

 private:
  struct Line;

  std::string TextOf(const Line& line) const;
  Field Enter(const Line& line);
  Fault Check(const Line& line, const Field& field) const;
  void Take(const Line& line, const Field& field);
  Move AskLine(const Line& line);
  Move AskAllOk();
  void ShowRequest();

  static const Line kLines[];

  Frame& frame_;
  Console& console_;
  Function function_;
  Item item_;
};

}  // namespace quillon::edit_accounts
