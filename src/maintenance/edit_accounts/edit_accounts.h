#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// K03MNT: command 72, edit accounts.
Successor Run(Frame& frame);

}  // namespace quillon::edit_accounts
