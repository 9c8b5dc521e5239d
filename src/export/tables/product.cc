/*
 * Keeps the fixed settings of the three export products and picks one by the kind of export.
 */
#include "export/tables/product.h"

namespace quillon::tables {
namespace {

// The form letter goes before the ledger code: the customer ledger "CL" is written with "DCL".
constexpr Product kDif = {
    .kind = ExportKind::kDif,
    .name = "DIF",
    .form_letter = 'D',
    .label_column = 17,
    .value_column = 45,
    .information = {"This  command  builds data files in DIF format.",
                    "Refer to the  documentation  provided with your",
                    "copy of the  Quillon  Edition  for  information", "about these files."},
};

constexpr Product kPendrel = {
    .kind = ExportKind::kPendrel,
    .name = "Pendrel",
    .form_letter = 'P',
    .label_column = 14,
    .value_column = 59,
    .information = {"This command builds data files in Pendrel format.",
                    "The  documentation  that  is  provided  with your",
                    "copy  of  the  Quillon  Edition   contains   more",
                    "information about these files."},
};

// The last two texts share a line here but are two entries of the array; without the comma between
// them they would join into one.
constexpr Product kCorvane = {
    .kind = ExportKind::kCorvane,
    .name = "Corvane",
    .form_letter = 'F',
    .label_column = 14,
    .value_column = 59,
    .information = {"This command builds data files in Corvane format.",
                    "The  documentation  that  is  provided  with your",
                    "copy of the Quillon Edition  contains information", "about these files."},
};

}  // namespace

// A kind not tested for here gets the last product, whose own kind then differs from the one asked
// for. The dialogue in tables.cc recognises the return from part two by that difference. The
// reference is to a constant, so it stays valid.
const Product& ProductOf(ExportKind kind) {
  if (kind == ExportKind::kDif) return kDif;
  return kind == ExportKind::kPendrel ? kPendrel : kCorvane;
}

}  // namespace quillon::tables
