// Every kind of save, from the keyboard, with the disk failing or the power going at each of the
// save's operations in turn. Whatever happens, the files are as before the save or as after it, a
// failure is shown, the books hold together and the next command runs.
#include <algorithm>
#include <random>
#include <set>

#include "encoding/fields.h"
#include "encoding/index_image.h"
#include "maintenance/closed_orders.h"
#include "posting/month.h"
#include "posting/trading.h"
#include "posting/work_area.h"
#include "support/edition_builder.h"
#include "support/invariants.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using editions::Edition;
using enum JournalCode;
using Unsynced = SimulatedStorage::Unsynced;

// The files of every disk, without locks and reports.
using Contents = std::map<char, SimulatedStorage::Files>;

// Every operation of a save is tried up to this many; of a longer save, a seeded sample of the
// rest as well, and always its last. Today no save of the table takes more than 54.
constexpr int kEveryOperationUpTo = 60;
constexpr int kSampled = 40;

Contents ContentsOf(const SimulatedStorage& storage) {
  Contents contents;
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    SimulatedStorage::Files files = storage.files(drive);
    std::erase_if(files, [](const auto& file) {
      return file.first.ends_with(".LOK") || file.first.ends_with(".RPT");
    });
    if (!files.empty()) contents[drive] = std::move(files);
  }
  return contents;
}

// Removes the locks of a session that the power cut lost, as the manual tells the operator to.
void Unlock(SimulatedStorage& storage) {
  for (const auto& [drive, files] : ContentsOf(storage)) {
    for (const auto& [name, bytes] : storage.files(drive)) {
      if (name.ends_with(".LOK")) storage.Erase(DriveText(drive) + name);
    }
  }
}

// Settles what a save left unfinished, as the next session to use each drive would.
void Settle(SimulatedStorage& storage) {
  for (const auto& [drive, files] : ContentsOf(storage)) Drives(storage).Find(drive, "*.*");
}

void StartAgain(SimulatedStorage& storage, Unsynced unsynced, unsigned seed) {
  storage.Restart(unsynced, seed);
  Unlock(storage);
  Settle(storage);
}

// One machine with the system installed, on which a case sets up its company and makes its save.
class Trial : public Disks, public Workstation {
 public:
  Trial() : Workstation(storage) { UsePrinter(); }

  void Given(const CompanyBuilder& company) { company.Build(drives(), Id()); }
  CompanyId Id() { return {session().data_drive(), session().company_code()}; }

  // Runs one posting phase on its own, as far as the next. Unless the block leaves the sort room
  // for its chains, it keeps them in the journal and the ledger.
  void StartPhase(const std::string& program, const std::string& until, int command = 31,
                  int room = 1000) {
    if (program == "K03CST") {
      block().FreeAreasAfter(Area::kSession);
      block().AllocateArea(block().room() - room);
    }
    session().queue().set_current({2, command});
    Start(program, until);
  }

  SortMode SortedIn() { return PostingWorkArea(block(), Company(drives(), Id()).status()).mode(); }
};

struct SaveCase {
  std::string name;
  std::function<void(Trial&)> begin;  // the company, and the keys up to the one that saves
  std::function<void(Trial&)> save;
  // Whether the books before the save are of the old layout, which only the conversion reads.
  bool converts = false;

  friend void PrintTo(const SaveCase& save_case, std::ostream* out) { *out << save_case.name; }
};

// The names of the files in which two disks differ.
std::string Differences(const Contents& one, const Contents& other) {
  std::string names;
  std::set<std::string> all;
  for (const auto& [drive, files] : one) {
    for (const auto& [name, bytes] : files) all.insert(DriveText(drive) + name);
  }
  for (const auto& [drive, files] : other) {
    for (const auto& [name, bytes] : files) all.insert(DriveText(drive) + name);
  }
  for (const std::string& path : all) {
    const auto bytes = [&](const Contents& contents) -> std::optional<std::string> {
      const auto disk = contents.find(path[0]);
      if (disk == contents.end() || !disk->second.contains(path.substr(2))) return std::nullopt;
      return disk->second.at(path.substr(2));
    };
    if (bytes(one) != bytes(other)) names += " " + path;
  }
  return names;
}

