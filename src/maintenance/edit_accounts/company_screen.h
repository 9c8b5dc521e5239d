#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// The screen of the company's name, addresses and sales tax. False if the operator leaves it at
// the name.
bool EditCompanyInformation(Console& console, Config& config);

}  // namespace quillon::edit_accounts
