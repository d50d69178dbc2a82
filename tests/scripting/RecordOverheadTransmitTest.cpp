// Recording on the transmit overhead pages: a mouse click on a byte field, a trace, the J0
// format or a command button of the transport overhead ("TOH TX") and path overhead ("POH TX")
// transmit pages, while the script tab records, gives the transmit variable's line for the test
// that owns the SONET/SDH interface, in SONET and in SDH wording; played headless on a fresh
// data layer, the recorded lines write the overhead bytes that "Update Tx" wrote.

#include "src/panels/sonet/SonetPOHTransmitDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"
#include "src/scripting/TabScript.h"

#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/TransportOverheadLayout.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace record_overhead_transmit_test {

using Toh = CzvtSonetTransmitDlg;
using Poh = CzvtSonetPOHTransmitDlg;
using panels::toh::EditId;
using Record = std::array<BYTE, panels::toh::kRecordSize>;
using script_test_support::Hex;
using script_test_support::LastWriteOfRecord;

// An OC-3 test in SONET wording and an STM-1 test in SDH wording.
constexpr DWORD kSonetType = 7;
constexpr DWORD kSdhType = 92;
constexpr std::size_t kJ1Format = 218; // the high-order trace format byte

// Both pages share one pair of context help ids, so the page picks the panel to build while the
// test type picks the naming.
enum class Page { Transport, Path };
// Type starts with the same screen click as Click, then clears the field and enters the text;
// Select goes through the combo's notice and clicks nothing.
enum class Action { Type, Select, Click };

// Prepares the data layer and the page for one case; the base fixture supplies the script tab, the
// recorder and the headless player. SetOverheadTest has to run before ShowPage, because the page
// takes its SONET or SDH naming from the test's type.
class RecordOverheadTransmitTest : public script_test_support::RecordPanelFixture {
protected:
    // Test 1 of `type`, started; the transmit overhead with the J0 trace and its format offered
    // in both masks, 16-byte J0 and J1 traces.
    void SetOverheadTest(DWORD type) {
        SetTestCase(0, type, 1);
        // The current record is read first and written back changed, so fields not touched here
        // keep what the data layer holds for Test 1.
        Record record{};
        uds.GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record), 0);
        // Bits 8 and 9. The copies below replace each whole mask, so its other bits end up
        // cleared; memcpy also spares the byte array any alignment demand.
        const DWORD masks = 0x300;
        std::memcpy(record.data() + panels::toh::kCapabilityMask, &masks, sizeof masks);
        std::memcpy(record.data() + panels::toh::kEnableMask, &masks, sizeof masks);
        // Format 1 is the 16-byte trace. The table's J0 choices are items 2 and 0, so either one
        // is a real change from this start.
        record[panels::toh::kJ0Format] = 1;
        record[kJ1Format] = 1;
        // A failure here leaves only this helper; the calling test goes on until its next
        // HasFatalFailure() check.
        ASSERT_EQ(
            uds.SetSonetTxOverheadConfig(reinterpret_cast<const SONET_OVERHEAD_STRUCT&>(record)),
            1);
    }

    std::unique_ptr<CDialog> ShowPage(Page page) {
        std::unique_ptr<panels::CzvtPanelBase> panel;
        if (page == Page::Transport) {
            // The page works on a buffer of the fixture, which outlives it: the tests hold the
            // page in a local of the loop body. The path page takes no buffer.
            panel = std::make_unique<Toh>(&host, m_buffer.data(), &uds);
        } else {
            panel = std::make_unique<Poh>(&host, &uds);
        }
        panel->ShowWindow(SW_SHOW);
        // Handles the events that showing the page has queued before the test clicks at screen
        // positions.
        ui::test::PumpEvents();
        return panel;
    }

    // One buffer for the transport pages of a test, passed from case to case without being cleared
    // in between.
    Record m_buffer{};
};

