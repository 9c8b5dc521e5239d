// What the screens of the several options have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/edit_accounts_menu.h"
#include "frame/frame.h"

namespace quillon::edit_accounts {

inline constexpr int kRuleLength = 29;

// What an option edits, in the words of its screens.
struct Subject {
  EditOption option;
  const char* plural;
  const char* singular = "";
  const char* lower_case = "";

  // "Customer" + `rest`
  std::string With(std::string_view rest) const { return singular + std::string(rest); }
  std::string InvalidNumber() const { return "Invalid " + With(" Number"); }
};

enum class Function { kDisplay = 1, kChange, kAdd, kDelete, kScroll };

// Leaves the rest of the screen as it is.
void ShowEditingTitle(Frame& frame, const Subject& subject);
void StartScreen(Frame& frame, const Subject& subject);

// " Changing Customer"; empty for scrolling.
std::string Caption(const Subject& subject, Function function);

// Shows the function menu below the record last shown, and takes the selection.
Field AskSelection(Frame& frame, const Subject& subject);
std::optional<Function> FunctionOf(const Field& selection);

// The number of a record that is to be displayed, changed or deleted.
Field AskRecordNumber(Console& console, const Subject& subject, int row, int column);
Field AskScrollStart(Frame& frame, const Subject& subject, std::string_view plural);

// Asks until the answer is Y (true), or N or Backspace (false).
bool Confirm(Console& console, int row, int column, std::string_view question,
             std::string_view shown_default = "");

// " 12 "
std::string Printed(int number);

}  // namespace quillon::edit_accounts
