// The open purchase orders: their records (.PO), index (.POX) and record map (.PBM).
#pragma once

#include <string>
#include <vector>

#include "company/kept_file.h"
#include "company/order_map.h"
#include "company/status.h"
#include "encoding/cents.h"
#include "encoding/date.h"
#include "encoding/index_image.h"

namespace quillon {

struct OrderLine {
  int item = 0;
  Quantity open = 0;  // still to be received
  Cents cost;
  int record = 0;  // where a line that was read lies

  bool operator==(const OrderLine&) const = default;
};

struct Order {
  static constexpr int kNumberLength = 8;

  int vendor = 0;
  std::string number;  // without trailing blanks
  Date date;
  std::vector<OrderLine> lines;
  int header_record = 0;  // where an order that was read lies

  bool operator==(const Order&) const = default;
};

class Orders {
 public:
  static constexpr int kMostOpen = 500;

  Orders(FileSet& files, KeptFile<Status>& status);

  static void CreateFiles(Drives& drives, const CompanyId& id);

  int count() const;

  // By vendor, and a vendor's in the order they were made.
  std::vector<Order> All() const;
  std::vector<Order> OfVendor(int vendor) const;

  // Stores the order with as many of its lines as get a record, and returns it as stored.
  // Refuses with "PO Limit Exceeded" if 500 are open or not even one line gets a record.
  Order Add(const Order& order);

  // Stores an order that was read and has since had lines changed or erased. The records of
  // erased lines are freed; with its last line the order itself goes.
  void Update(const Order& order);

  // Writes the orders and their map anew, without the records behind the last one in use.
  void RecoverSpace();

 private:
  friend class Company;

  std::vector<IndexEntry> LoadPOIndex(Drives& drives, const CompanyId& id) const;
  OrderMap LoadMap(Drives& drives, const CompanyId& id) const;

  KeptFile<Status>& status_;
  KeptRecords records_;
  KeptFile<std::vector<IndexEntry>> index_;
  KeptFile<OrderMap> map_;
};

}  // namespace quillon