// A company of the old layout in drive A, whose items the conversion takes to drive C.
void GivenOldDisk(Trial& trial) {
  const CompanyId old_copy = {'A', "ACME01"};
  trial.storage.Insert('A');
  Acme().Build(trial.drives(), old_copy);
  Status status = ReadStatusFile(trial.drives(), old_copy);
  status.item_index_entries = 3;
  status.items_per_block = 400;
  WriteStatusFile(trial.drives(), old_copy, status);
  // Two records of the old layout, which know their item numbers only from the index.
  std::string records;
  for (const char* description : {"Vise", "Anvil"}) {
    FieldWriter fields;
    fields.Integer(3).Binary(11, 3).Byte(130).Binary(12, 3).Binary(5, 2).Binary(9, 3);
    fields.Binary(7000, 4).Binary(1, 3).Binary(2, 3).Binary(3, 3).Binary(100, 4).Binary(200, 4);
    fields.Binary(300, 4).Binary(0, 3).Binary(0, 3).Text("R", 12).Text(description, 15);
    records += fields.Text("EA", 2).Binary(6, 2).Binary(0, 2).Zeros(16).bytes();
  }
  trial.storage.Put("A:I-ACME01.INV", records);
  const IndexEntry block[] = {{}, {KeyOf(7), 2}, {KeyOf(8), 1}};
  WriteIndexEntries(trial.drives(), old_copy.ItemBlockFile(1), block);
  for (const char* path : {"A:I-ACME01.XX", "A:I-ACME01.FKY", "A:I-ACME01.ADD"}) {
    trial.storage.Erase(path);
  }
  for (const auto& [name, bytes] : trial.storage.files('A')) trial.storage.Put("C:" + name, bytes);
}

void ConvertOldDisk(Trial& trial) {
  trial.session().queue().set_current({3, 99});
  trial.Start("K03UPG", "K03QRN");
  trial.Type("");
}

// An invoice, a payment, a purchase and a correction, posted, for the transfer to general
// accounting in drive D, which has every ledger record of this company.
void GivenTransfer(Trial& trial) {
  trial.Given(Trading({Option::kTransferToGeneralAccounting}));
  EditionBuilder target(Edition::kGeneralAccounting);
  Company books(trial.drives(), trial.Id());
  for (const auto group :
       {LedgerGroup::kAccounts, LedgerGroup::kCustomers, LedgerGroup::kVendors}) {
    for (const LedgerRecord& record : books.ledger().Records(group))
      target.WithRecord(group, record);
  }
  trial.storage.Insert('D');
  trial.block().system().set_drive_type('D', DriveType::kFixed);
  target.Build(trial.drives(), {'D', "ACME01"});
}

void GivenClosedOrders(Trial& trial) { trial.Given(WithClosedOrders()); }

