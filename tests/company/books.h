#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>

#include "company/company.h"
#include "company/company_files.h"
#include "encoding/text.h"
#include "support/company_builder.h"
#include "support/errors.h"
#include "support/invariants.h"
#include "support/simulated_storage.h"

namespace quillon {

// The bytes of "01 FF 80".
inline std::string Hex(std::string_view digits) {
  std::string bytes;
  for (const std::string& byte : Split(digits, ' ')) {
    bytes += static_cast<char>(std::stoi(byte, nullptr, 16));
  }
  return bytes;
}

// A text file, given with "|" for each line end.
inline std::string Lines(std::string_view lines) {
  std::string bytes;
  for (const char c : lines) bytes += c == '|' ? "\r\n" : std::string(1, c);
  return bytes;
}

// Starts with a company as it is created.
class Books : public testing::Test {
 protected:
  Books() { CreateCompanyFiles(drives_, id_, "Site 1"); }

  std::string File(std::string_view extension) const {
    return storage_.Get(id_.File(extension).text());
  }
  void Put(std::string_view extension, std::string_view bytes) {
    storage_.Put(id_.File(extension).text(), bytes);
  }

  // The company as the next program finds it.
  Company Open() { return Company(drives_, id_); }

  // One save of a program of its own, which must leave the books sound.
  void Change(const std::function<void(Company&)>& change) {
    Company company = Open();
    Save save = company.BeginSave();
    change(company);
    save.Commit();
    EXPECT_THAT(BrokenInvariants(drives_, id_), testing::IsEmpty());
  }

  // The message with which a change is refused, having changed nothing even if the save goes on.
  std::string RefusalOf(const std::function<void(Company&)>& change) {
    const SimulatedStorage::Files before = storage_.files('C');
    std::string message;
    Change([&](Company& company) {
      try {
        change(company);
      } catch (const Refusal& refusal) {
        message = refusal.what();
      }
    });
    EXPECT_TRUE(storage_.files('C') == before);
    return message;
  }

  void GivenTradingCompany() {
    CompanyBuilder()
        .WithCustomer(12, "", Address{"1 Main St"})
        .WithVendor(30)
        .WithItem(7, {.on_hand = 4, .cost = 250, .vendor = 30})
        .WithItem(9)
        .WithOrder({30, "1001", Date(3, 1, 5), {{7, 10, Cents{250}}, {9, 5, Cents{100}}}})
        .WithBackorder({12, 9, 6})
        .WithEntry(
            {.lines = {{kCash, 0, Cents{5}}, {kCapital, 0, Cents{-5}}}, .description = "Start"})
        .With([](Company& company) {
          company.mutable_daily_invoices().AppendDailyInvoice({.number = "1"});
        })
        .Build(drives_, id_);
  }

  SimulatedStorage storage_;
  Drives drives_{storage_};
  const CompanyId id_{'C', "ACME01"};
};

}  // namespace quillon
