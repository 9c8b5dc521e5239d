/*
 * Checks that a Save changes files on one or two disks either completely or not at all. The tests
 * make the same set of changes on a simulated storage and interrupt them by a failure, a power
 * cut, a full disk or a missing one. They then restart the storage and let a new session touch the
 * disks, which settles whatever the save left behind. The result is compared with the complete
 * contents before and after. Further tests cover damaged logs, the view from inside an open save,
 * overlapping edits and the members that take part in a save.
 */
#include "platform/save.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/save_log.h"
#include "support/errors.h"
#include "support/simulated_storage.h"

namespace quillon {
namespace {

using Files = SimulatedStorage::Files;
using Unsynced = SimulatedStorage::Unsynced;
using Disks = std::pair<Files, Files>;  // A and C
using ::testing::AnyOf;
using ::testing::ElementsAre;

FilePath Path(std::string_view text) { return FilePath::Parse(text, 'C'); }

// Separates the two edits of STOCK, so that a save has to change both ends of a file and keep 9000
// bytes between them.
const std::string kGap(9000, '.');
// Each file stands for one kind of change: edited in place, appended to, rewritten shorter,
// renamed and deleted. EMPTY, which only the later state has, is created without contents.
const Files kBefore = {{"STOCK", "first" + kGap + "last"},
                       {"JOURNAL", "one entry"},
                       {"ORDERS", "three orders, of which one stays"},
                       {"OLD", "renamed"},
                       {"GONE", "deleted"}};
const Files kAfter = {{"STOCK", "FIRST" + kGap + "LAST"},
                      {"JOURNAL", "one entry and a second, long enough to tear"},
                      {"ORDERS", "one order"},
                      {"NEW", "renamed"},
                      {"EMPTY", ""}};

// The writes go through the same Drives that the save was opened on, and so belong to it until
// Commit. An exception on the way destroys the save uncommitted.
void SaveEveryKindOfChange(SimulatedStorage& storage, std::string_view letters) {
  Drives drives(storage);
  Save save(drives);
  for (const char drive : letters) {
    drives.WriteAt({drive, "STOCK"}, 0, "FIRST");
    drives.WriteAt({drive, "STOCK"}, 5 + kGap.size(), "LAST");
    drives.Append({drive, "JOURNAL"}, " and a second, long enough to tear");
    drives.Write({drive, "ORDERS"}, "one order");
    drives.Rename({drive, "OLD"}, {drive, "NEW"});
    drives.Delete({drive, "GONE"});
    drives.Write({drive, "EMPTY"}, "");
  }
  save.Commit();
}

void Load(SimulatedStorage& storage) {
  storage.Insert('A', kBefore);
  storage.Insert('C', kBefore);
}

Disks DisksOf(const SimulatedStorage& storage) { return {storage.files('A'), storage.files('C')}; }

void Visit(SimulatedStorage& storage, std::string_view letters) {
  // Each letter gets a new Drives, which knows nothing of earlier visits and has to find out from
  // the disk whether a save needs settling. The answer of Exists does not matter.
  for (const char drive : letters) Drives(storage).Exists({drive, "STOCK"});
}

// Whether the work got to its end before a power cut at its nth operation.
bool Outruns(SimulatedStorage& storage, int nth, const std::function<void()>& work) {
  storage.CutPowerAt(nth);
  try {
    work();
    return true;
  } catch (const PowerCut&) {
    return false;
  }
}

// The parameter is the drives that the save changes.
class WholeSave : public ::testing::TestWithParam<std::string> {
 protected:
  // Stops the save at one operation, and the session that settles it at each of its own in turn.
  // Returns whether the save had returned by then.
  bool CheckStopAt(int nth, Unsynced first, Unsynced second, unsigned seed) {
    // Every round starts again from fresh disks and repeats the same stop at nth, because the
    // settling can only be cut at its next operation if it begins from the same state. The loop
    // ends with the first settling that gets through uncut.
    for (int again = 1;; ++again) {
      SimulatedStorage storage;
      Load(storage);
      const bool saved = Outruns(storage, nth, [&] { SaveEveryKindOfChange(storage, GetParam()); });
      storage.Restart(first, seed);
      // The parity of the seed decides which drive is visited first, since either disk of a pair
      // may be the one that is met first after a stop.
      const bool settled = Outruns(storage, again, [&] { Visit(storage, seed % 2 ? "AC" : "CA"); });
      const Disks seen = DisksOf(storage);
      storage.Restart(second, seed + again);
      Visit(storage, "CA");
      const Disks disks = DisksOf(storage);
      // The old contents are acceptable only while the save has not returned. Once Commit has
      // returned, the new ones must survive any stop.
      EXPECT_TRUE(disks == after_ || (disks == before_ && !saved)) << nth << ", then " << again;
      // A settling that was cut short has shown nobody a final result, so there is nothing yet
      // that must last.
      if (!settled) continue;
      // A session that ran to its end has let its user read the files. A second power cut must not
      // turn them back into the other state.
      EXPECT_TRUE(disks == seen) << "what was read after a stop at " << nth << " did not last";
      return saved;
    }
  }