TEST_F(RecordOverheadTransmitTest, EachOverheadControlRecordsItsTransmitLine) {
    // One control on a newly built page. `line` has no line end, and its value is the recorded
    // form: typed "AB" becomes "ab", and item 2 of the format list becomes its text, "64-bytes".
    struct Case {
        DWORD type;
        Page page;
        int control;
        Action action;
        const char* input; // typed text, or the item selected
        const char* line;
    };
    // The rows cover both sides of the section/line split: D3 and E1 record under "section", D4
    // and E2 under "line". SDH rows keep these words and change only "sonet" to "sdh". The update
    // and default buttons record the same line from either page.
    const Case cases[] = {
        {kSonetType, Page::Transport, EditId(panels::toh::E1), Action::Type, "AB",
         "connection1.telecom.sonet.transmit.section.e1=ab"},
        {kSonetType, Page::Transport, EditId(panels::toh::D3), Action::Type, "3C",
         "connection1.telecom.sonet.transmit.section.d3=3c"},
        {kSonetType, Page::Transport, EditId(panels::toh::D4), Action::Type, "0F",
         "connection1.telecom.sonet.transmit.line.d4=0f"},
        {kSonetType, Page::Transport, EditId(panels::toh::D12), Action::Type, "12",
         "connection1.telecom.sonet.transmit.line.d12=12"},
        {kSonetType, Page::Transport, EditId(panels::toh::Z2), Action::Type, "5A",
         "connection1.telecom.sonet.transmit.line.z2m1=5a"},
        {kSonetType, Page::Transport, EditId(panels::toh::E2), Action::Type, "11",
         "connection1.telecom.sonet.transmit.line.e2=11"},
        {kSonetType, Page::Transport, Toh::IDC_TRACE, Action::Type, "TRACE",
         "connection1.telecom.sonet.transmit.section.j0trace=trace"},
        {kSonetType, Page::Transport, Toh::IDC_FORMAT, Action::Select, "2",
         "connection1.telecom.sonet.transmit.section.j0format=64-bytes"},
        {kSonetType, Page::Transport, Toh::IDC_UPDATE_TX, Action::Click, "",
         "connection1.telecom.sonet.transmit.updatetx=on"},
        {kSonetType, Page::Transport, Toh::IDC_DEFAULT, Action::Click, "",
         "connection1.telecom.sonet.transmit.default=on"},
        {kSonetType, Page::Path, Poh::HighOrderFieldId(Poh::kC2), Action::Type, "7E",
         "connection1.telecom.sonet.transmit.path.c2=7e"},
        {kSonetType, Page::Path, Poh::HighOrderFieldId(Poh::kG1), Action::Type, "3C",
         "connection1.telecom.sonet.transmit.path.g1=3c"},
        {kSonetType, Page::Path, Poh::IDC_HO_TRACE, Action::Type, "PATH",
         "connection1.telecom.sonet.transmit.path.j1=path"},
        {kSonetType, Page::Path, Poh::IDC_UPDATE, Action::Click, "",
         "connection1.telecom.sonet.transmit.updatetx=on"},
        {kSonetType, Page::Path, Poh::IDC_DEFAULT, Action::Click, "",
         "connection1.telecom.sonet.transmit.default=on"},
        {kSdhType, Page::Transport, EditId(panels::toh::F1), Action::Type, "A5",
         "connection1.telecom.sdh.transmit.section.f1=a5"},
        {kSdhType, Page::Transport, EditId(panels::toh::D7), Action::Type, "77",
         "connection1.telecom.sdh.transmit.line.d7=77"},
        {kSdhType, Page::Transport, Toh::IDC_TRACE, Action::Type, "SOH",
         "connection1.telecom.sdh.transmit.section.j0trace=soh"},
        {kSdhType, Page::Transport, Toh::IDC_FORMAT, Action::Select, "0",
         "connection1.telecom.sdh.transmit.section.j0format=1-byte"},
        {kSdhType, Page::Transport, Toh::IDC_UPDATE_TX, Action::Click, "",
         "connection1.telecom.sdh.transmit.updatetx=on"},
        {kSdhType, Page::Transport, Toh::IDC_DEFAULT, Action::Click, "",
         "connection1.telecom.sdh.transmit.default=on"},
        {kSdhType, Page::Path, Poh::HighOrderFieldId(Poh::kF2), Action::Type, "F2",
         "connection1.telecom.sdh.transmit.path.f2=f2"},
        {kSdhType, Page::Path, Poh::HighOrderFieldId(Poh::kZ4), Action::Type, "44",
         "connection1.telecom.sdh.transmit.path.z4=44"},
        {kSdhType, Page::Path, Poh::IDC_HO_TRACE, Action::Type, "HOP",
         "connection1.telecom.sdh.transmit.path.j1=hop"},
        {kSdhType, Page::Path, Poh::IDC_UPDATE, Action::Click, "",
         "connection1.telecom.sdh.transmit.updatetx=on"},
    };
    CTabScript& tab = ScriptTab();
    int n = 0;
    for (const Case& c : cases) {
        const std::string context = std::string(c.line) + " (case " + std::to_string(n) + ")";
        SetOverheadTest(c.type);
        const std::unique_ptr<CDialog> page = ShowPage(c.page);
        // Checked before recording, since the help id shows which naming the page was built with;
        // a wrong one would make the line comparison below misleading.
        ASSERT_EQ(page->GetWindowContextHelpId(), c.type == kSdhType ? 99993U : 152U) << context;
        // The number is raised only here, after the context text was built, so "case 3" in a
        // message belongs to overhead3.scp.
        const std::string name = "overhead" + std::to_string(n++) + ".scp";
        const std::string recorded = RecordOn(tab, name, [&] {
            // A choice in a combo's own list is its notice (a click would open the list).
            if (c.action == Action::Select) {
                // The input is an item index here, not text.
                ASSERT_TRUE(ui::test::SelectByUser(*page, c.control, std::stoi(c.input)))
                    << context;
                return;
            }
            ASSERT_TRUE(test_support::ClickOnScreen(*page, c.control)) << context;
            if (c.action == Action::Type) {
                // Without this the typed characters would join the value the field already shows.
                // Clearing must leave no line of its own, as the file is compared whole.
                page->SetDlgItemText(c.control, "");
                ASSERT_TRUE(ui::test::TypeText(*page, c.control, c.input)) << context;
            }
        });
        // An ASSERT inside the lambda ends only the lambda, and RecordOn then returns an empty
        // text without stopping the recording; the test has to end here.
        ASSERT_FALSE(HasFatalFailure()) << context;
        // Compares the whole file, so an extra line from the click, the clearing or a single
        // keystroke fails as well as a missing one.
        EXPECT_EQ(recorded, std::string(c.line) + "\r\n") << context;
    }
}

