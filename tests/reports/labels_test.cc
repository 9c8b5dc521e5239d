/*
 * Drives the price label program through its prompts and compares the printed labels with fixed
 * texts. The fixture loads the sample company; Type() answers prompts, Dismiss() clears the
 * message expected, and Paper() hands over only what was printed since it was last read.
 */
#include "reports/documents/labels.h"

#include "encoding/text.h"
#include "reports/sample_company.h"

namespace quillon {
namespace {

// In the code BLACKHORSE, 12/26/26 is BLLHLH. The widgets have cost 2.33 on average.
const std::string kWidgetLabel = R"(
  7        Widget
           BLLHLH
 LAA                10.00


)";
const std::string kAnvilLabel = R"(
  12       Anvil
           BLLHLH
 BEEEEE          1,500.00


)";
// Nothing is in stock, so the average cost is 0, coded as E; the last cost of .30 would give AE.
const std::string kWireLabel = R"(
  305      Wire
           BLLHLH
 E                    .50


)";

class Labels : public PrintedReportTest {
 protected:
  Labels() { Given(SampleCompany()); }
};

// ABC has letters for 1 to 3, so 30421 loses its 0 and 4. Characters that are not digits are coded
// like 0.
TEST(LabelCode, LeavesOutTheDigitsThatItIsTooShortFor) {
  EXPECT_EQ(documents::EncodeLabelDigits("1234567890", "BLACKHORSE"), "BLACKHORSE");
  EXPECT_EQ(documents::EncodeLabelDigits("30421", "ABC"), "CBA");
  EXPECT_EQ(documents::EncodeLabelDigits("1-2 ", "BLACKHORSE"), "BELE");
}

TEST_F(Labels, ForAllItemsWithOrWithoutStock) {
  Run("28", "29");
  Type("", "3");
  Dismiss("Invalid Option");
  Type("1", "0");
  Dismiss("Invalid Quantity");
  Type(kBack, "1", "2", "Y");
  // The alignment pattern is six lines high, like a label.
  std::string pattern = "\n";
  for (int i = 0; i < 5; ++i) pattern += " *** INVENTORY  CONTROL ***\n";
  EXPECT_EQ(Paper(), pattern);

  Type("N");
  EXPECT_EQ(Paper(),
            kWidgetLabel + kWidgetLabel + kAnvilLabel + kAnvilLabel + kWireLabel + kWireLabel);
  EXPECT_THAT(Screen(), Shows(R"(
                      Price Label Options

                      0  Label Date (MM/DD/YY): 12/26/26

                      1  All Item Numbers

                      2  Selected Item Numbers

                      Enter option number or press  F1
)"));
  Type(kF2);
  EXPECT_TRUE(HasEnded());
}

TEST_F(Labels, ForSelectedItemsInTheOrderTyped) {
  Run("28", "29");
  Type("2", "8");
  Dismiss("Invalid Item Number");
  Type("305", "");
  Dismiss("Invalid Quantity");
  Type("1", "12", kBack, "7", "2");
  EXPECT_EQ(Row(4), "                   Item--Qty Item--Qty Item--Qty Item--Qty");
  EXPECT_EQ(Row(5), "                    305    1    7    2");
  Type("", "N");
  EXPECT_EQ(Paper(), kWireLabel + kWidgetLabel + kWidgetLabel);

  Type("2", "7", "1", kF2, "2");
  // Fifty pairs at four to a row end with two in row 17, and the list then closes without an empty
  // line.
  for (int i = 0; i < 50; ++i) Type("12", "1");
  EXPECT_EQ(Row(17), "                     12    1   12    1");
  EXPECT_THAT(Row(19), Shows("Align the form? (Y/N)"));
  // F1 leaves the queue in place, so 29 comes up next, while F2 at the options drops it.
  Type(kF1, kF1);
  EXPECT_EQ(Paper(), "");
  Dismiss("No Daily Invoices");
}

// April 31 is refused like an empty date. Option 0 replaces 01/01/27 by 03/04/05, whose digits
// 030405 are coded EAECEK.
TEST_F(Labels, SessionWithoutADateIsAskedForOne) {
  session().set_today({});
  Run("28");
  for (const Input& input : {Input(""), Input(kF1), Input("043127")}) {
    Type(input);
    Dismiss("Invalid Date");
  }
  Type("010127", "0", "03-04-05", "1", "", "N");
  EXPECT_THAT(Paper(), Shows(Blanks(11) + "EAECEK\n"));
}

TEST_F(Labels, QuitEndsTheRunWithoutAClosingText) {
  session().set_report_settings({.destination = Destination::kParallelPrinter, .left_margin = 8});
  Run("28");
  Type("1", "");
  // The key has to be set before N, which starts the printing.
  PressAtLine(3, kF1);
  Type("N");
  EXPECT_EQ(Paper(), "\n     7        Widget\n");
  EXPECT_TRUE(HasEnded());
}

}  // namespace
}  // namespace quillon
