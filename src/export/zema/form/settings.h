// ZEMA's configuration file, which makes the reformatter look and react like that product.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace quillon::zema {

inline constexpr std::string_view kSettingsFile = "ZEMA.CFG";

// The number of a key binding, and the way in which a field was left. A command that is not named
// here leaves a field like kAccept.
enum class Command {
  kNotFilled = -16,
  kRequired = -15,
  kFull = 0,
  kBack = 1,
  kAccept = 2,
  kSkip = 3,
  kDown = 4,
  kClear = 5,
  kProcess = 6,
  kAbandon = 7,
  kQuit = 8,
  kCancel = 9,
  kExit = 10,
  kTab = 11,
  kIgnored = 12,
  kLeft = 13,
  kRight = 14,
  kRubOut = 15,
  kEraseRest = 16,
  kAlsoIgnored = 19,
  kBreak = 20,
};

struct FormSettings {
  static constexpr int kNormalColour = 16;
  static constexpr int kLastingColoursMask = 27;

  // Each pair of colours has one to write in and one to go back to.
  static constexpr int OnColour(int pair) { return 15 + pair; }
  static constexpr int OffColour(int pair) { return 16 + pair; }

  std::map<Command, std::vector<int>> bindings;  // one to four key words each
  int width = Screen::kColumns;                  // at which a field wraps
  std::array<int, 36> attributes = {};           // by colour entry

  bool operator==(const FormSettings&) const = default;
};

// ZEMA's modes of work go by letters. Each has its own bindings besides the editing keys.
enum class KeyMode { kC, kG, kW };

// Gives only the bindings that hold in the mode.
FormSettings UnpackSettings(std::string_view bytes, std::string_view source, KeyMode mode);
std::string PackSettings(const FormSettings& settings);

}  // namespace quillon::zema
