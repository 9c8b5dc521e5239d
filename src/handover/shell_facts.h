// What passes between the resident shell and the programs.
#pragma once

#include <array>
#include <string>

namespace quillon {

// A field of the printer configuration screen; kind 0 is none.
struct PrinterFieldPlace {
  int kind = 0;
  int row = 0;
};

// What the shell says of the machine. As constructed, it is this shell's own account.
struct ShellFacts {
  static constexpr int kLongestEnterKeyName = 11;

  char program_drive = 'C';
  char prefix_letter = 'K';
  bool network = true;  // so that two terminals cannot damage one company
  int machine_model = 255;
  int display_mode = 3;
  int dos_major = 3;
  int dos_minor = 30;
  int screen_rows = 25;
  int lead_code = 0;
  int function_key_base = 58;
  std::string enter_key_name = " Enter ";
  std::string key_name_prefix = " F";
  bool session_is_set_up = false;
  bool lacks_bright_colours = false;
  int screen_delay_factor = 400;  // with steps of a millisecond, a delay of 1 is a second
  int memory_paragraphs = 40960;
  std::array<PrinterFieldPlace, 10> printer_fields = {
      {{1, 4}, {2, 6}, {3, 7}, {4, 8}, {5, 10}, {6, 12}, {7, 13}, {8, 16}, {9, 17}, {10, 18}}};
};

// What a program asks of the shell when it ends.
struct ShellRequest {
  enum class Mode { kExit = 0, kStartWithWords = 1, kStart = 2 };

  Mode mode = Mode::kExit;
  std::string program;  // "K99MENU.EXE" on the program drive, or "C:K99DIF.EXE"
  std::string tail;
  std::array<int, 3> words = {};

  bool operator==(const ShellRequest&) const = default;
};

}  // namespace quillon
