// A form's header on the screen, where the operator completes it.
#pragma once

#include <optional>

#include "reports/documents/form.h"
#include "reports/documents/job.h"

namespace quillon::documents {

// Where the questions about a form are asked.
inline constexpr int kQuestionRow = 23;

// A form that was handed over is the run's only one; one from a file is one of a list.
enum class Source { kHandedOver, kFile };

// The top of the header, which tells the operator what document this is.
void ShowFormSummary(Console& console, const Form& form);

// Asks for the addresses, the other texts and the number of copies. Gives nothing once they are
// confirmed, or else the way in which the operator has left.
std::optional<Outcome> PrepareForm(Job& job, Form& form, Source source);

}  // namespace quillon::documents
