// What the entry programs show and ask around a document, and how they end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/dialogue.h"
#include "frame/frame.h"
#include "handover/document_area.h"

namespace quillon {

// Shows the heading, with the company behind `title`, and reads the files that every entry program
// needs, so that a damaged one is met before anything has been typed.
void InitEntryProgram(Frame& frame, std::string_view title);

// Clears the screen and shows `title` and the company on row 0, with the screen number.
void ShowEntryTitle(Frame& frame, int column, std::string_view title);

// " 1.12.2 " at the top right; " 1.12 " for option 0.
void ShowOptionNumber(Frame& frame, int option);

// A number between its sign position and a blank: " 12 ".
std::string PrintedNumber(std::int64_t number);

struct LabelledValue {
  std::string_view label;
  std::string value;
};

// Each as ShowLabelled shows it, one below the other.
void ShowLabelledRows(Console& console, int row, int column,
                      std::initializer_list<LabelledValue> rows);

// The dashes above a line, with everything below them cleared.
void ShowLineRule(Console& console, int row, int column);

// The prompt below an option menu, with F1 and F2 offered. Asks until an option from 1 to `last`
// is typed, or the field is left with Backspace, F1 or F2.
Field AskOption(Console& console, int row, int column, int last);

// Back to the queue runner; after F2, without the rest of the queue.
Successor ExitClearingQueue(Frame& frame, Exit exit);

struct PrintOffer {
  DocumentKind kind;
  int row = 0;
  int column = 0;
  std::string_view question;  // the answer follows directly
  bool back_declines = false;
};

// Asks whether to print a saved document, unless reports go to the screen. If the answer is yes,
// hands the document over and returns true; the caller then returns ChainToDocuments().
bool OfferToPrint(Frame& frame, const PrintOffer& offer, const Document& document);

inline Successor ChainToDocuments() { return ChainToProgram{"DOC"}; }

}  // namespace quillon
