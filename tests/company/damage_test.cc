/*
 * Damages the files of a trading company one at a time and checks that the error names the file
 * concerned. The tests put altered bytes in the storage, let Complaint use the stores in turn, and
 * compare its message; sound bytes are put back where the next case needs them. The table of
 * single wrong bytes is also given to the invariant checker, which must blame the same file.
 */
#include <random>
#include <string>

#include "books.h"

namespace quillon {
namespace {

class Damage : public Books {
 protected:
  Damage() { GivenTradingCompany(); }

  // What goes wrong when every file is used, or nothing.
  std::string Complaint() {
    try {
      Company company = Open();
      // Never committed, so the changes below do not reach the files and Complaint can be called
      // again.
      const Save save = company.BeginSave();
      company.account_list();
      for (const LedgerGroup group : {LedgerGroup::kAccounts, LedgerGroup::kCustomers}) {
        company.ledger().Records(group);
      }
      company.mutable_addresses().AllocateAddressRecord();
      company.journal().Entries();
      for (const int number : company.items().Numbers()) {
        // The blank item can differ in its keys from the stored one, as item 7 had vendor 30, so
        // it has to be relinked and the links get used.
        company.mutable_items().WriteItemRecord({.number = number});
      }
      company.mutable_orders().Add({30, "2", {}, {{7, 1}}});
      company.backorders().entries();
      company.daily_invoices().entries();
      company.monthly();
      return "";
    } catch (const Error& error) {
      // Anything but an Error escapes and fails the test.
      return error.what();
    }
  }

  auto Names(const std::string& extension) const {
    return testing::StartsWith("C:I-ACME01." + extension + " is damaged");
  }
};

TEST_F(Damage, ShortFileIsNamed) {
  ASSERT_EQ(Complaint(), "");
  for (const auto& [name, bytes] : storage_.files('C')) {
    const std::string extension = name.substr(name.find('.') + 1);
    // The files must be at least 8 bytes long, or the unsigned difference wraps and nothing is cut
    // off.
    Put(extension, bytes.substr(0, bytes.size() - 8));
    EXPECT_THAT(Complaint(), Names(extension));
    Put(extension, bytes);
  }
}

TEST_F(Damage, WrongByteIsNamedByStoresAndChecker) {
  // Offsets count from the start of the file. In X a 7-byte header and a 4-byte zero entry come
  // first, so byte 11 starts the first real key, 13 its record and 15 the next key; a 02 there
  // breaks the rising order.
  const struct {
    const char* fault;
    const char* extension;
    int offset;
    const char* bytes;
  } cases[] = {
      {"index out of order", "X", 15, "02"},
      {"record out of range", "X", 13, "FF 7F"},
      {"record given twice", "X", 17, "01"},
      {"record of another key", "L", 2, "04"},
      {"free list out of range", "ADD", 2, "09"},
      {"unknown code", "J", 0, "07"},
      {"entry runs past the count", "J", 15, "02"},
      {"link out of range", "J", 30, "05"},
      {"second record as an item", "XX", 13, "02"},
      {"record of another item", "INV", 31, "38"},
      {"key list loops", "INV", 146 + 65, "01 00"},
      {"key list out of order", "INV", 46, "5A"},
      {"wrong tail", "FKY", 21, "33"},
      {"order's lines loop", "PO", 40, "02"},
      {"order's line out of range", "PO", 26, "63"},
      {"order's record is free", "PBM", 0, "3F"},
      {"backorder of nothing", "BO", 17, "00"},
      {"no end marker", "M", 87, "00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::string sound = File(c.extension);
    Put(c.extension, std::string(sound).replace(c.offset, Hex(c.bytes).size(), Hex(c.bytes)));
    EXPECT_THAT(Complaint(), Names(c.extension));
    EXPECT_THAT(BrokenInvariants(drives_, id_), testing::Contains(Names(c.extension)));
    Put(c.extension, sound);
  }
}

// Either of the two files may be at fault.
TEST_F(Damage, ARecordAtOddsWithItsIndexNamesBothFiles) {
  const std::string items = File("INV");
  // The 7 of "0007" becomes 8 while XX still leads to the record as item 7.
  Put("INV", std::string(items).replace(31, 1, Hex("38")));
  EXPECT_THAT(Complaint(), testing::EndsWith("disagrees with the index C:I-ACME01.XX"));
  Put("INV", items);
  const std::string ledger = File("L");
  Put("L", std::string(ledger).replace(2, 1, Hex("04")));
  EXPECT_THAT(Complaint(), testing::EndsWith("disagrees with the index C:I-ACME01.X"));
  Put("L", ledger);
  // Record bytes 03 02 are 2 * 256 + 3 = 515.
  Put("POX", File("POX").replace(13, 2, Hex("03 02")));
  EXPECT_EQ(Complaint(),
            "C:I-ACME01.POX is damaged: an entry names record 515, which "
            "C:I-ACME01.PO does not have");
}

TEST_F(Damage, StatusOutOfRange) {
  // Some values lie just past a limit: 201 against 200 backorders, 8001 against 7999 items and the
  // zero entry.
  for (const Status& status : {Status{.posting = Posting{3}}, Status{.journal_records = 32768},
                               Status{.order_index_entries = 0}, Status{.backorders = 201},
                               Status{.item_index_entries = 8001}, Status{.last_block = 2},
                               Status{.boundaries = {1, 18, 17, 18, 18, 18, 18, 18}}}) {
    WriteStatusFile(drives_, id_, status);
    EXPECT_THAT(Complaint(), Names("S"));
  }
}

TEST_F(Damage, AnyWrongByteIsHarmlessOrNamesAFile) {
  // The fixed seed makes a failing byte come up again in the next run.
  std::mt19937 random(1);
  for (const auto& [name, sound] : storage_.files('C')) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string bytes = sound;
      bytes[random() % bytes.size()] = static_cast<char>(random());
      storage_.Put("C:" + name, bytes);
      EXPECT_THAT(Complaint(), testing::AnyOf("", testing::StartsWith("C:I-ACME01.")));
    }
    storage_.Put("C:" + name, sound);
  }
}

}  // namespace
}  // namespace quillon
