/*
 * Shows an item as a column of labelled lines and lets the operator edit them. A table describes
 * the lines; TextOf, Check and Take each pick their case by the line's value, so a new line needs
 * a place in the enumeration, the table and those methods. AskLine ties them together: enter,
 * check, take into item_, show again. The form changes its own copy of the item, which the caller
 * fetches and stores after EnterItemFields returns true.
 */
#include "maintenance/edit_accounts/item_form.h"

#include <utility>
#include <vector>

#include "encoding/text.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kValueColumn = 46;

// In the order of the screen's rows.
enum class Value {
  kCategory,
  kVendor,
  kReference,
  kDescription,
  kReorderPoint,
  kDepartment,
  kTaxable,
  kUnit,
  kReorderQuantity,
  kListPrice,
};

}  // namespace

struct ItemForm::Line {
  Value value;
  std::string_view label;
  FieldMode mode;
  int length;

  FieldBox box() const {
    // kCategory, with value 0, stands right below the item number, and kListPrice nine rows
    // further down.
    return {kItemNumberRow + 1 + static_cast<int>(value), kValueColumn, length};
  }
};

// The cursor visits the lines in the order of this table, which should agree with the order of
// Value, or it would jump about the screen.
const ItemForm::Line ItemForm::kLines[] = {
    {Value::kCategory, "Category Code------->", FieldMode::kText, Item::kCategoryLength},
    {Value::kVendor, "Primary Vendor No--->", FieldMode::kDigits, 4},
    {Value::kReference, "Vendor Reference No->", FieldMode::kText, Item::kReferenceLength},
    {Value::kDescription, "Description--------->", FieldMode::kText, Item::kDescriptionLength},
    {Value::kReorderPoint, "Reorder Point------->", FieldMode::kDigits, 4},
    {Value::kDepartment, "Department No------->", FieldMode::kDigits, 2},
    {Value::kTaxable, "Sales Tax? (Y/N)---->", FieldMode::kText, 1},
    {Value::kUnit, "Stocking Unit------->", FieldMode::kText, Item::kUnitLength},
    {Value::kReorderQuantity, "Reorder Qty--------->", FieldMode::kDigits, 4},
    {Value::kListPrice, "List Price---------->", FieldMode::kNumber, 9},
};

void ShowItemHead(Console& console, std::string_view caption) {
  console.NormalColour();
  console.LocateAndClearLines(kItemCaptionRow, 0, 12);
  // The last line is the label of the item number; ShowItemScreen writes the number at the cursor
  // right after it.
  console.WriteLines(kItemCaptionRow - 1, kItemColumn,
                     {std::string(kRuleLength + 4, '-'), caption, "Item No------------->"});
}

ItemForm::ItemForm(Frame& frame, Function function, Item item)
    : frame_(frame), console_(frame.console()), function_(function), item_(std::move(item)) {}

void ItemForm::ShowItemScreen() {
  // While scrolling, the frame of the screen is left standing and just the item's lines are drawn
  // again.
  if (function_ != Function::kScroll) StartScreen(frame_, kItems);
  ShowItemHead(console_, Caption(kItems, function_));
  console_.WriteInFieldColour(std::to_string(item_.number));
  for (const Line& line : kLines) {
    console_.WriteAt(line.box().row, kItemColumn, line.label);
    console_.ShowValue(line.box(), TextOf(line));
  }
}

bool ItemForm::EnterItemFields() {
  ShowItemScreen();
  ShowRequest();
  console_.SetFunctionKeys(KeyMode::kNone);
  std::vector<FormField> fields;
  // The captured line is an element of the static table, so the reference stays valid for the
  // whole walk.
  for (const Line& line : kLines) fields.emplace_back([this, &line] { return AskLine(line); });
  // The final question is a field like the others, so a "no" can step back into the form.
  fields.emplace_back([this] { return AskAllOk(); });
  return WalkFields(fields) == Move::kNext;
}

