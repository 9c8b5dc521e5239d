#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// The four screens of the company configuration. Nothing is written until the last is confirmed.
void EditCompanyConfiguration(Frame& frame);

}  // namespace quillon::edit_accounts
