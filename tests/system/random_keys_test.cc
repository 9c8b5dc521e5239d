// Every program under a hurried operator's keys: it never crashes or hangs, and the books it leaves
// are sound. QUILLON_RANDOM_KEYS sets the keys for each program (a long round: 40000).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

#include "launches.h"
#include "watchdog.h"

namespace quillon {
namespace {

// A run that takes this many keys without ending is ended as a closed terminal would end it.
constexpr int kKeysInARun = 250;

struct Tally {
  int runs = 0;
  int reached = 0;  // that came as far as the program
  int ended = 0;    // by the program's own keys, before the bound
  int saved = 0;    // that changed the books
  long keys = 0;
};

class RandomKeysIn : public ::testing::TestWithParam<Launch> {
 protected:
  void RunOnce(unsigned seed) {
    const std::string run = std::string(GetParam().program) + " seed " + std::to_string(seed);
    SCOPED_TRACE(run);
    watchdog_.Guard(run);
    RandomKeys keys(seed);
    Desk desk;
    for (int poll = 0; poll < 4; ++poll) desk.PressAtLine(1 + keys.Below(30), keys.OperatorKey());
    int taken = 0;
    try {
      GetParam().start(desk, keys);
      while (!desk.HasEnded() && taken < kKeysInARun) {
        watchdog_.Guard(run);
        taken += desk.Press(keys.Next(16));
      }
    } catch (const std::exception& thrown) {
      ADD_FAILURE() << "Threw: " << thrown.what() << "\n" << desk.Screen();
    } catch (...) {
      ADD_FAILURE() << "Threw something that is not an exception\n" << desk.Screen();
    }
    ++tally_.runs;
    if (std::ranges::count(desk.programs_run(), GetParam().program) > 0) ++tally_.reached;
    if (desk.HasEnded()) ++tally_.ended;
    desk.terminal().HangUp();
    if (desk.HasChangedTheBooks()) ++tally_.saved;
    EXPECT_THAT(desk.BrokenBooks(), IsEmpty()) << desk.Screen();
    tally_.keys += taken;
  }

  Watchdog watchdog_{std::chrono::seconds(60)};
  Tally tally_;
};

TEST_P(RandomKeysIn, NeverCrashOrHangAndLeaveSoundBooks) {
  const long keys = CountFromEnvironment("QUILLON_RANDOM_KEYS", 600);
  const auto begun = std::chrono::steady_clock::now();
  const unsigned first_seed = 1000000 * (&FindLaunch(GetParam().program) - Launches().data() + 1);
  while (tally_.keys < keys) RunOnce(first_seed + tally_.runs);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
  std::printf("%s: %ld keys in %d runs, %d reached it, %d ended by their keys, %d saved, %.1f s\n",
              GetParam().program, tally_.keys, tally_.runs, tally_.reached, tally_.ended,
              tally_.saved, took.count());
}

INSTANTIATE_TEST_SUITE_P(, RandomKeysIn, ::testing::ValuesIn(Launches()),
                         [](const auto& launch) { return std::string(launch.param.program); });

}  // namespace
}  // namespace quillon
