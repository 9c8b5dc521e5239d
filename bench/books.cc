/*
 * Makes up a company of a given Scale and restates its journal for ledger. BuildBooks gathers
 * accounts, names, items and orders in a CompanyBuilder, adds functions that work on the Company
 * itself for the month's figures, the daily invoices and the journal, and then builds it all on
 * the drive under `home`. Customers, vendors and items are referred to by random numbers from 1 to
 * the same Scale's counts, so each reference names a record that was made. WriteLedgerJournal
 * opens the finished books from disk, so it has to come after BuildBooks.
 */
#include "books.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

#include "company/company.h"
#include "platform/host_storage.h"
#include "session_run.h"
#include "support/company_builder.h"

namespace quillon::bench {
namespace {

constexpr int kDepartments = 4;
// With four departments this is 22, which BuildBooks takes off the scale's count: 500 accounts
// leave 478 to add, and 50 leave 28.
constexpr int kConfiguredAccounts = 6 + 4 * kDepartments;  // those that the builder sets up
constexpr std::string_view kWords[] = {"Bolt",  "Nut",   "Washer", "Hinge", "Bracket", "Screw",
                                       "Valve", "Hose",  "Clamp",  "Pipe",  "Fitting", "Gasket",
                                       "Seal",  "Cable", "Switch", "Lamp"};

// A fixed sequence, the same on every machine.
class Numbers {
 public:
  // `bound` must be at least 1, as the remainder by zero is undefined. A Scale with no customers,
  // vendors or items would therefore break the draws below.
  int Below(int bound) { return static_cast<int>(engine_() % static_cast<unsigned>(bound)); }
  // Both ends are included: Between(1, 4) is 1 + Below(4), so 1 to 4.
  int Between(int low, int high) { return low + Below(high - low + 1); }

