// How the export differs with the product for which it builds.
#pragma once

#include <array>
#include <string_view>

#include "handover/block.h"

namespace quillon::tables {

struct Product {
  ExportKind kind;
  std::string_view name;
  char form_letter;  // the start of the output file's extension
  int label_column;
  int value_column;
  std::array<std::string_view, 4> information;
};

// Any kind but DIF and Pendrel is Corvane.
const Product& ProductOf(ExportKind kind);

}  // namespace quillon::tables
