#pragma once

#include <optional>

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// Option 3: the request for the master menu or, if that is not on the diskette, for what the
// operator chooses from a stand-in for it. Nothing if the operator stays.
std::optional<ShellRequest> LeaveEdition(Menu& menu);

}  // namespace quillon::edition_menu
