// A log is its state in one byte, a checksum of the rest, and the members of SaveLog in their
// order. A number has eight bytes, the lowest first; a text or a list follows its length.
#include "platform/save_log.h"

#include <algorithm>
#include <utility>

namespace quillon {
namespace {

constexpr std::size_t kNumberSize = 8;
constexpr std::size_t kStateSize = 1;
constexpr std::size_t kHeaderSize = kStateSize + kNumberSize;
// Stands for a missing size in the log, so no real size may equal it.
constexpr std::uint64_t kNoFile = UINT64_MAX;

// FNV-1a.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t sum = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
  return sum;
}

std::string Number(std::uint64_t number) {
  std::string bytes;
  // Shifting fixes the byte order whatever the host's own is: 258 becomes 2, 1 and six zeros.
  for (; bytes.size() < kNumberSize; number >>= 8) bytes += static_cast<char>(number);
  return bytes;
}

std::string Text(const std::string& text) { return Number(text.size()) + text; }

// LogReader takes the fields in this same order, so the two must be changed together.
std::string Encode(const SaveLog& log) {
  std::string body =
      Number(log.save_id) + Text(log.drives) + Number(log.position) + Number(log.files.size());
  for (const LoggedFile& file : log.files) {
    body += Text(file.name) + Number(file.old_size.value_or(kNoFile)) +
            Number(file.new_size.value_or(kNoFile)) + Number(file.old_bytes.size());
    for (const Patch& patch : file.old_bytes) body += Number(patch.offset) + Text(patch.bytes);
  }
  // The checksum leaves out the state, so MarkLog can change that one byte and the log stays
  // valid.
  return static_cast<char>(log.state) + Number(Checksum(body)) + body;
}

// Reads a log from the front, with rest_ as what is still unread. It holds a view, so the bytes
// must outlive it. Contradictions in a log that was written whole throw DamagedFile, while an
// unfinished one counts as none.
class LogReader {
 public:
  LogReader(std::string_view bytes, char drive) : rest_(bytes), drive_(drive) {}

  std::optional<SaveLog> Log() {
    // Too short to have been finished. Step 2 waits for whole logs, so no file has been changed
    // yet.
    if (rest_.size() < kHeaderSize) return std::nullopt;
    SaveLog log{.state = static_cast<SaveLog::State>(Take(kStateSize)[0])};
    const bool marked =
        log.state == SaveLog::State::kInDoubt || log.state == SaveLog::State::kCommitted;
    // Number() takes the checksum off the front first, so rest_ is exactly the body when it is
    // summed.
    if (const std::uint64_t checksum = Number(); checksum != Checksum(rest_)) {
      Require(!marked);  // only a whole log is ever marked
      return std::nullopt;
    }
    Require(marked || log.state == SaveLog::State::kOpen);
    log.save_id = Number();
    log.drives = Text();
    log.position = Number();
    // Also refuses an empty list of drives, and must precede the use of position as an index
    // below.
    Require(log.position < log.drives.size());
    Require(std::ranges::all_of(log.drives, [](char c) { return c >= 'A' && c <= 'Z'; }));
    log.drives[log.position] = drive_;  // the disk may have come back under another letter
    // A count that is too large runs out of bytes, and Take then throws.
    for (std::uint64_t left = Number(); left > 0; --left) log.files.push_back(File());
    return log;
  }

 private:
  LoggedFile File() {
    // Initialisers in braces are evaluated from left to right, which keeps the reads in the order
    // of the log.
    LoggedFile file{.name = Text(), .old_size = Size(), .new_size = Size()};
    // The name is checked before a path is made of it. A log that lists itself is refused, since
    // settling it would alter the log in use.
    Require(FilePath::IsValidName(file.name) && FilePath(drive_, file.name) != LogPath(drive_));
    for (std::uint64_t left = Number(); left > 0; --left) {
      file.old_bytes.push_back({.offset = Number(), .bytes = Text()});
    }
    return file;
  }

  std::optional<std::size_t> Size() {
    const std::uint64_t size = Number();
    if (size == kNoFile) return std::nullopt;
    return size;
  }

  std::string Text() { return std::string(Take(Number())); }

  std::uint64_t Number() {
    const std::string_view bytes = Take(kNumberSize);
    std::uint64_t number = 0;
    // Starts from the last byte, which is the highest.
    for (std::size_t i = kNumberSize; i-- > 0;) {
      number = number << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return number;
  }

  std::string_view Take(std::uint64_t size) {
    Require(size <= rest_.size());
    // Moves rest_ past the bytes and returns them from its old value: with "abcd" and 1, the
    // result is "a" and "bcd" is left.
    return std::exchange(rest_, rest_.substr(size)).substr(0, size);
  }

  void Require(bool sound) const {
    if (!sound) throw DamagedFile(LogPath(drive_).text(), "its save cannot be finished or undone");
  }

  std::string_view rest_;
  char drive_;
};

}  // namespace

FilePath LogPath(char drive) { return FilePath(drive, "UNSAVED.$Q$"); }

void WriteLog(Storage& storage, const SaveLog& log) {
  storage.Write(LogPath(log.drive()), 0, Encode(log));
  storage.Sync(LogPath(log.drive()));
  // The log may be a new file, whose name needs a sync apart from its bytes.
  storage.SyncNames(log.drive());
}

void MarkLog(Storage& storage, SaveLog& log, SaveLog::State state) {
  // Writes the one byte only if the state differs, and leaves `log` in step with the disk.
  if (std::exchange(log.state, state) != state) {
    storage.Write(LogPath(log.drive()), 0, std::string{static_cast<char>(state)});
  }
  // Even a state that was there already: its writer may have been killed before the sync.
  storage.Sync(LogPath(log.drive()));
}

void RemoveLog(Storage& storage, char drive) {
  storage.Remove(LogPath(drive));
  // Done even if the log was gone already, since an earlier removal may not have reached the disk.
  storage.SyncNames(drive);
}

std::optional<SaveLog> ReadLog(Storage& storage, char drive) {
  // `bytes` must stay alive while the reader works, as it reads from a view of them.
  const std::optional<std::string> bytes = storage.Read(LogPath(drive));
  return bytes ? LogReader(*bytes, drive).Log() : std::nullopt;
}

}  // namespace quillon