std::string ItemForm::TextOf(const Line& line) const {
  switch (line.value) {
    case Value::kCategory: return item_.category;
    case Value::kVendor:
      // A new item has no vendor yet, so the box starts empty instead of offering 0.
      return item_.vendor == 0 && function_ == Function::kAdd ? "" : std::to_string(item_.vendor);
    case Value::kReference: return item_.vendor_reference;
    case Value::kDescription: return item_.description;
    case Value::kReorderPoint: return std::to_string(item_.reorder_point);
    case Value::kDepartment: return std::to_string(item_.department);
    case Value::kTaxable: return item_.taxable ? "Y" : "N";
    case Value::kUnit: return item_.unit;
    case Value::kReorderQuantity: return std::to_string(item_.reorder_quantity);
    case Value::kListPrice: break;
  }
  return frame_.FormatAmount(item_.list_price);
}

Field ItemForm::Enter(const Line& line) {
  const std::string shown = TextOf(line);
  if (line.mode == FieldMode::kDigits) return console_.EnterDigitsWithDefault(line.box(), shown);
  if (line.mode == FieldMode::kNumber) return console_.EnterNumberWithDefault(line.box(), shown);
  return console_.EnterTextWithDefault(line.box(), shown);
}

Fault ItemForm::Check(const Line& line, const Field& field) const {
  // True for an entry that AskLine will take over. An exit that keeps the old value passes the
  // vendor and price checks, so a stored vendor of 0 can remain although a typed "0" is refused.
  const bool typed = field.exit == Exit::kAccepted;
  if (line.value == Value::kVendor && typed && field.text == "0") {
    return "Invalid Primary Vendor Number";
  }
  if (line.value == Value::kDepartment &&
      frame_.company().config().DepartmentOf(field.number()) != field.number()) {
    return "Invalid Department No";
  }
  if (line.value == Value::kTaxable && !field.is_yes() && !field.is_no()) return "Invalid Response";
  if (line.value == Value::kListPrice && typed &&
      (field.amount().is_negative() || field.amount() > kLargestPrice)) {
    return "Invalid List Price";
  }
  return std::nullopt;
}

void ItemForm::Take(const Line& line, const Field& field) {
  // Blanks at the end are dropped from the texts; the category is also put in capitals.
  const std::string text = TrimTrailingBlanks(field.text);
  switch (line.value) {
    case Value::kCategory: item_.category = UpperCaseText(text); break;
    case Value::kVendor: item_.vendor = field.number(); break;
    case Value::kReference: item_.vendor_reference = text; break;
    case Value::kDescription: item_.description = text; break;
    case Value::kReorderPoint: item_.reorder_point = field.number(); break;
    case Value::kDepartment: item_.department = field.number(); break;
    case Value::kTaxable: item_.taxable = field.is_yes(); break;
    case Value::kUnit: item_.unit = text; break;
    case Value::kReorderQuantity: item_.reorder_quantity = field.number(); break;
    case Value::kListPrice: item_.list_price = field.amount(); break;
  }
}

Move ItemForm::AskLine(const Line& line) {
  const Field field = AskUntilValid(
      console_, [&] { return Enter(line); },
      [&](const Field& typed) { return Check(line, typed); });
  if (field.exit == Exit::kBack) return Move::kBack;
  // A digits field can come back negative. Such an entry is asked for again and doesn't reach the
  // item.
  const bool negated_count = line.mode == FieldMode::kDigits && field.value < 0;
  if (!field.is_entered() || negated_count) return Move::kAgain;
  if (field.exit == Exit::kAccepted) Take(line, field);
  // Shown from the item, not from the typed text, so the operator sees what was kept: "ab" as a
  // category appears as "AB".
  console_.ShowValue(line.box(), TextOf(line));
  return Move::kNext;
}

Move ItemForm::AskAllOk() {
  // The question shares its row with the request for data, so a "no" has to write the request
  // again. It then goes back to the list price, the last line.
  console_.LocateAndClearLine(kItemPromptRow);
  if (Confirm(console_, kItemPromptRow, kItemColumn, "All OK? (Y/N) ", "Y")) return Move::kNext;
  ShowRequest();
  return Move::kBack;
}

void ItemForm::ShowRequest() {
  console_.WriteAt(kItemPromptRow, kItemColumn, "Enter required data");
}

}  // namespace quillon::edit_accounts
