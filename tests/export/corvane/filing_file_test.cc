/*
 * Tests FilingFile, which keeps a form, records, and special and named objects in one file of
 * 128-byte pages. The fixture creates a small two-screen form on a simulated drive, and its
 * helpers add, scan and read through the unit. The layout is then checked apart from the unit, by
 * reading words of the stored bytes and by following the page chains. With write-through off the
 * bytes reach the disk only at the close, so such tests close the file before they look at them.
 */
#include <map>
#include <random>
#include <set>

#include "encoding/text.h"
#include "filing_test.h"
#include "support/simulated_storage.h"

namespace quillon::corvane {
namespace {

using enum FilingStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

constexpr std::string_view kPath = "C:PEOPLE.DAT";

class Filing : public testing::Test {
 protected:
  // The slots are 5 to 79 and 86 to 1,679 of screen 1, and 5 to 1,679 of screen 2.
  void Create(WriteThrough write_through = WriteThrough::kOn) {
    // The name is turned into capitals, loses its trailing colon and gets the default drive, which
    // gives kPath.
    ASSERT_EQ(file.CreateFilingFile("people.dat:", write_through, "Name:\tPhone:\tNote:\r",
                                    {{1, 1, 1, 1}, {1, 2, 1, 2}, {2, 1, 1, 1}}),
              kOk);
  }

  FilingStatus Add(const std::string& values, int kind = kRecordKind, const char* name = "") {
    return file.AddFilingRecord(kind, name, values, table);
  }
  Texts All(int kind = kRecordKind, std::string_view name = "") {
    return ScanAll(file, kind, name, table);
  }
  FilingStatus Read(int room = kAmpleRoom) {
    // ReadFilingObject takes the wanted slots in places and overwrites them with the positions
    // found, so they are set afresh from table before each read.
    places = table;
    return file.ReadFilingObject(room, text, places);
  }
  // Leaves the first match as the current object, the one that a delete or rewrite then acts on.
  void GoTo(int kind, std::string_view name = "") {
    ASSERT_EQ(file.StartFilingScan(kind, name), kOk);
    ASSERT_EQ(Read(), kOk);
  }

  std::string Bytes() { return storage.Get(kPath); }
  std::vector<int> Words(int page, int offset, int count) {
    return WordsAt(Bytes(), page * 128 + offset, count);
  }
  void ExpectEachPageUsedOnce();

