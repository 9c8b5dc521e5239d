#pragma once

#include "reports/documents/form.h"
#include "reports/documents/form_screen.h"
#include "reports/documents/job.h"

namespace quillon::documents {

// Takes a form from the screen to paper: its header, the alignment test, its copies and an
// invoice's packing list.
Outcome CompleteAndPrintForm(Job& job, Form form, Source source);

}  // namespace quillon::documents
