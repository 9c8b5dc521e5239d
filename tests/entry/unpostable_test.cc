// No entry program leaves a journal that cannot be posted in balance.
#include "support/program_test.h"

namespace quillon {
namespace {

using Unpostable = ProgramTest;

TEST_F(Unpostable, EntryThatNeedsAMissingAccountIsNotSaved) {
  const struct {
    const char* command;
    int account;
    std::vector<Input> keys;
  } cases[] = {
      {"12", kPayables, {"1", "21", "", "7", "1", "", "", "", kF1, "", "", "Y"}},
      {"13", kCash, {"1", "cash", "", "7", "1", "", "", "", kF1, "", "", "Y"}},
      {"13", kReceivables, {"1", "12", "", "7", "1", "", "", "", kF1, "", "", "", "Y"}},
      {"13", kCash, {"1", "12", "", "7", "1", "", "", "", kF1, "", "", "500", "Y"}},
      {"15", kShrink, {"7", "3", "Y", kF1, "", "Y"}},
  };
  for (const auto& c : cases) {
    // Each case builds its own company, complete but for the one account taken out.
    Given(Acme()
              .WithVendor(21)
              .WithCustomer(12)
              .WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000})
              .With([&](Company& company) {
                company.mutable_ledger().DeleteLedgerRecord(LedgerGroup::kAccounts, c.account);
              }));
    // Taken after the account is deleted, so the comparison at the end covers only what the entry
    // program does.
    const auto before = DataFiles();
    Run(c.command);
    TypeAll(c.keys);
    // Leaving off the first letter lets the match hold for both "Account" and "account".
    EXPECT_THAT(Screen(),
                AllOf(Shows("Terminal error"), Shows("ccount " + std::to_string(c.account))));
    // The files are compared after the error is answered, so a save made on the way out would show
    // too.
    Type("");
    EXPECT_EQ(DataFiles(), before);
  }
}

}  // namespace
}  // namespace quillon
