// Every file that the system reads, truncated or with bits flipped, under the programs that read
// it: no crash and no hang, and an error names the file. QUILLON_DAMAGED_FILES sets the damaged
// copies of each kind of file (a long round: 2500).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "launches.h"
#include "watchdog.h"

namespace quillon {
namespace {

// Keys typed after a reader's own, to walk on into what it reads.
constexpr int kKeysAfterTheScript = 40;

struct Reader {
  const char* program;
  std::vector<Input> script;  // from the program's first question on
};

struct FileKind {
  const char* name;
  std::vector<std::string> files;  // on drive C; a prefix ends in "*"
  std::vector<Reader> readers;
  // Whether the files name programs: a damaged name gives an error that names the program.
  bool names_programs = false;
};

// The reformatter builds all five modules, and then again over the names that the first made.
std::vector<Input> BuildAll(bool again) {
  std::vector<Input> script = {"", "acme01"};
  for (int question = 0; question < 14; ++question) script.push_back("");
  for (int module = 0; module < 5; ++module) {
    for (int name = 0; name < 5; ++name) {
      script.push_back("");
      if (again) script.push_back(Keys("Y"));
    }
  }
  script.push_back(kF1);
  return script;
}

const Reader kBuildAll = {"KVOFORM", BuildAll(false)};
const Reader kBuildAllAgain = {"KVOFORM", BuildAll(true)};

const FileKind kKinds[] = {
    {"Company",
     {"I-ACME01.*"},
     {{"K03QRN"},
      {"K03JNL"},
      {"K03ILS"},
      {"K03DOC"},
      {"K03CST"},
      {"K03GLP"},
      {"K03FIN"},
      {"K03SCH"},
      {"K03ANA"},
      {"K03CLS"},
      {"K03PRQ", {"", "1", "20", "", "7", "5"}},
      {"K03RCV", {"1", "20", "", "7", "5"}},
      {"K03SLI", {"1", "12", "", "7", "2"}},
      {"K03ADJ"},
      {"K03MNT", {"1", ""}},
      {"K03CMP", {"Y"}},
      {"K03UPG", {"Y"}},
      {"K03NCO"},
      {"K03XMT", {"", "", "Y"}},
      {"K99DIF", {"", "acme01", "", "1", ""}},
      kBuildAll}},
    {"Other editions",
     {"A-ACME01.*", "APACME01.*", "G-ACME01.*", "P-ACME01.*"},
     {{"K03XMT", {"", "", "Y"}}, {"K99DIF", {"", "acme01", "", "1", ""}}, kBuildAll}},
    {"Program drive configuration",
     {"K00SYCNF.KVO", "K03SYCNF.KVO", "K99DX.KVO", "K99CPCNF.KVO"},
     {{"K00BOOT"}, {"K99MENU"}, {"K03QMN"}, {"K03QRN"}},
     true},
    {"ZEMA form and catalogue",
     {"ZEMAFORM.MNU", "ZEMA.CFG", "KVO.JPT", "KVO.SFF", "ZEMA.JPT", "ZEMA.SFF"},
     {kBuildAll, kBuildAllAgain}},
};

void PrintTo(const FileKind& kind, std::ostream* out) { *out << kind.name; }

bool IsOf(const FileKind& kind, const std::string& name) {
  for (const std::string& file : kind.files) {
    if (file.ends_with('*') ? name.starts_with(file.substr(0, file.size() - 1)) : name == file) {
      return true;
    }
  }
  return false;
}

// What the rows show, as one text, so that a name broken over two rows is found.
std::string Cells(Desk& desk) {
  std::string cells;
  for (int row = 0; row < Screen::kRows; ++row) cells += desk.terminal().screen().RowText(row);
  return cells;
}

class DamagedFiles : public ::testing::TestWithParam<FileKind> {
 protected:
  // The disk with every file that the kind names, the ZEMA catalogue built once.
  SimulatedStorage::Files SoundDisk() {
    Desk desk;
    Type(desk, FindLaunch("KVOFORM"), kBuildAll.script);
    EXPECT_TRUE(desk.storage.Has("C:ZEMA.SFF")) << desk.Screen();
    return desk.storage.files('C');
  }

