// The account lines of an entry on the screen, with their total and the explanation below them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/frame.h"

namespace quillon::adjustments {

inline constexpr int kFirstLineRow = 4;
inline constexpr int kAccountColumn = 10;
inline constexpr int kAmountColumn = 49;

// Below more lines than this the explanation has no row.
inline constexpr int kMostLinesShown = 17;

Cents Total(std::span<const JournalLine> lines);

// An account that the ledger does not hold has no name.
void ShowAccountLine(Frame& frame, int row, int name_column, const JournalLine& line);
void ShowEntryTotal(Frame& frame, Cents total);

// What Backspace does in the second line of the explanation.
enum class SecondLineBack { kLeaves, kRestarts };

// Takes up to two lines below `lines_shown` account lines, and the confirmation of the entry.
// Gives nothing, and clears the explanation's rows, if the operator backs out.
std::optional<std::vector<std::string>> EnterExplanation(Frame& frame, int lines_shown, Cents total,
                                                         SecondLineBack back);

}  // namespace quillon::adjustments
