/*
 * Keeps the machine's facts, the drive types and the screen settings in the bytes of the area,
 * each at its own offset. Reset comes first: it clears the area and fills in what the shell knows.
 * Drive types and screen settings are not among those facts, so they read as 0 until their setters
 * have run.
 */
#include "handover/system_area.h"

#include "encoding/text.h"
#include "handover/shell_facts.h"

namespace quillon {

void SystemArea::Reset(const ShellFacts& facts) {
  // Starts after the size byte, which must survive because size() reads it.
  bytes_.Fill(kSize + 1, size() - 1, '\0');
  bytes_.SetByte(kProgramDrive, facts.program_drive);
  bytes_.SetByte(kPrefixLetter, facts.prefix_letter);
  bytes_.SetByte(kDosMajor, facts.dos_major);
  bytes_.SetByte(kDosMinor, facts.dos_minor);
  // 25 screen rows give 24, the last row when counting from 0.
  bytes_.SetByte(kMessageRow, facts.screen_rows - 1);
  bytes_.SetByte(kLeadCode, facts.lead_code);
  bytes_.SetByte(kFunctionKeyBase, facts.function_key_base);
  bytes_.SetCountedText(kEnterKeyName, facts.enter_key_name, ShellFacts::kLongestEnterKeyName);
  bytes_.SetByte(kLacksBrightColours, facts.lacks_bright_colours);
  bytes_.SetByte(kSessionIsSetUp, facts.session_is_set_up);
  bytes_.SetByte(kNetwork, facts.network);
}

void SystemArea::set_program_drive_type(DriveType type) {
  bytes_.SetByte(kProgramDriveType, static_cast<int>(type));
}

DriveType SystemArea::drive_type(char drive) const {
  // One byte per letter: 'C' is at 14 + 2 = 16 and 'Z' at 39. The test comes first so that the
  // offset stays among them.
  return IsCapital(drive) ? DriveType{bytes_.Byte(kDriveTypes + (drive - 'A'))}
                          : DriveType::kUnused;
}

void SystemArea::set_drive_type(char drive, DriveType type) {
  // The drive must be a capital letter, since the letter alone fixes which byte is written.
  bytes_.SetByte(kDriveTypes + (drive - 'A'), static_cast<int>(type));
}

ScreenSettings SystemArea::screen() const {
  return {.normal = bytes_.Byte(kNormalColour),
          .highlight = bytes_.Byte(kHighlightColour),
          .field = bytes_.Byte(kFieldColour),
          .background = bytes_.Byte(kBackground),
          .reverse_background = bytes_.Byte(kReverseBackground),
          .width = bytes_.Byte(kScreenWidth),
          .display_mode = bytes_.Byte(kDisplayMode)};
}

void SystemArea::set_screen(const ScreenSettings& settings) {
  bytes_.SetByte(kNormalColour, settings.normal);
  bytes_.SetByte(kHighlightColour, settings.highlight);
  bytes_.SetByte(kFieldColour, settings.field);
  bytes_.SetByte(kBackground, settings.background);
  bytes_.SetByte(kReverseBackground, settings.reverse_background);
  bytes_.SetByte(kScreenWidth, settings.width);
  bytes_.SetByte(kDisplayMode, settings.display_mode);
}

}  // namespace quillon
