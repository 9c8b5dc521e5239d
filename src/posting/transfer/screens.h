// What the screens of the transfer and of the copy have in common.
#pragma once

#include <string>

#include "editions/edition.h"
#include "frame/frame.h"

namespace quillon::transfer {

using editions::Edition;

// The first row below the heading.
inline constexpr int kTopRow = 4;

// "G/A", "A/R" or "A/P"
std::string Abbreviation(Edition edition);

// Where the explanations start.
inline int TextColumn(const Console& console) { return console.half_width() - 18; }

// Clears the screen from `row` on, and leaves the normal colour in force.
void ClearFrom(Console& console, int row = kTopRow);

void ShowTransferHeading(Frame& frame, Edition edition);
void ShowTransferStatus(Console& console, int done, int total);

}  // namespace quillon::transfer
