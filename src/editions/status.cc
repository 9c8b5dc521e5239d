/*
 * Reads the status files of the other editions and, for those held in an EditionStatus, writes
 * them back. Such a file is a run of numbers: the count of the items, the items, then the
 * boundaries and totals, whose counts it does not state and which the edition decides. Changes
 * stay in memory until WriteTargetStatus. Payroll and payables have other layouts and are only
 * read, each by a function that steps over the numbers it does not need.
 */
#include "editions/status.h"

#include <cmath>
#include <string>

#include "editions/edition.h"
#include "encoding/text_file.h"
#include "platform/error.h"

namespace quillon::editions {
namespace {

constexpr int kMostItems = 32767;

// An item is written with seven digits, and a total with sixteen.
constexpr int kLargestCount = 9'999'999;
constexpr long double kLargestTotal = 9'999'999'999'999'999;

constexpr int kPayrollItems = 30;
constexpr int kEmployeeCountItem = 6;
constexpr int kFirstVendorItem = 14;

struct Layout {
  int boundaries = 0;
  int totals = 0;
};

// An edition other than receivables and job cost gets the eight boundaries of general accounting
// and no totals.
Layout LayoutOf(Edition edition) {
  if (edition == Edition::kReceivables) return {.boundaries = 7, .totals = 5};
  return {.boundaries = edition == Edition::kJobCost ? 6 : 8};
}

void SkipNumbers(TextReader& file, int count) {
  for (int i = 0; i < count; ++i) file.Number();
}

// An empty group passes whatever its position, even at -1, which a payables status gets from two
// zeros. Whether `end` lies within the index is not checked here.
Positions CheckedPositions(int first, int end, std::string_view source) {
  if (first != end && (first < 0 || first > end)) {
    throw DamagedFile(source, "its index groups are out of order");
  }
  return {first, end};
}

}  // namespace

EditionStatus::EditionStatus(Drives& drives, const CompanyId& id)
    : path_(id.File(extension::kStatus)) {
  const Layout layout = LayoutOf(EditionOf(id));
  TextReader file(drives, path_);
  items_.resize(file.Integer(0, kMostItems));
  for (float& item : items_) item = static_cast<float>(file.Number());
  boundaries_.resize(layout.boundaries);
  for (int& boundary : boundaries_) boundary = file.Integer();
  totals_.resize(layout.totals);
  for (long double& total : totals_) total = file.Number();
}

// Neighbouring groups share a boundary, so seven boundaries enclose the groups 0 to 5. A group
// beyond the last makes at() throw.
Positions EditionStatus::Group(int group) const {
  return CheckedPositions(boundaries_.at(group), boundaries_.at(group + 1), path_.text());
}

int EditionStatus::Count(int item) const {
  const float count = items_[IndexOf(item)];
  // The last test catches fractions and also a NaN, which is unequal even to itself.
  if (count < 0 || count > kLargestCount || count != std::floor(count)) {
    throw DamagedFile(path_.text(), "item " + std::to_string(item) + " is no count");
  }
  return static_cast<int>(count);
}

// Items are floats, which hold whole numbers exactly up to 16,777,216, so a count within the limit
// loses nothing.
void EditionStatus::SetCount(int item, int count) {
  if (count > kLargestCount) throw Refusal("Number Out of Range");
  items_[IndexOf(item)] = static_cast<float>(count);
}

void EditionStatus::AddToTotal(int total, Cents amount) {
  // The sum is checked before it is stored, so a refused amount leaves the total as it was.
  const long double sum = totals_.at(total) + amount.real();
  if (std::fabs(sum) > kLargestTotal) Cents::RefuseTooLarge();
  totals_[total] = sum;
}

// The order must be that of the constructor, which tells the parts apart by position alone.
void EditionStatus::WriteTargetStatus(Drives& drives) const {
  TextWriter file;
  file.Integer(std::ssize(items_));
  for (const float item : items_) file.Single(item);
  for (const int boundary : boundaries_) file.Integer(boundary);
  for (const long double total : totals_) file.Double(total);
  drives.Write(path_, file.bytes());
}

std::size_t EditionStatus::IndexOf(int item) const {
  if (item < 1 || item > std::ssize(items_)) {
    throw DamagedFile(path_.text(), "it has no item " + std::to_string(item));
  }
  return item - 1;
}

int ReadPayrollStatus(Drives& drives, const CompanyId& id) {
  TextReader file(drives, id.File(extension::kStatus));
  SkipNumbers(file, kEmployeeCountItem - 1);
  const int employees = file.Integer(0);
  SkipNumbers(file, kPayrollItems - kEmployeeCountItem);
  return employees;
}

Positions ReadPayablesStatus(Drives& drives, const CompanyId& id) {
  TextReader file(drives, id.File(extension::kStatus));
  const int amounts = file.Integer(0, kMostItems);
  SkipNumbers(file, amounts);
  // At least fifteen items are required, because the fourteenth and the fifteenth are both read
  // below.
  file.Integer(kFirstVendorItem + 1, kMostItems);
  SkipNumbers(file, kFirstVendorItem - 1);

  // Payables calls the first entry of its index 1, not 0.
  const int first = file.Integer() - 1;
  // Stored as 5 and 9, the two give the positions 4 up to 8, which is four entries.
  const int end = file.Integer() - 1;
  return CheckedPositions(first, end, file.name());
}

}  // namespace quillon::editions
