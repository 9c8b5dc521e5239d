/*
 * Keeps three cost layers for each item beside a ledger in which debits are positive and credits
 * negative. Purchases and counted increases enter through Add, and sales and decreases leave
 * through Take; the value goes to Book in the same call, except the cost of sales, which gathers
 * by department until Post. Items need AddItem first, because the department picks their accounts.
 * Quantities and cents are whole numbers, and floating point serves only to price a sale.
 */
#include "system/year_model.h"

namespace quillon {
namespace {

std::int64_t Value(const ModelLayers& layers) {
  std::int64_t value = 0;
  for (const ModelLayer& layer : layers) value += layer.quantity * layer.cost;
  return value;
}

std::int64_t Quantity(const ModelLayers& layers) {
  return layers[0].quantity + layers[1].quantity + layers[2].quantity;
}

// The last layer loses its quantity but keeps its cost, as an empty layer's cost still counts as
// the last cost once it reaches the front.
void MoveUp(ModelLayers& layers) {
  layers[0] = layers[1];
  layers[1] = layers[2];
  layers[2].quantity = 0;
}

// The front layer becomes empty but keeps the newest cost. The oldest layer is overwritten, so it
// must be empty or already merged.
void MoveDown(ModelLayers& layers) {
  layers[2] = layers[1];
  layers[1] = layers[0];
  layers[0].quantity = 0;
}

void Add(ModelLayers& layers, std::int64_t quantity, std::int64_t cost) {
  // This also matches an empty front layer, which is then refilled in place.
  if (layers[0].cost == cost) {
    layers[0].quantity += quantity;
    return;
  }
  // The oldest place is taken, so the two older layers become one before the move. The cost rounds
  // half up: 3 at 100 and 1 at 102 are worth 402, and (804 + 4) / 8 gives 4 at 101. The merged
  // quantity cannot be zero here.
  if (layers[2].quantity > 0) {
    const std::int64_t merged = layers[1].quantity + layers[2].quantity;
    const std::int64_t value =
        layers[1].quantity * layers[1].cost + layers[2].quantity * layers[2].cost;
    layers[1] = {merged, (2 * value + merged) / (2 * merged)};
  }
  MoveDown(layers);
  layers[0] = {quantity, cost};
}

}  // namespace

// Under LIFO and FIFO the quantity must not exceed the stock, or the loops would go on moving
// empty layers without end.
std::int64_t YearModel::Take(ModelLayers& layers, std::int64_t quantity,
                             bool rounded_average) const {
  std::int64_t cost = 0;
  std::int64_t left = quantity;
  switch (method_) {
    case Method::kLifo:
      // With 5 at 420 before 10 at 400, taking 8 costs 2100 + 1200 = 3300 and leaves 7 at 400 in
      // front.
      while (layers[0].quantity < left) {
        cost += layers[0].quantity * layers[0].cost;
        left -= layers[0].quantity;
        MoveUp(layers);
      }
      cost += left * layers[0].cost;
      layers[0].quantity -= left;
      if (layers[0].quantity == 0) MoveUp(layers);
      return cost;
    case Method::kFifo:
      // Empty layers cost nothing and are moved past, so the remaining stock ends up in the last
      // places. With 5 at 420 before 10 at 400, taking 12 costs 4000 + 840 = 4840.
      while (layers[2].quantity < left) {
        cost += layers[2].quantity * layers[2].cost;
        left -= layers[2].quantity;
        MoveDown(layers);
      }
      cost += left * layers[2].cost;
      layers[2].quantity -= left;
      if (layers[2].quantity == 0) MoveDown(layers);
      return cost;
    case Method::kAverage: {
      const std::int64_t on_hand = Quantity(layers);
      const std::int64_t value = Value(layers);
      // Three units worth 302 average 101 when rounded and 100 when cut off. Sales round; vendor
      // returns and counts cut off.
      const std::int64_t average = on_hand == 0      ? 0
                                   : rounded_average ? (2 * value + on_hand) / (2 * on_hand)
                                                     : value / on_hand;
      layers[0] = {on_hand - quantity, average};
      layers[1].quantity = 0;
      layers[2].quantity = 0;
      return quantity * average;
    }
  }
  return cost;
}

void YearModel::Book(int debit, int credit, std::int64_t amount) {
  balances_[debit] += amount;
  balances_[credit] -= amount;
  // The posting carries every income-statement amount to capital as it goes, against the
  // income transfer account.
  for (const auto& [account, sign] : {std::pair{debit, 1}, std::pair{credit, -1}}) {
    // A sale of 10000 credits sales and capital and debits receivables and the transfer account,
    // so the ledger still sums to zero. The transfer account is left out because it may itself be
    // numbered 4000 or above.
    if (account >= 4000 && account != accounts_.income_transfer) {
      balances_[accounts_.capital] += sign * amount;
      balances_[accounts_.income_transfer] -= sign * amount;
    }
  }
}

std::int64_t YearModel::StockIn(int item, std::int64_t quantity, std::int64_t cost) {
  Add(layers_[item], quantity, cost);
  Book(accounts_.inventory, Of(item, accounts_.overage), quantity * cost);
  return quantity * cost;
}

void YearModel::Receive(int item, std::int64_t quantity, std::int64_t cost) {
  Add(layers_[item], quantity, cost);
  Book(accounts_.inventory, accounts_.payables, quantity * cost);
}

std::int64_t YearModel::ReturnToVendor(int item, std::int64_t quantity) {
  ModelLayers& layers = layers_[item];
  // Read before Take, which under average costing overwrites it. With 2 at 430 and 3 at 400,
  // returning one books 430 although the layers give up 412.
  const std::int64_t last_cost = layers[0].cost;
  const std::int64_t cost = Take(layers, quantity, false);
  const std::int64_t amount = method_ == Method::kAverage ? quantity * last_cost : cost;
  Book(accounts_.payables, accounts_.inventory, amount);
  return amount;
}

std::int64_t YearModel::Sell(int item, std::int64_t quantity, std::int64_t price, int discount,
                             int tax_rate) {
  ModelLayers& layers = layers_[item];
  std::int64_t cost = 0;
  if (quantity > 0) {
    cost = Take(layers, quantity, true);
  } else {
    // A return joins the front layer at that layer's cost, whatever the goods cost when sold, and
    // makes the cost negative.
    layers[0].quantity -= quantity;
    cost = quantity * layers[0].cost;
  }
  // Not booked yet, so the inventory account stays above the layers until Post.
  cost_of_sales_[departments_.at(item)] += cost;

  // The invoice keeps its discount and the rate in single precision, and rounds half a cent up,
  // on a return as on a sale. The item's sales take the unit price after the discount, rounded.
  const float factor = 1.0f - static_cast<float>(discount) / 100.0f / 100.0f;
  const auto round = [](double cents) {
    return static_cast<std::int64_t>(std::floor(cents + 0.5));
  };
  const double units = static_cast<double>(quantity);
  // Three at 1250 less 12.5 percent come to 3281.25, so net is 3281. The item's sales take 3 times
  // the rounded 1094, which is 3282.
  const std::int64_t net = round(units * static_cast<double>(price) * factor);
  const std::int64_t tax =
      round(units * (tax_rate / 10000.0) * factor * static_cast<double>(price));
  const std::int64_t net_price = round(static_cast<double>(price) * factor);
  for (ModelSales* sold : {&period_[item], &year_[item]}) {
    sold->units += quantity;
    sold->cost += cost;
    sold->sales += quantity * net_price;
  }
  Book(accounts_.receivables, Of(item, accounts_.sales), net);
  Book(accounts_.receivables, accounts_.sales_tax, tax);
  return net + tax;
}

std::int64_t YearModel::Count(int item, std::int64_t counted, std::int64_t cost) {
  ModelLayers& layers = layers_[item];
  const std::int64_t decrease = Quantity(layers) - counted;
  if (decrease < 0) return StockIn(item, -decrease, cost);
  // A count that agrees must not reach Take, which even for zero can move layers or pool them at
  // the average.
  const std::int64_t shrink = decrease > 0 ? Take(layers, decrease, false) : 0;
  Book(Of(item, accounts_.shrink), accounts_.inventory, shrink);
  return shrink;
}

void YearModel::Backorder(int customer, int item, std::int64_t shortfall) {
  on_backorder_[item] += shortfall;
  // One entry for each customer and item, so a filling never lists an item twice.
  for (ModelBackorder& backorder : backorders_) {
    if (backorder.customer == customer && backorder.item == item) {
      backorder.quantity += shortfall;
      return;
    }
  }
  // Keeps the list in customer order, with a customer's own entries in order of arrival.
  auto later = backorders_.begin();
  while (later != backorders_.end() && later->customer <= customer) ++later;
  backorders_.insert(later, {customer, item, shortfall});
}

std::optional<YearModel::Filling> YearModel::FillBackorders() {
  for (std::size_t shown = 0; shown < backorders_.size(); ++shown) {
    Filling filling = {.customer = backorders_[shown].customer, .passed = static_cast<int>(shown)};
    std::vector<ModelBackorder> left(backorders_.begin(), backorders_.begin() + shown);
    // Gathers the customer's later entries too, so a first entry without stock does not rule the
    // customer out.
    for (std::size_t entry = shown; entry < backorders_.size(); ++entry) {
      const ModelBackorder& backorder = backorders_[entry];
      if (backorder.customer != filling.customer || OnHand(backorder.item) == 0) {
        left.push_back(backorder);
        continue;
      }
      // The full quantity is listed even when less is in stock; the stock itself changes only when
      // the caller sells the line.
      filling.lines.emplace_back(backorder.item, backorder.quantity);
      on_backorder_[backorder.item] -= backorder.quantity;
    }
    // Nothing was changed in this round, so the walk can go on from the next entry.
    if (filling.lines.empty()) continue;
    backorders_ = left;
    return filling;
  }
  return std::nullopt;
}

void YearModel::Post() {
  for (const auto& [department, cost] : cost_of_sales_) {
    Book(accounts_.cost_of_sales + department - 1, accounts_.inventory, cost);
  }
  // Without this, the next Post would book the same costs again.
  cost_of_sales_.clear();
}

void YearModel::Close() { period_.clear(); }

// Capital already holds the year's income, so clearing these accounts loses nothing. They sum to
// zero when the transfer account is among them. Post has to come first, or the last costs fall
// into the next year.
void YearModel::CloseYear() {
  Close();
  year_.clear();
  for (auto& [account, balance] : balances_) {
    if (account >= 4000) balance = 0;
  }
}

// Throws for an item that has never had a stock movement, as AddItem makes no layers.
std::int64_t YearModel::OnHand(int item) const { return Quantity(layers_.at(item)); }

std::map<int, std::int64_t> YearModel::Balances() const {
  std::map<int, std::int64_t> balances;
  for (const auto& [account, balance] : balances_) {
    if (balance != 0) balances[account] = balance;
  }
  return balances;
}

}  // namespace quillon
