/*
 * Runs the whole KVOFORM program against simulated drives and a simulated terminal. The fixture
 * supplies company ACME01 with two inventory items; tests add editions, locks or damage, start the
 * program, type answers and then examine both screen and files. A run asks for source drive and
 * company, then for the modules and their passwords, and then for the target drive and four names
 * of each module to build. The program waits at a question between calls of Type, so a test can
 * change the storage in the middle of a run.
 */
#include <random>

#include "encoding/text.h"
#include "export/zema/catalogue.h"
#include "export/zema/delivered.h"
#include "export/zema/form/key_word.h"
#include "support/edition_builder.h"
#include "support/program_test.h"

namespace quillon::zema {
namespace {

using editions::Edition;

constexpr Key kUp = Key::kUp;
// Character 21 is Ctrl-U, which clears the field. Typing overwrites what is there, so an answer
// shorter than the present one needs this first.
constexpr Key kClear = CharacterKey(21);

constexpr char kInvalid[] = "You have made an invalid selection. Please try again";
constexpr char kExists[] = "The selection made is an existing 'ZEMA' name you have built";
constexpr char kInUse[] = "The files requested are being used on the network.";
constexpr char kUnrecoverable[] =
    "An unrecoverable error was encountered processing the Accounting file";

class Reformatter : public ProgramTest {
 protected:
  // These two items are why a default inventory export measures 2 * 194 bytes.
  Reformatter() { Given(Acme().WithItem(7).WithItem(8)); }

  // The second name is the menu that F1 returns to.
  void Begin() { Start("KVOFORM", "K99MENU"); }
  // Adds an edition to the same company, so it must be called before the program looks that
  // company up.
  void Holds(const EditionBuilder& edition) { edition.Build(drives(), company_id()); }

  // As far as the question for the ZEMA drive.
  void ChooseInventory() { Type("", "ACME01", "", ""); }
  // Five answers: the ZEMA drive and the four names. The last one starts the build.
  void AcceptNames() { Type("", "", "", "", ""); }
  void BuildInventory() {
    ChooseInventory();
    AcceptNames();
  }

  // From the ZEMA drive on, when all four names are in use.
  void ReplaceAll() { Type("", "", Keys("Y"), "", Keys("Y"), "", Keys("Y"), "", Keys("Y")); }

