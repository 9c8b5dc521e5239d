/*
 * Checks that the edition readers give back what CompanyBuilder wrote for an inventory company.
 * Names and items are built out of order and must come back by number. The older block layout is
 * then made to disagree with the status file, to see which file an error names.
 */
#include "editions/inventory.h"

#include "company/company_files.h"
#include "editions/config.h"
#include "editions/fixture.h"
#include "support/company_builder.h"

namespace quillon::editions {
namespace {

using testing::ElementsAre;

using Inventory = EditionsTest;

TEST_F(Inventory, ConfigurationGivesPasswordAndBranches) {
  CompanyBuilder().WithPassword("A-1XYZ").WithBranches(3).Build(drives_, kOwn);
  EXPECT_EQ(ReadEditionConfig(drives_, kOwn),
            (EditionConfig{.name = "Acme Supply", .password = "A-1XYZ", .branches = 3}));
}

TEST_F(Inventory, NamesComeEvenWithoutTheAddressFile) {
  const Address address = {"1 Main St", "", "Austin"};
  CompanyBuilder().WithVendor(9, "Bolt", address).WithVendor(3, "Nut").Build(drives_, kOwn);
  EXPECT_THAT(ReadAddressedNames(drives_, kOwn, LedgerGroup::kVendors),
              ElementsAre(AddressedName{3, "Nut"}, AddressedName{9, "Bolt", address}));

  // Losing the address file costs the addresses but not the names.
  drives_.Delete(kOwn.File("ADD"));
  EXPECT_THAT(ReadAddressedNames(drives_, kOwn, LedgerGroup::kVendors),
              ElementsAre(AddressedName{3, "Nut"}, AddressedName{9, "Bolt"}));
}

TEST_F(Inventory, ItemsComeByNumberWithUnsignedBranchQuantities) {
  // 40000 does not fit a signed 16-bit word and would come back as -25536 if read as one.
  const Item late = {.number = 9, .layers = {{{40000, Cents{5}}}}, .at_branch = {40000}};
  const Item early = {.number = 2, .description = "Nut"};
  CompanyBuilder().WithBranches(1).WithItem(late).WithItem(early).Build(drives_, kOwn);
  EXPECT_THAT(ReadItems(drives_, kOwn), ElementsAre(early, late));
}

TEST_F(Inventory, OlderBlocksAreWalkedAsTheStatusCountsThem) {
  CompanyBuilder().Build(drives_, kOwn);
  std::vector<Item> items;
  for (int number = 1; number <= 1001; ++number) items.push_back({.number = number});
  WriteItemsInBlockLayout(drives_, kOwn, items, 10, ReadStatusFile(drives_, kOwn));
  EXPECT_TRUE(ReadItems(drives_, kOwn) == items);

  Status status = ReadStatusFile(drives_, kOwn);
  // The first block holds items 1 to 500. Counting 499 makes the blocks add up to 1000, which
  // contradicts the 1001 index entries, so the status file is blamed.
  status.blocks[0].count = 499;
  WriteStatusFile(drives_, kOwn, status);
  EXPECT_THAT([&] { ReadItems(drives_, kOwn); }, FailsWith("C:I-ACME01.S is damaged"));

  // Now both totals say 1000, and the walk leaves out the first block's last entry, item 500.
  --status.item_index_entries;
  WriteStatusFile(drives_, kOwn, status);
  items.erase(items.begin() + 499);
  EXPECT_TRUE(ReadItems(drives_, kOwn) == items);

  WriteIndexEntries(drives_, kOwn.File("I3"), std::vector<IndexEntry>(1));
  EXPECT_THAT([&] { ReadItems(drives_, kOwn); }, FailsWith("C:I-ACME01.I3 is damaged"));
}

}  // namespace
}  // namespace quillon::editions
