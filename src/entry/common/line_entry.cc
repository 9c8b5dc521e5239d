/*
 * Drives the entry, review and closing questions of a document's lines as a small state machine.
 * Each step does one piece of dialogue and names the next, until kDone, when end_ tells how the
 * walk ended. The lines themselves stay with the LineEditor; the walk keeps only the index of the
 * line under review and the function keys offered there. An editor's EnterLine gets its item
 * through EnterItemNumber, whose exits decide the step after a new line.
 */
#include "entry/common/line_entry.h"

#include "entry/common/entry_frame.h"
#include "entry/common/fields.h"
#include "frame/dialogue.h"

namespace quillon {
namespace {

constexpr int kSummaryQuestionRow = 12;

std::string LimitMessage(const LineRules& rules) {
  return std::to_string(kMostDocumentLines) + std::string(rules.limit_text);
}

// Holds references to the rules and the editor, so both must outlive it; EnterLines makes one,
// runs it and drops it.
class LineWalk {
 public:
  LineWalk(Frame& frame, const LineRules& rules, LineEditor& editor)
      : frame_(frame), console_(frame.console()), rules_(rules), editor_(editor) {}

  LinesEnd Run(LinesStart start) {
    // Starting at the summary without lines ends at once as kDiscarded.
    Step step = start == LinesStart::kNewLine ? Step::kNewLine : Step::kSummary;
    while (step != Step::kDone) step = Take(step);
    return end_;
  }

 private:
  enum class Step { kNewLine, kReview, kEntryNumber, kConfirm, kChange, kSummary, kReturn, kDone };

  Step Take(Step step) {
    switch (step) {
      case Step::kNewLine: return AfterItemField(editor_.EnterLine(NewPlace(false)));
      case Step::kReview: return ReviewEntryLines();
      case Step::kEntryNumber: return AskEntryNumber();
      case Step::kConfirm: return ConfirmLine();
      case Step::kChange: return ChangeLine();
      case Step::kSummary: return StepBackEntryLine();
      case Step::kReturn: return AskReturnToOptionMenu();
      case Step::kDone: break;
    }
    return step;
  }

  Step End(LinesEnd end) {
    end_ = end;
    return Step::kDone;
  }

  bool is_full() const { return editor_.count() >= kMostDocumentLines; }
  Step NewLineIfRoom() const { return is_full() ? Step::kSummary : Step::kNewLine; }
  // The new line counts itself: with 3 lines stored it has index 3 and a count of 4, shown as 4 of
  // 4.
  LinePlace NewPlace(bool in_review) const {
    return {editor_.count(), editor_.count() + 1, in_review};
  }
  LinePlace ReviewedPlace() const { return {reviewed_, editor_.count(), true}; }

  // F3 is obeyed only if there is a line to review. Every other exit goes to the summary, which
  // ends the walk when no line is stored.
  Step AfterItemField(Exit exit) const {
    if (exit == Exit::kAccepted) return Step::kNewLine;
    if (exit == Exit::kFlush) return Step::kReturn;
    return exit == Exit::kReview && editor_.count() > 0 ? Step::kReview : Step::kSummary;
  }

  // The question is gone from the screen once it is answered.
  Field Ask(int column, std::string_view question, std::string_view shown_default = "") {
    Field answer = AskYesNo(console_, rules_.question_row, column, question, shown_default);
    console_.LocateAndClearLine(rules_.question_row);
    return answer;
  }

  Step ReviewEntryLines() {
    reviewed_ = 0;
    // Set afresh for each review, because ChangeLine may have switched the keys off in the one
    // before.
    review_keys_ = rules_.review_keys == ReviewKeys::kNever ? KeyMode::kNone : KeyMode::kWork;
    editor_.ShowLine(ReviewedPlace());
    return Step::kEntryNumber;
  }

  Step AskEntryNumber() {
    console_.OfferFunctionKeys(review_keys_);
    const Field field = console_.EnterDigitsWithDefault(
        {LineRules::kEntryRow, rules_.field_column(), 2}, std::to_string(reviewed_ + 1));
    // Unless empty fields are refused, Enter alone goes on to the range check with the field's
    // number.
    const bool refused = field.exit == Exit::kEmpty && rules_.refuses_empty_fields;
    if (refused || field.number() < 1 || field.number() > editor_.count()) {
      return Refuse(console_, "Invalid Entry No", Step::kEntryNumber);
    }
    // Entry numbers start at 1 and indexes at 0, so a typed 3 reviews index 2.
    reviewed_ = field.number() - 1;
    return Step::kConfirm;
  }

  Step ConfirmLine() {
    editor_.ShowLine(ReviewedPlace());
    console_.OfferFunctionKeys(review_keys_);
    const Field answer = Ask(rules_.column, kAllOk, "Y");
    if (answer.is_yes()) return NextLine();
    if (answer.is_no()) return Step::kChange;
    if (answer.exit == Exit::kBack) return Step::kEntryNumber;
    if (answer.exit == Exit::kEnd) return Step::kSummary;
    return answer.exit == Exit::kFlush ? Step::kReturn : Step::kConfirm;
  }

  // Behind the last line the review turns into new entry: with 3 lines, index 2 steps to 3, and a
  // new line opens, or the summary if the document is full.
  Step NextLine() { return ++reviewed_ < editor_.count() ? Step::kConfirm : NewLineIfRoom(); }

