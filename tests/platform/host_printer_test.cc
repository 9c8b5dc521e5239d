/*
 * Prints to real files, devices and a named pipe and checks the status that comes back, where 0
 * means success. A printer here is just a path, so the tests change what the path leads to between
 * two calls and expect the same HostPrinter to notice. It has to follow a file that was removed,
 * refuse what cannot be written, and give up on a pipe that nobody empties.
 */
#include "platform/host_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host_signals.h"
#include "support/temporary_folder.h"

namespace quillon {
namespace {

class HostPrinterTest : public testing::Test {
 protected:
  // Without O_NONBLOCK the open would wait for a writer, and a read from the empty pipe would hang
  // the test.
  int OpenReader() const { return open(path_.c_str(), O_RDONLY | O_NONBLOCK); }

  HostSignals signals_;
  TemporaryFolder folder_;
  // Members are initialized in the order of their declaration, so the folder must stand before the
  // path and the path before the printer.
  std::filesystem::path path_ = folder_.path() / "printer";
  HostPrinter printer_{path_, std::chrono::milliseconds(20)};
};

TEST_F(HostPrinterTest, AppendsToItsFileAndStartsAnotherWhenThatIsTakenAway) {
  EXPECT_EQ(HostPrinter(path_).Print("one\r\n"), 0);
  EXPECT_EQ(printer_.Print("two\f"), 0);
  EXPECT_EQ(ContentsOf(path_), "one\r\ntwo\f");
  std::filesystem::remove(path_);
  EXPECT_EQ(printer_.Print("three"), 0);
  EXPECT_EQ(ContentsOf(path_), "three");
}

TEST_F(HostPrinterTest, IsNotReadyWhenItCannotBeWritten) {
  EXPECT_EQ(printer_.Check(), 0);
  // The file exists by now because Check has created it. Changing the permissions of a missing
  // file would throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
  EXPECT_EQ(printer_.Print("x"), HostPrinter::kFault);
  EXPECT_EQ(HostPrinter(folder_.path()).Check(), HostPrinter::kFault);
  EXPECT_EQ(HostPrinter("/dev/unplugged-printer").Check(), HostPrinter::kFault);
  // Writing to /dev/full fails as on a full disk, which is reported as a lack of paper.
  EXPECT_EQ(HostPrinter("/dev/full").Print("x"), HostPrinter::kOutOfPaper);
}

TEST_F(HostPrinterTest, PipeIsReadyOnlyWhileSomebodyReadsIt) {
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(printer_.Check(), HostPrinter::kFault);

  const int reader = OpenReader();
  EXPECT_EQ(printer_.Print("abc"), 0);
  char bytes[8];
  EXPECT_EQ(read(reader, bytes, sizeof bytes), 3);
  // -1 means that the pipe is empty but still open for writing. A printer that closed it after
  // each Print would give 0, the end of the file.
  EXPECT_EQ(read(reader, bytes, sizeof bytes), -1) << "the reader must not see an end";
  // Far more than a pipe holds, and nobody reads, so Print must stop after its 20 milliseconds
  // instead of waiting for ever.
  EXPECT_EQ(printer_.Print(std::string(2'000'000, 'x')), HostPrinter::kTimedOut);
  close(reader);
  EXPECT_EQ(printer_.Print("x"), HostPrinter::kFault);

  const int next_reader = OpenReader();
  EXPECT_EQ(printer_.Print("x"), 0);
  close(next_reader);
}

}  // namespace
}  // namespace quillon
