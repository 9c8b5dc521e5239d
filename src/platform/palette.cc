#include "platform/palette.h"

#include <array>

namespace quillon {
namespace {

constexpr int kBlack = 0;
constexpr int kWhite = 7;

struct Colour {
  int basic;     // of a terminal's 8 colours
  int extended;  // of its 256, among those that no theme changes
  int lightness;
  bool bright = false;
};

constexpr std::array<Colour, 16> kColours = {{
    {0, 16, 0},           // black
    {4, 19, 19},          // blue
    {2, 34, 100},         // green
    {6, 37, 119},         // cyan
    {1, 124, 51},         // red
    {5, 127, 70},         // magenta
    {3, 130, 101},        // brown
    {7, 250, 170},        // white
    {0, 240, 85},         // grey
    {4, 63, 104, true},   // light blue
    {2, 83, 185, true},   // light green
    {6, 87, 204, true},   // light cyan
    {1, 203, 136, true},  // light red
    {5, 207, 155, true},  // light magenta
    {3, 227, 236, true},  // yellow
    {7, 231, 255, true},  // bright white
}};

}  // namespace

Look LookOf(Colours colours, Palette palette) {
  const Colour& text = kColours[colours.foreground % kColours.size()];
  const Colour& ground = kColours[colours.background % kColours.size()];
  if (palette == Palette::kExtended) return {text.extended, ground.extended};

  const bool dark_on_light = text.lightness < ground.lightness;
  const bool bold = text.bright && !dark_on_light;
  if (palette == Palette::kNone) return {.bold = bold, .reverse = dark_on_light};

  const bool would_vanish = text.basic == ground.basic && &text != &ground;
  if (!would_vanish) return {text.basic, ground.basic, bold};
  return {ground.basic == kWhite ? kBlack : kWhite, ground.basic};
}

}  // namespace quillon
