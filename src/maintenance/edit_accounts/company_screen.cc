/*
 * Edits the company's name, two addresses, telephone, tax numbers and the option to print the name
 * on forms, all on one screen. EditCompanyInformation draws the labels, collects the fields in the
 * order in which they are visited, and hands them to WalkFields. The fields write straight into
 * the Config they are given as they are accepted, so leaving the screen doesn't undo them.
 * MoveOrSkip decides where the cursor goes when a field is left without an entry.
 */
#include "maintenance/edit_accounts/company_screen.h"

#include <array>
#include <vector>

#include "encoding/number_text.h"
#include "maintenance/edit_accounts/config_fields.h"

namespace quillon::edit_accounts {
namespace {

constexpr int kLabelColumn = 26;
constexpr int kAddressColumn = 34;
constexpr int kMailingRow = 7;
constexpr int kShippingRow = 11;
constexpr int kPromptRow = 21;
// One length for each address line: address, city and state, zip.
constexpr std::array kAddressLengths = {30, 30, 9};
constexpr FieldBox kNameBox = {5, 5, 70};
constexpr FieldBox kTelephoneBox = {16, 40, 12};
constexpr FieldBox kTaxExemptBox = {17, 44, 15};
constexpr FieldBox kSalesTaxBox = {18, 38, 5};
constexpr FieldBox kNameOnFormsBox = {19, 64, 1};

// A lone blank skips the rest of the screen.
Move MoveOrSkip(const Field& field) {
  return field.exit == Exit::kBlank ? Move::kLeave : MoveAfter(field);
}

void ShowName(Console& console, std::string_view name) {
  // The name is typed from column 5 but shown centred, so the row is cleared first; otherwise
  // parts of the typed text would remain.
  console.LocateAndClearLine(kNameBox.row);
  console.ShowValue({kNameBox.row, console.CentredColumn(name)}, name);
}

Move AskName(Console& console, std::string& name) {
  console.NormalColour();
  console.CentreText(kPromptRow, "Enter printed company name");
  const Field field = console.EnterTextWithDefault(kNameBox, name);
  if (field.is_entered()) name = field.text;
  ShowName(console, name);
  console.LocateAndClearLine(kPromptRow);
  // The end key at the name counts as going back, which makes EditCompanyInformation return false.
  return field.exit == Exit::kEnd ? Move::kBack : MoveOrSkip(field);
}

// The percentage counts to one decimal here, and is kept as it was typed.
Move AskSalesTax(Console& console, std::string& percentage) {
  const Field field = console.EnterNumberWithDefault(kSalesTaxBox, percentage, /*decimals=*/3);
  if (!field.is_entered()) return MoveOrSkip(field);
  const double value = ValueOfText(field.text);
  if (value < 0 || field.value < 0) return Refuse(console, "Positive Number, Please", Move::kAgain);
  if (value >= 100.1) return Refuse(console, "Must Be Less Than 100%", Move::kAgain);
  // The text is stored, not the number, so "7.250" keeps its last zero. A refused entry leaves the
  // old text in place.
  percentage = field.text;
  return Move::kNext;
}

// The fields keep references to the strings, so the address must outlive them. The caption takes
// the given row and the lines the next three: Mailing at 7 fills 8 to 10, just above Shipping at
// 11.
void AddAddressFields(Console& console, int row, std::string_view caption,
                      std::array<std::string, 3>& address, std::vector<FormField>& fields) {
  console.WriteAt(row, kLabelColumn - 1, caption);
  console.WriteLines(row + 1, kLabelColumn, {"Address", "City/St", "Zip"});
  for (int line = 0; line < std::ssize(address); ++line) {
    const FieldBox box = {row + 1 + line, kAddressColumn, kAddressLengths[line]};
    fields.push_back(TextField(console, box, address[line], MoveOrSkip));
  }
}

}  // namespace

bool EditCompanyInformation(Console& console, Config& config) {
  console.NormalColour();
  console.LocateAndClearToBottom(3);
  console.SetFunctionKeys(KeyMode::kEndOnly);
  console.WriteAt(kNameBox.row - 1, console.half_width() - 10, "Printed Company Name:");
  // Four labels on successive rows, 16 to 19; the boxes from telephone to name on forms must keep
  // those rows.
  console.WriteLines(kTelephoneBox.row, kLabelColumn,
                     {"Phone Number", "Tax Exempt Number", "Sales Tax %",
                      "Print Name and Address on Forms (Y/N)"});
  // Shown here because AskSalesTax draws nothing until its turn, unlike the fields made by
  // TextField and OptionField.
  console.ShowValue(kSalesTaxBox, config.sales_tax_text);

  std::vector<FormField> fields = {[&] { return AskName(console, config.name); }};
  AddAddressFields(console, kMailingRow, "Mailing", config.mailing_address, fields);
  AddAddressFields(console, kShippingRow, "Shipping", config.shipping_address, fields);
  fields.push_back(TextField(console, kTelephoneBox, config.telephone, MoveOrSkip));
  fields.push_back(TextField(console, kTaxExemptBox, config.tax_exempt_number, MoveOrSkip));
  fields.emplace_back([&] { return AskSalesTax(console, config.sales_tax_text); });
  fields.push_back(OptionField(console, kNameOnFormsBox.row, kNameOnFormsBox.column, config,
                               Option::kNameOnForms, MoveOrSkip));
  // Skipping the rest with a lone blank gives kLeave and so counts as finishing the screen.
  return WalkFields(fields) != Move::kBack;
}

}  // namespace quillon::edit_accounts
