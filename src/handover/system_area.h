#pragma once

#include <string>
#include <string_view>

#include "handover/region.h"

namespace quillon {

enum class DriveType { kUnused = 0, kRemovable = 1, kFixed = 2, kOtherRemovable = 3 };

// Colours are numbers of the PC palette.
struct ScreenSettings {
  int normal = 3;
  int highlight = 2;
  int field = 14;
  int background = 0;
  int reverse_background = 15;
  int width = 80;
  int display_mode = 3;  // 0 and 2 black and white, 1 and 3 colour (40, 80 columns), 7 monochrome

  bool is_black_and_white() const { return display_mode == 0 || display_mode == 2; }
  bool is_monochrome() const { return display_mode == 7; }

  // Makes the mode that of the width, in colour or in black and white.
  void FitModeToWidth(bool black_and_white) {
    display_mode = (width == 80 ? 3 : 1) - (black_and_white ? 1 : 0);
  }

  bool operator==(const ScreenSettings&) const = default;
};

struct ShellFacts;

// Area 1: what the start-up program found out about the machine.
class SystemArea {
 public:
  explicit SystemArea(Region bytes) : bytes_(bytes) {}

  int size() const { return bytes_.Byte(kSize); }

  // Clears the area and copies into it what the shell has said of the machine.
  void Reset(const ShellFacts& facts);

  char program_drive() const { return static_cast<char>(bytes_.Byte(kProgramDrive)); }
  char prefix_letter() const { return static_cast<char>(bytes_.Byte(kPrefixLetter)); }
  DriveType program_drive_type() const { return DriveType{bytes_.Byte(kProgramDriveType)}; }
  void set_program_drive_type(DriveType type);

  // 0 until the drives have been configured.
  int drive_count() const { return bytes_.Byte(kDriveCount); }
  void set_drive_count(int count) { bytes_.SetByte(kDriveCount, count); }

  // Anything but a capital letter is an unused drive.
  DriveType drive_type(char drive) const;
  void set_drive_type(char drive, DriveType type);
  bool is_fixed(char drive) const { return drive_type(drive) == DriveType::kFixed; }

  ScreenSettings screen() const;
  void set_screen(const ScreenSettings& settings);
  bool lacks_bright_colours() const { return bytes_.Byte(kLacksBrightColours) == 1; }
  int message_row() const { return bytes_.Byte(kMessageRow); }

  int function_key_base() const { return bytes_.Byte(kFunctionKeyBase); }
  std::string enter_key_name() const { return bytes_.CountedText(kEnterKeyName); }

  // Whether lock files are used: on a network, under DOS 3 or later.
  bool uses_locks() const { return bytes_.Byte(kNetwork) == 1 && bytes_.Byte(kDosMajor) >= 3; }

  // Set by the master menu when it hands over, and cleared by the start-up program.
  bool master_menu_has_run() const { return bytes_.Byte(kMasterMenuHasRun) != 0; }
  void set_master_menu_has_run(bool has_run) { bytes_.SetByte(kMasterMenuHasRun, has_run); }

  // Set by the queue runner, and cleared by the master menu.
  bool session_is_set_up() const { return bytes_.Byte(kSessionIsSetUp) == 1; }
  void set_session_is_set_up(bool set_up) { bytes_.SetByte(kSessionIsSetUp, set_up); }

  // The next program, as in "C:K03QRN".
  std::string chaining_path() const { return bytes_.CountedText(kChainingPath); }
  void set_chaining_path(std::string_view path) { bytes_.SetCountedText(kChainingPath, path, 15); }

 private:
  enum Offset {
    kSize = 0,
    kProgramDriveType = 1,
    kProgramDrive = 2,
    kNormalColour = 3,
    kHighlightColour = 4,
    kFieldColour = 5,
    kBackground = 6,
    kReverseBackground = 7,
    kScreenWidth = 8,
    kDisplayMode = 9,
    kPrefixLetter = 10,
    kDosMajor = 11,
    kDosMinor = 12,
    kDriveCount = 13,
    kDriveTypes = 14,
    kMessageRow = 41,
    kMasterMenuHasRun = 42,
    kChainingPath = 43,
    kLeadCode = 59,
    kFunctionKeyBase = 60,
    kEnterKeyName = 61,
    kLacksBrightColours = 73,
    kSessionIsSetUp = 74,
    kNetwork = 75,
  };

  Region bytes_;
};

}  // namespace quillon
