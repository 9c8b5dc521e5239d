/*
 * Sees to it that the diskette with the next command's programs is in the program drive.
 * CheckProgramDiskette settles the cases that need no change; otherwise a prompt is repeated until
 * the right diskette is read or the operator declines.
 */
#include "session/runner/diskette_swap.h"

#include <array>

#include "frame/system_config.h"

namespace quillon::runner {
namespace {

std::string DisketteName(int menu) {
  constexpr std::array kNames = {"Data Entry", "Posting", "Maintenance"};
  // Menus count from 1, the array from 0: menu 2 is \"Posting\". Anything outside 1 to 3 yields an
  // empty name, which CheckProgramDiskette uses as its test for a known menu.
  return menu >= 1 && menu <= std::ssize(kNames) ? kNames[menu - 1] : "";
}

void ShowSwapPrompt(Console& console, char drive, int previous_menu, int menu) {
  console.NormalColour();
  console.LocateAndClearToBottom(3);
  console.CentreText(6, "To execute the next command in the queue,");
  console.CentreText(
      8, "remove the " + DisketteName(previous_menu) + " diskette from drive " + drive + ",");
  console.CentreText(10, "and insert the " + DisketteName(menu) + " diskette.");
  console.WriteAt(13, 25, "  When ready, press ");
  console.WriteEnterKey();
  console.WriteAt(15, 25, "    Otherwise, press ");
  console.WriteFunctionKey(1);
  console.Write(" ");
}

bool PromptDisketteSwap(Frame& frame, int previous_menu, int menu) {
  Console& console = frame.console();
  console.SetFunctionKeys(KeyMode::kEndOnly);
  console.LocateAndClearLine(console.message_row());
  while (true) {
    ShowSwapPrompt(console, frame.system().program_drive(), previous_menu, menu);
    const Exit exit = console.AwaitExit();
    if (exit == Exit::kEnd) return false;
    // These exits neither accept nor decline, so the prompt is drawn again without reading the
    // diskette.
    if (exit == Exit::kBack || exit == Exit::kFlush) continue;
    if (ReadDisketteKind(frame) == menu) return true;
    console.ShowError("Incorrect Program Diskette Installed");
  }
}

}  // namespace

bool CheckProgramDiskette(Frame& frame, int previous_menu, int menu) {
  if (frame.system().program_drive_type() != DriveType::kRemovable) return true;
  if (previous_menu == menu && !DisketteName(menu).empty()) return true;
  return PromptDisketteSwap(frame, previous_menu, menu);
}

}  // namespace quillon::runner
