/*
 * Types whole dialogues into the item screens and compares the stored items, their key lists and
 * the data files with what is expected. Each test prepares its own company, runs the program and
 * takes option 6, then adds, changes, deletes or scrolls. The fields are answered strictly in
 * screen order, from the item number to the list price, and one more answer confirms, so a new
 * field would shift the answers behind it. A change that is abandoned, or that fails while it is
 * saved, must leave the files as they were.
 */
#include "support/program_test.h"

namespace quillon {
namespace {

using EditItems = ProgramTest;

TEST_F(EditItems, AddChecksEachField) {
  Given(Acme().WithDepartments(2));
  Run("72");
  Type("6", "3", "", "hw", "0");
  Dismiss("Invalid Primary Vendor Number");
  // The step back from the reorder point lets Blot be corrected to Bolt. Department 3 is refused
  // because the company has two.
  Type("3", "B-17", "Blot", kBack, "Bolt", "20", "3");
  Dismiss("Invalid Department No");
  Type("2", "y");
  Dismiss("Invalid Response");
  Type("N", "BX", "144");
  // A minus sign may follow the number, so 5- is negative. 42949673 dollars are 4,294,967,300
  // cents, just more than the 4,294,967,295 that 32 unsigned bits can hold.
  for (const char* price : {"5-", "42949673."}) {
    Type(price);
    Dismiss("Invalid List Price");
  }
  // N returns to the price and the empty answer keeps it, so the screen can be checked before the
  // next empty answer stores the item.
  Type("1234.5", "N", "");
  EXPECT_THAT(Screen(), Shows("                          Adding Item\n"
                              "                         Item No------------->1\n"
                              "                         Category Code------->HW\n"
                              "                         Primary Vendor No--->3\n"));
  EXPECT_EQ(Row(15), "                         List Price---------->     1,234.50");
  Type("");
  EXPECT_EQ(Row(5), "                         Item No------------->    2");
  Type("1");
  Dismiss("Item Already Exists");
  // Hanging up in the middle of the next entry shows that item 1 was stored when it was confirmed,
  // not when the program ended.
  terminal().HangUp();
  EXPECT_EQ(Books().items().Find(1), (Item{.number = 1,
                                           .description = "Bolt",
                                           .category = "HW",
                                           .unit = "BX",
                                           .vendor = 3,
                                           .vendor_reference = "B-17",
                                           .department = 2,
                                           .taxable = false,
                                           .list_price = Cents{123450},
                                           .reorder_point = 20,
                                           .reorder_quantity = 144}));
}

TEST_F(EditItems, ChangeKeepsTheStockAndLinksTheItemAnew) {
  Given(Acme()
            .WithItem(7, {.on_hand = 4, .cost = 250, .price = 123456, .description = "Anvil"})
            .WithItem(8, {.description = "Bolt"}));
  // Taken from the stored item, so stock, cost and price must all come through the change
  // untouched.
  Item expected = Books().items().Require(7);
  expected.description = "Vise";
  Run("72");
  Type("6", "2", "9");
  Dismiss("Invalid Item Number");
  Type("7", "", "", "", "Vise", "", "", "", "", "", "", "");
  EXPECT_EQ(Books().items().Find(7), expected);
  // Anvil sorted before Bolt but Vise sorts behind it, so item 7 moves from the front of the list
  // to its end.
  EXPECT_THAT(Books().items().NumbersInKeyOrder(KeyList::kDescription), ElementsAre(8, 7));

  const auto before = DataFiles();
  // The category ZZ is typed and then given up by stepping back out of the screen, so the display
  // of item 8 still shows none.
  Type("2", "8", "ZZ", kBack, kBack, kBack, "1", "8");
  EXPECT_EQ(Row(6), "                         Category Code------->");
  EXPECT_EQ(DataFiles(), before);
}

TEST_F(EditItems, ChangingNoKeyLeavesTheKeyListsAlone) {
  Given(Acme().WithItem(7, {.description = "Anvil"}).WithItem(8, {.description = "Bolt"}));
  const std::string keys = storage.Get("C:I-ACME01.FKY");
  Run("72");
  Type("6", "2", "7", "", "", "", "", "", "", "", "PK", "", "", "");
  EXPECT_EQ(Books().items().Require(7).unit, "PK");
  EXPECT_EQ(storage.Get("C:I-ACME01.FKY"), keys);
}

TEST_F(EditItems, OnlyAnUnusedItemIsDeleted) {
  // Items 1 and 2 are in stock too, yet the order and the backorder are what is reported, so those
  // come before the test for stock. The first layer of item 3 is empty, so that test must look at
  // later layers as well.
  Given(Acme()
            .WithCustomer(12)
            .WithVendor(3)
            .WithItem(1, {.on_hand = 1})
            .WithItem(2, {.on_hand = 1})
            .WithItem({.number = 3, .layers = {{{}, {5, Cents{10}}}}})
            .WithItem(4)
            .WithOrder({.vendor = 3, .number = "1", .lines = {{.item = 1, .open = 1}}})
            .WithBackorder({12, 2, 1}));
  Run("72");
  Type("6", "4", "1");
  Dismiss("This Item on Order");
  Type("4", "2");
  Dismiss("This Item on Backorder");
  Type("4", "3");
  Dismiss("This Item on Hand");
  Type("4", "4", "N", "4", "4", "Y");
  EXPECT_EQ(Row(4), "                         Item  4  Deleted");
  EXPECT_THAT(Books().items().Numbers(), ElementsAre(1, 2, 3));
}

TEST_F(EditItems, ScrollStartsAtTheNextItemOrElseTheFirst) {
  Given(Acme().WithItem(7).WithItem(20).WithItem(30));
  Run("72");
  Type("6");
  // There is no item 8, so the list starts at the next one, 20. Nothing follows 31, so it starts
  // over at 7.
  for (const auto& [start, first] : {std::pair{"8", ">20"}, {"31", ">7"}}) {
    PressAtLine(2, kF3);
    Type("5", start);
    EXPECT_THAT(Row(5), Shows(first));
    Type(kF1);
  }
}

TEST_F(EditItems, FailedSaveLeavesTheFilesAsTheyWere) {
  Given(Acme().WithItem(7));
  const auto before = DataFiles();
  Run("72");
  Type("6", "3", "", "", "", "", "Bolt", "", "", "", "", "", "");
  // Set after the last field is answered, so that the third storage operation from here belongs to
  // the save and not to the dialogue before it.
  storage.FailAt(3);
  Type("");
  EXPECT_THAT(Screen(), Shows("Terminal error  61  at line  601  of program  372.1"));
  Type("");
  EXPECT_EQ(DataFiles(), before);
}

}  // namespace
}  // namespace quillon
