/*
 * Copies one group in two stages. Choose reads the source's names and collects the wanted ones in
 * chosen_ without writing to the company; SaveChosen then adds them all in a single save. Because
 * nothing is written in between, Choose itself must keep account of duplicates, index positions
 * and disk space for the accounts still pending.
 */
#include "posting/transfer/copy_pass.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "encoding/number_text.h"
#include "frame/data_disk.h"
#include "frame/dialogue.h"
#include "frame/dos_services.h"
#include "posting/transfer/screens.h"
#include "posting/transfer/source_names.h"

namespace quillon::transfer {
namespace {

constexpr int kNameRow = 10;
constexpr int kQuestionRow = 12;
constexpr int kStatusRow = 18;
constexpr int kStatusColumn = 4;

// A key is twice the number, so 16,383 gives 32,766. The next number would give 32,768, past the
// largest signed 16-bit value.
constexpr int kHighestNumber = 16'383;  // whose key still fits its field
constexpr int kLastNewPosition = 4998;
constexpr int kIndexEntrySize = 4;
constexpr int kAddressSize = 3 * Addresses::kLineLength;

class CopyPass {
 public:
  CopyPass(Frame& frame, const CompanyId& source, LedgerGroup group, bool with_addresses)
      : console_(frame.console()),
        drives_(frame.drives()),
        company_(frame.company()),
        source_(source),
        group_(group),
        with_addresses_(with_addresses) {}

  bool Run();

 private:
  Fault Choose();
  Fault CheckRoom(const DiskClusters& disk) const;
  bool AskToCopy(const SourceName& vendor);
  void ShowCopying();
  Fault SaveChosen();
  void Add(const SourceName& name);

  bool copies_vendors() const { return group_ == LedgerGroup::kVendors; }

  Console& console_;
  Drives& drives_;
  Company& company_;
  const CompanyId& source_;
  const LedgerGroup group_;
  const bool with_addresses_;
  std::vector<SourceName> chosen_;

  // The spare index positions behind those of the chosen accounts. A position is reserved for each
  // account before it is asked about, and a vendor that is declined leaves it spare.
  int spare_ = 0;
};

bool CopyPass::Run() {
  ClearFrom(console_);
  ShowCopying();
  Fault fault = Choose();
  // Saves even if Choose stopped early, so the accounts chosen before the limit are kept. A
  // failure of the save replaces the earlier fault as the one reported.
  if (Fault failure = SaveChosen()) fault = std::move(failure);
  return !fault || Refuse(console_, *fault, false);
}

// Stops at the first account for which there is no room.
Fault CopyPass::Choose() {
  const std::vector<SourceName> names = ReadSourceNames(drives_, source_, group_);
  const DiskClusters disk = DiskFree(drives_, company_.id().drive).value_or(DiskClusters{});
  // Chosen accounts are not in the ledger yet, so a number repeated in the source is caught here.
  // It also keeps a declined vendor from being offered twice.
  std::set<int> met;
  int done = 0;
  // Positions between the start of the free group and the last boundary are already reserved: 300
  // and 302 give 2.
  spare_ = company_.status().boundaries.back() - company_.status().boundaries[Status::kFreeGroup];
  for (const SourceName& name : names) {
    console_.WriteAt(kStatusRow, kStatusColumn,
                     " Status " + NumberText(++done) + ":" + NumberText(names.size()));
    if (company_.ledger().Contains(group_, name.number) || !met.insert(name.number).second)
      continue;
    // An unusable number is reported and passed over; it does not end the pass.
    if (name.number < 1 || name.number > kHighestNumber) {
      console_.ShowError("Account " + std::to_string(name.number) + " Cannot Be Copied");
      ShowCopying();
      continue;
    }
    if (Fault fault = CheckRoom(disk)) return fault;
    // Reserves a position if none is spare. From 0, a vendor accepted, one declined and one
    // accepted leave spare_ at 0, 1 and 0: the declined vendor's position goes to the next.
    spare_ = std::max(spare_, 1);
    if (!copies_vendors() || AskToCopy(name)) {
      chosen_.push_back(name);
      --spare_;
    }
  }
  return {};
}

// For one account more than those chosen, which have yet to be written.
Fault CopyPass::CheckRoom(const DiskClusters& disk) const {
  const int pending = static_cast<int>(chosen_.size());
  // The limit matters only when a new position is needed. If the free group starts at 4990, 8
  // pending accounts give 4998, which passes, and 9 give 4999, which is refused.
  const int position = company_.status().boundaries[Status::kFreeGroup] + pending;
  if (spare_ == 0 && position > kLastNewPosition) return "Account Limit Exceeded";

  // Each file that grows may start a new cluster.
  const int files = with_addresses_ ? 3 : 2;
  const int bytes = kIndexEntrySize + kLedgerRecordLength + (with_addresses_ ? kAddressSize : 0);
  // The clusters that the pending accounts fill, rounded down, plus one for each file. Even the
  // first account thus needs 2 free clusters, or 3 with addresses.
  if (disk.free < pending * bytes / disk.cluster_size() + files) {
    return DataDiskMessage(ErrorNumber::kDiskFull);
  }
  return {};
}

bool CopyPass::AskToCopy(const SourceName& vendor) {
  const std::string_view question = editions::EditionOf(source_) == Edition::kPayables
                                        ? "Copy this vendor to I/C? "
                                        : "Copy this account to I/C? ";
  console_.LocateAndClearLine(kNameRow);
  console_.CentreText(kNameRow, NumberText(vendor.number) + " " + vendor.name);
  // An answer that is neither yes nor no brings the question back.
  while (true) {
    const Field answer =
        AskYesNo(console_, kQuestionRow, console_.CentredColumn(question), question);
    if (answer.is_yes() || answer.is_no()) return answer.is_yes();
  }
}

void CopyPass::ShowCopying() {
  const std::string group = copies_vendors() ? "Vendors" : "Customers";
  console_.ShowNotice(console_.message_row(), " Copying " + group + " -- Please Stand By ");
}

Fault CopyPass::SaveChosen() {
  // Without a chosen account no save begins, so a position reserved for vendors who were all
  // declined is not recorded either.
  if (chosen_.empty()) return {};
  try {
    Save save = company_.BeginSave();
    for (const SourceName& name : chosen_) Add(name);
    if (spare_ > 0) company_.mutable_ledger().ReserveLedgerPosition();
    save.Commit();
  } catch (const Error& error) {
    // Only a full disk becomes a message for the operator; other errors go on to the caller.
    if (error.number() != ErrorNumber::kDiskFull) throw;
    return DataDiskMessage(error.number());
  }
  return {};
}

void CopyPass::Add(const SourceName& name) {
  // Starts with the source's address field, which stays if addresses are not copied. Otherwise the
  // number of a newly allocated record in this company replaces it, so allocation must come before
  // the write.
  LedgerRecord record = {name.address_field, KeyOf(name.number), name.name};
  if (with_addresses_) {
    Addresses& addresses = company_.mutable_addresses();
    record.class_or_address = addresses.AllocateAddressRecord();
    addresses.WriteAddressRecord(record.class_or_address, name.address);
  }
  company_.mutable_ledger().InsertLedgerRecord(group_, record);
}

}  // namespace

bool CopyLedgerAccounts(Frame& frame, const CompanyId& source, LedgerGroup group,
                        bool with_addresses) {
  return CopyPass(frame, source, group, with_addresses).Run();
}

}  // namespace quillon::transfer
