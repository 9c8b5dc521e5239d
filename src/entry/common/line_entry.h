// The lines of a document: new lines up to the limit, the review and the questions at their end.
// The fields of a single line are each program's own.
#pragma once

#include "entry/common/line_rules.h"
#include "frame/frame.h"

namespace quillon {

struct LinePlace {
  int index = 0;
  int count = 1;  // of the document's lines, with this one
  bool in_review = false;
};

// A program's lines. It works on a copy of the line on the screen, so that the stored lines and
// their total change only when a line is complete.
class LineEditor {
 public:
  virtual int count() const = 0;
  virtual Cents total() const = 0;

  // Takes a line behind the last. Returns kAccepted when it has been stored, or else the exit that
  // EnterItemNumber gave.
  virtual Exit EnterLine(LinePlace place) = 0;

  virtual void ShowLine(LinePlace place) = 0;

  // Takes the fields of the line that ShowLine has just shown, starting at the last. Returns true
  // when it has been stored, false if the operator backs out of the first.
  virtual bool ChangeLine(LinePlace place) = 0;

  virtual void DropLastLine() = 0;

 protected:
  ~LineEditor() = default;
};

// "Entry Number---> 2  OF  5", for the editor to show with a line.
void ShowEntryNumber(Console& console, const LineRules& rules, LinePlace place);

// The item field of a new line, with the function keys offered. Gives kAccepted with the number of
// an item for which the document has room, or kEnd, kFlush or kReview.
Field EnterItemNumber(Frame& frame, const LineRules& rules, LinePlace place);

enum class LinesStart { kNewLine, kSummary };

enum class LinesEnd {
  kAccepted,   // with at least one line
  kDiscarded,  // back to the option menu
  kFlushed,    // the command ends as with F2
};

LinesEnd EnterLines(Frame& frame, const LineRules& rules, LineEditor& editor,
                    LinesStart start = LinesStart::kNewLine);

}  // namespace quillon
