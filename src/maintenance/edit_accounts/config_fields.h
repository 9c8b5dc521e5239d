// The fields of the company information and of the options.
#pragma once

#include "company/config.h"
#include "frame/dialogue.h"

namespace quillon::edit_accounts {

// Where a field sends the cursor that was left in another way than with Enter.
using Escape = Move (*)(const Field&);

// Shows the option as Y or N, and gives the field that edits it.
FormField OptionField(Console& console, int row, int column, Config& config, Option option,
                      Escape escape);

// Shows the text, and gives the field that edits it.
FormField TextField(Console& console, FieldBox box, std::string& text, Escape escape);

}  // namespace quillon::edit_accounts
