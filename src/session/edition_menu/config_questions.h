// The questions before and after the screen's and the printer's configuration. Each returns false
// if it is left with Backspace.
#pragma once

#include <functional>
#include <string_view>

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// On "Y" runs `retrieve`, which returns whether the file holds a configuration for the device.
bool OfferToRetrieve(Menu& menu, std::string_view device, const std::function<bool()>& retrieve);

// On "Y" runs `save`, and asks again if that fails.
bool OfferToSave(Menu& menu, int column, const std::function<void()>& save);

// The row of a form's "OK? (Y/N) ", where the question of OfferToSave starts too.
inline constexpr int kConfirmRow = 21;

// Anything but "N" and Backspace confirms.
bool ConfirmForm(Console& console, int column);

}  // namespace quillon::edition_menu
