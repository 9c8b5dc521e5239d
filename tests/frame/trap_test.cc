/*
 * Checks what happens when a program throws: which message appears, whether the waiting queue
 * survives, and what runs next. FailAs makes a program fail inside an unfinished save, so a test
 * can also see that no half-written file remains. The outcome depends on the kind of error, on the
 * program's name and on the diagnostic setting, and most paths go on only after a key is pressed.
 */
#include "support/program_test.h"

#include "shell/shell.h"

namespace quillon {
namespace {

class Trap : public ProgramTest {
 protected:
  Trap() { session().queue().set_waiting(std::vector<QueueEntry>{{1, 13}, {2, 31}}); }

  // Starts a program that fails, the first time, in the middle of a save.
  template <typename Failure>
  void FailAs(std::string_view program, Failure failure) {
    starts_ = 0;
    StartAs(program, [this, failure](Frame& frame) -> Successor {
      // A program may be started again after its failure. The second start ends at once, or the
      // failure would repeat without end.
      if (++starts_ > 1) return ShellRequest{};
      frame.BeginMainWork();
      // The exception leaves the block with this save still unfinished, and the file written under
      // it must then be gone.
      Save save(frame.drives());
      frame.drives().Write(FilePath('C', "HALF"), "done");
      throw failure;
    });
  }

  int starts_ = 0;
};

TEST_F(Trap, ReportsTheErrorDropsTheQueueAndReturnsToTheRunner) {
  FailAs("K03DOC", Error(ErrorNumber::kWriteProtected, "C:HALF cannot be written"));
  EXPECT_THAT(Screen(), Shows("Terminal error  70  at line  601  of program  311.1\n"
                              "Data Disk Write Protected\n"
                              "C:HALF cannot be written\n"
                              "Press  Enter  to continue.\n"));
  // Other keys do not release the message, only Enter does.
  Type(Key::kEscape, kF1, Keys("x"));
  EXPECT_FALSE(HasEnded());
  Type("");
  EXPECT_THAT(session().queue().waiting(), IsEmpty());
  EXPECT_EQ(block().system().chaining_path(), "C:K03QRN");
  EXPECT_FALSE(storage.Has("C:HALF"));
}

TEST_F(Trap, DiffersByProgram) {
  const Error full(ErrorNumber::kDiskFull, "full");
  FailAs("K03SLI", Refusal("Amount Too Large"));
  Dismiss("Amount Too Large");
  FailAs("K03SLI", full);
  Dismiss("Disk Capacity Exceeded");
  EXPECT_THROW(FailAs("K99MENU", full), ProgramStopped);

  session().queue().set_waiting(std::vector<QueueEntry>{{1, 13}});
  // This program is started again after the error and keeps its queue, where K03DOC above lost its
  // own.
  FailAs("K03QRN", full);
  Type("");
  EXPECT_EQ(starts_, 2);
  EXPECT_EQ(session().queue().next().command, 13);

  session().set_diagnostic(true);
  FailAs("K03DOC", full);
  EXPECT_THROW(Type(""), ProgramStopped);
}

TEST_F(Trap, MissingProgramIsReportedUntilItsDisketteIsBack) {
  storage.Erase("C:K03QRN.EXE");
  StartAs("K03JNL", [](Frame&) { return ExitToRunner(); });
  // Enter while the file is still absent leaves the report standing; after the file is back, Enter
  // lets the change of program succeed.
  Type("");
  EXPECT_THAT(Screen(), AllOf(Shows("error  53  at line  9833"), Shows("C:K03QRN.EXE")));
  storage.Put("C:K03QRN.EXE", "");
  Type("");
  EXPECT_TRUE(HasEnded());
}

TEST_F(Trap, NothingStartsWithoutItsFileOrWithoutTheBlock) {
  storage.Erase("C:K03NCO.EXE");
  InstallOnFirstStart(drives(), 'C');
  EXPECT_THROW(Start("K03NCO"), ProgramStopped);
  // The file of K03QRN is present here, so the overwritten start of the block is what stops it.
  block().bytes().SetBytes(0, "kvo");
  EXPECT_THROW(Start("K03QRN"), ProgramStopped);
}

}  // namespace
}  // namespace quillon