// Compares two results of the same input: the record the page left in this test's data layer and
// the one the player wrote from the recorded script.
TEST_F(RecordOverheadTransmitTest, RecordedBytesPlayedHeadlessWriteWhatUpdateTxWrote) {
    struct Typed {
        int field;
        const char* text;
        std::size_t offset; // the record byte the field writes
        BYTE value;
    };
    struct Case {
        DWORD type;
        Page page;
        // Two fields per case, so the script must carry both values to the one update that follows
        // them.
        std::array<Typed, 2> typed;
        int update;
    };
    const Case cases[] = {
        {kSonetType,
         Page::Transport,
         {{{EditId(panels::toh::E1), "AB", 8, 0xAB}, {EditId(panels::toh::D4), "0F", 19, 0x0F}}},
         Toh::IDC_UPDATE_TX},
        {kSdhType,
         Page::Transport,
         {{{EditId(panels::toh::D1), "C3", 10, 0xC3}, {EditId(panels::toh::E2), "2E", 30, 0x2E}}},
         Toh::IDC_UPDATE_TX},
        {kSonetType,
         Page::Path,
         {{{Poh::HighOrderFieldId(Poh::kC2), "7E", 99, 0x7E},
           {Poh::HighOrderFieldId(Poh::kG1), "3C", 100, 0x3C}}},
         Poh::IDC_UPDATE},
        {kSdhType,
         Page::Path,
         {{{Poh::HighOrderFieldId(Poh::kF2), "F2", 101, 0xF2},
           {Poh::HighOrderFieldId(Poh::kZ3), "33", 103, 0x33}}},
         Poh::IDC_UPDATE},
    };
    CTabScript& tab = ScriptTab();
    int n = 0;
    for (const Case& c : cases) {
        const std::string context = "case " + std::to_string(n);
        SetOverheadTest(c.type);
        const std::unique_ptr<CDialog> page = ShowPage(c.page);
        const std::string name = "played" + std::to_string(n++) + ".scp";
        // The returned text is not needed; the player reads the file by its name.
        RecordOn(tab, name, [&] {
            for (const Typed& typed : c.typed) {
                ASSERT_TRUE(test_support::ClickOnScreen(*page, typed.field)) << context;
                page->SetDlgItemText(typed.field, "");
                ASSERT_TRUE(ui::test::TypeText(*page, typed.field, typed.text)) << context;
            }
            // Clicked while still recording, so that the update line follows the two byte lines in
            // the script.
            ASSERT_TRUE(test_support::ClickOnScreen(*page, c.update)) << context;
        });
        ASSERT_FALSE(HasFatalFailure()) << context;
        Record written{};
        // Read back after the update click and before the next case sets up Test 1 again.
        uds.GetSonetTxOverheadConfig(reinterpret_cast<SONET_OVERHEAD_STRUCT&>(written), 0);

        const auto play = PlayRecorded(name);
        ASSERT_EQ(play.status, 0) << context << "\n" << play.output;
        // With no such write the text is empty and the size check stops the test before substr
        // could be given a position past the end.
        const std::string played = LastWriteOfRecord(play.journal, 5).value_or("");
        ASSERT_EQ(played.size(), written.size() * 2) << context << "\n" << play.output;
        // Only the typed bytes are compared, because the masks and trace formats were set in this
        // test's data layer and not in the player's. Two hex digits stand for one byte: D4 at
        // offset 19 is read from position 38.
        for (const Typed& typed : c.typed) {
            EXPECT_EQ(written[typed.offset], typed.value) << context << ", byte " << typed.offset;
            EXPECT_EQ(played.substr(typed.offset * 2, 2), Hex(std::span(&typed.value, 1)))
                << context << ", byte " << typed.offset;
        }
    }
}

} // namespace record_overhead_transmit_test
