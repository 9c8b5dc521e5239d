/*
 * Tests how each edition's settings are found in its CNF file, where the position of a line tells
 * what its value means. For jobs the password follows the name after a 14h separator; for vendors
 * it has a line of its own. Results are compared as whole configurations, so a value taken from
 * the wrong line shows, and a file one line short must be refused.
 */
#include "editions/config.h"

#include <gtest/gtest.h>

#include "editions/fixture.h"

namespace quillon::editions {
namespace {

using Configs = EditionsTest;

// SECRET is stored as RC@N@N.
TEST_F(Configs, FirstLineGivesNameAndPassword) {
  // A second separator and what follows it are optional and ignored, lower case comes back as
  // capitals, and two stored values mean no password, as does a missing one.
  const struct {
    std::string line;
    std::string name;
    std::optional<std::string> password;
  } kCases[] = {
      {"Acme, Inc.\x14RC@N@N\x14more", "Acme, Inc.", "SECRET"},
      {std::string(70, 'N') + "\x14RC@N@N", std::string(70, 'N'), "SECRET"},
      {"Acme\x14rc`n`n\x14", "Acme", "SECRET"},
      {"Acme\x14HDKQNB\x14", "Acme", std::nullopt},
      {"Acme\x14YXWVUT\x14", "Acme", std::nullopt},
      {"Acme", "Acme", std::nullopt},
  };
  for (const auto& [line, name, password] : kCases) {
    Put(kJobs, "CNF", line + "\r\n" + Repeated(" 0 \r\n", 19));
    const EditionConfig config = ReadEditionConfig(drives_, kJobs);
    EXPECT_EQ(config.name, name);
    EXPECT_EQ(config.password, password) << line;
  }
}

TEST_F(Configs, SettingsComeFromTheirLines) {
  // The nines are fillers: one read by mistake would show in the result.
  Put(kGeneral, "CNF", "G\r\n" + Lines({9, 9, 1100, 9, 2010, 9, 9, 9, 9, 9, 3}) + ZeroLines(8));
  EXPECT_EQ(ReadEditionConfig(drives_, kGeneral), (EditionConfig{.name = "G",
                                                                 .receivables_account = 1100,
                                                                 .payables_account = 2010,
                                                                 .payroll_accounts = 3}));

  // An address line with a comma is still one line, and the blank one counts, or the numbers after
  // them would shift.
  Put(kCustomers, "CNF",
      "A\r\na, b\r\nc\r\n\r\nd\r\n" + Lines({9, 0, 9, 0, 1, 0, 9, 9, 9, 9, 1050}) + ZeroLines(11));
  EXPECT_EQ(ReadEditionConfig(drives_, kCustomers), (EditionConfig{.name = "A",
                                                                   .ages_balances = true,
                                                                   .keeps_invoice_index = true,
                                                                   .revolving_rate = 1050}));

  // What follows the name is passed over here. The password is the sixth line.
  Put(kVendors, "CNF", "P\x14OTHERS\r\na\r\nb\r\nc\r\nd\r\nRC@N@N\r\n" + ZeroLines(30));
  EXPECT_EQ(ReadEditionConfig(drives_, kVendors),
            (EditionConfig{.name = "P", .password = "SECRET"}));
}

TEST_F(Configs, OneThatLacksItsLastLineIsRefused) {
  for (const EditionInfo& info : kEditions) {
    if (info.edition == Edition::kInventory) continue;
    const CompanyId id = EditionBuilder(info.edition).WithPassword("SECRET").Build(drives_, kOwn);
    EXPECT_EQ(ReadEditionConfig(drives_, id).password, "SECRET");

    const std::string whole = Get(id, "CNF");
    // The search starts before the final newline and finds the one ahead of it, so exactly the
    // last line is cut off.
    Put(id, "CNF", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1));
    EXPECT_THAT([&] { ReadEditionConfig(drives_, id); }, FailsWith(id.ConfigFile().text()));
  }
}

}  // namespace
}  // namespace quillon::editions