  const Disks before_ = {kBefore, kBefore};
  // With the parameter "C" the save leaves drive A alone, so A is expected to keep its old
  // contents.
  const Disks after_ = {GetParam() == "AC" ? kAfter : kBefore, kAfter};
};

// The failing operation moves on by one each time, until a run ends without reaching it. A failure
// that the save copes with gives error 0, and then the new contents are required.
TEST_P(WholeSave, FailureAtAnyOperationIsReportedOnlyIfNothingChanged) {
  for (int nth = 1;; ++nth) {
    SimulatedStorage storage;
    Load(storage);
    storage.FailAt(nth);
    const int error = ErrorNumberOf([&] { SaveEveryKindOfChange(storage, GetParam()); });
    ASSERT_THAT(error, AnyOf(0, 61));
    ASSERT_TRUE(DisksOf(storage) == (error ? before_ : after_)) << nth;
    // Dropping everything unsynced shows that the reported outcome was already lasting when the
    // call returned.
    storage.Restart(Unsynced::kLost);
    ASSERT_TRUE(DisksOf(storage) == (error ? before_ : after_)) << nth;
    if (!storage.fault_struck()) break;
  }
}

TEST_P(WholeSave, StopAtAnyOperationOfTheSaveAndOfItsSettling) {
  unsigned seed = 0;
  for (const Unsynced first : {Unsynced::kLost, Unsynced::kPartlyLost, Unsynced::kKept}) {
    for (const Unsynced second : {Unsynced::kLost, Unsynced::kPartlyLost, Unsynced::kKept}) {
      // CheckStopAt returns true once nth lies beyond the last operation of the save, which ends
      // the loop. The seed grows with every call, so partial losses and the order of the visits
      // vary.
      for (int nth = 1; !CheckStopAt(nth, first, second, ++seed);) ++nth;
    }
  }
}

// Drive C gets one more free byte each time, up to the first amount with which the save succeeds.
// With "AC" a lack of room on C must leave A unchanged as well.
TEST_P(WholeSave, DiskThatFillsAtAnyByteLeavesTheFilesAsBefore) {
  for (int room = 0;; ++room) {
    SimulatedStorage storage;
    Load(storage);
    storage.SetFreeBytes('C', room);
    const int error = ErrorNumberOf([&] { SaveEveryKindOfChange(storage, GetParam()); });
    ASSERT_THAT(error, AnyOf(0, 61));
    ASSERT_TRUE(DisksOf(storage) == (error ? before_ : after_)) << room;
    if (!error) break;
  }
}

INSTANTIATE_TEST_SUITE_P(OnDrives, WholeSave, ::testing::Values("C", "AC"),
                         [](const auto& test) { return test.param; });

// The session that sees only one disk may settle it or refuse with 71. What it does must agree
// with the absent disk: once both are back, they have to be both old or both new, never one of
// each.
TEST(Save, WaitsForAnAbsentDiskOrSettlesAsThatDiskWill) {
  for (const auto& [absent, present] : {std::pair('A', "C"), std::pair('C', "A")}) {
    for (int nth = 1;; ++nth) {
      SimulatedStorage storage;
      Load(storage);
      if (Outruns(storage, nth, [&] { SaveEveryKindOfChange(storage, "AC"); })) break;
      storage.Restart(Unsynced::kLost);
      // The contents are kept aside so that the same disk, with any log on it, can be put back.
      const Files disk = storage.Eject(absent);
      EXPECT_THAT(ErrorNumberOf([&] { Visit(storage, present); }), AnyOf(0, 71));
      storage.Insert(absent, disk);
      Visit(storage, "AC");
      const Disks disks = DisksOf(storage);
      EXPECT_TRUE(disks == Disks(kBefore, kBefore) || disks == Disks(kAfter, kAfter)) << nth;
    }
  }
}

// A disk that becomes read-only when it is to sync the mark of a commit, as a failing one does.
class DyingStorage : public SimulatedStorage {
 public:
  void Sync(const FilePath& path) override {
    // Only the first sync of a log that already reads as committed fails. Earlier syncs of the log
    // pass, so the save gets as far as writing its mark.
    if (!died_ && path == LogPath('C') &&
        ReadLog(*this, 'C')->state == SaveLog::State::kCommitted) {
      died_ = true;
      SetWriteProtected('C', true);
      throw StorageError(ErrorNumber::kWriteProtected, path.text());
    }
    SimulatedStorage::Sync(path);
  }

