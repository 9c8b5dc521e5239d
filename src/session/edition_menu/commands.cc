/*
 * Holds the fixed table of commands behind the three menus and turns what was typed at the prompt
 * into one of them. Commands() hands out the table for listing, and ClassifyCommand searches the
 * same table, so a command has to be added in one place only. The commands that offer options
 * point to lists defined above the table. All of this has static storage, which is why spans,
 * pointers and references to it can be passed around freely.
 */
#include "session/edition_menu/commands.h"

#include <algorithm>

#include "encoding/number_text.h"

namespace quillon::edition_menu {
namespace {

// The position gives the option number, counted from 1: "Cost Layers" is the twelfth name and so
// is typed as 25.12. Inserting a name renumbers the ones behind it.
constexpr std::string_view kInventoryNames[] = {
    "by Item Number        (All)",    "by Department Number  (All)",
    "by Description        (All)",    "by Primary Vendor     (All)",
    "by Category           (All)",    "Price List            (All)",
    "Low Balance Items     (Search)", "Backordered Items     (Search)",
    "by Description        (Select)", "by Item Number        (Select)",
    "by Category           (Select)", "Cost Layers           (All)",
    "Inventory Count Sheet (All)",    "by Branch Location    (All)",
};
// "Department  0" stands tenth, so its option is 10 and not 0; "Consolidated" is 11.
constexpr std::string_view kStatementNames[] = {
    "Department  1", "Department  2", "Department  3", "Department  4",
    "Department  5", "Department  6", "Department  7", "Department  8",
    "Department  9", "Department  0", "Consolidated",
};
constexpr std::string_view kAnalysisNames[] = {"by Item number", "by Category", "by Department"};
constexpr std::string_view kScheduleNames[] = {
    "General Ledger Accounts", "Customers (Numeric)",    "Customers (Alphabetic)",
    "Vendors   (Numeric)",     "Vendors   (Alphabetic)",
};

// This list alone turns lists_all off. ClassifyCommand does not look at that flag, so a typed
// option 99 is still taken.
constexpr OptionList kInventory = {"Print Inventory", 3, "Print ", kInventoryNames, false};
constexpr OptionList kStatements = {"Print I/C Income Statement", 4, "Print I/C Income Statement ",
                                    kStatementNames};
constexpr OptionList kAnalyses = {"Print  Sales Analysis", 5, "Print Sales Analysis ",
                                  kAnalysisNames};
constexpr OptionList kSchedules = {"Print  Schedules", 4, "Print ", kScheduleNames};

// Numbers must be unique, as the search stops at the first match, and must stay in order, as the
// screen starts a new group whenever the tens digit changes.
constexpr Command kCommands[] = {
    {1, 11, "Enter Purchase Orders"},
    {1, 12, "Enter Merchandise Purchased"},
    {1, 13, "Enter Invoice Register"},
    {1, 14, "Enter General Journal"},
    {1, 15, "Enter Inventory Adjustments"},
    {1, 16, "Enter Initial Inventory"},
    {1, 21, "Print Cash Receipts Journal"},
    {1, 22, "Print Merchandise Purchased"},
    {1, 23, "Print Invoice Register"},
    {1, 24, "Print General Journal"},
    {1, 25, "Print Inventory", Path::kOptions, &kInventory},
    {1, 26, "Print Mdse Purchased (Due Date)"},
    {1, 27, "Print Purchase Orders"},
    {1, 28, "Print Price Labels"},
    {1, 29, "Print Daily Invoices"},
    {2, 31, "Post I/C General Ledger"},
    {2, 32, "Print I/C Income Statement", Path::kOptions, &kStatements},
    {2, 33, "Print Trial Balance"},
    {2, 34, "Print Sales Analysis", Path::kOptions, &kAnalyses},
    {2, 41, "Process End-of-Period", Path::kChecklist},
    {2, 42, "Process End-of-Year", Path::kChecklist},
    {2, 51, "Transfer to G/A", Path::kChecklist},
    {2, 52, "Transfer to A/R", Path::kChecklist},
    {3, 71, "Create Company", Path::kAlone},
    {3, 72, "Edit Accounts"},
    {3, 73, "Print Schedules", Path::kOptions, &kSchedules},
    {3, 74, "Change Company Code", Path::kAlone},
    {3, 75, "Recover Space", Path::kAlone},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

// With a point in the text, number() counts hundredths: 25.10 gives 2510, and 2510 / 100 is
// command 25. Without a point the number is the command itself and the option stays 0.
std::optional<TypedCommand> ClassifyCommand(const Field& typed) {
  const std::size_t point = typed.text.find('.');
  const bool has_option = point != std::string::npos;
  const int number = has_option ? typed.number() / 100 : typed.number();
  const Command* command = std::ranges::find(kCommands, number, &Command::number);
  if (command == std::end(kCommands)) return std::nullopt;
  if (!has_option) return TypedCommand{*command};

  // The digits behind the point are a number of their own: 25.1 is not 25.10.
  const int option = WholePart(ValueOfText(typed.text.substr(point + 1)));
  // The test for a list comes first because most commands have a null pointer here.
  const bool exists = command->options && (command->options->Has(option) || option == kAllOptions);
  // Comparing with the text that the queue entry itself would show refuses any other spelling of
  // the same option.
  if (!exists || command->entry(option).number_text() != typed.text) return std::nullopt;
  // The result refers to the Command rather than copying it, which holds only because the entry
  // lives in the static table.
  return TypedCommand{*command, option};
}

}  // namespace quillon::edition_menu
