// What the forms and the labels share: the run's state, its screen and its ways out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "frame/report.h"

namespace quillon::documents {

// The left column of every screen.
inline constexpr int kFormColumn = 22;

inline constexpr std::string_view kAlignQuestion = "Align the form? (Y/N) ";

struct Job {
  Frame& frame;
  Report& report;
  std::string title;
  int copies = 1;  // as last used; offered for the next form
};

// How the work on a document has ended.
enum class Outcome {
  kRestart,  // on to the next document, or to the beginning of the only one
  kEnd,
  kFlush,  // ends the run and drops the queue
};

// Whether a field was left with F1 or F2.
inline bool IsWayOut(Exit exit) { return exit == Exit::kEnd || exit == Exit::kFlush; }

// For a field that was given up: F2 flushes, and any other key restarts, or ends.
inline Outcome RestartOrFlush(Exit exit) {
  return exit == Exit::kFlush ? Outcome::kFlush : Outcome::kRestart;
}
inline Outcome EndOrFlush(Exit exit) {
  return exit == Exit::kFlush ? Outcome::kFlush : Outcome::kEnd;
}

// Clears the screen, shows the heading and offers F1 and F2.
void ShowDocumentTitle(Job& job);

// Asks in the form column until the answer is Y or N, or `is_way_out` holds for the field's exit.
// The row is cleared before and after.
Field AskOnRow(Console& console, int row, std::string_view question,
               const std::function<bool(Exit)>& is_way_out);

// The same, with Backspace, F1 and F2 as the ways out.
Field AskOnRow(Console& console, int row, std::string_view question);

// Starts a page with an empty line and five lines of a pattern from `column`.
void PrintAlignmentPattern(Report& report, int column);

// Prints with the operator's keys offered, and writes the report file out before the next
// question keeps it waiting. Returns false if the operator has ended the run.
bool PrintDocument(Job& job, const std::function<void()>& print);

}  // namespace quillon::documents
