/*
 * Checks the item store: the bytes of an item and its indexes, the ranges of its figures, the
 * reuse of freed records, and the key lists that hold the items in order by vendor, description
 * and category. Single cases come first; then random changes are made to the store and to a simple
 * in-memory model, and both must agree after each save. Going through Change also checks the
 * invariants of the files.
 */
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "books.h"
#include "company/item_layout.h"

namespace quillon {
namespace {

using ItemFiles = Books;
using testing::ElementsAre;

auto Adding(const Item& item) {
  return [=](Company& company) { company.mutable_items().AddItem(item); };
}

TEST_F(ItemFiles, ItemToTheByte) {
  Item item{.number = 42,
            .description = "Nail, 2\" \"A\"",
            .category = "AB",
            .unit = "EA",
            .vendor = 300,
            .vendor_reference = "N-2",
            .department = 3,
            .taxable = false,
            .list_price = Cents{0xF1020304},
            .reorder_point = 0x010203,
            .reorder_quantity = 4,
            .on_order = 5,
            .on_backorder = 6,
            .layers = {{{7, Cents{17}}, {8, Cents{18}}, {9, Cents{19}}}},
            .at_branch = {258, 3, 99},
            .period = {-2, Cents{1}, Cents{5}},
            .year = {1, Cents{100}, Cents{250}}};
  CompanyBuilder().WithBranches(2).WithItem(item).Build(drives_, id_);

  const std::string six_zeros(6, 0);
  // An item fills two records of 73 bytes, and this is the first. The vendor 2C 01 is 300 with the
  // low byte first, while the reorder point 01 02 03 has the high byte first. The six links at the
  // end are -1, as a single item has no neighbours.
  EXPECT_EQ(File("INV").substr(0, 73),
            Hex("2C 01 01 02 03 83 00 00 04 FE FF 00 00 00 81 F1 02 03 04") +
                Hex("00 00 07 00 00 08 00 00 09") + "0042ABN-2         Nail, 2\" \"A\"   " +
                std::string(12, '\xFF'));
  // The sales amounts are 8-byte numbers in Microsoft Binary Format, such as 48 87 for 100: 0xC8 /
  // 256 * 2^7.
  EXPECT_EQ(File("INV").substr(73), Hex("00 00 00 11 00 00 00 12") + "EA" + Hex("01 02 00 03") +
                                        std::string(16, 0) + six_zeros + Hex("00 81") + six_zeros +
                                        Hex("48 87") + six_zeros + Hex("20 83") + six_zeros +
                                        Hex("7A 88") + Hex("00 00 05 00 00 06 00 00 00 13 00"));
  // The index key is twice the item number: 54 00 is 84 for item 42.
  EXPECT_EQ(File("XX"), Hex("FD 05 06 00 00 08 00 00 00 00 00 54 00 01 00"));
  EXPECT_EQ(File("FKY"), Lines(" 6 | 1 | 1 | 1 | 1 | 1 | 1 | 0 | 1 |\"00300N-2         \"|"
                               " 1 |\"Nail, 2\" \"A\"   \"| 1 |\"AB\"|"));
  // Only two branches exist, so the third quantity, 99, is not stored.
  item.at_branch[2] = 0;
  EXPECT_EQ(Open().items().Require(42), item);

  Put("FKY", File("FKY").replace(File("FKY").find("\"AB\""), 4, "AB"));
  EXPECT_THAT(Open().items().NumbersInKeyOrder(KeyList::kDescription, "Nail,"), ElementsAre(42));
}

TEST_F(ItemFiles, FiguresThatDoNotFitAreRefusedButTurnsStop) {
  CompanyBuilder().WithBranches(1).Build(drives_, id_);
  // The limits follow from the stored widths: four digits for the number, 4 bytes for the price
  // (2^32 - 1), 3 for quantities (2^24 - 1), 2 for a branch. Units sold in the year are a
  // single-precision number, which holds whole numbers exactly up to 2^24 = 16777216.
  const std::pair<Item, const char*> cases[] = {
      {{.number = 10000}, "Number of Item 10000"},
      {{.number = 7, .list_price = Cents{4'294'967'296}}, "List Price of Item 7"},
      {{.number = 7, .on_order = -1}, "Quantity on Order of Item 7"},
      {{.number = 7, .layers = {{{16'777'216}}}}, "Quantity on Hand of Item 7"},
      {{.number = 7, .at_branch = {65'536}}, "Branch Quantity of Item 7"},
      {{.number = 7, .year = {16'777'217}}, "Units Sold of Item 7"},
  };
  for (const auto& [item, figure] : cases) {
    EXPECT_EQ(RefusalOf(Adding(item)), figure + std::string(" Out of Range"));
  }

  // Turns of the period are a signed 16-bit number and are held at its ends instead of being
  // refused.
  Change(Adding({.number = 7, .period = {40'000}}));
  Change(Adding({.number = 8, .period = {-40'000}}));
  EXPECT_EQ(Open().items().Require(7).period.turns, 32767);
  EXPECT_EQ(Open().items().Require(8).period.turns, -32768);
}

TEST_F(ItemFiles, PairFreedLastIsTakenFirst) {
  EXPECT_EQ(Open().items().SuggestedNumber(), 1);
  for (const int number : {5, 6, 9999}) Change(Adding({.number = number}));
  // The suggestion is one above the highest number, and 9999 has none above it.
  EXPECT_EQ(Open().items().SuggestedNumber(), std::nullopt);
  for (const int number : {5, 9999}) {
    Change([=](Company& company) { company.mutable_items().DeleteItem(number); });
  }
  Change(Adding({.number = 2}));
  // Items 5, 6 and 9999 took records 1, 3 and 5. Record 5 was freed last, so item 2 gets it;
  // record 1 stays in the index under key 0.
  EXPECT_EQ(File("XX").substr(11), Hex("04 00 05 00 0C 00 03 00 00 00 01 00"));
  EXPECT_EQ(Open().items().SuggestedNumber(), 7);
}

TEST_F(ItemFiles, HoldAtMost7999) {
  Change([](Company& company) {
    for (int number = 1; number <= 7999; ++number) {
      company.mutable_items().AddItem({.number = number});
    }
  });
  EXPECT_EQ(RefusalOf(Adding({.number = 8000})), "Item Limit Exceeded");
  EXPECT_EQ(Open().items().NumbersInKeyOrder(KeyList::kVendor, "0").size(), 7999U);
}

TEST(KeyLists, RecordThatIsNoMemberIsLeftAlone) {
  RecordFile file = RecordFile::Empty(FilePath('C', "I-ACME01.INV"), kItemRecordLength);
  KeyLists lists;
  for (const int number : {1, 2, 3}) {
    const int record = 2 * number - 1;
    PackItemRecord(file, record, {.number = number, .description = std::string(1, '@' + number)});
    for (const KeyList list : kKeyLists) lists.Insert(file, list, record);
  }
  lists.Remove(file, KeyList::kDescription, 3);
  // Record 3 is out by now; a second removal must not disturb its old neighbours.
  lists.Remove(file, KeyList::kDescription, 3);
  EXPECT_THAT(lists.Members(file, KeyList::kDescription, ""), ElementsAre(1, 5));
  EXPECT_EQ(ReadItemLink(file, 1, KeyList::kDescription, Link::kNext), 5);
}

// Each list as a plain sequence, to which a member is appended before a stable sort.
struct Model {
  void Store(const Item& item) {
    const auto [old, is_new] = items.emplace(item.number, item);
    for (const KeyList list : kKeyLists) {
      // An unchanged key keeps its place among equals; a changed one goes to the end.
      if (!is_new && KeyText(old->second, list) == KeyText(item, list)) continue;
      std::erase(linked[list], item.number);
      linked[list].push_back(item.number);
    }
    // Only now, as the loop compares with the old keys.
    old->second = item;
  }

  void Erase(int number) {
    items.erase(number);
    for (const KeyList list : kKeyLists) std::erase(linked[list], number);
  }

  std::vector<int> InOrder(KeyList list, std::string_view prefix) {
    const auto key = [&](int number) { return KeyText(items.at(number), list); };
    std::vector<int> numbers = linked[list];
    std::erase_if(numbers, [&](int number) { return !key(number).starts_with(prefix); });
    // Stable, so equal keys stay in the order they were linked.
    std::ranges::stable_sort(numbers, {}, key);
    return numbers;
  }

  std::map<int, Item> items;
  std::map<KeyList, std::vector<int>> linked;
};

void ChangeAtRandom(Items& items, Model& model, std::mt19937& random) {
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const auto text = [&] { return std::array{"", "A", "AB", "B,", "\"", "\xE9"}[below(6)]; };
  // Few numbers and texts make equal keys frequent. The draws in braces run from left to right, so
  // a seed gives one sequence.
  const Item item{1 + below(200), text(), text(), "EA", below(3) * 9, text()};
  if (model.items.contains(item.number) && below(2) == 0) {
    items.DeleteItem(item.number);
    model.Erase(item.number);
    return;
  }
  model.items.contains(item.number) ? items.WriteItemRecord(item) : items.AddItem(item);
  model.Store(item);
}

TEST_F(ItemFiles, RandomChangesMatchASortedModel) {
  std::mt19937 random(1);
  Model model;
  for (int round = 0; round < 50; ++round) {
    Change([&](Company& company) {
      for (int step = 0; step < 80; ++step) ChangeAtRandom(company.mutable_items(), model, random);
    });
    Company company = Open();
    std::map<int, Item> stored;
    for (const int number : company.items().Numbers()) {
      stored[number] = company.items().Require(number);
    }
    ASSERT_EQ(stored, model.items);
    for (const KeyList list : kKeyLists) {
      // The last prefix reaches vendor 9 with a reference that starts with A.
      for (const char* prefix : {"", "A", "00009A"}) {
        ASSERT_EQ(company.items().NumbersInKeyOrder(list, prefix), model.InOrder(list, prefix));
      }
    }
  }
  Change([&](Company& company) {
    for (const auto& [number, item] : model.items) company.mutable_items().DeleteItem(number);
  });
  // The same bytes as in a new company, so no head or tail is left over.
  EXPECT_EQ(File("FKY"), Lines(" 6 |-1 |-1 |-1 |-1 |-1 |-1 |-1 |"));
}

}  // namespace
}  // namespace quillon
