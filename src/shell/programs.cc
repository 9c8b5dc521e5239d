/*
 * Binds program names to the functions that run them, in one constant table that the shell
 * searches whenever one program hands over to the next. The name is the key and has no ".EXE"; the
 * shell adds that before it compares, takes the first match, and passes the entry's function on to
 * be run. The same name also serves to look up the program's traits, so a new row needs traits
 * under that name too. A session begins with K00BOOT, so that row has to stay.
 */
#include "shell/programs.h"

#include "entry/adjustments/adjustments.h"
#include "entry/invoices/invoices.h"
#include "entry/orders/orders.h"
#include "entry/receipts/receipts.h"
#include "export/corvane/corvane.h"
#include "export/tables/tables.h"
#include "export/zema/reformatter.h"
#include "maintenance/company_code/company_code.h"
#include "maintenance/convert_disk/convert_disk.h"
#include "maintenance/edit_accounts/edit_accounts.h"
#include "maintenance/recover_space/recover_space.h"
#include "posting/cost_of_sales/cost_of_sales.h"
#include "posting/general_ledger/general_ledger.h"
#include "posting/period_close/period_close.h"
#include "posting/sort_phase/sort_phase.h"
#include "posting/transfer/transfer.h"
#include "reports/analysis/analysis.h"
#include "reports/documents/documents.h"
#include "reports/financial/financial.h"
#include "reports/journals/journals.h"
#include "reports/listings/listings.h"
#include "session/edition_menu/edition_menu.h"
#include "session/master_menu/master_menu.h"
#include "session/runner/runner.h"
#include "session/start_up/start_up.h"

namespace quillon {
namespace {

// clang-format off
constexpr Program kPrograms[] = {
    {"K00BOOT", start_up::Run},
    {"K99MENU", master_menu::Run},
    {"K03QRN", runner::Run},
    {"K03PRQ", orders::Run},
    {"K03RCV", receipts::Run},
    {"K03QMN", edition_menu::Run},
    {"K03XMT", transfer::Run},
    {"K03NCO", company_code::Run},
    {"K03MNT", edit_accounts::Run},
    {"K03CMP", recover_space::Run},
    {"K03UPG", convert_disk::Run},
    {"K99DIF", tables::Run},
    {"K99CVN", corvane::Run},
    {"K03SLI", invoices::Run},
    {"K03ADJ", adjustments::Run},
    {"K03CST", cost_of_sales::Run},
    {"K03ORD", sort_phase::Run},
    {"K03GLP", general_ledger::Run},
    {"K03CLS", period_close::Run},
    {"K03ILS", listings::Run},
    {"K03ANA", analysis::Run},
    {"K03FIN", financial::Run},
    {"K03SCH", financial::RunSchedules},
    {"KVOFORM", zema::Run},
    {"K03DOC", documents::Run},
    {"K03JNL", journals::Run},
};
// clang-format on

}  // namespace

// The table has static storage, so a caller may keep a reference to an entry.
std::span<const Program> Programs() { return kPrograms; }

}  // namespace quillon
