// Recording on the SONET/SDH test pattern panel and the two tandem connection monitoring panels:
// each control a script drives, used by mouse (or its list or keys) while the script tab
// records, gives its dictionary line for the test that owns the page; played headless on a fresh
// data layer, the line writes the field the action set.

#include "src/panels/sonet/SonetPatternDlg.h"
#include "src/panels/sonet/SonetTCMDlg.h"
#include "src/panels/sonet/TCMAnalyserDlg.h"
#include "src/scripting/TabScript.h"

#include "src/controls/ChangeRateDlg.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetPatternResource.h"
#include "src/panels/sonet/SonetTcmTransmitResource.h"
#include "src/panels/sonet/TcmAnalyserResource.h"
#include "tests/panels/sonet/SonetTcmTestSupport.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace record_sonet_pattern_tcm_test {

namespace pat = sonet_pattern;
namespace tx = sonet_tcm_tx;
namespace rx = tcm_rx;

using script_test_support::Hex;
using script_test_support::LastWrite;

enum class Page { Pattern, TcmGenerator, TcmAnalyser };

// One user action on the panel.
struct Action {
    enum class Kind { Click, Select, Type, Enter, Rate };
    Kind kind;
    int id;
    std::string text = {}; // Select: the item's text; Type: the keys typed
    int preset = 0;        // Rate: the picker's preset (0: 1x10E-2 ... 7: 1x10E-9)
    int tenthsUp = 0;      // Rate: then the tenths digit raised this often
};

Action Click(int id) {
    return {Action::Kind::Click, id};
}
Action Select(int id, std::string text) {
    return {Action::Kind::Select, id, std::move(text)};
}
Action Type(int id, std::string text) {
    return {Action::Kind::Type, id, std::move(text)};
}
Action Enter(int id) {
    return {Action::Kind::Enter, id};
}
Action Rate(int id, int preset, int tenthsUp) {
    return {Action::Kind::Rate, id, {}, preset, tenthsUp};
}

// What the play writes: the last write of `member` holds `hex` at byte `offset` (no bytes: the
// command was sent). With `samePage` the panel's own last write of the member holds it too.
struct Played {
    const char* member;
    std::size_t offset;
    const char* hex;
    bool samePage;
};

struct Case {
    Page page;
    std::vector<Action> actions;
    std::string lines; // the recorded file, lines ended by CR LF
    std::vector<Played> played;
};

constexpr DWORD kOc192Path = 23; // a pattern page with the user pattern offered (mode 4)
constexpr DWORD kOc3Path = 8;    // a TCM page

class RecordSonetPatternTcmTest : public script_test_support::RecordPanelFixture {
protected:
    void TearDown() override {
        uds.SetWriteObserver(nullptr);
        RecordPanelFixture::TearDown();
    }

    // The pattern page of Test 1 on an OC-192 path at STS-192c, the user pattern in use, every
    // switch off.
    std::unique_ptr<CDialog> PatternPage() {
        SetTestCase(0, kOc192Path, 1);
        OC192_MUX_CONFIG mux{};
        uds.GetSTS192MuxConfig(mux, 0);
        mux.mode = 4;
        EXPECT_EQ(uds.SetSTS192MuxConfig(mux), 1);
        SONET_PATTERN_GENERATOR_CONFIG generator{};
        uds.GetPatternConfig(generator, 0);
        generator.testPattern = 11;
        generator.userPatternIndex = 0;
        generator.invertGenerator = 0;
        generator.rateGeneration = 0;
        generator.receiveLive = 0;
        generator.invertAnalyser = 0;
        EXPECT_EQ(uds.SetPatternConfig(generator), 1);
        return std::make_unique<CzvtSonetPatternDlg>(&host, &uds);
    }

