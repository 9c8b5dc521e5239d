#pragma once

#include "frame/frame.h"

namespace quillon::company_code {

// Asks for a code and makes an empty company of it, which becomes the session's.
void CreateCompany(Frame& frame);

}  // namespace quillon::company_code
