#include "frame/edit_accounts_menu.h"

#include <optional>

namespace quillon {
namespace {

constexpr int kFirstOptionRow = 6;
constexpr int kPromptRow = 14;

struct MenuPrompt {
  std::string_view text;
  KeyMode keys;
};

constexpr MenuPrompt kEditAccountsPrompt = {" Enter option number or press ", KeyMode::kEndOnly};
constexpr MenuPrompt kTransferPrompt = {" Enter Option Number Or Press ", KeyMode::kEndOrFlush};

void ShowOptions(Frame& frame) {
  Console& console = frame.console();
  ShowEditTitle(frame);
  console.WriteLines(
      kFirstOptionRow, console.half_width() - 16,
      {"1   Edit I/C General Ledger Accounts", "2   Edit Company Configuration",
       "3   Edit Customers", "4   Edit Vendors", "5   Edit Merchandise Purchased Prompts",
       "6   Edit Inventory Items", "7   Copy Customers/Vendors"});
}

Field AskOption(Console& console, const MenuPrompt& prompt) {
  console.SetFunctionKeys(prompt.keys);
  console.NormalColour();
  console.LocateAndClearLine(kPromptRow);
  console.WriteAt(kPromptRow, console.half_width() - 17, prompt.text);
  console.WriteFunctionKey(1);
  console.WriteInFieldColour(" ");
  return console.EnterDigits(console.Here(1));
}

std::optional<EditOption> CheckOption(Console& console, int number) {
  if (number >= 1 && number <= static_cast<int>(EditOption::kCopy)) return EditOption{number};
  console.ShowError("Invalid Option");
  return std::nullopt;
}

}  // namespace

std::string EditScreenNumber(EditOption option) {
  const QueueEntry entry = {kMaintenanceMenu, kEditAccountsCommand, static_cast<int>(option)};
  return entry.screen_number();
}

void ShowEditTitle(Frame& frame, EditOption option) {
  const std::string work = option == EditOption::kCopy ? "Copy Customers/Vendors" : "Edit Accounts";
  frame.ShowHeading("I/C - " + work + ": " + frame.company_id().display(),
                    EditScreenNumber(option));
}

EditOption EditAccountsMenu(Frame& frame, MenuOwner owner) {
  Console& console = frame.console();
  const int pending = frame.session().kept_option();
  frame.session().set_kept_option(0);
  std::optional<EditOption> option = pending == 0 ? std::nullopt : CheckOption(console, pending);
  while (!option) {
    ShowOptions(frame);
    const Field answer =
        AskOption(console, owner == MenuOwner::kTransfer ? kTransferPrompt : kEditAccountsPrompt);
    if (answer.exit == Exit::kEnd) return EditOption::kNone;
    if (answer.exit == Exit::kAccepted) option = CheckOption(console, answer.number());
  }
  return *option;
}

Successor LeaveEditAccounts(Frame& frame, EditOption option) {
  frame.session().set_kept_option(static_cast<int>(option));
  if (option == EditOption::kNone) return ExitToRunner();
  return ChainToProgram{option == EditOption::kCopy ? "XMT" : "MNT"};
}

}  // namespace quillon
