// The edition menu's main screen.
#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// The fields of the header box.
inline constexpr FieldBox kDriveField = {11, 23, 1};
inline constexpr FieldBox kCodeField = {12, 23, 6};
inline constexpr FieldBox kPasswordField = {13, 23, 6};
inline constexpr FieldBox kAsOfField = {14, 23, 8};
inline constexpr FieldBox kTodayField = {15, 23, 8};

// All but the prompt.
void ShowEditionMenu(Menu& menu);

// Parts of it.
void ShowCommandList(Menu& menu);
void ShowHeaderFields(Menu& menu);
void ShowQueueLine(Menu& menu);

}  // namespace quillon::edition_menu
