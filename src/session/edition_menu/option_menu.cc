/*
 * Runs the sub-menu of a command with options and edits menu.queue in place. The heading and the
 * list of options are drawn once; then each turn of the loop redraws the command's part of the
 * queue, asks for a number, and erases, refuses or appends. The redraw at the top of the loop is
 * what shows the operator the effect of the last answer. The queue is shared with other commands,
 * so whatever reads or erases here has to pick out entries by command number.
 */
#include "session/edition_menu/option_menu.h"

#include <algorithm>

#include "encoding/text.h"
#include "frame/dialogue.h"
#include "session/screen_parts.h"

namespace quillon::edition_menu {
namespace {

constexpr int kFromCentre = -17;
constexpr int kQueueRow = 20;
constexpr int kPromptRow = 22;

void ShowOptionList(Menu& menu, const OptionList& options) {
  Console& console = menu.console;
  console.WriteAt(options.first_row, menu.column(kFromCentre), " 0   Erase Queue");
  int row = options.first_row + 2;
  const auto show = [&](int option, std::string_view name) {
    console.Locate(row++, menu.column(kFromCentre));
    console.WriteReverse(PadLeft(std::to_string(option), 2) + " ");
    console.Write("  " + std::string(options.prefix) + std::string(name));
  };
  // Options count from 1 and names from 0, so option 3 shows names[2]. The list stops at the first
  // number that Has refuses.
  for (int option = 1; options.Has(option); ++option) show(option, options.names[option - 1]);
  if (options.lists_all) show(kAllOptions, "All");
}

void ShowOptionQueue(Menu& menu, const Command& command) {
  std::string queued;
  for (const QueueEntry& entry : menu.queue) {
    if (entry.command != command.number) continue;
    queued += (queued.empty() ? "" : ",") + std::to_string(entry.option);
  }
  menu.console.LocateAndClearLine(kQueueRow, menu.column(kFromCentre));
  menu.console.WriteReverse("Option Queue: " + (queued.empty() ? "Empty" : queued));
}

Field AskOption(Menu& menu) {
  OfferF1(menu.console, kPromptRow, menu.column(kFromCentre), "Enter option number or press ");
  menu.console.Write(" ");
  menu.console.ClearToLineEnd();
  return menu.console.EnterDigits(menu.console.Here(2));
}

Fault CheckOption(const Menu& menu, const Command& command, int option) {
  const OptionList& options = *command.options;
  if (!options.Has(option) && !(option == kAllOptions && options.lists_all)) {
    return "Invalid Option";
  }
  // A count this high also means that the whole queue is full, so this test must come before the
  // one below for its more exact message to appear.
  if (std::ranges::count(menu.queue, command.number, &QueueEntry::command) == Queue::kMostWaiting) {
    return "Option Queue Full";
  }
  return menu.queue_is_full() ? "Command Queue Full" : Fault();
}

}  // namespace

void ChooseCommandOption(Menu& menu, const Command& command) {
  ShowCommandHeader(menu, command.entry(), command.options->title);
  ShowOptionList(menu, *command.options);
  while (true) {
    ShowOptionQueue(menu, command);
    const Field field = AskOption(menu);
    if (field.exit == Exit::kEnd) return;
    if (field.exit == Exit::kEmpty || field.exit == Exit::kBack) continue;
    if (field.text == "0") {
      // Entries of other commands stay, in their order.
      std::erase_if(menu.queue,
                    [&](const QueueEntry& entry) { return entry.command == command.number; });
    } else if (const Fault fault = CheckOption(menu, command, field.number())) {
      menu.console.ShowError(*fault);
    } else {
      menu.queue.push_back(command.entry(field.number()));
    }
  }
}

}  // namespace quillon::edition_menu