    // Test 1 on OC-3 with TCM activated and a generator record that offers every function, all
    // four alarms and the five error types, TC-IEC chosen in both lists.
    void OfferTcm() {
        SetTestCase(0, kOc3Path, 1);
        sonet_tcm_test_support::StoreMuxActivation(uds, 32, 1);
        sonet_tcm_test_support::Inject inject = sonet_tcm_test_support::FullOffer();
        inject[18] = 1;
        inject[47] = 1;
        EXPECT_EQ(
            uds.SetSonetSdhTCMInject(0, reinterpret_cast<const SONET_SDH_TCM_INJECT&>(inject)), 1);
    }

    std::unique_ptr<CDialog> MakePage(Page page) {
        switch (page) {
        case Page::Pattern:
            return PatternPage();
        case Page::TcmGenerator:
            OfferTcm();
            return std::make_unique<CZVTSonetTCMDlg>(&host, &uds);
        case Page::TcmAnalyser:
            OfferTcm();
            return std::make_unique<CzvtTCMAnalyserDlg>(&host, &uds);
        }
        return nullptr;
    }

    static bool Act(CDialog& panel, const Action& action) {
        switch (action.kind) {
        case Action::Kind::Click:
            return test_support::ClickOnScreen(panel, action.id);
        case Action::Kind::Select:
            return script_test_support::SelectText(panel, action.id, action.text);
        case Action::Kind::Type:
            // The field takes the focus and the keys are typed over what it showed.
            return ui::test::FocusControl(panel, action.id) &&
                   ui::test::TypeText(panel, action.id, action.text);
        case Action::Kind::Enter:
            ui::test::PressKey(panel, VK_RETURN, action.id);
            return true;
        case Action::Kind::Rate:
            ui::test::OnNextModal([action](CDialog& picker) {
                ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + action.preset);
                for (int i = 0; i < action.tenthsUp; ++i) {
                    ui::test::Click(picker, CChangeRateDlg::IDC_TENTHS_UP);
                }
                ui::test::Click(picker, CChangeRateDlg::IDC_OK);
            });
            return test_support::ClickOnScreen(panel, action.id) &&
                   ui::test::PendingModalAnswers() == 0;
        }
        return false;
    }
};

