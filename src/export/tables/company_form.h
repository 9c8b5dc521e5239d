// The first screen, which takes the drives and the company.
#pragma once

#include <string>

#include "export/tables/request.h"
#include "frame/frame.h"

namespace quillon::tables {

void ShowExportTitle(Console& console, const Request& request);

// Returns false if the operator leaves with F1 at the source drive.
bool FillInCompanyForm(Frame& frame, Request& request);

// Each shows its fault and returns false. The second sets the request's ledgers.
bool CheckExportCompanyCode(Console& console, const std::string& code);
bool FindCompanyEditions(Frame& frame, Request& request, const std::string& code);

}  // namespace quillon::tables
