#pragma once

#include "platform/key.h"

namespace quillon::zema {

// A key as the key bindings name it: 256 times its scan code, plus its character if it has one.
int KeyWord(Key key);

}  // namespace quillon::zema
