/*
 * Reads and writes the company configuration as a text file and answers questions about its
 * settings. The first line holds name, password and installation; ForEachLine fixes the order of
 * all the others for reading and writing alike. Options, tax rate and branches stay in the text
 * form of the file and are turned into numbers whenever they are asked for.
 */
#include "company/config.h"

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr char kSeparator = '\x14';

// Positions count from 1: with direction -1, "ABC" becomes "@@@", and +1 turns it back. Reading
// and writing the configuration do not call this, so Config holds the password just as the file
// does.
std::string ShiftedByPosition(std::string_view text, int direction) {
  std::string shifted(text);
  for (int i = 0; i < Length(text); ++i) {
    shifted[i] = static_cast<char>(text[i] + direction * (i + 1));
  }
  return shifted;
}

// Calls `visit` with each member that has a line of its own, in the order of the file.
void ForEachLine(auto& config, auto visit) {
  // The fold over the comma visits the members strictly from left to right. That order is the file
  // format: moving a member would make existing files load into the wrong ones.
  const auto each = [&](auto&... members) { (visit(members), ...); };
  each(config.income_transfer_account, config.capital_income_account, config.receivables_account,
       config.invoice_numbering, config.payables_account, config.disbursements_account,
       config.cash_account, config.unused_numbers[0], config.inventory_account,
       config.sales_tax_account, config.unused_numbers[1], config.departments);
  for (auto& account : config.cost_of_sales_accounts) visit(account);
  for (auto& account : config.shrink_accounts) visit(account);
  for (auto& account : config.overage_accounts) visit(account);
  for (auto& line : config.mailing_address) visit(line);
  for (auto& line : config.shipping_address) visit(line);
  each(config.telephone, config.tax_exempt_number, config.sales_tax_text, config.options_text,
       config.price_label_code, config.branches_text);
}

void ReadLine(TextReader& file, int& number) { number = file.Integer(); }
void ReadLine(TextReader& file, std::string& text) { text = file.Line(); }
void ReadLine(TextReader& file, InvoiceNumbering& numbering) {
  // The range is checked before the cast, so a number above kOptional is refused; an enumerator
  // added after it would need a new limit here.
  numbering = InvoiceNumbering{file.Integer(0, static_cast<int>(InvoiceNumbering::kOptional))};
}

void WriteLine(TextWriter& file, int number) { file.Integer(number); }
void WriteLine(TextWriter& file, const std::string& text) { file.Line(text); }
void WriteLine(TextWriter& file, InvoiceNumbering numbering) {
  file.Integer(static_cast<int>(numbering));
}

// Parts that are missing keep their defaults. A line without a separator is all name, and one with
// a single separator gives name and password but no installation.
void SplitFirstLine(const std::string& line, Config& config) {
  const std::size_t first = line.find(kSeparator);
  config.name = line.substr(0, first);
  if (first == std::string::npos) return;
  const std::string rest = line.substr(first + 1);
  const std::size_t second = rest.find(kSeparator);
  config.password = rest.substr(0, second);
  if (second != std::string::npos) config.installation = rest.substr(second + 1);
}

int OptionBits(const Config& config) { return WholePart(ValueOfText(config.options_text)); }

}  // namespace

std::string StoredPassword(std::string_view plain) { return ShiftedByPosition(plain, -1); }
std::string PlainPassword(std::string_view stored) { return ShiftedByPosition(stored, +1); }

bool Config::Has(Option option) const {
  return (OptionBits(*this) & static_cast<int>(option)) != 0;
}

void Config::Set(Option option, bool on) {
  // The exclusive or flips the bit, which is right only because Has has shown that it differs:
  // bits 5 with option 4 switched off become 1. A setting that already agrees leaves the text as
  // it was written.
  if (Has(option) != on) options_text = NumberText(OptionBits(*this) ^ static_cast<int>(option));
}

Costing Config::costing() const {
  if (Has(Option::kAverage)) return Costing::kAverage;
  return Has(Option::kLifo) ? Costing::kLifo : Costing::kFifo;
}

// The order differs from costing() in two cases. With both the LIFO and FIFO bits set, costing()
// gives LIFO and this gives FIFO; with none set, costing() gives FIFO and this gives average.
Costing Config::invoice_costing() const {
  if (Has(Option::kAverage)) return Costing::kAverage;
  if (Has(Option::kFifo)) return Costing::kFifo;
  return Has(Option::kLifo) ? Costing::kLifo : Costing::kAverage;
}

// All three bits are set or cleared, so that one remains and costing() and invoice_costing() agree
// afterwards.
void Config::set_costing(Costing costing) {
  Set(Option::kLifo, costing == Costing::kLifo);
  Set(Option::kFifo, costing == Costing::kFifo);
  Set(Option::kAverage, costing == Costing::kAverage);
}

float Config::sales_tax_rate() const {
  // The text is a percentage: "8.25" gives about 0.0825.
  return static_cast<float>(ValueOfText(sales_tax_text)) / 100;
}

int Config::branches() const { return WholePart(ValueOfText(branches_text)); }

int Config::DepartmentOf(int item_department) const {
  // With four departments, an item in department 7 or 0 counts as department 1. The same holds for
  // every item if there are no departments.
  return item_department >= 1 && item_department <= departments ? item_department : 1;
}

Config ReadCompanyConfig(Drives& drives, const CompanyId& id) {
  TextReader file(drives, id.ConfigFile());
  Config config;
  SplitFirstLine(file.Line(), config);
  ForEachLine(config, [&](auto& member) { ReadLine(file, member); });
  // These limits are checked on reading alone; WriteCompanyConfig writes what it is given.
  if (config.departments < 0 || config.departments > kMostDepartments) {
    throw DamagedFile(file.name(), "the number of departments is out of range");
  }
  if (config.branches() < 0 || config.branches() > kMostBranches) {
    throw DamagedFile(file.name(), "the number of branch locations is out of range");
  }
  return config;
}

void WriteCompanyConfig(Drives& drives, const CompanyId& id, const Config& config) {
  TextWriter file;
  // Both separators are written even around empty parts, so HasOlderConfig is false for a file
  // written here.
  file.Line(config.name + kSeparator + config.password + kSeparator + config.installation);
  ForEachLine(config, [&](const auto& member) { WriteLine(file, member); });
  drives.Write(id.ConfigFile(), file.bytes());
}

bool HasOlderConfig(Drives& drives, const CompanyId& id) {
  // Just the first line is examined, so the answer does not depend on whether the rest could be
  // read as a configuration.
  return TextReader(drives, id.ConfigFile()).Line().find(kSeparator) == std::string::npos;
}

AccountList ReadDepartmentAccounts(Drives& drives, const CompanyId& id) {
  TextReader file(drives, id.File(extension::kAccountList));
  AccountList list;
  // The file has no counts or labels: the lengths of the two lists and their order, income before
  // prompt, must match WriteDepartmentAccounts.
  for (int& account : list.income_accounts) account = file.Integer();
  for (int& account : list.prompt_accounts) account = file.Integer();
  return list;
}

void WriteDepartmentAccounts(Drives& drives, const CompanyId& id, const AccountList& list) {
  TextWriter file;
  for (const int account : list.income_accounts) file.Integer(account);
  for (const int account : list.prompt_accounts) file.Integer(account);
  drives.Write(id.File(extension::kAccountList), file.bytes());
}

}  // namespace quillon