  Step ChangeLine() {
    // The keys stay off for the rest of this review, even if the change is then backed out of.
    if (rules_.review_keys == ReviewKeys::kUntilALineIsChanged) review_keys_ = KeyMode::kNone;
    console_.OfferFunctionKeys(KeyMode::kNone);
    // Backing out of any line but the last leaves it as stored and moves on to the next.
    if (editor_.ChangeLine(ReviewedPlace()) || reviewed_ < editor_.count() - 1) return NextLine();

    // Backing out of the last line opens it anew, which is also the way to remove it.
    editor_.DropLastLine();
    // With the last line dropped, the new place has the same index again: of 3 lines, 2 are left,
    // and the line reopens as 3 of 3.
    const Exit exit = editor_.EnterLine(NewPlace(true));
    // F1 here leads to another new line instead of the summary that AfterItemField would choose.
    const bool given_up = exit == Exit::kEnd && rules_.end_gives_up_reopened_line;
    return exit == Exit::kAccepted || given_up ? NewLineIfRoom() : AfterItemField(exit);
  }

  void ShowSummary() {
    const SummaryRules& summary = rules_.summary;
    console_.LocateAndClearToBottom(rules_.rule_row + 1);
    ShowLabelled(console_, LineRules::kEntryRow, summary.column, "",
                 PrintedNumber(editor_.count()));
    console_.Write(summary.stem);
    // Completes the stem, as in "1 Entry" or "2 Entries".
    console_.Write(editor_.count() == 1 ? "y" : "ies");
    console_.Write(summary.ending);
    ShowLabelled(console_, LineRules::kEntryRow + 1, summary.column, summary.total_label,
                 frame_.FormatAmount(editor_.total()));
    console_.OfferFunctionKeys(summary.keys);
  }

  Step StepBackEntryLine() {
    // Without lines there is nothing to confirm, so no question is asked.
    if (editor_.count() == 0) return End(LinesEnd::kDiscarded);
    const SummaryRules& summary = rules_.summary;
    ShowSummary();
    const Field answer =
        AskYesNo(console_, kSummaryQuestionRow, summary.column, kAllOk, summary.shown_default);
    const bool obeys_end = summary.keys == KeyMode::kEndOrFlush;
    if (answer.is_yes()) return End(LinesEnd::kAccepted);
    if (answer.exit == Exit::kReview) return Step::kReview;
    if (obeys_end && answer.exit == Exit::kFlush) return Step::kReturn;
    if (answer.is_no() || answer.exit == Exit::kBack || (obeys_end && answer.exit == Exit::kEnd)) {
      // A full document gets the message and the same question again. Without checks_limit a line
      // is opened all the same, and EnterItemNumber then refuses its item.
      if (!is_full() || !summary.checks_limit) return Step::kNewLine;
      console_.ShowError(LimitMessage(rules_));
    }
    return Step::kSummary;
  }

  Step AskReturnToOptionMenu() {
    if (editor_.count() == 0 && rules_.flush_without_lines_exits) return End(LinesEnd::kFlushed);
    const Field answer = Ask(rules_.summary.column, "Return to option menu? (Y/N) ");
    if (answer.is_yes()) return End(LinesEnd::kDiscarded);
    // "No" and Backspace resume the entry; any other exit repeats the question.
    return answer.is_no() || answer.exit == Exit::kBack ? NewLineIfRoom() : Step::kReturn;
  }

  Frame& frame_;
  Console& console_;
  const LineRules& rules_;
  LineEditor& editor_;
  int reviewed_ = 0;
  KeyMode review_keys_ = KeyMode::kNone;
  LinesEnd end_ = LinesEnd::kDiscarded;
};

}  // namespace

void ShowEntryNumber(Console& console, const LineRules& rules, LinePlace place) {
  ShowLabelled(console, LineRules::kEntryRow, rules.column, "Entry Number--->",
               PrintedNumber(place.index + 1));
  console.Write(" OF ");
  console.WriteInFieldColour(PrintedNumber(place.count) + "  ");
  // Outside a review there is no mark. In a review the last line, where index is count - 1, goes
  // without one unless marks_last_line is set.
  if (!place.in_review || (!rules.marks_last_line && place.index == place.count - 1)) return;
  if (rules.review_mark_column != 0) console.MoveToColumn(rules.review_mark_column);
  console.WriteReverse(rules.review_mark);
}

Field EnterItemNumber(Frame& frame, const LineRules& rules, LinePlace place) {
  Console& console = frame.console();
  const bool is_first = place.index == 0;
  while (true) {
    // On the first line F3 would find nothing to review, so rules with review_key_needs_a_line
    // offer it only from the second line on.
    console.OfferFunctionKeys(is_first && rules.review_key_needs_a_line ? KeyMode::kEndOrFlush
                                                                        : KeyMode::kWork);
    Field field =
        console.EnterDigitsWithDefault({LineRules::kItemRow, rules.field_column(), 4}, "");
    // Backspace is turned into F1 here, so callers handle a single exit for leaving the lines.
    if (field.exit == Exit::kBack && (is_first || rules.back_ends_lines)) return {Exit::kEnd};
    if (IsEndOrFlush(field.exit) || field.exit == Exit::kReview) return field;
    if (!field.is_entered()) continue;
    // With refuses_empty_fields an empty field falls through to the item lookup instead of being
    // asked again without a message.
    if (field.exit == Exit::kEmpty && !rules.refuses_empty_fields) continue;

    if (!frame.company().items().Contains(field.number())) {
      console.ShowError("Invalid Item Number");
    } else if (place.index >= kMostDocumentLines) {
      console.ShowError(LimitMessage(rules));
    } else {
      return field;
    }
  }
}

LinesEnd EnterLines(Frame& frame, const LineRules& rules, LineEditor& editor, LinesStart start) {
  return LineWalk(frame, rules, editor).Run(start);
}

}  // namespace quillon
