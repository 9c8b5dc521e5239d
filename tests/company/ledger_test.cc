/*
 * Tests the ledger through saves and reopenings, with its records in L, its index in X and
 * addresses in ADD. Ledger records are numbered in one common sequence, while the index keeps each
 * group's entries together and the boundaries in the status tell where a group starts. Freed
 * address records are reused last in, first out.
 */
#include <array>
#include <map>
#include <random>
#include <vector>

#include "books.h"

namespace quillon {
namespace {

using LedgerFiles = Books;
using enum LedgerGroup;

TEST_F(LedgerFiles, RecordToTheByteAndFreedForReuse) {
  const LedgerRecord customer{0, KeyOf(300), "Jones", 2, 258, Cents{250}, Cents{-100}};
  Change(
      [&](Company& company) { company.mutable_ledger().InsertLedgerRecord(kCustomers, customer); });
  // Seventeen accounts come before it, so the customer is record 18. Its key is stored as 600,
  // twice the number 300.
  EXPECT_EQ(File("L").substr(17 * 51),
            Hex("00 00 58 02") + FitLeft("Jones", 27) +
                Hex("02 00 02 01 00 00 00 00 00 00 7A 88 00 00 00 00 00 00 C8 87"));
  EXPECT_EQ(Open().ledger().Require(kCustomers, 300), customer);
  EXPECT_EQ(ErrorNumberOf([&] { Open().ledger().Require(kVendors, 300); }), 13);
  EXPECT_EQ(Open().status().boundaries, (std::array{1, 18, 19, 19, 19, 19, 19, 19}));

  Change([](Company& company) {
    company.mutable_ledger().InsertLedgerRecord(kVendors, {.key = KeyOf(1)});
    company.mutable_ledger().DeleteLedgerRecord(kCustomers, 300);
    company.mutable_ledger().DeleteLedgerRecord(kVendors, 1);
  });
  // The last two boundaries enclose the freed entries 18 and 19. The index ends with them under
  // key 0, record 19 first as it was freed last.
  EXPECT_EQ(Open().status().boundaries, (std::array{1, 18, 18, 18, 18, 18, 18, 20}));
  EXPECT_THAT(File("X"), testing::EndsWith(Hex("00 00 13 00 00 00 12 00")));
}

TEST_F(LedgerFiles, RandomChangesMatchASortedModel) {
  // The fixed seed gives the same changes on every run.
  std::mt19937 random(1);
  std::map<LedgerGroup, std::map<int, LedgerRecord>> model;
  // The model starts with the company's own accounts, or a number already there would be taken for
  // new.
  for (const LedgerRecord& record : Open().ledger().Records(kAccounts)) {
    model[kAccounts][record.key] = record;
  }
  for (int round = 0; round < 30; ++round) {
    Change([&](Company& company) {
      Ledger& ledger = company.mutable_ledger();
      for (int step = 0; step < 100; ++step) {
        const auto group = static_cast<LedgerGroup>(random() % 3);
        const int number = 1450 + static_cast<int>(random() % 100);
        const LedgerRecord record{group == kAccounts ? 1 : 0, KeyOf(number),
                                  std::to_string(random())};
        // The model takes the record first, and second tells whether the key was new. A known key
        // is then rewritten or deleted at random, and a deletion takes it out of the model again.
        const bool is_new = model[group].insert_or_assign(record.key, record).second;
        if (is_new) {
          ledger.InsertLedgerRecord(group, record);
        } else if (random() % 2 == 0) {
          ledger.WriteLedgerRecord(group, record);
        } else {
          ledger.DeleteLedgerRecord(group, number);
          model[group].erase(record.key);
        }
      }
    });
    for (const auto& [group, records] : model) {
      std::vector<LedgerRecord> expected;
      for (const auto& [key, record] : records) expected.push_back(record);
      ASSERT_EQ(Open().ledger().Records(group), expected);
    }
  }
}

TEST_F(LedgerFiles, Limits) {
  const auto added_until_full = [](Ledger& ledger, LedgerGroup group, int first_field) {
    int added = 0;
    for (; ledger.HasRoom(); ++added) {
      ledger.InsertLedgerRecord(group, {first_field, KeyOf(1000 + added)});
    }
    return added;
  };
  Change([&](Company& company) {
    Ledger& ledger = company.mutable_ledger();
    // With the 17 accounts already there this makes 500. After one is deleted, 499 + 4501 gives
    // 5000 records, where HasRoom turns false although 16 more can still be inserted.
    EXPECT_EQ(added_until_full(ledger, kAccounts, 1), 483);
    ledger.DeleteLedgerRecord(kAccounts, 1000);
    EXPECT_EQ(added_until_full(ledger, kCustomers, 0), 4501);
    for (int number = 1; number <= 16; ++number) {
      ledger.InsertLedgerRecord(kVendors, {0, KeyOf(number)});
    }
  });
  EXPECT_EQ(RefusalOf([](Company& company) {
              company.mutable_ledger().InsertLedgerRecord(kVendors, {0, KeyOf(17)});
            }),
            "Account Limit Exceeded");
}

TEST_F(LedgerFiles, AddressesSkipSixAndSevenAndReuseTheLastFreed) {
  Company company = Open();
  Save save = company.BeginSave();
  Addresses& addresses = company.mutable_addresses();
  for (const int record : {2, 3, 4, 5, 8}) EXPECT_EQ(addresses.AllocateAddressRecord(), record);
  addresses.WriteAddressRecord(8, {"1 Main St", "", "12345"});
  for (const int record : {3, 5, 2}) addresses.ReleaseAddressRecord(record);
  EXPECT_EQ(addresses.AllocateAddressRecord(), 2);
  EXPECT_EQ(ErrorNumberOf([&] { addresses.ReleaseAddressRecord(3); }), 13);
  save.Commit();

  // Record 8 is the highest handed out and 5 heads the free list. Record 5 links to 3, the one
  // freed before it.
  EXPECT_EQ(File("ADD").substr(0, 4), Hex("08 00 05 00"));
  EXPECT_EQ(File("ADD").substr(4 * 90, 2), Hex("03 00"));
  EXPECT_EQ(File("ADD").substr(7 * 90), FitLeft("1 Main St", 60) + FitLeft("12345", 30));
  EXPECT_EQ(addresses.ReadAddressRecord(8), (Address{"1 Main St", "", "12345"}));
  for (const int record : {0, 1, 6, 9}) EXPECT_EQ(addresses.ReadAddressRecord(record), Address{});
}

}  // namespace
}  // namespace quillon
