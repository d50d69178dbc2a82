// Recording on the overhead command panels: a choice in a list or a click on a button of the
// transmit and receive command panels, while the script tab records, gives the command line the
// dictionary files under the page's help id (274 with SONET naming, 99994 with SDH naming), an
// APS line in the switching mode the page shows. Played headless on a fresh data layer, the line
// writes the field the choice stands for. "Send APS" and the VT/TU "Send " record nothing: each
// APS line sends the record itself, and the VT1.5 send entry takes no value.

#include "src/panels/sonet/SonetReceiveCmdDlg.h"
#include "src/panels/sonet/SonetTransmitCmdDlg.h"
#include "src/scripting/TabScript.h"

#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetReceiveCmdResource.h"
#include "src/panels/sonet/SonetTransmitCmdResource.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace record_sonet_command_test {

namespace tx = sonet_tx_cmd;
namespace rx = sonet_rx_cmd;

using script_test_support::FirstWrite;
using script_test_support::SelectText;

constexpr DWORD kSonetType = 7; // OC-3
constexpr DWORD kSdhType = 92;  // STM-1 AU-4

class RecordSonetCommandTest : public script_test_support::RecordPanelFixture {
protected:
    // Test `test` (0 or 1) of `type`, started, with every overhead function offered by the target.
    void SetUpTest(int test, DWORD type) {
        SetTestCase(test, type, 1);
        SONET_OVERHEAD_STRUCT record{};
        uds.GetSonetTxOverheadConfig(record, 0);
        record.capabilityMask = 0xFFFFFFFF;
        record.capabilityMask2 = 0xFFFFFFFF;
        ASSERT_EQ(uds.SetSonetTxOverheadConfig(record), 1);
    }
    std::unique_ptr<panels::CzvtPanelBase> MakePanel(bool receive) {
        std::unique_ptr<panels::CzvtPanelBase> panel;
        if (receive) {
            panel = std::make_unique<CzvtSonetReceiveCmdDlg>(&host, rxBuffer.data(), &uds);
        } else {
            panel = std::make_unique<CzvtSonetTransmitCmdDlg>(&host, txBuffer.data(), &uds);
        }
        panel->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return panel;
    }

    std::vector<BYTE> txBuffer = std::vector<BYTE>(4096);
    std::vector<BYTE> rxBuffer = std::vector<BYTE>(4096);
};

