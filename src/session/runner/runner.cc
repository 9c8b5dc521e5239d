/*
 * Moves the session on from one queued command to the next. When a session exists, the queue is
 * popped, the new command is announced, the item index is brought into memory if the command needs
 * it, and the name of the next program is returned to chain to. An empty queue leads to the menu
 * instead, and a failed check drops the whole queue and restarts. The item index outlives the
 * single command: a flag in the session tells whether it still has to be read.
 */
#include "session/runner/runner.h"

#include "company/company_files.h"
#include "encoding/index_image.h"
#include "encoding/text.h"
#include "session/runner/command_table.h"
#include "session/runner/diskette_swap.h"
#include "session/runner/first_start.h"
#include "session/runner/period_guards.h"

namespace quillon::runner {
namespace {

constexpr int kPrepareStep = 2001;

void ShowCurrentCommand(Frame& frame, const Command& command) {
  frame.ShowHeading("I/C - " + std::string(command.name));
  const CompanyId id = frame.company_id();
  // No company line while a company is being created, or while the code is still the placeholder.
  if (frame.queue().current().command != kCreateCompanyCommand && id.code != kPlaceholder) {
    frame.console().HighlightColour();
    frame.console().CentreText(2, "Company Code: " + id.display());
  }
}

void ShowWaitingCommands(Console& console, const std::vector<QueueEntry>& waiting) {
  if (waiting.empty()) return;
  // Half of the heading's 27 characters, rounded up, which centres it.
  console.Locate(4, console.half_width() - 14);
  console.WriteReverse(" Subsequent Queue Contents ");
  console.HighlightColour();
  int row = 6;
  for (const QueueEntry& entry : waiting) console.CentreText(row++, FindCommand(entry).name);
}

void LoadItemIndex(Frame& frame) {
  Block& block = frame.block();
  // Four bytes for each item and four more: a capacity of 500 gives 2004 bytes.
  const int size = 4 * frame.session().item_index_capacity() + 4;
  frame.console().ShowPleaseWait();
  // An earlier index has to go first, so that the new area takes the place right behind the
  // session's.
  block.FreeAreasAfter(Area::kSession);
  block.AllocateArea(size);

  const CompanyId id = frame.company_id();
  // Index blocks that are still separate are merged first, because only the one index file is read
  // below.
  if (!ReadStatusFile(frame.drives(), id).has_single_item_index()) {
    MergeItemIndexBlocks(frame.drives(), id);
  }
  const FilePath path = id.File(extension::kItemIndex);
  const std::string index = LoadIndexImage(frame.drives(), path);
  // Checked before the copy, since a longer image would not fit the area allocated above.
  if (Length(index) > size) throw DamagedFile(path.text(), "it is too long");
  block.area(Area::kItemIndex).SetBytes(0, index);
  frame.session().set_item_index_loaded(true);
}

void PrepareCommand(Frame& frame, const Command& command) {
  const bool works_without_items = command.program == "NCO" || command.program == "UPG";
  if (works_without_items || frame.session().item_index_loaded()) return;
  AtStep(kPrepareStep, [&] { LoadItemIndex(frame); });
}

Successor ReturnToMenu(Frame& frame) {
  Console& console = frame.console();
  const SessionArea session = frame.session();
  console.ClearScreen();
  console.HighlightColour();
  console.CentreText(0, session.title());
  console.CentreText(
      1, "Inventory Control and Purchasing Edition - Version " + session.version().text());

  // Read before Drop, as the mark belongs to the queue. A marked queue reloads the index even if
  // one is already in memory.
  const bool merge = frame.queue().is_marked_for_index_merge();
  frame.queue().Drop();
  if (merge) {
    AtStep(kPrepareStep, [&] { LoadItemIndex(frame); });
  } else if (!session.item_index_loaded()) {
    frame.block().FreeAreasAfter(Area::kSession);
  }
  frame.drives().ReleaseLock(frame.company_id().LockFile());
  return ChainToProgram{"QMN"};
}

Successor AbandonQueue(Frame& frame) {
  frame.queue().Drop();
  return Restart{};
}

Successor DispatchNextCommand(Frame& frame) {
  Queue queue = frame.queue();
  // Kept before the pop, because the diskette check needs the menus of both the old and the new
  // command.
  const QueueEntry previous = queue.current();
  queue.PopQueueInPlace();
  const QueueEntry entry = queue.current();
  if (entry.command == 0) return ReturnToMenu(frame);

  const Command& command = FindCommand(entry);
  // These two would take the invoices' branch location for an option of their own.
  if (command.program == "PRQ" || command.program == "MNT") frame.session().set_kept_option(0);

  ShowCurrentCommand(frame, command);
  // Comes before the index is loaded, so that a refused closing costs no wait.
  if (command.program == "CLS" && !CheckPeriodGuards(frame)) return AbandonQueue(frame);
  ShowWaitingCommands(frame.console(), queue.waiting());
  PrepareCommand(frame, command);
  if (!CheckProgramDiskette(frame, previous.menu, entry.menu)) return AbandonQueue(frame);
  return ChainToProgram{std::string(command.program)};
}

}  // namespace

Successor Run(Frame& frame) {
  frame.BeginMainWork();
  // Frees what the last program left behind the item index, but keeps the index itself for the
  // next command.
  frame.block().FreeAreasAfter(Area::kItemIndex);
  return HasSession(frame) ? DispatchNextCommand(frame) : StartEditionSession(frame);
}

}  // namespace quillon::runner
