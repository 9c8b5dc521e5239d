#include "launches.h"

#include <algorithm>
#include <string>
#include <vector>

#include "encoding/text.h"

namespace quillon {
namespace {

// One of the queues ("31 41"), chosen by the run, with the reports mostly on the screen. Half the
// runs begin with the `opening`, the keys that start a document, so that more of them get as far
// as its lines and its save.
std::function<void(Desk&, RandomKeys&)> Command(std::vector<std::string> queues,
                                                std::vector<Input> opening = {}) {
  return [queues, opening](Desk& desk, RandomKeys& keys) {
    constexpr Destination kDestinations[] = {Destination::kScreen, Destination::kScreen,
                                             Destination::kParallelPrinter,
                                             Destination::kReportFile};
    desk.session().set_destination(kDestinations[keys.Below(std::size(kDestinations))]);
    desk.RunQueue(Split(queues[keys.Below(static_cast<int>(queues.size()))], ' '));
    if (keys.Below(2) == 0) {
      for (const Input& input : opening) desk.Press(input.keys);
    }
  };
}

void Export(Desk& desk, ExportKind kind, const std::string& until) {
  desk.block().set_export_kind(kind);
  desk.Start("K99DIF", until);
}

const Launch kLaunches[] = {
    {"K00BOOT", [](Desk& desk, RandomKeys&) { desk.Boot(); }},
    {"K99MENU", [](Desk& desk, RandomKeys&) { desk.Start("K99MENU"); }},
    {"K03QRN", [](Desk& desk, RandomKeys&) { desk.Run("21", "25.99", "13", "33"); }},
    {"K03QMN", [](Desk& desk, RandomKeys&) { desk.Start("K03QMN"); }},
    {"K03PRQ", Command({"11"}, {"", "1", "20"})},
    {"K03RCV", Command({"12"}, {"1", "20", ""})},
    {"K03SLI", Command({"13"}, {"1", "12", ""})},
    {"K03ADJ", Command({"14", "15", "16"}, {"7"})},
    {"K03JNL", Command({"21", "22", "23", "24", "26"})},
    {"K03ILS", Command({"25.1", "25.2", "25.3", "25.4", "25.5", "25.6", "25.7", "25.8", "25.9",
                        "25.10", "25.11", "25.12", "25.13", "25.14", "25.99"})},
    {"K03DOC", Command({"27", "28", "29"})},
    {"K03CST", Command({"31"})},
    // The phases after the first wait for keys only on the screen.
    {"K03ORD", Command({"31"})},
    {"K03GLP", Command({"31", "31 33"})},
    {"K03FIN", Command({"32.1", "32.2", "32.11", "32.99", "33"})},
    {"K03SCH",
     [](Desk& desk, RandomKeys& keys) {
       desk.session().queue().set_current({3, 73, 1 + keys.Below(5)});
       desk.Start("K03SCH", "K03QRN");
     }},
    {"K03ANA", Command({"34.1", "34.2", "34.3", "34.99"})},
    // The close would ask for the transfers first. A company that is damaged is left as it is.
    {"K03CLS",
     [](Desk& desk, RandomKeys& keys) {
       try {
         Company company(desk.drives(), {'C', "ACME01"});
         Save save = company.BeginSave();
         company.mutable_config().Set(Option::kTransferToGeneralAccounting, false);
         company.mutable_config().Set(Option::kTransferToReceivables, false);
         save.Commit();
       } catch (const Error&) {
       }
       Command({"31 41", "31 41 42"})(desk, keys);
     }},
    {"K03XMT", Command({"51", "52", "31 51", "31 52"})},
    {"K03NCO", Command({"71", "74"})},
    {"K03MNT", Command({"72"})},
    {"K03CMP", Command({"75"})},
    {"K03UPG", Command({"99"})},
    {"K99DIF",
     [](Desk& desk, RandomKeys& keys) {
       Export(desk, keys.Below(2) == 0 ? ExportKind::kDif : ExportKind::kPendrel, "K99MENU");
     }},
    {"K99CVN",
     [](Desk& desk, RandomKeys&) {
       Export(desk, ExportKind::kCorvane, "K99MENU");
       desk.Type("", "acme01", "", Keys("1"), "");
     }},
    {"KVOFORM", [](Desk& desk, RandomKeys&) { desk.Start("KVOFORM", "K99MENU"); }},
};

}  // namespace

std::span<const Launch> Launches() { return kLaunches; }

const Launch& FindLaunch(std::string_view program) {
  return *std::ranges::find(kLaunches, program, &Launch::program);
}

}  // namespace quillon
