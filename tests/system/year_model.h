// What a year of business should leave in the books, worked out from the bookkeeping rules alone:
// the stock of each item as its cost layers, and the balance of each account. It shares no code
// with the stores or the programs, so that a fault in them cannot agree with itself here.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace quillon {

enum class Method { kLifo, kFifo, kAverage };

struct ModelLayer {
  std::int64_t quantity = 0;
  std::int64_t cost = 0;  // cents a unit

  bool operator==(const ModelLayer&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ModelLayer& layer) {
    return out << layer.quantity << " at " << layer.cost;
  }
};

// The newest first, as the item keeps them.
using ModelLayers = std::array<ModelLayer, 3>;

// What an item has sold: units, their cost and the sales, in cents.
struct ModelSales {
  std::int64_t units = 0;
  std::int64_t cost = 0;
  std::int64_t sales = 0;

  bool operator==(const ModelSales&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ModelSales& sold) {
    return out << sold.units << " units costing " << sold.cost << " sold for " << sold.sales;
  }
};

// What a customer still waits for.
struct ModelBackorder {
  int customer = 0;
  int item = 0;
  std::int64_t quantity = 0;

  bool operator==(const ModelBackorder&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ModelBackorder& backorder) {
    return out << backorder.quantity << " of item " << backorder.item << " for customer "
               << backorder.customer;
  }
};

// The accounts that the model books to, as the test sets them up. The department accounts are
// those of department 1; department d has the account of department 1, plus d - 1.
struct ModelAccounts {
  int cash, receivables, inventory, payables, sales_tax, capital, sales, cost_of_sales, overage,
      shrink, income_transfer;
};

class YearModel {
 public:
  YearModel(Method method, const ModelAccounts& accounts) : method_(method), accounts_(accounts) {}

  // An item of `department`, with nothing in stock yet.
  void AddItem(int item, int department) { departments_[item] = department; }
  // Stock counted in or bought: `quantity` at `cost` a unit.
  std::int64_t StockIn(int item, std::int64_t quantity, std::int64_t cost);
  void Receive(int item, std::int64_t quantity, std::int64_t cost);
  // Goods sent back to the vendor, at what they cost by the costing method; under average costing
  // the receipt keeps the last cost for the line. Gives what the receipt takes off.
  std::int64_t ReturnToVendor(int item, std::int64_t quantity);
  // A line sold on account at `price` a unit less `discount`, with the tax when the item is
  // taxable, both in hundredths of a percent; a negative quantity is the customer's return. Gives
  // the line's total.
  std::int64_t Sell(int item, std::int64_t quantity, std::int64_t price, int discount,
                    int tax_rate);
  // The customer's shortfall waits, after the customer's earlier backorders.
  void Backorder(int customer, int item, std::int64_t shortfall);
  // The customer whose backorders are filled when they are walked from the first, and the items
  // and quantities that go onto the invoice; none when nothing is in stock for anyone.
  struct Filling {
    int customer = 0;
    std::vector<std::pair<int, std::int64_t>> lines;
    int passed = 0;  // entries looked at and passed over before the customer's
  };
  std::optional<Filling> FillBackorders();
  // Paid by a customer with the invoice.
  void Tender(std::int64_t amount) { Book(accounts_.cash, accounts_.receivables, amount); }
  // The item counted at `counted`; an increase comes in at `cost` a unit. Gives the value of the
  // difference.
  std::int64_t Count(int item, std::int64_t counted, std::int64_t cost);
  // Moves the month's cost of sales out of the inventory.
  void Post();
  // The items' figures for the month start again; at the end of the year, their figures for the
  // year too, and the income and expense accounts start at nothing.
  void Close();
  void CloseYear();

  std::int64_t OnHand(int item) const;
  std::int64_t OnBackorder(int item) const {
    return on_backorder_.contains(item) ? on_backorder_.at(item) : 0;
  }
  const std::vector<ModelBackorder>& Backorders() const { return backorders_; }
  const ModelLayers& Layers(int item) const { return layers_.at(item); }
  std::int64_t LastCost(int item) const { return layers_.at(item)[0].cost; }
  ModelSales Period(int item) const {
    return period_.contains(item) ? period_.at(item) : ModelSales{};
  }
  ModelSales Year(int item) const { return year_.contains(item) ? year_.at(item) : ModelSales{}; }
  // Without the accounts that stand at nothing.
  std::map<int, std::int64_t> Balances() const;

 private:
  std::int64_t Take(ModelLayers& layers, std::int64_t quantity, bool rounded_average) const;
  void Book(int debit, int credit, std::int64_t amount);
  int Of(int item, int account) const { return account + departments_.at(item) - 1; }

  Method method_;
  ModelAccounts accounts_;
  std::map<int, int> departments_;
  std::map<int, ModelLayers> layers_;
  std::vector<ModelBackorder> backorders_;
  std::map<int, std::int64_t> on_backorder_;
  std::map<int, ModelSales> period_;
  std::map<int, ModelSales> year_;
  std::map<int, std::int64_t> balances_;
  std::map<int, std::int64_t> cost_of_sales_;  // by department
};

}  // namespace quillon
