// The daily invoice file (.VO): the invoices of one day, kept to be printed together.
#pragma once

#include <string>
#include <vector>

#include "company/kept_file.h"
#include "company/status.h"
#include "encoding/cents.h"
#include "encoding/date.h"

namespace quillon {

struct DailyInvoiceLine {
  int item = 0;
  Quantity ordered = 0;
  Quantity sold = 0;
  Cents price;  // before discount

  bool operator==(const DailyInvoiceLine&) const = default;
};

// The amounts have their natural signs; the file reverses the last two.
struct DailyInvoice {
  std::string number;
  Date date;
  int customer = 0;       // 0 for a cash sale
  std::string reference;  // the customer's purchase order, without trailing blanks
  std::vector<DailyInvoiceLine> lines;
  Cents sales_tax;
  Cents tendered;
  Cents discount;

  bool operator==(const DailyInvoice&) const = default;
};

class DailyInvoices {
 public:
  DailyInvoices(FileSet& files, KeptFile<Status>& status);

  // As many as the status counts; with none the file is not read.
  const std::vector<DailyInvoice>& entries() const;

  void AppendDailyInvoice(const DailyInvoice& invoice);
  void Erase();

 private:
  KeptFile<Status>& status_;
  KeptFile<std::vector<DailyInvoice>> entries_;
};

}  // namespace quillon
