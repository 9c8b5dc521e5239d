// The fixture on which the programs are tested from the keyboard.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "support/company_builder.h"
#include "support/simulated_storage.h"
#include "support/workstation.h"

namespace quillon {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

inline auto Shows(const std::string& text) { return ::testing::HasSubstr(text); }

// The company that a test starts from.
inline CompanyBuilder Acme() { return {}; }

// A base of its own, so that the disks are there before the workstation.
struct Disks {
  SimulatedStorage storage;
};

class ProgramTest : public ::testing::Test, public Disks, public Workstation {
 protected:
  ProgramTest() : Workstation(storage) {}

  using Workstation::Run;

  // Writes the session's company.
  void Given(const CompanyBuilder& company) { company.Build(drives(), company_id()); }

  // The session's company as it now is on the disk.
  Company& Books() { return books_.emplace_back(reader_, company_id()); }

  // The files of the data drive, without locks and reports; to show that nothing has changed.
  SimulatedStorage::Files DataFiles();

  // The books are checked at the end of every test, unless it has damaged them on purpose.
  void ExpectDamagedBooks() { check_books_ = false; }
  void TearDown() override;

  CompanyId company_id() { return {session().data_drive(), session().company_code()}; }

 private:
  Drives reader_{storage};
  std::list<Company> books_;
  bool check_books_ = true;
};

}  // namespace quillon
