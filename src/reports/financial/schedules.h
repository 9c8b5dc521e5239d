// The schedules: lists of the accounts, the customers and the vendors, without amounts.
#pragma once

#include <string_view>

#include "frame/frame.h"
#include "reports/financial/books.h"

namespace quillon::financial {

void ShowScheduleTitle(Frame& frame, std::string_view title);

// The schedule that the current command asks for, or all five, each a report of its own.
void PrintSchedules(Frame& frame, const Books& books);

}  // namespace quillon::financial