 private:
  bool died_ = false;
};

// The mark is written but not known to be synced, and the protected disk does not let it be
// removed. Whether the save holds then depends on what survives the restart: with kKept the mark
// does and the files are new, with kLost they are old. Error 72 is therefore distinct from the 61
// that promises unchanged files.
TEST(Save, MarkThatCannotBeTakenBackIsNotReportedAsARefusal) {
  for (const Unsynced unsynced : {Unsynced::kKept, Unsynced::kLost}) {
    DyingStorage storage;
    Load(storage);
    EXPECT_EQ(ErrorNumberOf([&] { SaveEveryKindOfChange(storage, "C"); }), 72);
    storage.Restart(unsynced);
    // Settling has to write to the disk, so the protection is lifted before the visit.
    storage.SetWriteProtected('C', false);
    Visit(storage, "C");
    EXPECT_TRUE(storage.files('C') == (unsynced == Unsynced::kKept ? kAfter : kBefore));
  }
}

TEST(Save, OlderSessionSettlesWhatAKilledOneLeft) {
  SimulatedStorage storage;
  Load(storage);
  Drives older(storage);
  // Makes the older session read the disk before the save begins, so that it cannot rely on having
  // found no log then.
  EXPECT_EQ(older.Read(Path("JOURNAL")), "one entry");
  ASSERT_FALSE(Outruns(storage, 9, [&] { SaveEveryKindOfChange(storage, "C"); }));
  storage.Restart(Unsynced::kKept);
  // Makes sure that the cut at operation 9 really left a half-changed file. Otherwise the last
  // check would prove nothing.
  ASSERT_NE(storage.Get("C:JOURNAL"), "one entry");
  EXPECT_EQ(older.Read(Path("JOURNAL")), "one entry");
}

TEST(Save, DamagedLogIsReportedAndNotObeyed) {
  SimulatedStorage storage;
  Load(storage);
  const auto visit = [&] { Visit(storage, "C"); };
  // The second name leads out of the drive. The whole log is refused, including its harmless first
  // entry.
  WriteLog(storage, {.drives = "C", .files = {{.name = "GONE"}, {.name = "../A/OLD"}}});
  EXPECT_EQ(ErrorNumberOf(visit), 13);

  RemoveLog(storage, 'C');
  // The size 7 matches the contents "deleted" of GONE, so the log is only wrong by the byte
  // overwritten at offset 10.
  WriteLog(storage, {SaveLog::State::kCommitted, 1, "C", 0, {{.name = "GONE", .old_size = 7}}});
  storage.Write(LogPath('C'), 10, "?");
  EXPECT_EQ(ErrorNumberOf(visit), 13);
  EXPECT_TRUE(storage.Has("C:GONE"));
}

TEST(Save, OnlyItsOwnSessionSeesAnOpenSaveAndADroppedOneLeavesNoTrace) {
  SimulatedStorage storage;
  storage.Insert('C', {{"A", "old"}, {"B", "b"}});
  Drives drives(storage);
  {
    const Save save(drives);
    drives.Rename(Path("A"), Path("Z"));
    // "old" has 3 bytes, so a write at offset 4 leaves a zero byte at offset 3. With the appended
    // "y" the file has 6 bytes.
    drives.WriteAt(Path("Z"), 4, "x");
    drives.Append(Path("Z"), "y");
    EXPECT_TRUE(drives.Delete(Path("B")));
    EXPECT_FALSE(drives.Delete(Path("B")));
    // B is deleted within the save, so the append starts from an empty file and gives 3 bytes, not
    // "bnew".
    drives.Append(Path("B"), "new");
    EXPECT_EQ(drives.Read(Path("Z")), std::string("old\0xy", 6));
    EXPECT_EQ(ErrorNumberOf([&] { drives.Read(Path("A")); }), 53);
    EXPECT_THAT(drives.Find('C', "*.*"), ElementsAre(::testing::FieldsAre("B", 3, LocalTime{}),
                                                     ::testing::FieldsAre("Z", 6, LocalTime{})));
    EXPECT_EQ(Drives(storage).Read(Path("A")), "old");
    EXPECT_EQ(ErrorNumberOf([&] { const Save inner(drives); }), 5);
  }
  EXPECT_EQ(drives.Read(Path("A")), "old");
  // The dropped save has done no counted operation on the storage, although files were read from
  // it.
  EXPECT_EQ(storage.operations(), 0);
}

// A plain string is edited in the same way as the file and serves as the expected contents. The
// fixed seed makes a failing round repeatable.
TEST(Save, OverlappingEditsComeToWhatTheyWouldOneByOne) {
  SimulatedStorage storage;
  Drives drives(storage);
  std::mt19937 random(1);
  std::string model;
  for (int round = 0; round < 300; ++round) {
    Save save(drives);
    for (int edit = 0; edit < 4; ++edit) {
      // About a third of the lengths are 0, and the longest is 2 * 2999 = 5998.
      const std::string bytes(random() % 3 * (random() % 3000), "ab"[random() % 2]);
      const std::size_t offset = random() % 30000;
      if (random() % 10 == 0) {
        drives.Write(Path("A"), model = bytes);
        continue;
      }
      drives.WriteAt(Path("A"), offset, bytes);
      // A write past the end fills the space before it with zero bytes, even if it writes nothing:
      // with 10 bytes in the file, an empty write at 100 makes it 100 long.
      model.resize(std::max(model.size(), offset));
      model.replace(offset, bytes.size(), bytes);
    }
    ASSERT_TRUE(drives.Read(Path("A")) == model) << round;
    save.Commit();
    ASSERT_TRUE(storage.Get("C:A") == model) << round;
  }
}

// Three saves give exactly three outcomes: one dropped, one whose commit fails and one that
// succeeds. The failed one is told false once, not again when it is destroyed. The single "x"
// shows that its append was not carried over.
TEST(Save, MemberWritesIntoTheSaveAndLearnsItsOutcomeOnce) {
  struct Member final : SaveMember {
    void WriteChanges() override { drives.Append(Path("A"), "x"); }
    void EndSave(bool committed) noexcept override { outcomes.push_back(committed); }
    // Must stay ahead of drives, which is constructed from it.
    SimulatedStorage storage;
    Drives drives{storage};
    std::vector<bool> outcomes;
  } member;
  { const Save dropped(member.drives, &member); }
  member.storage.FailAt(1);
  EXPECT_EQ(ErrorNumberOf([&] { Save(member.drives, &member).Commit(); }), 61);
  Save(member.drives, &member).Commit();
  EXPECT_THAT(member.outcomes, ElementsAre(false, false, true));
  EXPECT_EQ(member.storage.Get("C:A"), "x");
}

// With 200 bytes free, a save that first copied the 9000 old bytes of either file could not
// succeed.
TEST(Save, LargeFilesAreEmptiedAndDeletedOnANearlyFullDisk) {
  SimulatedStorage storage;
  storage.Insert('C', {{"A", kGap}, {"B", kGap}});
  storage.SetFreeBytes('C', 200);
  Drives drives(storage);
  Save save(drives);
  drives.Write(Path("A"), "header");
  drives.Delete(Path("B"));
  save.Commit();
  EXPECT_EQ(storage.files('C'), (Files{{"A", "header"}}));
}

}  // namespace
}  // namespace quillon