TEST_F(RecordSonetPatternTcmTest, EachControlRecordsItsLineAndPlaysItsWrite) {
    const char* const p = "connection1.telecom.sonet.pattern.";
    const char* const t = "connection1.telecom.sonetsdh.";
    const auto line = [](const char* prefix, const char* rest) {
        return std::string(prefix) + rest + "\r\n";
    };
    // Byte offsets: SONET_PATTERN_GENERATOR_CONFIG (11), SONET_SDH_TCM_INJECT (214), the APId
    // of SONET_OVERHEAD_STRUCT (5).
    const Case cases[] = {
        // The pattern page.
        {Page::Pattern,
         {Select(pat::IDC_PATTERN, "PRBS 2E15-1")},
         line(p, "testpattern=prbs2e15-1"),
         {{"SetPatternConfig", 4, "02", true}}},
        {Page::Pattern,
         {Click(pat::IDC_INVERT_TX)},
         line(p, "inverttestpattern=on"),
         {{"SetPatternConfig", 49, "01", true}}},
        {Page::Pattern,
         {Select(pat::IDC_INDEX, "3")},
         line(p, "userpattern=3"),
         {{"SetPatternConfig", 45, "02000000", true}}},
        {Page::Pattern,
         {Type(pat::IDC_HEX, "0000ABCD"), Enter(pat::IDC_HEX)},
         line(p, "userpatternhexadecimalvalue=0000abcd"),
         {{"SetPatternConfig", 5, "cdab0000", true}}},
        {Page::Pattern,
         {Type(pat::IDC_BINARY, "00000000000000000000000000000101"), Enter(pat::IDC_BINARY)},
         line(p, "userpatternbinaryvalue=00000000000000000000000000000101"),
         {{"SetPatternConfig", 5, "05000000", true}}},
        {Page::Pattern,
         {Select(pat::IDC_ERRORS, "12"), Click(pat::IDC_SEND_ERROR)},
         line(p, "amountcounsecutiveerror=12") + line(p, "senderror=on"),
         {{"SetPatternConfig", 50, "010c", true}}},
        {Page::Pattern,
         {Click(pat::IDC_RATE_ON)},
         line(p, "biterrorrategenerationcheck=on"),
         {{"SetPatternConfig", 52, "01", true}}},
        {Page::Pattern,
         {Rate(pat::IDC_RATE, 5, 5)},
         line(p, "biterrorrategeneration=1,5x10e-7"),
         {{"SetPatternConfig", 53, "07000501", false}}},
        {Page::Pattern,
         {Click(pat::IDC_HISTORY_RESET)},
         line(p, "historyreset=on"),
         {{"SendSonetCommand2189", 0, "", true}}},
        {Page::Pattern,
         {Click(pat::IDC_RESET)},
         line(p, "alarmreset=on"),
         {{"SendSonetCommand2190", 0, "", true}}},
        {Page::Pattern,
         {Click(pat::IDC_DEFAULT)},
         line(p, "default=on"),
         {{"RestoreDefaultPatternConfig", 0, "", true}}},
        {Page::Pattern,
         {Click(pat::IDC_RECEIVE_LIVE)},
         line(p, "receivelive=on"),
         {{"SetPatternConfig", 57, "01", true}}},
        {Page::Pattern,
         {Click(pat::IDC_INVERT_RX)},
         line(p, "inverttestpatternrx=on"),
         {{"SetPatternConfig", 64, "01", true}}},
        // The TCM generator page: the alarm type and its on byte.
        {Page::TcmGenerator,
         {Click(tx::IDC_TC_RDI)},
         line(t, "inject.alarm.tcm.hop.tcrdi=on"),
         {{"SetSonetSdhTCMInject", 12, "0101", true}}},
        {Page::TcmGenerator,
         {Click(tx::IDC_ODI)},
         line(t, "inject.alarm.tcm.hop.odi=on"),
         {{"SetSonetSdhTCMInject", 12, "0201", true}}},
        {Page::TcmGenerator,
         {Click(tx::IDC_TC_IAIS)},
         line(t, "inject.alarm.tcm.hop.tciais=on"),
         {{"SetSonetSdhTCMInject", 12, "0301", true}}},
        {Page::TcmGenerator,
         {Click(tx::IDC_TC_LTC)},
         line(t, "inject.alarm.tcm.hop.tcltc=on"),
         {{"SetSonetSdhTCMInject", 12, "0401", true}}},
        // The amount goes to the type the line before chose, as on the page.
        {Page::TcmGenerator,
         {Select(tx::IDC_MANUAL_ERROR, "TC-BIP"), Select(tx::IDC_AMOUNT, "7")},
         line(t, "inject.error.tcm.type=tc-bip") + line(t, "inject.error.tcm.amountoferror=7"),
         {{"SetSonetSdhTCMInject", 6, "20000000", true},
          {"SetSonetSdhTCMInject", 18, "02", true},
          {"SetSonetSdhTCMInject", 19 + 4 * 2, "07000000", true}}},
        {Page::TcmGenerator,
         {Click(tx::IDC_SEND_ERROR)},
         line(t, "inject.error.tcm.send=on"),
         {{"SetSonetSdhTCMInject", 6, "30000000", true}}},
        {Page::TcmGenerator,
         {Select(tx::IDC_GENERATION_ERROR, "OEI")},
         line(t, "inject.error.tcm.continuous.type=oei"),
         {{"SetSonetSdhTCMInject", 47, "04", true}}},
        {Page::TcmGenerator,
         {Click(tx::IDC_GENERATION_ON)},
         line(t, "inject.error.tcm.continuous.onoff=on"),
         {{"SetSonetSdhTCMInject", 48, "01", true}}},
        // The rate goes to the type the line before chose, as on the page.
        {Page::TcmGenerator,
         {Select(tx::IDC_GENERATION_ERROR, "TC-REI"), Rate(tx::IDC_RATE, 2, 5)},
         line(t, "inject.error.tcm.continuous.type=tc-rei") +
             line(t, "inject.error.tcm.continuous.rate=1,5x10e-4"),
         {{"SetSonetSdhTCMInject", 47, "03", true},
          {"SetSonetSdhTCMInject", 49 + 4 * 3, "04000501", true}}},
        // The APId typed, then "Update": the line carries the field's text (in lower case: a
        // script's letters are lowered when it is read); the play pads it with blanks to 15
        // characters where the page ends it with zeros.
        {Page::TcmGenerator,
         {Type(tx::IDC_APID, "abc"), Click(tx::IDC_UPDATE)},
         line(t, "transmit.tcm.apid.update=abc"),
         {{"SetSonetTxOverheadConfig", 310, "616263", true},
          {"SetSonetTxOverheadConfig", 310, "616263202020202020202020202020", false}}},
        // "Default" of the APId group: the line writes the default APId text.
        {Page::TcmGenerator,
         {Click(tx::IDC_DEFAULT)},
         line(t, "transmit.tcm.apid.default=on"),
         {{"SetSonetTxOverheadConfig", 310, "5675726e2020202020202020202020", false}}},
        // The TCM analyser page's two reset buttons.
        {Page::TcmAnalyser,
         {Click(rx::IDC_HISTORY_RESET)},
         line(t, "analyzer.tcm.historyreset=on"),
         {{"ResetSonetHistory", 0, "", true}}},
        {Page::TcmAnalyser,
         {Click(rx::IDC_RESET)},
         line(t, "analyzer.tcm.alarmreset=on"),
         {{"ResetSonetResults", 0, "", true}}},
    };

    CTabScript& tab = ScriptTab();
    int n = 0;
    for (const Case& c : cases) {
        const std::string context = c.lines + "(case " + std::to_string(n) + ")";
        std::unique_ptr<CDialog> panel = MakePage(c.page);
        panel->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        std::string pageWrites;
        uds.SetWriteObserver([&pageWrites](std::string_view member, WORD id,
                                           std::span<const BYTE> bytes) {
            pageWrites +=
                "write|" + std::string(member) + "|" + std::to_string(id) + "|" + Hex(bytes) + "\n";
        });

        const std::string name = "pattern_tcm" + std::to_string(n++) + ".scp";
        const std::string recorded = RecordOn(tab, name, [&] {
            for (const Action& action : c.actions) {
                ASSERT_TRUE(Act(*panel, action)) << context << " control " << action.id;
            }
        });
        ASSERT_FALSE(HasFatalFailure()) << context;
        uds.SetWriteObserver(nullptr);
        EXPECT_EQ(recorded, c.lines) << context;

        const auto play = PlayRecorded(name);
        ASSERT_EQ(play.status, 0) << context << "\n" << play.output;
        const std::string& playWrites = play.journal;
        for (const Played& want : c.played) {
            const std::string hex(want.hex);
            const auto played = LastWrite(playWrites, want.member);
            ASSERT_TRUE(played.has_value()) << context << want.member << "\n" << playWrites;
            EXPECT_EQ(played->substr(std::min(played->size(), want.offset * 2), hex.size()), hex)
                << context << want.member << " at " << want.offset;
            if (want.samePage) {
                const auto clicked = LastWrite(pageWrites, want.member);
                ASSERT_TRUE(clicked.has_value()) << context << want.member << "\n" << pageWrites;
                EXPECT_EQ(clicked->substr(std::min(clicked->size(), want.offset * 2), hex.size()),
                          hex)
                    << context << want.member << " at " << want.offset << " (panel)";
            }
        }
    }
}

} // namespace record_sonet_pattern_tcm_test
