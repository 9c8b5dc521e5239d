/*
 * Draws the headings that the menu's screens share, in rows 0 to 2. The titles come first because
 * they clear the screen, and the company line goes beneath them.
 */
#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {
namespace {

void ShowTitles(Menu& menu, std::string_view subtitle) {
  menu.console.ClearScreen();
  menu.console.HighlightColour();
  menu.console.CentreText(0, menu.frame.session().title());
  menu.console.CentreText(1, subtitle);
  menu.console.NormalColour();
}

void ShowCompany(Menu& menu) {
  menu.console.HighlightColour();
  menu.console.CentreText(2, "Company Code: " + menu.frame.company_id().display());
  menu.console.NormalColour();
}

}  // namespace

void ShowSubScreenHeader(Menu& menu) {
  const std::string& name = menu.config.name;
  // Cuts the name off where "Edition" starts, so "Small Edition" gives "Small -  Version " and the
  // number. A name without that word is kept whole, since find then gives npos.
  ShowTitles(menu, name.substr(0, name.find("Edition")) + "-  Version " +
                       menu.frame.session().version().text());
}

void ShowCompanyHeader(Menu& menu) {
  ShowSubScreenHeader(menu);
  ShowCompany(menu);
}

void ShowCommandHeader(Menu& menu, const QueueEntry& command, std::string_view title) {
  ShowTitles(menu, "I/C - " + std::string(title));
  menu.console.ShowScreenNumber(command.screen_number());
  ShowCompany(menu);
}

}  // namespace quillon::edition_menu
