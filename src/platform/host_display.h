#pragma once

#include "platform/palette.h"
#include "platform/screen.h"

struct screen;  // of curses

namespace quillon {

// Takes over the terminal on standard input and output, and leaves it as it was found.
//
// A terminal of 24 rows shows all but the screen's top row. A smaller one shows only a request to
// enlarge it.
class HostDisplay {
 public:
  // Throws std::runtime_error if there is no terminal that can show a screen.
  HostDisplay();
  HostDisplay(const HostDisplay&) = delete;
  HostDisplay& operator=(const HostDisplay&) = delete;
  ~HostDisplay();

  bool is_too_small() const;
  void set_black_and_white(bool black_and_white) { black_and_white_ = black_and_white; }

  // Sends the terminal what differs from the last time.
  void Paint(const Screen& screen);
  void Beep();

  // Gives the terminal back for the time being.
  void Release();

  // Takes the terminal again at its present size. The next Paint sends everything.
  void Reclaim();

 private:
  void PaintCells(const Screen& screen);
  void UseColours(Colours colours);
  void PaintCharacter(char character);

  ::screen* terminal_ = nullptr;
  Palette palette_ = Palette::kNone;
  bool unicode_ = false;
  bool black_and_white_ = false;
};

}  // namespace quillon
