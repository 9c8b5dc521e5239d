/*
 * Reads the configuration file of whichever edition a company id belongs to and reduces it to one
 * EditionConfig. ReadEditionConfig picks a reader by the id's edition; the text readers start with
 * the line that holds the name and then walk through the rest in file order. Values nobody needs
 * are still read, since that is how a file cut short comes to light. Inventory goes through
 * ReadCompanyConfig instead.
 */
#include "editions/config.h"

#include <string_view>
#include <vector>

#include "company/config.h"
#include "editions/edition.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "encoding/text_file.h"

namespace quillon::editions {
namespace {

constexpr char kSeparator = '\x14';
constexpr std::string_view kNoPasswordMark = "HDKQNB";

constexpr int kNumbers = 19;
constexpr int kTextsBeforeNumbers = 4;  // receivables and payables
constexpr int kReceivablesAmounts = 3;
constexpr int kPayrollTexts = 45;
constexpr int kPayablesNumbers = 30;

// These are positions from 0 in the list that ReadNumbers returns, so kReceivablesAccount = 2 is
// the third number.
enum GeneralNumber { kReceivablesAccount = 2, kPayablesAccount = 4, kPayrollAccounts = 10 };
enum ReceivablesNumber { kBalanceForm = 1, kInvoiceIndex = 4, kRevolvingRate = 10 };

// Only as many characters as kPlaceholder has are considered. Both marks for no password are
// compared with the stored form, so this must happen before PlainPassword converts it.
std::optional<std::string> PasswordOf(std::string_view stored) {
  const std::string characters = Slice(stored, 0, Length(kPlaceholder));
  if (characters == kNoPasswordMark || characters == kNoPassword) return std::nullopt;
  return UpperCaseLetters(PlainPassword(characters));
}

void SkipLines(TextReader& file, int count) {
  for (int i = 0; i < count; ++i) file.Line();
}

std::vector<int> ReadNumbers(TextReader& file, int count) {
  std::vector<int> numbers(count);
  for (int& number : numbers) number = WholePart(file.Number());
  return numbers;
}

EditionConfig ReadFirstLine(TextReader& file) {
  const std::vector<std::string> parts = Split(file.Line(), kSeparator);
  EditionConfig config;
  config.name = parts[0];
  // A line without a separator is a name alone and leaves the password unset.
  if (parts.size() > 1) config.password = PasswordOf(parts[1]);
  return config;
}

EditionConfig ReadLedgerConfigGA(TextReader file) {
  EditionConfig config = ReadFirstLine(file);
  const std::vector<int> numbers = ReadNumbers(file, kNumbers);
  config.receivables_account = numbers[kReceivablesAccount];
  config.payables_account = numbers[kPayablesAccount];
  config.payroll_accounts = numbers[kPayrollAccounts];
  return config;
}

EditionConfig ReadReceivablesConfig(TextReader file) {
  EditionConfig config = ReadFirstLine(file);
  SkipLines(file, kTextsBeforeNumbers);
  // The three amounts follow the 19 numbers and are read only to reach the end of the file; the
  // positions used below all lie among the first 19.
  const std::vector<int> numbers = ReadNumbers(file, kNumbers + kReceivablesAmounts);
  // The sense is reversed here: 0 means that balances are aged.
  config.ages_balances = numbers[kBalanceForm] == 0;
  config.keeps_invoice_index = numbers[kInvoiceIndex] != 0;
  config.revolving_rate = numbers[kRevolvingRate];
  return config;
}

EditionConfig ReadInventoryConfig(Drives& drives, const CompanyId& id) {
  const Config own = ReadCompanyConfig(drives, id);
  return {.name = own.name, .password = PasswordOf(own.password), .branches = own.branches()};
}

EditionConfig ReadJobConfig(TextReader file) {
  EditionConfig config = ReadFirstLine(file);
  // The result is dropped on purpose; the reading itself shows that the numbers are there.
  ReadNumbers(file, kNumbers);
  return config;
}

EditionConfig ReadPayrollConfig(TextReader file) {
  EditionConfig config = ReadFirstLine(file);
  SkipLines(file, kPayrollTexts);
  return config;
}

// Its password has a line of its own; what follows the name in the first line is none.
EditionConfig ReadPayablesConfig(TextReader file) {
  EditionConfig config = ReadFirstLine(file);
  SkipLines(file, kTextsBeforeNumbers);
  // This replaces whatever ReadFirstLine made of the text after the name, even when the result is
  // no password.
  config.password = PasswordOf(file.Line());
  ReadNumbers(file, kPayablesNumbers);
  return config;
}

}  // namespace

EditionConfig ReadEditionConfig(Drives& drives, const CompanyId& id) {
  switch (EditionOf(id)) {
    case Edition::kGeneralAccounting: return ReadLedgerConfigGA({drives, id.ConfigFile()});
    case Edition::kReceivables: return ReadReceivablesConfig({drives, id.ConfigFile()});
    case Edition::kJobCost: return ReadJobConfig({drives, id.ConfigFile()});
    case Edition::kPayroll: return ReadPayrollConfig({drives, id.ConfigFile()});
    case Edition::kPayables: return ReadPayablesConfig({drives, id.ConfigFile()});
    // Inventory leaves the switch for the return below it, which needs no TextReader.
    case Edition::kInventory: break;
  }
  return ReadInventoryConfig(drives, id);
}

}  // namespace quillon::editions