TEST_F(RecordSonetCommandTest, EachControlRecordsItsCommandLineAndPlaysItsField) {
    struct Case {
        int test; // the test that owns the panels: 0 Test 1, 1 Test 2
        DWORD type;
        bool receive;       // the receive panel, else the transmit panel
        const char* mode;   // "Switching Mode" chosen before, or none
        int control;        // the list chosen in, or the button clicked
        const char* item;   // the item chosen; none: a click on the button
        const char* line;   // the recorded line; empty: nothing recorded
        const char* write;  // the played line's journal write (empty: no play)
        std::size_t offset; // in the transmit record: the field the line sets
        BYTE mask;
        BYTE value;
    };
    constexpr const char* kTx = "SetSonetTxOverheadConfig";
    const Case cases[] = {
        {0, kSonetType, false, "Ring", tx::IDC_REQUEST, "Forced Switch (span) (1110)",
         "connection1.telecom.sonet.command.aps.ring.request=forcedswitch(span)(1110)", kTx, 31,
         0xF0, 0xE0},
        {0, kSonetType, false, "Linear", tx::IDC_REQUEST, "SF - High Priority (1101)",
         "connection1.telecom.sonet.command.aps.linear.request=sf-highpriority(1101)", kTx, 31,
         0xF0, 0xD0},
        {0, kSonetType, false, "Ring", tx::IDC_CHANNEL, "9",
         "connection1.telecom.sonet.command.aps.ring.destinationnodeid=9", kTx, 31, 0x0F, 0x09},
        {0, kSonetType, false, "Linear", tx::IDC_CHANNEL, "Extra Traffic Channel",
         "connection1.telecom.sonet.command.aps.linear.channel=extratrafficchannel", kTx, 31, 0x0F,
         0x0F},
        {0, kSonetType, false, "Ring", tx::IDC_PROTECTED_CHANNEL, "12",
         "connection1.telecom.sonet.command.aps.ring.sourcenodeid=12", kTx, 32, 0xF0, 0xC0},
        {0, kSonetType, false, "Ring", tx::IDC_ARCHITECTURE, "Long Path Request",
         "connection1.telecom.sonet.command.aps.ring.bridgerequest=longpathrequest", kTx, 32, 0x08,
         0x08},
        {0, kSonetType, false, "Linear", tx::IDC_ARCHITECTURE, "1:n",
         "connection1.telecom.sonet.command.aps.linear.architecture=1:n", kTx, 32, 0x08, 0x08},
        {0, kSonetType, false, "Linear", tx::IDC_OPERATION_MODE, "Bidirectional (101)",
         "connection1.telecom.sonet.command.aps.linear.operationmode=bidirectional(101)", kTx, 32,
         0x07, 0x05},
        {0, kSonetType, false, "Ring", tx::IDC_OPERATION_MODE, "Line RDI (110)",
         "connection1.telecom.sonet.command.aps.ring.operationmode=linerdi(110)", kTx, 32, 0x07,
         0x06},
        {0, kSonetType, false, nullptr, tx::IDC_SYNC_MESSAGE, "Stratum 2 Traceable (0111)",
         "connection1.telecom.sonet.command.synchmessaging.message=stratum2traceable(0111)", kTx,
         33, 0x0F, 0x07},
        {0, kSonetType, false, nullptr, tx::IDC_SIGNAL_LABEL,
         "STS-1 w/28 VTx PDs or Async or STS-Nc",
         "connection1.telecom.sonet.command.synchmessaging.label=sts-1w/28vtxpdsorasyncorsts-nc",
         kTx, 99, 0xFF, 252},
        {0, kSonetType, false, nullptr, tx::IDC_STS_COUNT, "4",
         "connection1.telecom.sonet.command.pointeradjustment.sts-1.count=4", kTx, 121, 0xFF, 4},
        {0, kSonetType, false, nullptr, tx::IDC_STS_DIRECTION, "Negative",
         "connection1.telecom.sonet.command.pointeradjustment.sts-1.direction=negative", kTx, 125,
         0xFF, 1},
        {0, kSonetType, false, nullptr, tx::IDC_STS_SEND, nullptr,
         "connection1.telecom.sonet.command.pointeradjustment.sts-1.send=on", kTx, 214, 0xFF, 0x14},
        {0, kSonetType, false, nullptr, tx::IDC_SEND_APS, nullptr, "", "", 0, 0, 0},
        {0, kSonetType, false, nullptr, tx::IDC_VT_SEND, nullptr, "", "", 0, 0, 0},
        {0, kSonetType, true, nullptr, rx::IDC_RESET, nullptr,
         "connection1.telecom.sonet.command.receive.reset=on", "SendSonetCommand2209", 0, 0, 0},
        {0, kSonetType, true, nullptr, rx::IDC_HISTORY_RESET, nullptr,
         "connection1.telecom.sonet.command.receive.resethistory=on", "SendSonetCommand2210", 0, 0,
         0},
        {0, kSdhType, false, "Ring", tx::IDC_REQUEST, "Signal Fail (span)(1100)",
         "connection1.telecom.sdh.command.aps.ring.request=signalfail(span)(1100)", kTx, 31, 0xF0,
         0xC0},
        {0, kSdhType, false, "Linear", tx::IDC_OPERATION_MODE, "MS-AIS (111)",
         "connection1.telecom.sdh.command.aps.linear.operationmode=ms-ais(111)", kTx, 32, 0x07,
         0x07},
        {0, kSdhType, false, nullptr, tx::IDC_SYNC_MESSAGE, "Rec. G.811 (0010)",
         "connection1.telecom.sdh.command.synchmessaging.message=rec,g,811(0010)", kTx, 33, 0x0F,
         0x02},
        {0, kSdhType, false, nullptr, tx::IDC_SIGNAL_LABEL, "VC-AIS",
         "connection1.telecom.sdh.command.synchmessaging.label=vc-ais", kTx, 99, 0xFF, 0xFF},
        {0, kSdhType, true, nullptr, rx::IDC_HISTORY_RESET, nullptr,
         "connection1.telecom.sdh.command.receive.resethistory=on", "SendSonetCommand2210", 0, 0,
         0},
    };
    CTabScript& tab = ScriptTab();
    int n = 0;
    for (const Case& c : cases) {
        const std::string context = std::to_string(c.control) + " " +
                                    (c.item != nullptr ? c.item : "click") + " (case " +
                                    std::to_string(n) + ")";
        SetUpTest(c.test, c.type);
        const auto panel = MakePanel(c.receive);
        ASSERT_TRUE(panel->HasTest()) << context;
        ASSERT_EQ(panel->GetWindowContextHelpId(), c.type == kSdhType ? 99994u : 274u) << context;

        const std::string name = "command" + std::to_string(n++) + ".scp";
        const std::string recorded = RecordOn(tab, name, [&] {
            if (c.mode != nullptr) {
                ASSERT_TRUE(SelectText(*panel, tx::IDC_SWITCHING_MODE, c.mode)) << context;
            }
            if (c.item != nullptr) {
                ASSERT_TRUE(SelectText(*panel, c.control, c.item)) << context;
                return;
            }
            // A disabled button would record nothing whatever its id.
            ASSERT_TRUE(panel->GetDlgItem(c.control)->IsWindowEnabled()) << context;
            ASSERT_TRUE(test_support::ClickOnScreen(*panel, c.control)) << context;
        });
        ASSERT_FALSE(HasFatalFailure()) << context;
        EXPECT_EQ(recorded, *c.line != '\0' ? std::string(c.line) + "\r\n" : std::string())
            << context;
        if (*c.write == '\0' || recorded.empty()) {
            continue;
        }

        const auto play = PlayRecorded(name);
        ASSERT_EQ(play.status, 0) << context << "\n" << play.output;
        const auto played = FirstWrite(play.journal, c.write);
        ASSERT_TRUE(played.has_value()) << context << "\n" << play.output;
        if (c.mask == 0) {
            continue;
        }
        ASSERT_GE(played->size(), c.offset * 2 + 2) << context;
        const BYTE byte =
            static_cast<BYTE>(std::stoi(played->substr(c.offset * 2, 2), nullptr, 16));
        EXPECT_EQ(byte & c.mask, c.value) << context;
    }
}

