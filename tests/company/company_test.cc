/*
 * Checks what a save promises: a failed one leaves neither files nor memory changed, changes are
 * refused when no save is open, and files that a change does not need are left alone. Data goes
 * through BeginSave, the mutable stores and Commit, and is then looked at in the storage or in a
 * freshly opened company.
 */
#include <stdexcept>
#include <string>

#include "books.h"

namespace quillon {
namespace {

using Saves = Books;

// Touches every kind of store.
void Trade(Company& company) {
  Save save = company.BeginSave();
  company.mutable_config().name = "Changed";
  company.mutable_ledger().InsertLedgerRecord(
      LedgerGroup::kCustomers, {company.mutable_addresses().AllocateAddressRecord(), KeyOf(13)});
  company.mutable_items().AddItem({.number = 8});
  company.mutable_orders().Add({30, "2", {}, {{8, 1}}});
  company.mutable_backorders().RecordBackorder(13, 8, 1);
  company.ClearStatusForPeriod();
  company.mutable_journal().WriteJournalEntry(
      {.code = JournalCode::kCashReceipts, .lines = {{kReceivables}}});
  save.Commit();
}

TEST_F(Saves, FailedSaveIsForgottenAndCanBeRepeated) {
  GivenTradingCompany();
  const SimulatedStorage::Files before = storage_.files('C');
  Company company = Open();
  // Both references are taken before the failure and read after it, so the stores must drop their
  // changes in place and not be replaced by new objects.
  const Items& items = company.items();
  const Status& status = company.status();

  storage_.SetWriteProtected('C', true);
  EXPECT_EQ(ErrorNumberOf([&] { Trade(company); }), 70);
  storage_.SetWriteProtected('C', false);
  EXPECT_EQ(storage_.files('C'), before);
  EXPECT_EQ(status, Open().status());
  EXPECT_THAT(items.NumbersInKeyOrder(KeyList::kCategory), testing::ElementsAre(7, 9));
  EXPECT_EQ(company.journal().Entries().at(0).description, "Start");

  Trade(company);
  // Equal categories keep the order of insertion, so item 8 comes last.
  EXPECT_THAT(items.NumbersInKeyOrder(KeyList::kCategory), testing::ElementsAre(7, 9, 8));
  EXPECT_EQ(Open().config().name, "Changed");
  EXPECT_THAT(BrokenInvariants(drives_, id_), testing::IsEmpty());
}

TEST_F(Saves, NothingChangesOutsideASave) {
  Company company = Open();
  EXPECT_THROW(company.mutable_status(), std::logic_error);
  Save save = company.BeginSave();
  // The reference outlives the save, and must then refuse changes as the company does.
  Items& items = company.mutable_items();
  save.Commit();
  EXPECT_THROW(company.mutable_ledger(), std::logic_error);
  EXPECT_THROW(items.AddItem({.number = 1}), std::logic_error);
}

TEST_F(Saves, TouchOnlyTheFilesTheyNeed) {
  GivenTradingCompany();
  // An access to one of these files would now find nothing.
  for (const char* unneeded : {"FKY", "L", "X", "J", "PO"}) {
    storage_.Erase(id_.File(unneeded).text());
  }
  const int operations = storage_.operations();
  Company company = Open();
  const auto store_price = [&](int cents) {
    Save save = company.BeginSave();
    // Asking for a mutable store without changing it must not cause a write.
    company.mutable_status();
    Item item = company.items().Require(7);
    item.list_price = Cents{cents};
    company.mutable_items().WriteItemRecord(item);
    save.Commit();
  };
  // The item goes back unchanged, so the count stays; the 5 below does differ and is stored.
  store_price(0);
  EXPECT_EQ(storage_.operations(), operations);
  store_price(5);
  EXPECT_EQ(Open().items().Require(7).list_price, Cents{5});
}

TEST_F(Saves, PeriodIsClearedWithoutReadingItsFiles) {
  GivenTradingCompany();
  Change([](Company& company) {
    Status& status = company.mutable_status();
    status.transferred_to_receivables = status.transferred_to_general_accounting = 4;
    status.last_invoice_number = 55;
  });
  // VO no longer holds invoices, and J and M are gone, so clearing cannot depend on their
  // contents.
  Put("VO", "damaged");
  for (const char* missing : {"J", "M"}) storage_.Erase(id_.File(missing).text());
  Change([](Company& company) { company.ClearStatusForPeriod(); });
  EXPECT_THAT(File("S"),
              testing::StartsWith(
                  Lines(" 22 | 0 | 0 | 0 | 55 | 770101 | 0 | 0 | 0 | 0 | 0 | 1 | 2 | 1 | 0 |")));
  EXPECT_FALSE(storage_.Has("C:I-ACME01.VO"));
}

}  // namespace
}  // namespace quillon
