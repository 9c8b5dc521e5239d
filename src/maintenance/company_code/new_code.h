// What both commands do to make sure of a new company code.
#pragma once

#include <functional>

#include "frame/dialogue.h"
#include "frame/frame.h"

namespace quillon::company_code {

inline constexpr int kCodeLength = 6;

Fault CheckCompanyCode(std::string_view code);

// Proves a data disk that is not a fixed one with a scratch file of `size` bytes.
Fault CheckRemovableDisk(Frame& frame, std::size_t size);
Fault CheckCompanyExists(Frame& frame, const CompanyId& id);

// Asks "OK? (Y/N) " at the position, and clears the row again.
bool ConfirmCompanyCommand(Console& console, int row, int column);

// Takes the lock of the new code, and makes sure that no other user has used the code meanwhile.
// If this fails, the operator has been told.
bool LockCompanyCode(Frame& frame, const CompanyId& id, const std::function<void()>& show_heading);

}  // namespace quillon::company_code
