// The reformatter's files as they are installed. A user may replace any of them.
#pragma once

#include <map>
#include <string>

#include "export/zema/form/settings.h"

namespace quillon::zema {

FormSettings DeliveredSettings();

// The form file, the settings and the template catalogue, by name.
std::map<std::string, std::string> DeliveredFiles(char program_drive);

}  // namespace quillon::zema
