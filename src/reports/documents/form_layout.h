// Purchase orders, invoices, credit memos and packing lists on paper.
#pragma once

#include "frame/frame.h"
#include "frame/report.h"
#include "reports/documents/form.h"

namespace quillon::documents {

// Prints one copy, which ends exactly at the foot of its last page. A line whose item is no
// longer on file is left out, of the total too.
void PrintFormCopy(Frame& frame, Report& report, const Form& form, int copy);

// Advances the paper to the top of the next form. On a form, the report's line count is the
// number of lines printed.
void FinishFormPage(Frame& frame, Report& report);

}  // namespace quillon::documents