  SimulatedStorage storage;
  Drives drives{storage};
  FilingFile file{drives, 'C'};
  // Each entry gives a screen and a slot on it, and optionally a column and a row, all counted
  // from 1.
  FieldTable table = {{1, 1}, {1, 2}, {2, 1}};
  FieldTable places;
  std::string text;
};

// Follows every chain of the file on the disk, without the unit's help.
void Filing::ExpectEachPageUsedOnce() {
  const std::string bytes = Bytes();
  const auto word = [&](int page, int offset) { return WordsAt(bytes, page * 128 + offset, 1)[0]; };
  std::multiset<int> used;
  const auto use_chain = [&](int page) {
    for (; page != 0; page = word(page, 126)) used.insert(page);
  };
  const auto use_object = [&](int page) {
    for (int previous = 0; page != 0; previous = std::exchange(page, word(page, 0))) {
      EXPECT_EQ(word(page, 2), previous);
      use_chain(page);
    }
  };
  use_chain(word(0, 14));
  // Checked before other pages are added, while the set holds the free pages alone.
  EXPECT_EQ(std::ssize(used), word(0, 12));
  use_object(word(0, 0));
  use_object(word(0, 100));
  for (int page = word(0, 8), next = 0; page != 0; next = std::exchange(page, word(page, 10))) {
    EXPECT_EQ(word(page, 8), next);
    use_object(page);
  }
  for (int bucket = 4; bucket < 64; ++bucket) {
    // An overflow link is a 512-byte block number and a page within it: 28 and 0 mean page 28 * 4
    // + 0 = 112. Zero ends the chain.
    for (int page = bucket; (page = word(page, 120) * 4 + word(page, 122)) != 0;) used.insert(page);
  }
  const int page_count = Length(bytes) / 128;
  // Pages 0 to 63 are fixed, the header and the 60 buckets. Every later page must be in exactly
  // one chain, so a lost page and a doubly used one both fail.
  EXPECT_EQ(std::ssize(used), page_count - 64);
  for (int page = 64; page < page_count; ++page) ASSERT_EQ(used.count(page), 1) << page;
}

TEST_F(Filing, LaysOutTheFormAndTheRecords) {
  Create();
  EXPECT_EQ(Bytes().size(), 16384);
  // The form's two screens take pages 127 and 126. That leaves 128 - 64 - 2 = 62 free pages, the
  // first of them 125.
  EXPECT_THAT(Words(0, 0, 8), ElementsAre(127, 126, 2, 0, 0, 31, 62, 125));
  EXPECT_THAT(Words(0, 22, 3), ElementsAre(127, 126, 0));
  // Word 6 holds the number of a record; for the form, and for special and named objects, it holds
  // a fixed mark instead.
  EXPECT_THAT(Words(127, 0, 6), ElementsAre(126, 0, 1, 0xBD98, 0, 0));
  EXPECT_THAT(Words(126, 0, 4), ElementsAre(0, 127, 2, 10));

  // 114 bytes of content just fill a first page, and 120 that of another screen.
  ASSERT_EQ(Add("a\t" + std::string(101, 'x') + "\t" + std::string(113, 'y')), kOk);
  // One letter more than the record before, so screen 1 spills from page 123 onto 122 and screen 2
  // goes to 121. The two records use 2 + 3 pages, and 62 - 5 = 57 stay free.
  ASSERT_EQ(Add("Ab\t" + std::string(101, 'x')), kOk);
  EXPECT_THAT(Words(0, 6, 5), ElementsAre(2, 123, 31, 57, 120));
  EXPECT_THAT(Words(125, 0, 6), ElementsAre(124, 0, 1, 1, 123, 0));
  EXPECT_THAT(Words(123, 0, 6), ElementsAre(121, 0, 1, 2, 0, 125));
  EXPECT_THAT(Words(123, 126, 1), ElementsAre(122));
  // A bucket entry is eight bytes of key and the record's first page, here 0x7D = 125 and below
  // 0x7B = 123.
  EXPECT_EQ(Bytes().substr(40 * 128, 10), "\xC1\0\0\0\0\0\0\0\x7D\0"s);
  EXPECT_EQ(Bytes().substr(24 * 128, 10), "\xC1\xC2\0\0\0\0\0\0\x7B\0"s);
}

TEST_F(Filing, LabelsDefineTheSlots) {
  table = {{1, 3, 1, 4}, {1, 1, 3, 2}, {1, 2, 1, 3}, {3, 1, 1, 1}};
  ASSERT_EQ(file.CreateFilingFile(kPath, WriteThrough::kOn, "C:\tA:\tCustomer Name:\tD:\t", table),
            kOk);
  std::vector<Slot> slots;
  EXPECT_EQ(file.ListFilingSlots(5, slots), kOk);
  // A screen has 21 rows of 80 cells. "A:" at column 3 of row 2 covers cells 82 and 83, so its
  // slot starts at 84 and runs for 76 cells to the next label at 160. Slots are numbered by place,
  // not by their order in the table, and screen 2, which has no label, is one slot of 1,680.
  EXPECT_THAT(slots, ElementsAre(Slot{1, 84, 76}, Slot{1, 174, 66}, Slot{1, 242, 1438},
                                 Slot{2, 0, 1680}, Slot{3, 2, 1678}));
  EXPECT_EQ(file.ListFilingSlots(4, slots), kCutShort);
  EXPECT_EQ(slots.size(), 4);
  // The first label on a screen reads back with the blanks ahead of it: 80 for row 1 and two for
  // row 2.
  EXPECT_THAT(All(kFormKind), ElementsAre("C:\t" + Blanks(82) + "A:\tCustomer Name:\tD:\r"));

  table = {{1, 2, 31, 3}, {1, 1}, {4, 1}};
  // Column 31 of row 3 is cell 190, and the next label stands at 240, so 50 letters fit and 51 do
  // not.
  EXPECT_EQ(Add(std::string(51, 'x')), kDoesNotFit);
  EXPECT_EQ(Add(std::string(50, 'x') + "\ty\tbeyond"), kOk);
  GoTo(kRecordKind);
  // With no position given, the value of slot 1 starts one blank after its label, at column 6.
  EXPECT_EQ(places, (FieldTable{{1, 2, 31, 3}, {1, 1, 6, 2}, {4, 1, 14, 1}}));
}

TEST_F(Filing, ABadFormLeavesNoFile) {
  FieldTable crowded;
  // Makes 101 labels, one more than a screen can have.
  for (int i = 0; i <= 100; ++i) crowded.push_back({1, 2, i * 10 + 1, 1});
  // In the fifth case "Name:" fills the last five cells of the screen, 1,675 to 1,679, and leaves
  // its slot no cell at all.
  const std::pair<FieldTable, FilingStatus> cases[] = {
      {{{0, 1, 1, 1}}, kBadScreen},
      {{{33, 1, 1, 1}}, kBadScreen},
      {{{1, 101, 1, 1}}, kBadSlot},
      {{{1, 1, 1, 22}}, kDoesNotFit},
      {{{1, 1, 76, 21}}, kDoesNotFit},
      {{{1, 2, 6, 1}, {1, 1, 1, 1}}, kDoesNotFit},  // runs into the next label
      {{{1, 1, 1, 1}, {1, 2, 5, 1}}, kDoesNotFit},  // starts inside the one before
      {crowded, kTooManyLabels},
  };
  for (const auto& [form, status] : cases) {
    EXPECT_EQ(file.CreateFilingFile(kPath, WriteThrough::kOn, "Name:\tTown:\r", form), status);
    EXPECT_THAT(storage.files('C'), IsEmpty());
  }
}

TEST_F(Filing, RefusalsChangeNothing) {
  EXPECT_EQ(Add("Ann"), kNotOpen);
  EXPECT_EQ(file.OpenFilingFile(kPath, WriteThrough::kOn), kCannotOpen);
  for (const char* name : {"", ":", "*.DAT", "../X", "7:X"}) {
    EXPECT_EQ(file.OpenFilingFile(name, WriteThrough::kOn), kBadFileName) << name;
  }
  storage.Put("C:OTHER", std::string(16384, '\0'));
  EXPECT_EQ(file.OpenFilingFile("OTHER", WriteThrough::kOn), kNotAFilingFile);

  Create();
  const std::string before = Bytes();
  EXPECT_EQ(Read(), kNoScan);
  EXPECT_EQ(file.StartFilingScan(4), kBadKind);
  EXPECT_EQ(file.DeleteFilingObject(), kNoObject);
  EXPECT_EQ(Add("Ann", kFormKind), kFormIsFixed);
  EXPECT_EQ(file.AddFilingRecord(kRecordKind, "", "Ann", {{2, 2}}), kBadSlot);
  // Column 5 is the colon of "Name:", so the value would overwrite the label.
  EXPECT_EQ(file.AddFilingRecord(kRecordKind, "", "Ann", {{1, 1, 5, 1}}), kDoesNotFit);
  // The slot has 75 cells, but the blank after the label takes one of them.
  EXPECT_EQ(Add(std::string(75, 'x'), 20, "A"), kDoesNotFit);
  GoTo(kFormKind);
  EXPECT_EQ(file.RewriteFilingRecord("Ann", table), kFormIsFixed);
  EXPECT_EQ(file.DeleteFilingObject(), kFormIsFixed);
  EXPECT_EQ(file.CreateFilingFile(kPath, WriteThrough::kOn, "", {}), kFileExists);
  // The refused creation has left the unit with no file open, although the file itself is
  // untouched.
  EXPECT_EQ(file.CloseFilingFile(), kNotOpen);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(Filing, ReadsByKeyAndCutsToTheRoom) {
  Create();
  for (const char* name : {"Anderson Ltd", "ANDERSONS", "Anders", "J     Doe"}) {
    Add(name + "\t55"s);
  }
  // Keys are compared on their first eight letters, in capitals and without leading blanks, so
  // "andersonville" becomes ANDERSON. A shorter key must match whole: "And" does not find
  // "Anders".
  EXPECT_THAT(All(kRecordKind, "  andersonville"),
              ElementsAre("Anderson Ltd\t55\t\r", "ANDERSONS\t55\t\r"));
  EXPECT_THAT(All(kRecordKind, "j  doe"), ElementsAre("J     Doe\t55\t\r"));
  EXPECT_THAT(All(kRecordKind, "And"), IsEmpty());

  file.StartFilingScan(kRecordKind, "Anders");
  EXPECT_EQ(Read(10), kCutShort);
  // The full text is 11 characters. With room for 10 the phone loses a digit, while the tab and
  // the return that close the text are kept.
  EXPECT_EQ(text, "Anders\t5\t\r");
  // A record that was cut short is still the current one. Slots not named in the rewrite keep
  // their values, here the name.
  EXPECT_EQ(file.RewriteFilingRecord("77", {{1, 2}}), kOk);
  file.StartFilingScan(kRecordKind, "Anders");
  EXPECT_EQ(Read(11), kOk);
  EXPECT_EQ(text, "Anders\t77\t\r");
}

TEST_F(Filing, EqualKeysOverflowTheirBucket) {
  Create();
  table = {{1, 1}};
  // Twelve entries of ten bytes fill a bucket page up to the link at byte 120, so the thirteenth
  // needs another page. The records took pages 125 to 113, which makes 112 the next free one.
  for (int i = 0; i < 13; ++i) Add("A");
  EXPECT_THAT(Words(40, 120, 4), ElementsAre(28, 0, 0xFFFF, 0));  // page 112, behind the records
  EXPECT_THAT(Words(112, 120, 4), ElementsAre(0, 0, 0xFFFF, 0));
  GoTo(kRecordKind, "A");
  file.DeleteFilingObject();
  Add("a");
  // A scan by key follows the order of the bucket, not of age. The new record takes the first
  // entry, which the delete has freed, and so comes first.
  EXPECT_EQ(All(kRecordKind, "A").front(), "a\r");
  // Word 6 of page 0 is the last record number given, 13 + 1. A delete does not give its number
  // back.
  EXPECT_THAT(Words(0, 6, 1), ElementsAre(14));
}

TEST_F(Filing, SpecialAndNamedObjects) {
  Create();
  Add("old", kSpecialKind);
  file.StartFilingScan(kSpecialKind);
  // There is one special object at most, so adding another replaces it. The scan begun on the old
  // one then finds nothing.
  Add("new", kSpecialKind);
  EXPECT_EQ(Read(), kNoObject);
  EXPECT_THAT(All(kSpecialKind), ElementsAre("new\t\t\r"));
  EXPECT_THAT(Words(Words(0, 100, 1)[0], 6, 1), ElementsAre(0xFFFD));
  ExpectEachPageUsedOnce();
  GoTo(kSpecialKind);
  EXPECT_EQ(file.DeleteFilingObject(), kOk);
  EXPECT_THAT(All(kSpecialKind), IsEmpty());

  GoTo(10);
  EXPECT_EQ(text, "\r");
  ASSERT_EQ(Add("one", 21, "  quarterly-list of names"), kOk);
  const int names_page = Words(0, 104, 1)[0];
  EXPECT_EQ(Bytes().substr(names_page * 128 + 2, 12), "\nQUARTERLY-\0"s);
  EXPECT_THAT(Words(Words(names_page, 0, 1)[0], 6, 1), ElementsAre(0xFFFE));
  // Names are cut to ten letters and put in capitals, so this one is QUARTERLY- again.
  EXPECT_EQ(Add("again", 21, "Quarterly-x"), kNameExists);
  for (const char* name : {"b", "c", "d", "e", "f", "g", "h"}) Add(name, 21, name);
  EXPECT_EQ(Add("ninth", 21, "i"), kNamesFull);
  // Each kind has its own list of eight names: "b" is taken and the list is full under 21, yet 20
  // accepts it.
  EXPECT_EQ(Add("apart", 20, "b"), kOk);

  GoTo(21, "c");
  EXPECT_EQ(file.DeleteFilingObject(), kOk);
  EXPECT_EQ(file.DeleteFilingObject(), kNoObject);
  EXPECT_EQ(Add("ninth", 21, "i"), kOk);
  GoTo(10);
  // The new name takes the place freed by C, in the middle of the list.
  EXPECT_EQ(text, "QUARTERLY-\tB\tI\tD\tE\tF\tG\tH\t\r");
  EXPECT_EQ(All(21).size(), 8);
  EXPECT_THAT(All(20, "B"), ElementsAre("apart\t\t\r"));
  EXPECT_THAT(All(), IsEmpty());
}

TEST_F(Filing, DiskErrorsBecomeStatuses) {
  Create();
  storage.SetWriteProtected('C', true);
  EXPECT_EQ(Add("Ann"), kWriteProtected);
  storage.SetWriteProtected('C', false);
  storage.FailAt(1);
  EXPECT_EQ(Add("Bob"), kDiskFull);
  const auto files = storage.Eject('C');
  EXPECT_EQ(Add("Cy"), kNotReady);
  storage.Insert('C', files);
  EXPECT_EQ(Add("Di"), kOk);
  EXPECT_THAT(All(), ElementsAre("Di\t\t\r"));
  // The three failed adds must have given back whatever pages they took.
  ExpectEachPageUsedOnce();
}

TEST_F(Filing, AFullFileRefusesAndStaysSound) {
  Create(WriteThrough::kOff);
  FilingStatus status = kOk;
  while (status == kOk) status = Add("A\t" + std::string(1500, 'x'));
  // Each record needs at least 12 pages, so the 32,000 pages run out long before the record
  // numbers do.
  EXPECT_EQ(status, kFileFull);
  EXPECT_FALSE(storage.Has(kPath));
  ASSERT_EQ(file.CloseFilingFile(), kOk);
  EXPECT_EQ(Bytes().size(), 8000 * 512);
  ExpectEachPageUsedOnce();
}

TEST_F(Filing, RecordNumbersRunOut) {
  Create();
  storage.Put(kPath, Bytes().replace(6, 2, "\xFF\x7C"));  // 31,999
  ASSERT_EQ(file.OpenFilingFile(kPath, WriteThrough::kOn), kOk);
  // Ann gets number 32,000, the last one; Bob is refused although plenty of pages are free.
  EXPECT_EQ(Add("Ann"), kOk);
  EXPECT_EQ(Add("Bob"), kFileFull);
}

TEST_F(Filing, RandomChangesAgreeWithAModelAndLoseNoPage) {
  Create(WriteThrough::kOff);
  // The fixed seed repeats the same changes on every run.
  std::mt19937 random(10);
  const Texts keys = {"A", "AB", "Baker", "Cole", "Dunn"};
  std::map<int, std::string, std::greater<>> model;  // the newest first
  for (int step = 0; step < 1500; ++step) {
    const std::string values = keys[random() % keys.size()] + "\t" + std::to_string(step) +
                               std::string(random() % 400, 'x') + "\t" +
                               std::string(random() % 300, 'y') + "\r";
    const auto action = random() % 5;
    if (action < 2 || model.empty()) {
      ASSERT_EQ(Add(values), kOk);
      model[step] = values;
      continue;
    }
    const auto chosen = std::next(model.begin(), static_cast<int>(random() % model.size()));
    file.StartFilingScan(kRecordKind, Split(chosen->second, '\t').front());
    // The step number makes each text unique, so this stops at the chosen record. Clearing text
    // first forces at least one read; text left from an earlier step could otherwise match with no
    // current object.
    for (text.clear(); text != chosen->second;) ASSERT_EQ(Read(), kOk);
    if (action == 2) {
      ASSERT_EQ(file.DeleteFilingObject(), kOk);
      model.erase(chosen);
    } else {
      ASSERT_EQ(file.RewriteFilingRecord(values, table), kOk);
      // A rewrite keeps the record's place in the order of age even when its key changes, so the
      // model keeps the old step.
      chosen->second = values;
    }
  }
  ASSERT_EQ(file.CloseFilingFile(), kOk);
  ExpectEachPageUsedOnce();

  ASSERT_EQ(file.OpenFilingFile(kPath, WriteThrough::kOff), kOk);
  Texts expected;
  for (const auto& [step, values] : model) expected.push_back(values);
  EXPECT_EQ(All(), expected);
  Texts by_key;
  for (const std::string& key : keys) {
    std::ranges::copy(All(kRecordKind, key), std::back_inserter(by_key));
  }
  // The scans by key must together give each record once, but in bucket order, so only the content
  // is compared.
  EXPECT_THAT(by_key, testing::UnorderedElementsAreArray(expected));
}

TEST_F(Filing, DamageGivesAStatusAndEveryWalkEnds) {
  Create();
  Add("A");  // its screens are the pages 125 and 124
  const std::string sound = Bytes();
  // Reads on until something other than kOk comes back. A sound file ends with kNoObject, and a
  // loop that went unnoticed would keep this from returning.
  const auto last_status = [&](const std::string& bytes, std::string_view key) {
    storage.Put(kPath, bytes);
    FilingStatus status = file.OpenFilingFile(kPath, WriteThrough::kOff);
    file.StartFilingScan(kRecordKind, key);
    while (status == kOk) status = Read();
    return status;
  };
  // The bucket case needs the key, since a scan without one does not visit the buckets. Its link
  // of 10 means page 10 * 4 = 40, the bucket itself.
  const struct {
    int page, offset, word;
    FilingStatus status = kUnreadable;
    const char* key = "";
  } cases[] = {
      {0, 8, 128},                      // a record beyond the end
      {123, 126, 123},                  // the free list loops
      {125, 10, 125},                   // the records loop
      {124, 0, 125},                    // the screens loop
      {125, 126, 125, kObjectTooLong},  // the pages loop
      {125, 12, 200},                   // an item runs off its pages
      {40, 120, 10, kUnreadable, "A"},  // the bucket loops
  };
  for (const auto& damage : cases) {
    std::string bytes = sound;
    bytes.replace(damage.page * 128 + damage.offset, 2, FieldWriter().Word(damage.word).bytes());
    EXPECT_EQ(last_status(bytes, damage.key), damage.status) << damage.page << " " << damage.offset;
  }
  // 16,000 bytes are pages 0 to 124, so the record's first page, 125, is cut off.
  EXPECT_EQ(last_status(sound.substr(0, 16000), ""), kUnreadable);
  EXPECT_EQ(last_status(sound, ""), kNoObject);
}

}  // namespace
}  // namespace quillon::corvane
