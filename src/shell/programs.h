#pragma once

#include <span>
#include <string_view>

#include "frame/program.h"

namespace quillon {

struct Program {
  std::string_view name;  // of its file, without ".EXE"
  Successor (*main)(Frame&);
};

std::span<const Program> Programs();

}  // namespace quillon
