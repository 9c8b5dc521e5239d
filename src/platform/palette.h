#pragma once

#include "platform/screen.h"

namespace quillon {

// The colours that a terminal offers.
enum class Palette { kNone, kEight, kExtended };

// How a terminal is to show a cell.
struct Look {
  int foreground = 0;  // both in the terminal's own numbers; unused without colours
  int background = 0;
  bool bold = false;
  bool reverse = false;

  bool operator==(const Look&) const = default;
};

// Two different colours always give a legible look, however few the terminal has.
Look LookOf(Colours colours, Palette palette);

}  // namespace quillon
