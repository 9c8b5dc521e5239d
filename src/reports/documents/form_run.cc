/*
 * Takes one form through its stages: header dialogue, alignment test, copies and, for an invoice,
 * a packing list. A stage that the operator leaves ends the run with an outcome that the caller
 * acts on.
 */
#include "reports/documents/form_run.h"

#include "reports/documents/form_layout.h"

namespace quillon::documents {
namespace {

constexpr int kPatternColumn = 38;
constexpr int kLinesBelowPattern = 7;

// Gives nothing when the form is to be printed.
std::optional<Outcome> AlignForm(Job& job) {
  Console& console = job.frame.console();
  console.OfferFunctionKeys(KeyMode::kEndOrFlush);
  if (job.report.destination() == Destination::kScreen) return std::nullopt;

  Field answer = AskOnRow(console, kQuestionRow, kAlignQuestion, IsWayOut);
  while (answer.is_yes()) {
    PrintAlignmentPattern(job.report, kPatternColumn);
    job.report.AdvanceLine(kLinesBelowPattern);
    answer = AskOnRow(console, kQuestionRow, "Another alignment? (Y/N) ");
    // The paper moves on after the answer, whatever it is, so the next pattern or the first copy
    // starts at the top of a form.
    FinishFormPage(job.frame, job.report);
  }
  if (answer.is_no()) return std::nullopt;
  return RestartOrFlush(answer.exit);
}

bool PrintForm(Job& job, const Form& form) {
  return PrintDocument(job, [&] {
    for (int copy = 1; copy <= job.copies; ++copy) PrintFormCopy(job.frame, job.report, form, copy);
  });
}

bool WantsPackingList(Console& console) {
  // No exit counts as a way out here, and an answer other than yes means no list.
  const auto never = [](Exit) { return false; };
  return AskOnRow(console, kQuestionRow, "Print a packing list? (Y/N) ", never).is_yes();
}

}  // namespace

Outcome CompleteAndPrintForm(Job& job, Form form, Source source) {
  if (const std::optional<Outcome> left = PrepareForm(job, form, source)) return *left;
  if (const std::optional<Outcome> left = AlignForm(job)) return *left;
  if (!PrintForm(job, form)) return Outcome::kEnd;
  if (form.is_invoice() && WantsPackingList(job.frame.console())) {
    job.copies = 1;
    if (!PrintForm(job, PackingListOf(form))) return Outcome::kEnd;
  }
  // A list goes on to its next document on kRestart, while the loop around a handed-over form
  // would print it again.
  return source == Source::kHandedOver ? Outcome::kEnd : Outcome::kRestart;
}

}  // namespace quillon::documents
