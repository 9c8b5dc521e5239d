// Option 4: the fields of the header box.
#pragma once

#include <optional>
#include <string>

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// Each value goes into the session area as soon as it is accepted.
void EnterCompanyAndDates(Menu& menu);

// A calendar date from 1980 on, typed as MMDDYY or in three parts with "/" or "-" between them.
std::optional<Date> CheckMenuDate(std::string text);

}  // namespace quillon::edition_menu
