// The Edit Accounts menu. Two programs show it, and pass each other the options that they do not
// serve themselves in the session's kept option, so that to the operator they form one menu.
#pragma once

#include <string>
#include <string_view>

#include "frame/frame.h"

namespace quillon {

enum class EditOption {
  kNone = 0,
  kAccounts,
  kConfiguration,
  kCustomers,
  kVendors,
  kPurchasePrompts,
  kItems,
  kCopy,  // the transfer program's
};

enum class MenuOwner { kEditAccounts, kTransfer };

// " 3.72.1 ", or the menu's own " 3.72 ".
std::string EditScreenNumber(EditOption option);

// Clears the screen and shows the heading of the menu, or that of the copy.
void ShowEditTitle(Frame& frame, EditOption option = EditOption::kNone);

// Takes the option that the other program has left, or else shows the menu and asks for one.
// Gives kNone for F1.
EditOption EditAccountsMenu(Frame& frame, MenuOwner owner);

// On to the program that serves the option; for kNone, to the queue runner.
Successor LeaveEditAccounts(Frame& frame, EditOption option);

}  // namespace quillon