const SaveCase kCases[] = {
    {"CreateCompany",
     [](Trial& t) {
       t.Given(Acme());
       t.Run("71");
       t.Type("NEWONE");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"ChangeCompanyCode",
     [](Trial& t) {
       t.Given(Acme().WithItem(7, {.on_hand = 4}));
       t.Run("74");
       t.Type("GO", "BEST02");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"AddItem",
     [](Trial& t) {
       t.Given(Acme().WithItem(7));
       t.Run("72");
       t.Type("6", "3", "", "", "", "", "Bolt", "", "", "", "", "", "");
     },
     [](Trial& t) { t.Type(""); }},
    {"AddAccount",
     [](Trial& t) {
       t.Given(Acme());
       t.Run("72");
       t.Type("1", "3", "8200", "", "Interest");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"DeleteItem",
     [](Trial& t) {
       t.Given(Acme().WithItem(4).WithItem(5));
       t.Run("72");
       t.Type("6", "4", "4");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"AddCustomerWithAddress",
     [](Trial& t) {
       t.Given(Acme().WithCustomer(12));
       t.Run("72");
       t.Type("3", "3", "", "Baker", "1 Main St", "Salem", "01970");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"PurchaseOrder",
     [](Trial& t) {
       t.Given(Acme().WithVendor(21).WithItem(7, {.on_hand = 4, .cost = 250, .vendor = 21}));
       t.Run("11");
       t.Type("", "1", "21", "7", "", "", kF1);
     },
     [](Trial& t) { t.Type("Y"); }},
    {"Receipt",
     [](Trial& t) {
       t.Given(Acme()
                   .WithVendor(21)
                   .WithItem(7, {.on_hand = 4, .cost = 250})
                   .WithOrder({21, "PO-1", Date(12, 1, 26), {{7, 10, Cents{260}}}}));
       t.Run("12");
       t.Type("2", "", "Y", "", "", "", "", "", "", kF1, "", "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"Invoice",
     [](Trial& t) {
       t.Given(Acme().WithCustomer(12).WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000}));
       t.Run("13");
       t.Type("1", "12", "", "7", "2", "", "", "", kF1, "", "", "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"DailyInvoiceFile",
     [](Trial& t) {
       t.Given(Acme().WithCustomer(12).WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000}));
       t.Run("13");
       t.Type("1", "12", "", "7", "2", "", "", "", kF1, "", "", "", "Y");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"InvoiceOfABackorder",
     [](Trial& t) {
       t.Given(Acme()
                   .WithCustomer(12)
                   .WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000})
                   .WithBackorder({12, 7, 6}));
       t.Run("13");
       t.Type("2", "12", "Y", "", "", "", "", "", kF1, "", "", "", "Y");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"CashSale",
     [](Trial& t) {
       t.Given(Acme().WithItem(7, {.on_hand = 4, .cost = 250, .price = 1000}));
       t.Run("13");
       t.Type("1", "cash", "", "7", "1", "", "", "", kF1, "", "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"GeneralJournal",
     [](Trial& t) {
       t.Given(Acme());
       t.Run("14");
       t.Type("1010", "1", "3010", "-1", "", "Correction", "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"Adjustment",
     [](Trial& t) {
       t.Given(Acme().WithItem(
           {.number = 7, .layers = {CostLayer{10, Cents{100}}, CostLayer{5, Cents{80}}}}));
       t.Run("15");
       t.Type("7", "2", "Y", kF1, kBack, kF1, "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"PostCostOfSales", [](Trial& t) { t.Given(December()); },
     [](Trial& t) { t.StartPhase("K03CST", "K03ORD"); }},
    {"PostSort",
     [](Trial& t) {
       t.Given(December());
       t.StartPhase("K03CST", "K03ORD");
     },
     [](Trial& t) { t.StartPhase("K03ORD", "K03GLP"); }},
    {"PostLedger",
     [](Trial& t) {
       t.Given(December());
       t.StartPhase("K03CST", "K03ORD");
       t.StartPhase("K03ORD", "K03GLP");
       EXPECT_EQ(t.SortedIn(), SortMode::kDisk);
     },
     [](Trial& t) { t.StartPhase("K03GLP", "K03QRN"); }},
    {"PostLedgerFromChainsInTheBlock",
     [](Trial& t) {
       t.Given(December());
       t.StartPhase("K03CST", "K03ORD", 31, 20'000);
       t.StartPhase("K03ORD", "K03GLP");
       EXPECT_EQ(t.SortedIn(), SortMode::kMemory);
     },
     [](Trial& t) { t.StartPhase("K03GLP", "K03QRN"); }},
    {"EndOfPeriod",
     [](Trial& t) {
       t.Given(December());
       t.Run("31");
     },
     [](Trial& t) { t.StartPhase("K03CLS", "K03QRN", 41); }},
    {"EndOfYear",
     [](Trial& t) {
       t.Given(December());
       t.Run("31", "41");
     },
     [](Trial& t) { t.StartPhase("K03CLS", "K03QRN", 42); }},
    {"Transfer",
     [](Trial& t) {
       GivenTransfer(t);
       t.Run("51");
       t.Type("D", "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"CopyNames",
     [](Trial& t) {
       EditionBuilder(Edition::kGeneralAccounting)
           .WithRecord(LedgerGroup::kCustomers,
                       {.class_or_address = 2, .key = KeyOf(20), .name = "Twenty"})
           .Build(t.drives(), t.Id());
       t.Given(Acme().WithOption(Option::kTransferToGeneralAccounting));
       t.Run("72");
       t.Type("7", "", "");
     },
     [](Trial& t) { t.Type("Y"); }},
    {"RecoverSpace",
     [](Trial& t) {
       GivenClosedOrders(t);
       t.Run("75");
     },
     [](Trial& t) { t.Type("GO"); }},
    {"ConvertDisk", GivenOldDisk, ConvertOldDisk, true},
    {"MergeItemIndex",
     [](Trial& t) {
       GivenOldDisk(t);
       ConvertOldDisk(t);
     },
     [](Trial& t) { t.Start("K03QRN", "K03QMN"); }},
};

// The operations of a save that are tried, counted from 1.
std::vector<int> OperationsToTry(int count, unsigned seed) {
  std::vector<int> chosen;
  for (int nth = 1; nth <= std::min(count, kEveryOperationUpTo); ++nth) chosen.push_back(nth);
  if (count <= kEveryOperationUpTo) return chosen;
  std::vector<int> rest;
  for (int nth = kEveryOperationUpTo + 1; nth < count; ++nth) rest.push_back(nth);
  std::shuffle(rest.begin(), rest.end(), std::mt19937(seed));
  rest.resize(std::min<std::size_t>(rest.size(), kSampled));
  std::sort(rest.begin(), rest.end());
  chosen.insert(chosen.end(), rest.begin(), rest.end());
  chosen.push_back(count);
  return chosen;
}

bool ShowsFailure(const std::string& screen) {
  return screen.find("Error: ") != std::string::npos ||
         screen.find("Terminal error") != std::string::npos;
}

class EverySave : public ::testing::TestWithParam<SaveCase> {
 protected:
  void SetUp() override {
    Trial trial;
    GetParam().begin(trial);
    before_ = ContentsOf(trial.storage);
    const int start = trial.storage.operations();
    GetParam().save(trial);
    operations_ = trial.storage.operations() - start;
    after_ = ContentsOf(trial.storage);
    ASSERT_NE(after_, before_) << "the save changed nothing\n" << trial.Screen();
    ASSERT_FALSE(ShowsFailure(trial.Screen())) << trial.Screen();
  }

  // Where the fault struck, for a failed expectation.
  std::string At(int nth) { return GetParam().name + ", operation " + std::to_string(nth); }

  void ExpectBeforeOrAfter(const Contents& contents, int nth) {
    EXPECT_TRUE(contents == before_ || contents == after_)
        << At(nth) << " of " << operations_ << ": unlike before in"
        << Differences(contents, before_) << ", unlike after in" << Differences(contents, after_);
  }

  // On the same session after a failure, or a new one after a power cut: a trial balance can be
  // printed of the first company, or else of the one that took its place, and then the books of
  // every company on the disk hold together.
  void ExpectNextCommandRuns(Workstation& next, SimulatedStorage& storage, int nth,
                             bool lock_may_stay = false) {
    next.UsePrinter();
    next.Paper();
    if (GetParam().converts && ContentsOf(storage) == before_) {
      next.Run("99");
      next.Type("");
      ASSERT_TRUE(next.HasEnded()) << At(nth) << "\n" << next.Screen();
    }
    std::set<std::string> codes;
    for (const FileInfo& file : next.drives().Find('C', "I-*.CNF")) {
      codes.insert(file.name.substr(2, 6));
    }
    ASSERT_FALSE(codes.empty()) << At(nth);
    next.session().set_company_code(codes.contains("ACME01") ? "ACME01" : *codes.begin());
    next.Run("33");
    EXPECT_TRUE(next.HasEnded()) << At(nth) << "\n" << next.Screen();
    EXPECT_THAT(next.Paper(), Shows("Trial Balance")) << At(nth) << "\n" << next.Screen();
    // A failure at the removal of a lock leaves it, as a power cut would; any other fault does not.
    if (!lock_may_stay) {
      EXPECT_THAT(next.drives().Find('C', "*.LOK"), IsEmpty()) << At(nth);
    }
    for (const std::string& code : codes) {
      EXPECT_THAT(BrokenInvariants(next.drives(), {'C', code}), IsEmpty())
          << At(nth) << ", " << code;
    }
  }

  Contents before_;
  Contents after_;
  int operations_ = 0;
};

// The disk is full, write-protected or gone at that operation. A failure is shown exactly when
// the save did not happen: a save that happened is not reported as failed, lest it be made twice.
TEST_P(EverySave, FailureAtEachOperationIsShownAndChangesNothing) {
  for (const int nth : OperationsToTry(operations_, 1)) {
    for (const ErrorNumber error :
         {ErrorNumber::kDiskFull, ErrorNumber::kWriteProtected, ErrorNumber::kNotReady}) {
      Trial trial;
      GetParam().begin(trial);
      trial.storage.FailAt(nth, error);
      GetParam().save(trial);
      ASSERT_TRUE(trial.storage.fault_struck()) << At(nth);
      const std::string screen = trial.Screen();
      // The operator takes note of the failure; the program goes back to the runner or waits.
      if (ShowsFailure(screen)) trial.terminal().Press({Key::kEnter});
      trial.terminal().HangUp();
      Settle(trial.storage);
      const Contents contents = ContentsOf(trial.storage);
      ExpectBeforeOrAfter(contents, nth);
      EXPECT_EQ(ShowsFailure(screen), contents == before_)
          << At(nth) << ", error " << static_cast<int>(error) << "\n"
          << screen;
      ExpectNextCommandRuns(trial, trial.storage, nth, contents == after_);
    }
  }
}

// Of what was not synced, all is lost, or a seeded part, or nothing, as after a kill.
TEST_P(EverySave, PowerCutAtEachOperationLeavesTheSaveWholeOrAbsent) {
  for (const int nth : OperationsToTry(operations_, 2)) {
    for (const Unsynced unsynced : {Unsynced::kLost, Unsynced::kPartlyLost, Unsynced::kKept}) {
      Trial trial;
      GetParam().begin(trial);
      trial.storage.CutPowerAt(nth);
      try {
        GetParam().save(trial);
      } catch (const PowerCut&) {
      }
      ASSERT_TRUE(trial.storage.fault_struck()) << At(nth);
      StartAgain(trial.storage, unsynced, nth);
      ExpectBeforeOrAfter(ContentsOf(trial.storage), nth);
      Workstation next(trial.storage);
      ExpectNextCommandRuns(next, trial.storage, nth);
    }
  }
}

// The power goes again while the next session settles the save, at an operation chosen by the
// save's; the session after that settles it for good.
TEST_P(EverySave, PowerCutWhileSettlingLeavesTheSaveWholeOrAbsent) {
  for (const int nth : OperationsToTry(operations_, 3)) {
    Trial trial;
    GetParam().begin(trial);
    trial.storage.CutPowerAt(nth);
    try {
      GetParam().save(trial);
    } catch (const PowerCut&) {
    }
    trial.storage.Restart(Unsynced::kPartlyLost, nth);
    Unlock(trial.storage);
    trial.storage.CutPowerAt(1 + nth % 5);
    try {
      Settle(trial.storage);
    } catch (const PowerCut&) {
    }
    StartAgain(trial.storage, Unsynced::kPartlyLost, nth + 1);
    ExpectBeforeOrAfter(ContentsOf(trial.storage), nth);
    Workstation next(trial.storage);
    ExpectNextCommandRuns(next, trial.storage, nth);
  }
}

INSTANTIATE_TEST_SUITE_P(OfEveryKind, EverySave, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quillon
