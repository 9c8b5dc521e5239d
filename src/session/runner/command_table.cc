/*
 * Translates a queue entry into the command it stands for, with its title and the code of the
 * program that performs it. The table is constant and is searched by the text of the command
 * number, so the returned reference stays valid for the whole run of the program.
 */
#include "session/runner/command_table.h"

#include <algorithm>

#include "platform/error.h"

namespace quillon::runner {
namespace {

constexpr Command kCommands[] = {
    {"11", "Enter Purchase Orders", "PRQ"},
    {"12", "Enter Merchandise Purchased", "RCV"},
    {"13", "Enter Invoice Register", "SLI"},
    {"14", "Enter General Journal", "ADJ"},
    {"15", "Enter Inventory Adjustments", "ADJ"},
    {"16", "Enter Initial Inventory", "ADJ"},
    {"21", "Print Cash Receipts", "JNL"},
    {"22", "Print Merchandise Purchased", "JNL"},
    {"23", "Print Invoice Register", "JNL"},
    {"24", "Print General Journal", "JNL"},
    {"25.1", "Print Inventory By Item Number", "ILS"},
    {"25.2", "Print Inventory By Department Number", "ILS"},
    {"25.3", "Print Inventory By Description", "ILS"},
    {"25.4", "Print Inventory By Primary Vendor", "ILS"},
    {"25.5", "Print Inventory By Category", "ILS"},
    {"25.6", "Print Inventory Price List", "ILS"},
    {"25.7", "Print Low Balance Inventory Items", "ILS"},
    {"25.8", "Print Backordered Inventory Items", "ILS"},
    {"25.9", "Print Inventory By Description", "ILS"},
    {"25.10", "Print Inventory By Item Number", "ILS"},
    {"25.11", "Print Inventory By Category", "ILS"},
    {"25.12", "Print Inventory Cost Layers", "ILS"},
    {"25.13", "Print Inventory Count Sheet", "ILS"},
    {"25.14", "Print Inventory By Branch Location", "ILS"},
    {"25.99", "Print Inventory", "ILS"},
    {"26", "Print Merchandise Purchased (Due Date)", "JNL"},
    {"27", "Print Purchase Orders", "DOC"},
    {"28", "Print Price Labels", "DOC"},
    {"29", "Print Daily Invoices", "DOC"},
    {"31", "Post Ledger", "CST"},
    {"32.1", "Print Income Statement Department 1", "FIN"},
    {"32.2", "Print Income Statement Department 2", "FIN"},
    {"32.3", "Print Income Statement Department 3", "FIN"},
    {"32.4", "Print Income Statement Department 4", "FIN"},
    {"32.5", "Print Income Statement Department 5", "FIN"},
    {"32.6", "Print Income Statement Department 6", "FIN"},
    {"32.7", "Print Income Statement Department 7", "FIN"},
    {"32.8", "Print Income Statement Department 8", "FIN"},
    {"32.9", "Print Income Statement Department 9", "FIN"},
    {"32.10", "Print Income Statement Department 0", "FIN"},
    {"32.11", "Print Income Statement Consolidated", "FIN"},
    {"32.99", "Income Statement All", "FIN"},
    {"33", "Print Trial Balance", "FIN"},
    {"34.1", "Print Sales Analysis By Item Number", "ANA"},
    {"34.2", "Print Sales Analysis By Category", "ANA"},
    {"34.3", "Print Sales Analysis By Department", "ANA"},
    {"34.99", "Print Sales Analysis", "ANA"},
    {"41", "Process End-of-Period", "CLS"},
    {"42", "Process End-of-Year", "CLS"},
    {"51", "Transfer to G/A", "XMT"},
    {"52", "Transfer to A/R", "XMT"},
    {"71", "Create Company", "NCO"},
    {"72", "Edit Accounts", "MNT"},
    {"73.1", "Print Schedules (G/L Accounts)", "FIN"},
    {"73.2", "Print Schedules (Customers Numeric)", "FIN"},
    {"73.3", "Print Schedules (Customers Alphabetic)", "FIN"},
    {"73.4", "Print Schedules (Vendors Numeric)", "FIN"},
    {"73.5", "Print Schedules (Vendors Alphabetic)", "FIN"},
    {"73.99", "Print Schedules (All)", "FIN"},
    {"74", "Change Company Code", "NCO"},
    {"75", "Recover Space", "CMP"},
    {"99", "Convert Data Disk", "UPG"},
};

}  // namespace

const Command& FindCommand(const QueueEntry& entry) {
  const std::string number = entry.number_text();
  // Numbers are compared as whole text, which keeps \"25.1\" and \"25.10\" apart; read as decimal
  // fractions, the two would be equal. For the same reason \"25.01\" would not match \"25.1\".
  const Command* command = std::ranges::find(kCommands, number, &Command::number);
  // The end test has to come before the dereference below. An unknown number therefore stops with
  // an error that quotes it, and the caller never receives a null or default command.
  if (command == std::end(kCommands)) {
    throw Error(ErrorNumber::kIllegalCall, "There is no command " + number);
  }
  return *command;
}

}  // namespace quillon::runner
