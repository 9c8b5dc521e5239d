/*
 * Tests how orders are stored and limited. PO holds 14-byte records, a header linked to its lines
 * one after another; PBM keeps one bit per record, set while it is free; POX lists the orders by
 * vendor. Adding and Updating wrap an order as a change for Change or RefusalOf to run.
 */
#include <string>
#include <vector>

#include "books.h"

namespace quillon {
namespace {

class OrderFiles : public Books {
 protected:
  static Order OrderOf(int vendor, int lines, std::string number = "1") {
    return {vendor, std::move(number), Date(3, 1, 5),
            std::vector(lines, OrderLine{7, 10, Cents{250}})};
  }
  static auto Adding(const Order& order, int times = 1) {
    return [=](Company& company) {
      for (int i = 0; i < times; ++i) company.mutable_orders().Add(order);
    };
  }
  auto Updating(const Order& order) {
    return [=](Company& company) { company.mutable_orders().Update(order); };
  }
};

TEST_F(OrderFiles, OrdersToTheByteInVendorOrder) {
  Change(Adding(OrderOf(30, 2, "1001")));
  EXPECT_EQ(File("PO"), "1001    " + Hex("00 7D 44 90 02 00") +
                            Hex("07 00 0A 00 00 00 00 00 00 00 7A 88 03 00") +
                            Hex("07 00 0A 00 00 00 00 00 00 00 7A 88 00 00"));
  // Three records are in use, so the top three bits of the first byte are clear.
  EXPECT_EQ(File("PBM"), Hex("1F") + std::string(383, '\xFF'));

  for (const int vendor : {31, 30, 29}) Change(Adding(OrderOf(vendor, 1)));
  // Vendors are stored doubled, 3A being 58 for vendor 29. The two orders of vendor 30 stay in the
  // order they were added, at records 1 and 6.
  EXPECT_EQ(File("POX").substr(11), Hex("3A 00 08 00 3C 00 01 00 3C 00 06 00 3E 00 04 00"));
  EXPECT_THAT(Open().orders().OfVendor(30),
              testing::ElementsAre(testing::Field(&Order::number, "1001"),
                                   testing::Field(&Order::number, "1")));
}

TEST_F(OrderFiles, ClosedLinesAreFreedAndTheirSpaceRecovered) {
  Change(Adding(OrderOf(30, 3), 2));
  std::vector<Order> orders = Open().orders().All();
  orders[0].lines.erase(orders[0].lines.begin() + 1);
  orders[0].lines[1].open = 32768;
  EXPECT_EQ(RefusalOf(Updating(orders[0])), "Open Quantity of Item 7 Out of Range");
  orders[0].lines[1].open = 6;
  orders[1].lines.clear();
  for (const Order& order : orders) Change(Updating(order));
  // Records 3 and 5 to 8 are free: the erased line and the whole second order, which goes once it
  // has no lines.
  EXPECT_EQ(File("PBM").substr(0, 2), Hex("2F FF"));

  Change([](Company& company) { company.mutable_orders().RecoverSpace(); });
  EXPECT_EQ(File("PO").size(), 4U * 14);
  EXPECT_EQ(File("PBM").size(), 512U);
  EXPECT_THAT(Open().orders().All(), testing::ElementsAre(orders[0]));
}

TEST_F(OrderFiles, AtMost500AreOpen) {
  Change(Adding(OrderOf(30, 1), 500));
  EXPECT_EQ(RefusalOf(Adding(OrderOf(30, 1))), "PO Limit Exceeded");
}

TEST_F(OrderFiles, LastOrderKeepsTheLinesThatGetOneOf4096Records) {
  Change(Adding(OrderOf(30, 50), 80));
  Change([](Company& company) {
    // Eighty orders of 51 records use 4080, which leaves 16: a header and 15 lines.
    EXPECT_EQ(company.mutable_orders().Add(OrderOf(31, 50)).lines.size(), 15U);
  });
  Order last = Open().orders().OfVendor(31).at(0);
  last.lines.pop_back();
  Change(Updating(last));
  // The popped line frees a single record, too little for a header and a line.
  EXPECT_EQ(RefusalOf(Adding(OrderOf(30, 1))), "PO Limit Exceeded");
}

}  // namespace
}  // namespace quillon