  // Counted from 1, while Row counts from 0. The source drive is 6, the company code 7, the
  // modules 11 to 15 in the order of the screen, the ZEMA drive 17, and the four names 18 to 21.
  int CursorRow() { return terminal().screen().row() + 1; }
  std::string Message() { return Row(23); }
  std::size_t SizeOf(const std::string& file) { return storage.Get("C:" + file).size(); }
  // Builds a new catalogue for every check, after the program has changed the files.
  Catalogue Objects() { return {drives(), ZemaCatalogue('C')}; }
};

TEST_F(Reformatter, BuildsAllFiveModulesOnItsDefaults) {
  // Of these three ledger entries just one becomes a record, as the export of 59 bytes shows
  // below.
  Holds(EditionBuilder(Edition::kGeneralAccounting)
            .WithRecord(LedgerGroup::kAccounts, {.key = 2, .name = "Assets"})
            .WithRecord(LedgerGroup::kAccounts, {.key = 2999, .name = "Heading"})
            .WithAccount(1500, "Trucks"));
  Holds(EditionBuilder(Edition::kReceivables)
            .WithRevolvingRate(1000)
            .WithCustomer({.number = 1, .name = "Baker", .type = 'V', .aging = {Cents{2000}}}));
  Holds(EditionBuilder(Edition::kPayables).WithVendor({.number = 1, .name = "Mill"}));
  Holds(EditionBuilder(Edition::kPayroll).WithEmployee({.number = "1", .last_name = "Stone"}));
  // An index left from an earlier export no longer fits the new data and must be gone after the
  // build.
  storage.Put("C:VENDOR.IN8", "stale");

  Begin();
  // After the company code come an answer and a password for each of the five modules, then the
  // drive and three of the names. The program is left waiting at the listing name.
  Type("", "acme01", "", "", "", "", "", "", "", "", "", "", "", "", "", "");
  EXPECT_EQ(Screen(), R"(
                                 Quillon Series
                              Build Data for ZEMA


 Source Data Drive-------> C                            Keys
 Company Code------------> ACME01                       Enter  Accept
                                                        Up     Go back
                                                        Ctrl-U Clear the field
 Module           Edition  Build? (Y/N)   Password      Del    Erase the rest
 General Ledger     GA     Y
 Customers          AR     Y                            A password is not
 Vendors            AP     Y                            shown. Without one,
 Employees          PR     Y                            just press Enter.
 Inventory          IC     Y

 ZEMA Data Drive---------> C
 ZEMA File Name----------> GENERAL LEDGER FILE
 Abbreviation------------> GLLEDGER
 Screen Name-------------> GENERAL LEDGER SCREEN
 Listing Name------------> GENERAL LEDGER LISTING__



                              F1: Master Menu
)");
  // The lock on the target is already held while the names are being asked, before anything is
  // built.
  EXPECT_TRUE(storage.Has("C:ZEMA.LOK"));
  Type("");
  EXPECT_EQ(Row(21), Blanks(35) + "Processing");
  EXPECT_EQ(Row(22), Blanks(29) + "Updating System Files");
  Type(kUp);  // there is no way back behind a module that has been built
  EXPECT_EQ(CursorRow(), 17);
  // The first module has been built by now, so four sets of names remain. After the last, the
  // screen starts afresh without the company code.
  for (int module = 1; module < 5; ++module) AcceptNames();
  EXPECT_THAT(Screen(), Not(Shows("ACME01")));
  Type(kF1);

  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(block().shell_request(), (ShellRequest{ShellRequest::Mode::kStart, "K99MENU.EXE"}));
  EXPECT_EQ(terminal().time_paused(), std::chrono::seconds(20));
  EXPECT_EQ(SizeOf("GLLEDGER.DAT"), 59);
  // Offset 195 is the second aging period. Ten percent of the 20.00 is due there, which shows that
  // the rate of the receivables edition reaches the record.
  EXPECT_EQ(storage.Get("C:CUSTOMR.DAT").substr(195, 8), std::string(7, '\0') + "\x40");  // 2.0
  EXPECT_EQ(storage.Get("C:VENDOR.DAT").substr(2, 4), "Mill");
  EXPECT_EQ(storage.Get("C:EMPLOYE.DAT").substr(2, 5), "Stone");
  EXPECT_EQ(SizeOf("INVENTRY.DAT"), 2 * 194);
  // Three objects for each of the five modules, and one further record of 128 bytes.
  EXPECT_EQ(SizeOf("ZEMA.SFF"), 16 * 128);
  EXPECT_THAT(Objects().DefinitionsOf("CUSTOMR"), ElementsAre("CUSTOMER FILE"));
  EXPECT_FALSE(storage.Has("C:VENDOR.IN8"));
  EXPECT_THAT(drives().Find('C', "*.LOK"), IsEmpty());
}

TEST_F(Reformatter, LedgerSuppliesWhatNoOtherEditionHoldsUnderOnePassword) {
  Holds(EditionBuilder(Edition::kGeneralAccounting)
            .WithPassword("SECRET")
            .WithRecord(LedgerGroup::kCustomers, {.key = 2, .name = "Baker"})
            .WithRecord(LedgerGroup::kVendors, {.key = 2, .name = "Mill"})
            .WithLedgerEmployee({.number = 1, .name = "Stone"}));
  Begin();
  Type("", "ACME01", "Q");
  EXPECT_EQ(Row(22), kInvalid);
  // The N answers for the general ledger, so the first password asked is for the customers, which
  // the ledger supplies here.
  Type("N", "", "SECRE");
  EXPECT_EQ(Message(), "Password is not correct. Please try again");
  Type(Keys("secret"));
  EXPECT_THAT(Screen(), Not(Shows("SECRET")));
  // The first Enter ends the password. Vendors and employees then take one Enter each, because the
  // password of the same edition isn't asked again.
  Type("", "", "", "N");
  for (int module = 0; module < 3; ++module) AcceptNames();

  EXPECT_EQ(storage.Get("C:CUSTOMR.DAT").substr(2, 5), "Baker");
  EXPECT_EQ(storage.Get("C:VENDOR.DAT").substr(2, 4), "Mill");
  EXPECT_EQ(storage.Get("C:EMPLOYE.DAT").substr(17, 5), "Stone");
  EXPECT_FALSE(storage.Has("C:GLLEDGER.DAT") || storage.Has("C:INVENTRY.DAT"));
}

TEST_F(Reformatter, EachSupplyingEditionAsksForItsOwnPassword) {
  Holds(EditionBuilder(Edition::kGeneralAccounting)
            .WithPassword("LEDGER")
            .WithRecord(LedgerGroup::kVendors, {.key = 2, .name = "Mill"}));
  Holds(EditionBuilder(Edition::kReceivables)
            .WithPassword("SALES")
            .WithCustomer({.number = 1, .name = "Baker"}));
  Begin();
  Type("", "ACME01");
  EXPECT_EQ(Row(11).substr(0, 22), " Customers          AR");
  EXPECT_EQ(Row(12).substr(0, 22), " Vendors            GA");
  // The ledger's password opens the general ledger but not the customers, which come from another
  // edition. After SALES the cursor goes straight on to the vendors, as the ledger has already
  // been opened.
  Type("", "LEDGER", "", "LEDGER");
  EXPECT_EQ(Message(), "Password is not correct. Please try again");
  Type(kClear, "SALES");
  EXPECT_EQ(CursorRow(), 13);
  Type("", "", "N");
  EXPECT_EQ(CursorRow(), 17);
}

TEST_F(Reformatter, NoPathLeadsAroundAPassword) {
  Acme().WithPassword("SECRET").Build(drives(), {'C', "LOCKED"});
  FormSettings settings = DeliveredSettings();
  // F2 is bound through the settings file, which has to be stored before the program starts.
  settings.bindings[Command::kProcess] = {KeyWord(kF2)};
  storage.Put("C:ZEMA.CFG", PackSettings(settings));
  Begin();
  ChooseInventory();
  // Two steps up lead from the ZEMA drive back to the company code. The password given for ACME01
  // must not count for LOCKED: the first F2 leaves the code, and the next two meet the empty
  // password field.
  Type(kUp, kUp, Keys("LOCKED"), kF2, kF2, kF2);
  EXPECT_EQ(Message(), "Password is not correct. Please try again");

  const std::string config = storage.Get("C:I-LOCKED.CNF");
  // With its configuration emptied, the company can't be checked for a password. That must end in
  // an error, not in an open door.
  storage.Put("C:I-LOCKED.CNF", "");
  Type("");
  EXPECT_THAT(Screen(), AllOf(Shows(kUnrecoverable), Shows("I-LOCKED.CNF")));
  storage.Put("C:I-LOCKED.CNF", config);
  Type("SECRET", kF2);
  EXPECT_TRUE(storage.Has("C:INVENTRY.DAT"));
}

TEST_F(Reformatter, ProcessCommandGoesStraightToBuildingFromEveryScreen) {
  Holds(EditionBuilder(Edition::kGeneralAccounting).WithAccount(1500, "Trucks"));
  FormSettings settings = DeliveredSettings();
  settings.bindings[Command::kProcess] = {KeyWord(kF2)};
  storage.Put("C:ZEMA.CFG", PackSettings(settings));
  Begin();
  Type(kF2);  // nothing is chosen yet, so nothing is built
  EXPECT_EQ(CursorRow(), 6);
  EXPECT_FALSE(storage.Has("C:ZEMA.SFF"));

  // From the company code only the passwords are asked, the ledger's and the inventory's.
  Type("", Keys("ACME01"), kF2);
  EXPECT_EQ(CursorRow(), 11);
  Type("");
  EXPECT_EQ(CursorRow(), 15);
  Type("");
  EXPECT_EQ(SizeOf("GLLEDGER.DAT"), 59);
  EXPECT_EQ(CursorRow(), 17);  // the next module is asked about as always
  Type(kF2);
  EXPECT_TRUE(storage.Has("C:CUSTOMR.DAT"));
  EXPECT_THAT(drives().Find('C', "*.LOK"), IsEmpty());
  Type(kF1);
  EXPECT_TRUE(HasEnded());

  // A new source drive is searched for the company again, and going back asks as always.
  storage.Insert('D');
  Begin();
  // From the ledger's answer two steps up reach the source drive. The code ACME01 is still filled
  // in, so F2 makes the program search for it on the empty drive D.
  Type("", "ACME01", kUp, kUp, kClear, Keys("D"), kF2);
  EXPECT_EQ(Message(), "No files of specified type were found.");
  EXPECT_EQ(CursorRow(), 6);
  Type(kClear, Keys("C"), kF2);
  EXPECT_EQ(CursorRow(), 11);
  Type(kUp, "", "");  // the ledger's answer, then its password
  EXPECT_EQ(CursorRow(), 12);
  Type(kUp, kUp, kClear, Keys("BETA02"), kUp, kF2);  // so is a code changed on the way back
  EXPECT_EQ(Message(), "No files of specified type were found.");
  EXPECT_EQ(CursorRow(), 6);
  Type(kF1);
  EXPECT_TRUE(HasEnded());

  // The last field of a module's screen decides: its password, if it is asked.
  Begin();
  // The four modules of the ledger are declined. F2 on the inventory's answer leads to its
  // password first, and the second F2 builds.
  Type("", "ACME01", "N", "N", "N", "N", kF2);
  EXPECT_EQ(CursorRow(), 15);
  Type(kF2);
  EXPECT_EQ(SizeOf("INVENTRY.DAT"), 2 * 194);
  EXPECT_EQ(CursorRow(), 6);
}

TEST_F(Reformatter, MissingCompaniesAndDisks) {
  Begin();
  Type("A");
  EXPECT_EQ(Message(), "Mount Accounting data diskette-press any key to continue.");
  // An unknown code, a wildcard that would match ACME01, and a path. They must be treated as names
  // that don't exist, not passed on as file patterns.
  for (const char* code : {"NOBODY", "ACME0?", "../../"}) {
    Type("C", code);
    EXPECT_EQ(Message(), "No files of specified type were found.");
    EXPECT_EQ(CursorRow(), 6);
  }
  // Declining the one module on offer leads back to the start, and no ZEMA file has been created.
  Type("", "ACME01", "N");
  EXPECT_EQ(CursorRow(), 6);
  EXPECT_FALSE(storage.Has("C:ZEMA.JPT"));

  Type(kClear, "", "ACME01");
  EXPECT_EQ(Message(), "No files of specified type were found.");
  Type(Keys("C"));
  ChooseInventory();
  Type(kClear, "");
  EXPECT_EQ(Message(), "Mount ZEMA data diskette-press any key to continue.");
  Type("A");
  EXPECT_EQ(Message(), "Mount ZEMA data diskette-press any key to continue.");
  // A disk with ZEMA files of the wrong content is refused with the name of the file, whereas the
  // empty disk after it is accepted and set up by the build.
  storage.Insert('A', {{"ZEMA.JPT", ""}, {"ZEMA.SFF", "short"}});
  Type("");
  EXPECT_THAT(Screen(), AllOf(Shows("doesn't have an 'ZEMA' data disk"), Shows("A:ZEMA.SFF")));
  storage.Insert('A');
  AcceptNames();
  EXPECT_TRUE(storage.Has("A:INVENTRY.DAT"));

  // Without the menu program there is nothing to return to. The request for the startup disk stays
  // until the file is found, even after a key.
  storage.Erase("C:K99MENU.EXE");
  Type(kF1, "");
  EXPECT_THAT(Message(), Shows("Remove data disk and replace with startup disk."));
  storage.Put("C:K99MENU.EXE", "");
  Type("");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Reformatter, ProgramDisketteMakesWayForTheData) {
  // Drive A gets a copy of C, so it carries the program and the data alike; the block tells the
  // program which drive it was started from.
  storage.Insert('A', storage.files('C'));
  block() = Block({.program_drive = 'A'});
  Begin();
  Type("");
  EXPECT_THAT(Screen(), AllOf(Shows("Remove program disk and replace"), Not(Shows("F1"))));
  Type("");
  EXPECT_EQ(CursorRow(), 7);
}

TEST_F(Reformatter, NamesAreChecked) {
  Begin();
  ChooseInventory();
  Type("", "1");
  EXPECT_EQ(Message(), kInvalid);
  Type(kClear, "my_stock 2");
  // An abbreviation must not be empty, begin with a digit, or contain a hyphen or a blank. It also
  // names the files of the export, as in INVENTRY.DAT.
  for (const char* abbreviation : {"", "1ST", "A-B", "A B"}) {
    Type(kClear, abbreviation);
    EXPECT_EQ(Message(), kInvalid) << abbreviation;
  }
  Type(kClear, "ZEMAX");
  EXPECT_EQ(Message(), "Abbreviation cannot begin with 'ZEMA'. Used for System names");
  // The screen can't have the name already given to the file in this same entry. Going up and
  // forward again brings back the default screen name.
  Type(kClear, "STOCK", kClear, "MY_STOCK 2");
  EXPECT_EQ(Message(), kInvalid);
  Type(kUp, "", "", "");
  EXPECT_THAT(Objects().DefinitionsOf("STOCK"), ElementsAre("MY_STOCK 2"));
  // Screen and listing carry the name of their file inside their own blocks, so a renamed file
  // must show up there too.
  EXPECT_EQ(Objects().Find("INVENTORY SCREEN")->blocks.substr(62, 10), "MY_STOCK 2");
  EXPECT_EQ(Objects().Find("INVENTORY LISTING")->blocks.substr(25, 10), "MY_STOCK 2");
}

TEST_F(Reformatter, AsksBeforeItReplacesAnything) {
  Begin();
  BuildInventory();
  ChooseInventory();
  Type("", "");
  EXPECT_EQ(Message(), kExists);
  EXPECT_EQ(Row(24), "Enter 'Y' to REPLACE this format or 'N' to rename it Y/N _");
  // Y and N act at once, without Enter. After N the name can be changed; the abbreviation, still
  // the default, then raises its own question because its data exists.
  Type(Keys("n"), kClear, "INVENT", "");
  EXPECT_EQ(Message(), "unless backed up, will be unrecoverable");
  Type(Keys("N"), kClear, "MINE", "", Keys("Y"), "", Keys("Y"));
  // The first build left one record and three objects. The renamed file adds an object, while
  // screen and listing are replaced in place, which makes five.
  EXPECT_EQ(SizeOf("ZEMA.SFF"), 5 * 128);
  EXPECT_NE(Objects().Find("INVENTORY FILE"), nullptr);

  ChooseInventory();
  Type("", kClear, "OTHER", kClear, "MINE");
  EXPECT_EQ(Message(), kExists);
  // Back to the file name, to choose INVENT itself for replacement. MINE then raises no question:
  // the cursor has moved on to the screen name and the bottom row shows its usual text.
  Type(kUp, kUp, kClear, "INVENT", Keys("Y"), kClear, "MINE");
  EXPECT_EQ(CursorRow(), 20);
  EXPECT_EQ(Row(24), Blanks(30) + "F1: Master Menu");
}

TEST_F(Reformatter, LocksOfOtherUsersAreRespectedAndLeft) {
  // Places a lock of another user just before the step that needs it. The program must report it
  // and leave it alone; the test then removes it so that the run can go on.
  const auto meets = [&](const std::string& lock) {
    storage.Put(lock, "");
    Type("");
    EXPECT_EQ(Message(), kInUse) << lock;
    Type("");
    EXPECT_TRUE(storage.Has(lock));
    storage.Erase(lock);
  };
  Begin();
  // The company's lock is met twice in the second round, on the password and again when building.
  // A lock found at the build leads back to the source drive with nothing written.
  for (const char* lock : {"C:INVENTRY.LOK", "C:I-ACME01.LOK"}) {
    Type("", "ACME01", "");
    meets("C:I-ACME01.LOK");
    Type("");
    meets("C:ZEMA.LOK");
    Type("", "", "", "");
    meets(lock);
    EXPECT_EQ(CursorRow(), 6);
    EXPECT_FALSE(storage.Has("C:INVENTRY.DAT"));
  }
}

TEST_F(Reformatter, FailureKeepsThePreviousExport) {
  Begin();
  BuildInventory();
  // The company now has one item instead of two, so a successful rebuild can be told from the old
  // export by its size.
  Given(Acme().WithItem(9));
  storage.Put("C:INVENTRY.IN1", "index");

  // Compares the data files before and after a failed replacement, including the old index. The
  // snapshot is taken after the fault has been set up, so the fault itself doesn't count as a
  // difference.
  const auto fails_with = [&](const std::string& message) {
    const SimulatedStorage::Files before = DataFiles();
    ChooseInventory();
    ReplaceAll();
    EXPECT_EQ(Message(), message);
    Type("");
    EXPECT_EQ(DataFiles(), before);
  };
  const auto without = [&](const std::string& file, const std::string& message) {
    const std::string bytes = storage.Get(file);
    storage.Erase(file);
    fails_with(message);
    storage.Put(file, bytes);
  };
  without("C:KVO.SFF", "The distination disk must contain the KVO.JPT and KVO.SSF files.");
  without("C:I-ACME01.XX", kUnrecoverable);
  // A hundred bytes are less than one item record of 194, so the failure comes from writing, not
  // from a missing file.
  storage.SetFreeBytes('C', 100);
  fails_with(kUnrecoverable);

  storage.SetFreeBytes('C', std::nullopt);
  ChooseInventory();
  // With the faults removed the same replacement succeeds, and now the old index goes as well.
  ReplaceAll();
  EXPECT_EQ(SizeOf("INVENTRY.DAT"), 194);
  EXPECT_FALSE(storage.Has("C:INVENTRY.IN1"));
}

TEST_F(Reformatter, WorksWithoutItsSettingsButNotWithoutItsForm) {
  storage.Erase("C:ZEMA.CFG");
  Begin();
  Type(kF1);
  EXPECT_TRUE(HasEnded());

  // Missing settings still let the program start, but a form file that can't be read ends it after
  // one key, with the file named.
  storage.Put("C:ZEMAFORM.MNU", std::string(40, '\0'));
  Begin();
  EXPECT_THAT(Screen(), Shows("C:ZEMAFORM.MNU is damaged"));
  Type("");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Reformatter, SurvivesDamageToItsOwnFiles) {
  // A fixed seed makes every run of the test damage the same bytes, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 40; ++round) {
    for (auto [name, bytes] : zema::DeliveredFiles('C')) {
      // Up to eight random bytes are changed in a fresh copy of each file, so damage doesn't build
      // up from round to round.
      for (int i = 0; i < 8; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
      storage.Put("C:" + name, bytes);
    }
    Begin();
    terminal().Press(Input("\rACME01\r\r\r\r\r\r\r\r").keys);
    // Damaged files may leave the program at any question. Hanging up ends it wherever it is, and
    // even then no lock may stay behind.
    terminal().HangUp();
    EXPECT_THAT(drives().Find('C', "*.LOK"), IsEmpty());
  }
}

}  // namespace
}  // namespace quillon::zema