// The pairs the dictionary files under the command pages' two help ids name controls of the pages
// built with that naming, but for the two send entries no control of either page carries.
TEST_F(RecordSonetCommandTest, EveryPairOfBothNamingsNamesAControlButTheSendEntries) {
    const auto dictionary = BuildScriptDictionary(0);
    ASSERT_NE(dictionary, nullptr);
    const std::set<std::int32_t> kSendEntries = {1061, 2019};
    struct Naming {
        DWORD type;
        std::int32_t help;
        std::size_t pairs;
    };
    for (const Naming naming : {Naming{kSonetType, 274, 27}, Naming{kSdhType, 99994, 17}}) {
        SetUpTest(0, naming.type);
        const auto transmit = MakePanel(false);
        const auto receive = MakePanel(true);
        ASSERT_EQ(transmit->GetWindowContextHelpId(), static_cast<DWORD>(naming.help));
        ASSERT_EQ(receive->GetWindowContextHelpId(), static_cast<DWORD>(naming.help));
        const auto [from, to] = dictionary->PageEntries().equal_range(naming.help);
        std::size_t pairs = 0;
        std::set<std::int32_t> unserved;
        for (auto it = from; it != to; ++it, ++pairs) {
            const std::int32_t id = it->second.entry.GetId();
            if (transmit->GetDlgItem(id) == nullptr && receive->GetDlgItem(id) == nullptr) {
                unserved.insert(id);
            }
        }
        EXPECT_EQ(pairs, naming.pairs) << naming.help;
        EXPECT_EQ(unserved, naming.help == 274 ? kSendEntries : std::set<std::int32_t>{1061})
            << naming.help;
    }
}

} // namespace record_sonet_command_test