 private:
  std::mt19937 engine_{1993};
};

// The accounts beyond those of the configuration, spread over the classes.
void AddAccounts(CompanyBuilder& books, int count) {
  constexpr struct {
    int first;
    const char* name;
  } kRanges[] = {{1300, "Asset"},  {2200, "Liability"}, {3100, "Capital"},
                 {4100, "Income"}, {6000, "Expense"},   {7000, "Expense"}};
  // Deals the accounts out to the six ranges in turn. For i = 13 the range is 13 % 6 = 1, the
  // liabilities, and the number 2200 + 13 / 6 = 2202.
  for (int i = 0; i < count; ++i) {
    const auto& range = kRanges[i % std::size(kRanges)];
    const int number = range.first + i / static_cast<int>(std::size(kRanges));
    books.WithAccount(number, std::string(range.name) + " " + std::to_string(number));
  }
}

// One of the accounts 6000 and up that AddAccounts made.
int ExpenseAccount(Numbers& numbers, int accounts) {
  // The range at 6000 gets the fifth of every six added accounts. With 500 accounts, 478 are
  // added, and (478 - 5) / 6 + 1 = 79 of them lie there, 6000 to 6078; with 50 there are 4, 6000
  // to 6003. A change to the order or number of ranges in AddAccounts must be followed here.
  return 6000 + numbers.Below(std::max(1, (accounts - kConfiguredAccounts - 5) / 6 + 1));
}

void AddNames(CompanyBuilder& books, const Scale& scale) {
  for (int number = 1; number <= scale.customers; ++number) {
    books.WithCustomer(number, "Customer " + std::to_string(number),
                       Address{std::to_string(number) + " Main Street", "Springfield", "IL 62701"});
  }
  for (int number = 1; number <= scale.vendors; ++number) {
    books.WithVendor(number, "Vendor " + std::to_string(number),
                     Address{"PO Box " + std::to_string(number), "Columbus", "OH 43004"});
  }
}

// The figures of an item hang together: the list price is twice the cost, the year's sales are
// eleven times the period's, and the stock is split over two cost layers, the second a tenth
// cheaper. Seven on hand at 100 cents give layers of 3 at 100 and 4 at 90.
Item ItemAt(Numbers& numbers, const Scale& scale, int number) {
  const std::int64_t cost = numbers.Between(50, 20000);
  const Quantity on_hand = numbers.Between(0, 400);
  const Quantity sold = numbers.Between(0, 60);
  Item item{.number = number,
            .description = std::string(kWords[numbers.Below(std::size(kWords))]) + " " +
                           std::to_string(numbers.Between(1, 999)),
            .category = std::string(1, static_cast<char>('A' + numbers.Below(20))) +
                        std::to_string(numbers.Below(10)),
            .unit = "EA",
            .vendor = numbers.Between(1, scale.vendors),
            .department = numbers.Between(1, kDepartments),
            .taxable = numbers.Below(4) != 0,
            .list_price = Cents{cost * 2},
            .reorder_point = numbers.Between(0, 50),
            .reorder_quantity = 100,
            .layers = {CostLayer{on_hand / 2, Cents{cost}},
                       CostLayer{on_hand - on_hand / 2, Cents{cost - cost / 10}}},
            .period = {sold, Cents{cost * sold}, Cents{cost * 2 * sold}},
            .year = {sold * 11, Cents{cost * sold * 11}, Cents{cost * 2 * sold * 11}}};
  // The whole stock lies in the first branch, so that the branch quantity equals the sum of the
  // two layers.
  item.at_branch[0] = on_hand;
  return item;
}

void AddItemsAndOrders(CompanyBuilder& books, const Scale& scale) {
  // Each function that makes its own Numbers starts the same sequence afresh. A change to the
  // draws for items therefore shifts the orders below, but neither the daily invoices nor the
  // journal.
  Numbers numbers;
  for (int number = 1; number <= scale.items; ++number) {
    books.WithItem(ItemAt(numbers, scale, number));
  }
  for (int i = 1; i <= scale.open_orders; ++i) {
    Order order{.vendor = numbers.Between(1, scale.vendors),
                .number = "P" + std::to_string(10000 + i),
                .date = Date(12, numbers.Between(1, 26), 26)};
    for (int line = 0; line < 6; ++line) {
      order.lines.push_back({numbers.Between(1, scale.items), numbers.Between(1, 50),
                             Cents{numbers.Between(50, 9000)}});
    }
    books.WithOrder(order);
  }
  for (int i = 0; i < scale.backorders; ++i) {
    books.WithBackorder({numbers.Between(1, scale.customers), numbers.Between(1, scale.items),
                         numbers.Between(1, 20)});
  }
}

void AddDailyInvoices(Company& company, const Scale& scale) {
  Numbers numbers;
  for (int i = 1; i <= scale.daily_invoices; ++i) {
    DailyInvoice invoice{.number = std::to_string(5000 + i),
                         .date = Date(12, 26, 26),
                         .customer = numbers.Between(1, scale.customers),
                         .reference = "PO " + std::to_string(i)};
    for (int line = 0; line < 4; ++line) {
      // One draw fills both quantities of the line, so they are always equal.
      const Quantity sold = numbers.Between(1, 9);
      invoice.lines.push_back(
          {numbers.Between(1, scale.items), sold, sold, Cents{numbers.Between(100, 40000)}});
    }
    invoice.sales_tax = Cents{numbers.Between(0, 5000)};
    company.mutable_daily_invoices().AppendDailyInvoice(invoice);
  }
}

// One of the five kinds of entry that the entry programs write, in turn.
JournalEntry EntryAt(Numbers& numbers, const Scale& scale, int index) {
  using enum JournalCode;
  // The days run from 1 to 26 and start again: index 25 gives the 26th, index 26 the 1st.
  const Date date(12, 1 + index % 26, 26);
  const int customer = numbers.Between(1, scale.customers);
  const int vendor = numbers.Between(1, scale.vendors);
  const Cents amount{numbers.Between(100, 500000)};
  // Integer division drops the fraction. An amount of 10000 gives a part of 3333, and an invoice
  // of -10000, -3333 and 500 of tax, -13833 in all, which WriteLedgerJournal balances on account
  // 1100.
  const Cents part{amount.value() / 3};
  const std::string number = std::to_string(1000 + index);
  // The first four kinds leave a total that the posting has to charge to one more account.
  switch (index % 5) {
    case 0:
      return {kInvoiceRegister,
              date,
              number,
              {{kSales + numbers.Below(kDepartments), customer, -amount},
               {kSales + numbers.Below(kDepartments), customer, -part},
               {kSalesTaxPayable, customer, Cents{-amount.value() / 20}}}};
    case 1:
      return {kCashReceipts,
              date,
              number,
              {{kReceivables, customer, -amount}},
              "Customer " + std::to_string(customer)};
    case 2:
      return {
          kMerchandisePurchased,
          date,
          "V" + number,
          {{kInventory, vendor, amount}, {ExpenseAccount(numbers, scale.accounts), vendor, part}}};
    case 3:
      return {kCashDisbursements,
              date,
              number,
              {{kPayables, vendor, amount}},
              "Vendor " + std::to_string(vendor)};
    // The only kind that balances by itself: the expense and the cash cancel out, so
    // WriteLedgerJournal adds no balancing line.
    default:
      return {kGeneralJournal,
              date,
              number,
              {{ExpenseAccount(numbers, scale.accounts), 0, amount}, {kCash, 0, -amount}},
              "Monthly accrual\x14"};
  }
}

void FillJournal(Company& company, const Scale& scale) {
  Numbers numbers;
  // The scale counts journal records, not entries, and an entry has several lines. The loop
  // therefore asks the status after each entry and depends on WriteJournalEntry to raise the
  // count; the last entry may go past the mark.
  for (int index = 0; company.status().journal_records < scale.journal_records; ++index) {
    company.mutable_journal().WriteJournalEntry(EntryAt(numbers, scale, index));
  }
  company.mutable_status().last_entry_number = scale.journal_records;
}

void SetTheMonth(Company& company) {
  company.mutable_config().disbursements_account = kCash;
  Monthly& monthly = company.mutable_monthly();
  for (int department = 0; department < kDepartments; ++department) {
    // The departments get 1234567, 1235567, 1236567 and 1237567 cents. Being different, they would
    // show up a cost charged to the wrong department when the books are compared.
    monthly.cost_of_sales[department] = Cents{1234567 + department * 1000};
  }
}

// The account that a posting charges with the total of an entry of `code`.
const char* BalancingAccount(JournalCode code) {
  switch (code) {
    case JournalCode::kInvoiceRegister: return "1100";
    case JournalCode::kMerchandisePurchased: return "2010";
    default: return "1010";
  }
}

std::string Amount(Cents cents) {
  char text[32];
  const std::int64_t value = cents.value();
  // The sign is printed apart from the digits, because -5 / 100 is 0 and would lose it: -5 gives
  // "-$0.05" and -1234 gives "-$12.34".
  std::snprintf(text, sizeof text, "%s$%lld.%02lld", value < 0 ? "-" : "",
                static_cast<long long>(std::abs(value) / 100),
                static_cast<long long>(std::abs(value) % 100));
  return text;
}

}  // namespace

Scale Scale::Tenth() const {
  // The values follow the order in which Scale declares its fields, so a new field has to be put
  // in the same place here. Division rounds down: 7999 items become 799.
  return {items / 10,       accounts / 10,   customers / 10,      vendors / 10,
          open_orders / 10, backorders / 10, daily_invoices / 10, journal_records / 10};
}

void BuildBooks(const std::filesystem::path& home, const Scale& scale) {
  Install(home);
  CompanyBuilder books;
  books.WithDepartments(kDepartments).WithSalesTax("6").WithCosting(Costing::kFifo);
  AddAccounts(books, scale.accounts - kConfiguredAccounts);
  AddNames(books, scale);
  AddItemsAndOrders(books, scale);
  // The scale is captured by copy, so the function does not depend on when the builder calls it.
  books.With(SetTheMonth).With([scale](Company& company) {
    AddDailyInvoices(company, scale);
    FillJournal(company, scale);
  });

  HostStorage storage(home);
  Drives drives(storage);
  books.Build(drives, {kDrive, kCompanyCode});
}

void WriteLedgerJournal(const std::filesystem::path& home, const std::filesystem::path& file) {
  HostStorage storage(home);
  Drives drives(storage);
  Company company(drives, {kDrive, kCompanyCode});
  std::ofstream out(file);
  for (const JournalEntry& entry : company.journal().Entries()) {
    const Date date = entry.date;
    // The text has the month first and a year of two digits; ledger gets the year first, in four
    // digits, always in the 2000s: month 12, day 05, year 26 becomes 2026/12/05.
    out << "20" << date.text().substr(6, 2) << '/' << date.text().substr(0, 2) << '/'
        << date.text().substr(3, 2) << ' ' << LettersOf(entry.code) << ' ' << entry.reference
        << '\n';
    Cents total;
    for (const JournalLine& line : entry.lines) {
      out << "    " << std::abs(line.account);
      // The customer or vendor becomes a sub-account, such as 6003:17, which ledger can add up
      // into 6003. Zero means that there is none.
      if (line.second_key != 0) out << ':' << line.second_key;
      out << "    " << Amount(line.amount) << '\n';
      total = total + line.amount;
    }
    // Ledger gives a posting without an amount whatever balances the entry. An entry whose lines
    // already cancel needs no such line.
    if (!total.is_zero()) out << "    " << BalancingAccount(entry.code) << '\n';
    out << '\n';
  }
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quillon::bench
