// The receivables edition's customers.
#include <algorithm>
#include <numeric>

#include "editions/config.h"
#include "editions/receivables.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "export/tables/extractors.h"

namespace quillon::tables {
namespace {

using editions::Customer;
using Aging = decltype(Customer::aging);

// These values of Customer::type decide where a payment's amount comes from and whether the
// balances are rolled. A customer of any other type keeps the payment as stored, and the aging is
// not rolled.
constexpr char kNoPayment = 'A';
constexpr char kFixedPayment = 'F';
constexpr char kDefinedPayment = 'P';
constexpr char kRevolving = 'V';

constexpr std::int64_t kLargestLocalPhone = 19'999'999;

std::string PhoneText(std::int64_t phone) {
  if (phone == 0) return "";
  const std::string text = NumberText(phone);
  // A text of three characters would give a start of -1, which substr would take as a huge
  // position and throw. The lower bound of 0 prevents that.
  const std::string line = "-" + text.substr(std::max(Length(text) - 4, 0));
  // Up to the limit the result has the form 555-1234. Above it one more group goes in front, as in
  // 555/555-1234.
  if (phone <= kLargestLocalPhone) return Slice(text, 2, 3) + line;
  return Slice(text, 2, 3) + "/" + Slice(text, 5, 3) + line;
}

Cents Payment(const Customer& customer, const std::map<int, Cents>& definitions) {
  if (customer.type == kNoPayment) return {};
  if (customer.type != kDefinedPayment) return customer.payment;
  // For this type the payment holds the number of a definition, not an amount. A zero, or a number
  // that has no definition, gives a payment of zero.
  const auto definition = definitions.find(WholePart(customer.payment.real()));
  const bool found = !customer.payment.is_zero() && definition != definitions.end();
  return found ? definition->second : Cents{};
}

Cents PaymentDue(const Customer& customer, int revolving_rate) {
  const Cents current = customer.aging[0];
  if (customer.type == kRevolving) {
    const Cents share = Cents::Floor((current * revolving_rate).real() / 10'000);
    // With a payment of 20.00 and 500.00 current, a share of 25.00 is what falls due, while a
    // share of 15.00 gives way to the payment of 20.00. If only 12.00 is current and the share is
    // below 20.00, the minimum at the end makes it 12.00.
    if (share >= customer.payment) return share;
  }
  return std::min(current, customer.payment);
}

// Ages the older periods by one, and moves the payment due out of the current period, unless the
// period's credits cover all that is owed.
Aging RollPaymentDue(const Customer& customer, int revolving_rate) {
  const auto [current, second, third, fourth] = customer.aging;
  Cents due = PaymentDue(customer, revolving_rate);
  // With nothing unaged, 30 due and 10, 5 and 2 in the older periods, credits of 47 or more cancel
  // the payment due. The older periods still move on.
  if (customer.unaged + due + second + third + fourth <= customer.credits) due = {};
  // Balances of 100, 10, 5 and 2 with 30 due become 70, 30, 10 and 7. The total stays 117, as the
  // last period gathers whatever is older.
  return {current - due, due, second, third + fourth};
}

Aging AgedBalances(const Customer& customer, int revolving_rate) {
  const bool pays_by_instalments = customer.type == kRevolving || customer.type == kFixedPayment;
  Aging aging = pays_by_instalments ? RollPaymentDue(customer, revolving_rate) : customer.aging;
  for (std::size_t period = 1; period < aging.size(); ++period) {
    // A credit in an older period is taken off the current one, and its own period becomes zero:
    // 50, -20, 10 and 0 become 30, 0, 10 and 0. This must follow the roll, which moves amounts
    // between the periods.
    if (aging[period].is_negative()) aging[0] += std::exchange(aging[period], {});
  }
  if (customer.type == kRevolving) aging[0] += customer.unaged;
  return aging;
}

Cells BalanceCells(const Customer& customer, const editions::EditionConfig& config) {
  // Without aging there is a single column. The unaged amount is the starting value of its sum, so
  // it is counted for every type of customer.
  if (!config.ages_balances) {
    return {
        {"Customer Balance", FormatCents(std::accumulate(customer.aging.begin(),
                                                         customer.aging.end(), customer.unaged))}};
  }
  const Aging aging = AgedBalances(customer, config.revolving_rate);
  return {
      {"Revolving Balance", FormatCents(aging[0])},
      {"Aging Period 2", FormatCents(aging[1])},
      {"Aging Period 3", FormatCents(aging[2])},
      {"Aging Period 4", FormatCents(aging[3])},
  };
}

Cells CustomerCells(const editions::EditionConfig& config, const std::map<int, Cents>& definitions,
                    const Customer& customer) {
  // The order here is the order of the columns. Credits and debits go out with their signs turned.
  Cells cells = {
      {"Customer Number", Whole(customer.number)},
      {"Customer Name", Text(customer.name)},
      {"Address L1", Text(customer.address[0])},
      {"Address L2", Text(customer.address[1])},
      {"Address L3", Text(customer.address[2])},
      {"Phone", Text(PhoneText(customer.phone))},
      {"Account Type", Text(std::string(1, customer.type))},
      {"Payment Definition", FormatCents(Payment(customer, definitions))},
      {"User Category", Text(customer.category)},
      {"Times Past Due YTD", Whole(customer.past_due_this_year)},
      {"Times Past Due Life", Whole(customer.past_due_ever)},
      {"Credits This Period", FormatCents(-customer.credits)},
      {"Debits This Period", FormatCents(-customer.debits)},
  };
  // One or four columns come in here. The edition's configuration decides which, not the customer,
  // so the rows of one table agree.
  std::ranges::move(BalanceCells(customer, config), std::back_inserter(cells));
  cells.push_back({"Finance Charges YTD", FormatCents(customer.finance_charges)});
  cells.push_back({"Total Charges YTD", FormatCents(customer.total_charges)});
  cells.push_back({"High Balance", FormatCents(customer.high_balance)});
  return cells;
}

}  // namespace

Table ExportCustomers(Drives& drives, const CompanyId& id) {
  // The configuration and the definitions are read once and bound in front, which leaves a
  // function of the customer alone. bind_front keeps its own copies, so it does not depend on the
  // temporaries it was given.
  return Tabulate(editions::ReadCustomers(drives, id),
                  std::bind_front(CustomerCells, editions::ReadEditionConfig(drives, id),
                                  editions::ReadPaymentDefinitions(drives, id)));
}

}  // namespace quillon::tables
