// Whole sessions, from the start-up program on.
#include <set>

#include "encoding/text.h"
#include "shell/delivered_files.h"
#include "support/program_test.h"

namespace quillon {
namespace {

using Installation = ProgramTest;

// Takes the named files out of the delivered ones. A name that was not delivered is left out
// without a word, so a misspelt one gives a diskette that lacks it.
SimulatedStorage::Files Diskette(const std::set<std::string>& names) {
  SimulatedStorage::Files files;
  for (const DeliveredFile& file : DeliveredFiles('A')) {
    if (names.contains(file.name)) files[file.name] = file.bytes;
  }
  return files;
}

// The diskette of one menu, with one of that menu's programs.
SimulatedStorage::Files ProgramDiskette(char kind, const std::string& program) {
  SimulatedStorage::Files files = Diskette({"K03SYCNF.KVO", "K03QRN.EXE", "K03QMN.EXE", program});
  // The first byte of K03SYCNF.KVO picks the menu: '2' brings up Menu 2 - Posting. The file has to
  // be among the delivered ones, since front() needs a byte.
  files["K03SYCNF.KVO"].front() = kind;
  return files;
}

TEST_F(Installation, OnThreeProgramDiskettes) {
  storage.Insert('A', Diskette({"K00BOOT.EXE", "K99MENU.EXE"}));
  storage.Insert('B');
  Boot({.program_drive = 'A'});
  EXPECT_THAT(Screen(), AllOf(Shows("Accounting Editions on this disk:"), Shows(" None ")));
  Type("", "");
  EXPECT_THAT(Screen(), Shows("Select an Accounting Edition by"));
  Type("X");
  Dismiss("Invalid Response");

  // Kept for the end of the test, where it goes back into drive A before DOS is asked for.
  const SimulatedStorage::Files start_up = storage.Eject('A');
  storage.Insert('A', ProgramDiskette('2', "K03CST.EXE"));
  Type("");
  EXPECT_THAT(Screen(), AllOf(Shows("Menu 2 - Posting"), Shows("Data Drive  : B")));

  Type("71");
  EXPECT_THAT(Screen(), Shows("remove the Posting diskette from drive A,"));
  // A wrong diskette first: it is refused but the request stands, so the next answer is tried on
  // the right one.
  storage.Insert('A', ProgramDiskette('1', "K03ADJ.EXE"));
  Type("");
  Dismiss("Incorrect Program Diskette Installed");
  storage.Insert('A', ProgramDiskette('3', "K03NCO.EXE"));
  Type("", "ACME01", "");
  EXPECT_TRUE(storage.Has("B:I-ACME01.CNF"));

  Given(Acme());
  Type("4", "", "", "", "123126", "", "14", "72", "1");
  EXPECT_THAT(Screen(), Shows("are not  all  on  the  diskette in  drive A."));
  Type("");
  EXPECT_THAT(Screen(), AllOf(Shows("remove the Maintenance"), Shows("insert the Data Entry")));
  Type(kF1);
  EXPECT_THAT(Screen(), Shows("Command Queue: Empty"));
  EXPECT_FALSE(storage.Has("B:I-ACME01.LOK"));

  Type("3", "7");
  storage.Insert('A', start_up);
  Type("", "DOS", "Y");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Installation, TwoSessionsContendForOneCompany) {
  Given(Acme());
  // Both workstations share one storage, so the lock file that the first makes for ACME01 shuts
  // out the other.
  Workstation other(storage);
  Start("K03QMN");
  other.Start("K03QMN");

  Type("74");
  other.Type("74");
  EXPECT_EQ(other.Row(6), Blanks(18) + "Inventory Control  data for ACME01 cannot  be");
  other.Type("", kF1);
  EXPECT_THAT(other.Screen(), Shows("Command Queue: 74"));

  // Neither giving up nor the end of a queue of one's own frees the first session's company.
  other.Type("2", "71", kF1, "74");
  EXPECT_THAT(other.Screen(), Shows("accessed at this time."));

  // Giving up frees the company, and the other session's retry now gets in. From here the roles
  // are swapped, and it is the first that is refused.
  Type(kF1);
  other.Type("");
  EXPECT_THAT(other.Screen(), Shows("I/C - Change Company Code"));
  Type("74");
  EXPECT_THAT(Screen(), Shows("accessed at this time."));
  other.Type(kF1);
  EXPECT_FALSE(storage.Has("C:I-ACME01.LOK"));
}

}  // namespace
}  // namespace quillon
