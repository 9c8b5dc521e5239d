// Orders to recover the space of.
#pragma once

#include "support/program_test.h"

namespace quillon {

// Three orders of two records each, of which only the second is still open.
inline CompanyBuilder WithClosedOrders() {
  return Acme().WithVendor(3).WithItem({.number = 7, .on_order = 5}).With([](Company& books) {
    Orders& orders = books.mutable_orders();
    for (const char* number : {"1", "2", "3"}) {
      orders.Add({.vendor = 3, .number = number, .lines = {{7, 5, Cents{250}}}});
    }
    for (Order order : orders.All()) {
      order.lines.clear();
      if (order.number != "2") orders.Update(order);
    }
  });
}

}  // namespace quillon
