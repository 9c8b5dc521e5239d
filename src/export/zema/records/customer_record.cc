/*
 * Turns a customer of the receivables edition into one record. AgeBalance first spreads the
 * balance over four periods, with PaymentDue giving the part that revolving and fixed types owe
 * now. CustomerRecord then writes the fields in the order of the file, so moving a call there
 * would shift the fields after it.
 */
#include <algorithm>
#include <array>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "export/zema/records/data_record.h"
#include "export/zema/records/records.h"

namespace quillon::zema {
namespace {

constexpr int kTextLength = 30;

// In dollars, the current period first. ZEMA takes reals, so a share of a balance is not rounded.
using Aging = std::array<double, 4>;

// A stored number has a 1 before its ten or seven digits.
std::string PhoneDigits(std::int64_t phone) {
  // 15551234567 loses its mark and gives "5551234567"; 15551234 gives three blanks and "5551234".
  // A 0 gives no digits at all.
  constexpr std::int64_t kLongMark = 10'000'000'000;
  constexpr std::int64_t kShortMark = 10'000'000;
  if (phone >= kLongMark / 10) phone -= kLongMark;
  if (phone > 2 * kShortMark) return ZeroPadded(phone, 10);
  if (phone > kShortMark && phone < 2 * kShortMark) {
    return Blanks(3) + ZeroPadded(phone - kShortMark, 7);
  }
  return "";
}

double PaymentDue(const editions::Customer& customer, int revolving_rate) {
  const double balance = Dollars(customer.aging[0]);
  const double payment = Dollars(customer.payment);
  // The rate is in hundredths of a percent: at 500, a balance of 400 has a share of 20. For type V
  // that is due if the payment is 20 or less; otherwise the payment is due, but no more than the
  // balance.
  const double share = revolving_rate / 10000.0 * balance;
  return customer.type == 'V' && share >= payment ? share : std::min(balance, payment);
}

Aging AgeBalance(const editions::Customer& customer, const editions::EditionConfig& config) {
  Aging aging;
  std::ranges::transform(customer.aging, aging.begin(), Dollars);
  if (!config.ages_balances) {
    aging = {aging[0] + aging[3] + aging[2] + aging[1], 0, 0, 0};
  } else if (customer.type == 'V' || customer.type == 'F') {
    const double due = PaymentDue(customer, config.revolving_rate);
    // The older periods move up by one and the last two merge, so the total stays the same: 100,
    // 20, 10, 5 with 25 due becomes 75, 25, 20, 15.
    aging = {aging[0] - due, due, aging[1], aging[3] + aging[2]};
  }
  for (std::size_t period = 1; period < aging.size(); ++period) {
    if (aging[period] >= 0) continue;
    // A credit in a later period is taken off the current one, so no past-due figure is negative.
    aging[0] += aging[period];
    aging[period] = 0;
  }
  aging[0] += Dollars(customer.unaged);
  return aging;
}

}  // namespace

std::string CustomerRecord(const editions::Customer& customer,
                           const editions::EditionConfig& config) {
  const Aging aging = AgeBalance(customer, config);
  const double past_due = aging[1] + aging[2] + aging[3];

  DataRecord record;
  record.Integer(customer.stored_number).Text(customer.name, kTextLength);
  for (const std::string& line : customer.address) record.Text(line, kTextLength);
  record.Text(PhoneDigits(customer.phone), 10);
  record.Real(past_due).Real(aging[0]).Real(past_due + aging[0]);
  record.Text({&customer.type, 1}, 1).Amount(customer.payment).Text(customer.category, 2);
  record.Integer(customer.past_due_this_year).Integer(customer.past_due_ever);
  record.Amount(-customer.credits).Amount(-customer.debits);
  // Without aging the four periods are written as 0, though the totals above still carry the whole
  // balance.
  for (const double period : aging) record.Real(config.ages_balances ? period : 0);
  record.Amount(customer.finance_charges).Amount(customer.total_charges);
  return record.Amount(customer.high_balance).bytes();
}

}  // namespace quillon::zema
