/*
 * Runs Drives and Save on a real folder of the host, where each drive is a subfolder named by its
 * letter. The tests prepare files with the standard library, act through Drives and then list the
 * folder, so leftover logs and second spellings of a name show up. Links, pipes, permissions, size
 * limits and a killed process stand in for the troubles of a real disk. Two saved files, FIRST and
 * SECOND, show whether a save is done as a whole or not at all.
 */
#include "platform/host_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>
#include <set>

#include "platform/save.h"
#include "support/errors.h"
#include "support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Field;

// Suspends its process when a save has changed its first file and not yet its second.
class SuspendingStorage : public HostStorage {
 public:
  using HostStorage::HostStorage;

  void Write(const FilePath& path, std::size_t offset, std::string_view bytes) override {
    // Stops before SECOND is written, when FIRST already has its new contents on the disk. The
    // process then hangs in the middle of its save until it is continued or killed.
    if (path.name() == "SECOND") raise(SIGSTOP);
    HostStorage::Write(path, offset, bytes);
  }
};

class HostStorageTest : public ::testing::Test {
 protected:
  HostStorageTest() { fs::create_directory(home_ / "C"); }

  std::set<std::string> HostNames(const char* folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_ / folder)) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  // Saves the same bytes in both files, so a save that was done by halves shows as two different
  // contents.
  void SaveBoth(Drives& drives, std::string_view bytes) const {
    Save save(drives);
    drives.Write(first_, bytes);
    drives.Write(second_, bytes);
    save.Commit();
  }

  const TemporaryFolder folder_;
  const fs::path home_ = folder_.path();
  HostStorage storage_{home_};
  Drives drives_{storage_};
  const FilePath first_{'C', "FIRST"};
  const FilePath second_{'C', "SECOND"};
};

TEST_F(HostStorageTest, NamesMatchInAnyCaseAndAFileKeepsItsMode) {
  std::ofstream(home_ / "C/First") << "a long text";
  fs::permissions(home_ / "C/First", fs::perms{0640});
  // The new text is shorter than the old, so the file must also be cut. It keeps the spelling
  // First on the host, while a new file gets its name in capitals.
  SaveBoth(drives_, "short");
  EXPECT_EQ(drives_.Read(first_), "short");
  EXPECT_THAT(HostNames("C"), ElementsAre("First", "SECOND"));
  EXPECT_EQ(fs::status(home_ / "C/First").permissions(), fs::perms{0640});
  EXPECT_TRUE(drives_.Delete(first_));
  EXPECT_THAT(HostNames("C"), ElementsAre("SECOND"));
}

TEST_F(HostStorageTest, OnlyRegularFilesCount) {
  std::ofstream(home_ / "outside") << "private";
  std::ofstream(home_ / "C/too-long-a-name") << "x";
  std::ofstream(home_ / "C/plain.txt") << "x";
  fs::create_symlink(home_ / "outside", home_ / "C/LINK");
  fs::create_directory(home_ / "C/FOLDER");
  ASSERT_EQ(mkfifo((home_ / "C/PIPE").c_str(), 0666), 0);
  for (const char* name : {"LINK", "FOLDER", "PIPE"}) {
    // What is not a regular file counts as missing when it is read, but its name is still taken
    // when a file is to be written.
    EXPECT_EQ(ErrorNumberOf([&] { drives_.Read({'C', name}); }), 53) << name;
    EXPECT_EQ(ErrorNumberOf([&] { drives_.Write({'C', name}, "x"); }), 58) << name;
  }
  EXPECT_THAT(drives_.Find('C', "*.*"), ElementsAre(Field(&FileInfo::name, "PLAIN.TXT")));
  // The 7 bytes of private are still there, so nothing was written through the link.
  EXPECT_EQ(fs::file_size(home_ / "outside"), 7);
}

TEST_F(HostStorageTest, MissingProtectedAndFullDisks) {
  EXPECT_EQ(ErrorNumberOf([&] { drives_.Write({'A', "FIRST"}, "x"); }), 71);
  SaveBoth(drives_, "old");
  // A protected folder prevents new files in it, and a protected file prevents changes to itself.
  // Both count as a write-protected disk.
  for (const char* target : {"C", "C/SECOND"}) {
    fs::permissions(home_ / target, fs::perms{0555});
    EXPECT_EQ(ErrorNumberOf([&] { SaveBoth(drives_, "new"); }), 70) << target;
    fs::permissions(home_ / target, fs::perms{0755});
  }
  // Runs in the child process of EXPECT_EXIT, so the limit does not stay with the other tests.
  // Files may grow to 1000 bytes and 2000 are written. The signal must be ignored, or it would
  // kill the child before write could report the failure.
  const auto overfill = [&] {
    const rlimit limit{1000, 1000};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(ErrorNumberOf([&] { SaveBoth(drives_, std::string(2000, 'x')); }));
  };
  EXPECT_EXIT(overfill(), ::testing::ExitedWithCode(61), "");
  EXPECT_THAT(HostNames("C"), ElementsAre("FIRST", "SECOND"));
  EXPECT_EQ(drives_.Read(first_), "old");
}

TEST_F(HostStorageTest, TwoLettersMayLeadToOneFolder) {
  // Drives A and C are now the same folder. Within one save the text appended through C must
  // follow what A appended, so both paths have to be treated as one file.
  fs::create_directory_symlink(home_ / "C", home_ / "A");
  Save save(drives_);
  drives_.Append({'A', "FIRST"}, "by A, ");
  drives_.Append(first_, "by C");
  save.Commit();
  EXPECT_THAT(HostNames("C"), ElementsAre("FIRST"));
  EXPECT_EQ(drives_.Read(first_), "by A, by C");
}

TEST_F(HostStorageTest, LockFileThatWasTakenOverIsLeftAlone) {
  Drives other(storage_);
  ASSERT_TRUE(drives_.TakeLock(first_));
  EXPECT_FALSE(other.TakeLock(first_));
  fs::remove(home_ / "C/FIRST");
  ASSERT_TRUE(other.TakeLock(first_));
  drives_.ReleaseLock(first_);
  EXPECT_THAT(HostNames("C"), ElementsAre("FIRST"));
  other.ReleaseLock(first_);
  EXPECT_THAT(HostNames("C"), ElementsAre());
}

TEST_F(HostStorageTest, ReaderWaitsForALivingSaveAndUndoesAKilledOne) {
  SaveBoth(drives_, "old");
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    SuspendingStorage storage(home_);
    Drives drives(storage);
    // Ends the child without running the rest of the test or the destructors it copied from its
    // parent.
    _exit(ErrorNumberOf([&] { SaveBoth(drives, "new"); }));
  }
  int status = 0;
  // WUNTRACED makes the call return when the child stops itself, not just when it ends.
  waitpid(writer, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));

  auto reader = std::async(std::launch::async, [&] { return drives_.Read(first_); });
  EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  // Reading past Drives shows the state the reader is being kept from: FIRST is already new while
  // SECOND is still old.
  EXPECT_EQ(storage_.Read(first_), "new");
  kill(writer, SIGKILL);
  waitpid(writer, &status, 0);
  // With its writer dead the save can no longer be finished, so the reader undoes it and gets the
  // old contents. The log is gone afterwards.
  EXPECT_EQ(reader.get(), "old");
  EXPECT_THAT(HostNames("C"), ElementsAre("FIRST", "SECOND"));
}

}  // namespace
}  // namespace quillon
