// Holds the posted books against ledger's balance of the same journal, so that both are known to
// have done the same work.
#pragma once

#include <filesystem>

namespace quillon::bench {

// Runs the trial balance on the posted books under `books` and compares each account with what
// ledger makes of the journal, once the posting's transfer of the month's cost of sales from the
// inventory is added to it. Prints each account that differs; true if none does.
bool BooksAgree(const std::filesystem::path& self, const std::filesystem::path& books);

}  // namespace quillon::bench