  void Type(Desk& desk, const Launch& launch, const std::vector<Input>& script) {
    RandomKeys keys(0);
    launch.start(desk, keys);
    for (const Input& input : script) desk.Press(input.keys);
    desk.terminal().HangUp();
  }

  std::string Damage(std::string bytes, RandomKeys& keys) {
    if (bytes.empty() || keys.Below(2) == 0) return bytes.substr(0, keys.Below(bytes.size() + 0));
    for (int flips = 1 + keys.Below(3); flips > 0; --flips) {
      bytes[keys.Below(bytes.size())] ^= static_cast<char>(1 << keys.Below(8));
    }
    return bytes;
  }

  void RunOnce(const SimulatedStorage::Files& disk, const std::vector<std::string>& files,
               unsigned seed) {
    RandomKeys keys(seed);
    const std::string& file = files[keys.Below(files.size())];
    const Reader& reader = GetParam().readers[keys.Below(GetParam().readers.size())];
    const std::string run = file + " under " + reader.program + " seed " + std::to_string(seed);
    SCOPED_TRACE(run);
    watchdog_.Guard(run);

    Desk desk;
    desk.storage.Insert('C', disk);
    desk.storage.Put("C:" + file, Damage(disk.at(file), keys));
    shown_error_ = false;
    std::vector<Key> typed;
    for (const Input& input : reader.script)
      typed.insert(typed.end(), input.keys.begin(), input.keys.end());
    const std::vector<Key> more = keys.Next(kKeysAfterTheScript);
    typed.insert(typed.end(), more.begin(), more.end());
    try {
      FindLaunch(reader.program).start(desk, keys);
      for (const Key key : typed) {
        ExpectNamed(Cells(desk), file, desk);
        if (desk.HasEnded()) break;
        desk.Press({key});
      }
      ExpectNamed(Cells(desk), file, desk);
    } catch (const ProgramStopped& stopped) {
      ExpectNamed(stopped.what(), file, desk);
    } catch (const std::exception& thrown) {
      ADD_FAILURE() << "Threw: " << thrown.what() << "\n" << desk.Screen();
    } catch (...) {
      ADD_FAILURE() << "Threw something that is not an exception\n" << desk.Screen();
    }
    desk.terminal().HangUp();
    errors_ += shown_error_;
  }

  // An error is shown with the name of the file at fault, or of a file of the same name beside it:
  // where two files disagree, either may be at fault.
  void ExpectNamed(const std::string& shown, const std::string& file, Desk& desk) {
    constexpr std::string_view kErrors[] = {"Terminal error",
                                            " stopped: ", "An unrecoverable error was encountered"};
    const auto shows = [&](std::string_view text) { return shown.find(text) != std::string::npos; };
    if (shown_error_ || std::ranges::none_of(kErrors, shows)) return;
    shown_error_ = true;
    const bool names_program = GetParam().names_programs &&
                               (shows(" was not found") || shows(" is not a valid file name"));
    if (!shows("C:" + file.substr(0, file.find('.') + 1)) && !names_program) {
      ADD_FAILURE() << "The error does not name " << file << ":\n" << desk.Screen();
    }
  }

  Watchdog watchdog_{std::chrono::seconds(60)};
  int errors_ = 0;  // runs that showed one
  bool shown_error_ = false;
};

TEST_P(DamagedFiles, NeverCrashOrHangAndNameTheFile) {
  const int copies = CountFromEnvironment("QUILLON_DAMAGED_FILES", 40);
  const auto begun = std::chrono::steady_clock::now();
  const SimulatedStorage::Files disk = SoundDisk();
  std::vector<std::string> files;
  for (const auto& [name, bytes] : disk) {
    if (IsOf(GetParam(), name)) files.push_back(name);
  }
  ASSERT_FALSE(files.empty());
  const unsigned first_seed =
      1000000 * (std::ranges::find(kKinds, GetParam().name, &FileKind::name) - kKinds + 1);
  for (int copy = 0; copy < copies; ++copy) RunOnce(disk, files, first_seed + copy);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
  std::printf("%s: %d damaged copies of %zu files, %d showed an error, %.1f s\n", GetParam().name,
              copies, files.size(), errors_, took.count());
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, ::testing::ValuesIn(kKinds), [](const auto& kind) {
  std::string name = kind.param.name;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace quillon
