/*
 * Runs the program that shortens the purchase order file and checks that the open orders survive
 * it. The work starts when GO is typed, in either case, and other answers leave the files alone.
 * The tests compare the orders before and after a full run, after a failure at each storage
 * operation in turn, and on a machine where the program diskette must make way for a scratch one.
 */
#include "maintenance/closed_orders.h"
#include "support/program_test.h"

namespace quillon {
namespace {

class RecoverSpace : public ProgramTest {
 protected:
  void GivenClosedOrders() { Given(WithClosedOrders()); }
};

TEST_F(RecoverSpace, CutsTheFileBehindTheLastOpenOrder) {
  GivenClosedOrders();
  const auto before = DataFiles();
  const std::vector<Order> orders = Books().orders().All();
  Run("75");
  Type("", "no", kF1);
  EXPECT_EQ(DataFiles(), before);

  Run("75");
  Type("go");
  EXPECT_EQ(Row(5), "                       `Recover Space' has ended.");
  Type(kBack, "");
  EXPECT_TRUE(HasEnded());
  // Four records of 14 bytes remain, 56 bytes in all, which is the file up to its last open order.
  EXPECT_EQ(storage.Get("C:I-ACME01.PO").size(), 4 * 14);
  EXPECT_EQ(Books().orders().All(), orders);
  // The same number of files as before means that no work file is left behind.
  EXPECT_EQ(DataFiles().size(), before.size());
}

TEST_F(RecoverSpace, NoFailureLosesAnOrder) {
  // Fails the first storage operation, then the second, and so on. The loop ends after the first
  // pass in which no fault struck, because nth has then gone past the last operation. The test for
  // 1 lets the first pass run.
  for (int nth = 1; nth == 1 || storage.fault_struck(); ++nth) {
    GivenClosedOrders();
    const std::vector<Order> orders = Books().orders().All();
    Run("75");
    storage.FailAt(nth);
    Type("GO");
    terminal().HangUp();
    ASSERT_EQ(Books().orders().All(), orders) << nth;
  }
}

TEST_F(RecoverSpace, SwapsTheProgramDisketteForAScratchOne) {
  storage.Insert('B');
  session().set_data_drive('B');
  GivenClosedOrders();
  block().system().set_program_drive_type(DriveType::kRemovable);
  Start("K03CMP", "K03QRN");
  Type("GO");
  Dismiss("Disk in Drive C Is a Program Disk");
  const auto programs = storage.Eject('C');
  Type("GO");
  Dismiss("Disk Not Ready");
  storage.Insert('C');
  // One byte less than 103 records of 14 bytes: 1442 - 1 = 1441.
  storage.SetFreeBytes('C', 103 * 14 - 1);
  Type("GO");
  Dismiss("Disk Capacity Exceeded");
  storage.SetFreeBytes('C', std::nullopt);
  storage.SetWriteProtected('B', true);
  Type("GO");
  Dismiss("Disk Write-Protected");
  storage.SetWriteProtected('B', false);

  Type("GO", "");
  EXPECT_THAT(Screen(), Shows("Insert the I/C Maintenance disk in drive C."));
  // The scratch diskette must be empty again before it is exchanged for the program diskette.
  EXPECT_THAT(storage.files('C'), IsEmpty());
  storage.Insert('C', programs);
  Dismiss("Incorrect Disk in Drive C");
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(storage.Get("B:I-ACME01.PO").size(), 4 * 14);
}

}  // namespace
}  // namespace quillon
