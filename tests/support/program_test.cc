/*
 * Gives tests the data drive's files to compare, and checks the books after each test. The
 * terminal must hang up first, so that no program is still changing them.
 */
#include "support/program_test.h"

#include "company/company_files.h"
#include "support/invariants.h"

namespace quillon {

SimulatedStorage::Files ProgramTest::DataFiles() {
  SimulatedStorage::Files files = storage.files(session().data_drive());
  std::erase_if(files, [](const auto& file) {
    return file.first.ends_with(".LOK") || file.first.ends_with(".RPT");
  });
  return files;
}

void ProgramTest::TearDown() {
  terminal().HangUp();
  // The company's drive and code come from the session.
  if (!check_books_ || !block().has(Area::kSession)) return;
  const CompanyId id = company_id();
  if (reader_.IsReady(id.drive) && CompanyExists(reader_, id)) {
    EXPECT_THAT(BrokenInvariants(reader_, id), IsEmpty());
  }
}

}  // namespace quillon
