#pragma once

#include "frame/frame.h"

namespace quillon::company_code {

// Asks for a new code for the session's company, and renames its files.
void ChangeCompanyCode(Frame& frame);

}  // namespace quillon::company_code
