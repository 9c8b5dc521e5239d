/*
 * Holds the table of commands to be measured, each with the books it starts from, its yardstick
 * and the keys that drive it. The helpers each make one kind of entry, and MakeCommands puts them
 * in the order in which the driver prints its rows. A child process is given only a command's name
 * and looks it up again through FindCommand, so the names must differ from one another. KeysOf
 * turns the typed answers into single keys.
 */
#include "scripts.h"

#include <algorithm>
#include <map>

namespace quillon::bench {
namespace {

Command Queued(std::string name, Books books, Yardstick yardstick,
               const std::vector<std::string>& typed = {}) {
  // The script takes its copy of the name before the name is moved away in the return.
  Script script{.commands = {name}, .keys = KeysOf(typed)};
  return {std::move(name), books, yardstick, std::move(script)};
}

Command Exported(std::string name, ExportKind kind, const std::string& option,
                 Yardstick yardstick) {
  Script script{.export_kind = kind,
                .keys = KeysOf({"", kCompanyCode, "", option, "", "F1", "F1"})};
  return {std::move(name), Books::kEntered, yardstick, std::move(script)};
}

// The inventory module, with the names that the reformatter offers.
Command ZemaInventory() {
  // This script names a program to run instead of a queued command; the empty answers accept what
  // is offered.
  Script script{.program = "KVOFORM",
                .keys = KeysOf({"", kCompanyCode, "", "", "", "", "", "", "", "F1"})};
  return {"zema", Books::kEntered, Yardstick::kRegister, std::move(script)};
}

// Every open order, each with the address, delivery date and copies that it offers.
Command PurchaseOrders() {
  Script script{.commands = {"27"},
                .keys = KeysOf({""}),
                .documents = Documents::kOpenOrders,
                .for_each_document = KeysOf({"Y", "", "", "", "", "", "Y", "N"}),
                .closing_keys = KeysOf({"F1"})};
  return {"27", Books::kPosted, Yardstick::kBalance, std::move(script)};
}

// Every invoice of the day, with the addresses, terms and copies offered, and no packing list.
Command DailyInvoices() {
  Script script{.commands = {"29"},
                .documents = Documents::kDailyInvoices,
                .for_each_document =
                    KeysOf({"Y", "", "", "", "", "", "", "", "", "", "", "", "", "Y", "N", "N"}),
                .closing_keys = KeysOf({""})};
  return {"29", Books::kEntered, Yardstick::kBalance, std::move(script)};
}

// A sale on account of ten items, each from a department of its own; the save is timed.
Command TenLineInvoice() {
  std::vector<std::string> typed = {"1", "12", ""};
  for (int line = 1; line <= 10; ++line) {
    // Items 11, 22 and so on to 110, one of each. Both companies have them, as the smaller one
    // still has 799 items.
    typed.insert(typed.end(), {std::to_string(line * 11), "1", "", "", ""});
  }
  typed.insert(typed.end(), {"F1", "", "", "", "Y", "Y"});
  Script script{.commands = {"13"}, .keys = KeysOf(typed)};
  // The index of the last key so far, counted from 0: the Enter after the second "Y". Here that is
  // 94 of 95 keys. It has to be taken before the keys that leave the program are added below.
  script.timed_key = static_cast<int>(script.keys.size()) - 1;
  for (const Key key : KeysOf({"N", "F1"})) script.keys.push_back(key);
  return {"13", Books::kEntered, Yardstick::kSave, std::move(script)};
}

std::vector<Command> MakeCommands() {
  using enum Books;
  using enum Yardstick;
  using enum ExportKind;
  // The state named for each command has to be one that its step can start from: 31 makes the
  // posted books out of the entered ones, and 41 the closed ones out of the posted.
  std::vector<Command> commands = {Queued("31", kEntered, kRegisterTenth)};
  for (const char* report :
       {"21", "22", "23", "24", "26", "25.99", "33", "32.99", "34.99", "73.99"}) {
    commands.push_back(Queued(report, kPosted, kBalance));
  }
  commands.push_back(PurchaseOrders());
  commands.push_back(Queued("28", kPosted, kBalance, {"1", "", "N", "F1"}));
  commands.push_back(DailyInvoices());
  commands.push_back(Queued("41", kPosted, kBalance));
  commands.push_back(Queued("42", kClosed, kBalance));
  for (const auto& [kind, letter] : {std::pair{kDif, "dif"}, std::pair{kPendrel, "pendrel"}}) {
    commands.push_back(Exported(std::string(letter) + ".1", kind, "1", kBalance));
    commands.push_back(Exported(std::string(letter) + ".2", kind, "2", kBalance));
    commands.push_back(Exported(std::string(letter) + ".3", kind, "3", kBalance));
  }
  // The items do not fit a Corvane data file: it holds 8,000 blocks.
  commands.push_back(Exported("corvane.1", kCorvane, "1", kRegister));
  commands.push_back(Exported("corvane.3", kCorvane, "3", kRegister));
  commands.push_back(ZemaInventory());
  commands.push_back(TenLineInvoice());
  return commands;
}

}  // namespace

const std::vector<Command>& Commands() {
  // Built at the first call and never changed after it, so the pointers that FindCommand gives out
  // stay valid.
  static const std::vector<Command> commands = MakeCommands();
  return commands;
}

const Command* FindCommand(std::string_view name) {
  const auto found = std::ranges::find(Commands(), name, &Command::name);
  return found == Commands().end() ? nullptr : &*found;
}

// Each text is typed and ended by Enter, an empty one being Enter alone. A leading "=" leaves the
// Enter out, and the names below stand for a single key: "13", "=Y", "F1" gives 1, 3, Enter, Y and
// F1. To type the characters of such a name, write "=F1".
std::vector<Key> KeysOf(const std::vector<std::string>& typed) {
  static const std::map<std::string, Key> kNamed = {
      {"F1", Key::kF1}, {"F2", Key::kF2},          {"F3", Key::kF3},       {"F4", Key::kF4},
      {"F5", Key::kF5}, {"Back", Key::kBackspace}, {"Enter", Key::kEnter},
  };
  std::vector<Key> keys;
  for (const std::string& text : typed) {
    if (const auto named = kNamed.find(text); named != kNamed.end()) {
      keys.push_back(named->second);
      continue;
    }
    const bool alone = text.starts_with('=');
    for (const char character : std::string_view(text).substr(alone ? 1 : 0)) {
      keys.push_back(CharacterKey(character));
    }
    if (!alone) keys.push_back(Key::kEnter);
  }
  return keys;
}

}  // namespace quillon::bench
