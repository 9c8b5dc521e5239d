// What Run Queue has to say about the disks and the data. True means that the run goes on.
#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

bool ConfirmNearlyFullDisk(Menu& menu);
void ShowIncorrectData(Menu& menu);
bool OfferDataConversion(Menu& menu);
bool ConfirmDisketteChanges(Menu& menu);

}  // namespace quillon::edition_menu
