#pragma once

#include "frame/frame.h"
#include "reports/financial/books.h"

namespace quillon::financial {

// The statements that the current command asks for: a department's, the consolidated one, or those
// of all departments and then the consolidated one. A statement without figures is left out.
void PrintIncomeStatements(Frame& frame, const Books& books);

}  // namespace quillon::financial
