// Recording on the overhead engine panels: each control of the sequence generator and of the
// capture, clicked by mouse (or chosen in its list) while the script tab records, gives its
// sequencer or capture line for the test that owns the panels. Played headless on a fresh data
// layer brought to the same engine state, the line writes the engine record as the click did.

#include "src/panels/sonet/OhCaptureDlg.h"
#include "src/panels/sonet/OhGeneratorDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/ui/Views.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/HexEdit.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/OhCaptureResource.h"
#include "src/panels/sonet/OhGeneratorResource.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace record_overhead_panels_test {

using script_test_support::Hex;
using script_test_support::JournalLine;
using script_test_support::JournalLines;

constexpr DWORD kOc3Bulk = 10; // a SONET test type: Test 1 owns both panels

enum class Panel { Generator, Capture };

// How the case acts on its control: a mouse click, a click that opens the byte editor (answered
// with the bytes 1Bh 2Ch and 10 frames), or a choice in the control's own list.
enum class Act { Click, ClickBytes, Choose };

struct Case {
    Panel panel;
    BYTE running; // the panel's run byte of the engine before the action
    int row;      // the list row selected before the action, -1 none
    Act act;
    int control;
    int item; // the item chosen (Act::Choose)
    const char* line;
    bool plays; // false: the handler takes no value of this variable
};

// Line i of the sequence both sides start from: 10h + i, 20h + i for 10 frames (the frame count
// the handler gives a line).
constexpr int kLines = 3;
constexpr WORD kFrames = 10;

// The engine record offsets the two sides are compared at: the change word, and the fields of
// the panel's half (the generator's with its sequence, the capture's). The byte kinds are left
// out: no line sets them, so each side keeps its own.
std::vector<std::size_t> ComparedOffsets(Panel panel) {
    std::vector<std::size_t> at = {6, 7, 8, 9};
    if (panel == Panel::Capture) {
        for (std::size_t i : {10, 12, 13, 22, 23, 32}) {
            at.push_back(i);
        }
        return at;
    }
    for (std::size_t i : {33, 35, 36, 45, 46, 55, 56, 57}) {
        at.push_back(i);
    }
    for (std::size_t line = 0; line < kLines + 1; ++line) {
        for (std::size_t i : {59 + 10 * line, 60 + 10 * line, 219 + 2 * line, 220 + 2 * line}) {
            at.push_back(i);
        }
    }
    return at;
}

class RecordOverheadPanelsTest : public script_test_support::RecordPanelFixture {
protected:
    // The engine both sides start from: K1/K2 on both halves, the rule "If equal", the sequence
    // of kLines lines, the panel's half running or stopped.
    void SetEngine(const Case& c) {
        SONET_OH_ENGINE_CONFIG_STRUCT record{};
        uds.GetOHEngineConfig(record, 0);
        // Nothing an earlier case wrote stays: values, masks, repeat and every line.
        for (auto* bytes : {&record.captureValue, &record.captureMask, &record.generatorValue,
                            &record.generatorMask}) {
            std::fill(std::begin(*bytes), std::end(*bytes), BYTE{0});
        }
        std::fill(std::begin(record.entryValues), std::end(record.entryValues), BYTE{0});
        for (std::size_t i = 0; i < std::size(record.entryDurations); ++i) {
            record.entryDurations[i] = 0;
        }
        record.repeat = 0;
        record.captureByteId = 8;
        record.captureRule = 2;
        record.captureRunning = c.panel == Panel::Capture ? c.running : 0;
        record.generatorByteId = 8;
        record.generatorRule = 2;
        record.generatorPlaying = c.panel == Panel::Generator ? c.running : 0;
        record.entryCapacity = 16;
        record.entryCount = kLines;
        for (int i = 0; i < kLines; ++i) {
            record.entryValues[10 * i] = static_cast<BYTE>(0x10 + i);
            record.entryValues[10 * i + 1] = static_cast<BYTE>(0x20 + i);
            record.entryDurations[i] = kFrames;
        }
        ASSERT_EQ(uds.SetOHEngineConfig(record), 1);
        notifications.Clear();
    }
    // The lines that bring the player's fresh engine to the state SetEngine gives the panel.
    static std::string EngineLines(const Case& c) {
        std::string lines;
        for (int i = 0; i < kLines; ++i) {
            char pair[16];
            std::snprintf(pair, sizeof pair, "%02Xh - %02Xh", 0x10 + i, 0x20 + i);
            lines +=
                "connection1.telecom.sonet.sequencer.lineediting.add=" + std::string(pair) + "\r\n";
        }
        lines += "connection1.telecom.sonet.sequencer.triggeroption.rule=ifequal\r\n";
        lines += "connection1.telecom.sonet.capture.triggeroption.rule=ifequal\r\n";
        if (c.running != 0) {
            lines += c.panel == Panel::Generator ? "connection1.telecom.sonet.sequencer.generator."
                                                   "play=on\r\n"
                                                 : "connection1.telecom.sonet.capture.start=on\r\n";
        }
        return lines;
    }
    // The next byte editor takes 1Bh 2Ch as typed and, where it has one, a count of kFrames.
    static void AnswerBytes() {
        ui::test::OnNextModal([](CDialog& dialog) {
            auto& editor = dynamic_cast<CBytesEdit&>(dialog);
            CHexEdit& hex = *editor.HexEditor();
            hex.OnSetFocus();
            for (char c : std::string("1B2C")) {
                hex.OnChar(c);
            }
            if (dialog.GetDlgItem(CBytesEdit::IDC_COUNT) != nullptr) {
                dialog.SetDlgItemText(CBytesEdit::IDC_COUNT, std::to_string(kFrames));
            }
            ui::test::Click(dialog, CBytesEdit::IDC_OK);
        });
    }
};

TEST_F(RecordOverheadPanelsTest, EachControlRecordsItsLineAndPlaysAsClicked) {
    using namespace oh_generator;
    namespace cap = oh_capture;
    constexpr Panel G = Panel::Generator;
    constexpr Panel C = Panel::Capture;
    const Case cases[] = {
        {G, 0, -1, Act::Click, IDC_PLAY, 0, "connection1.telecom.sonet.sequencer.generator.play=on",
         true},
        {G, 1, -1, Act::Click, IDC_STOP, 0, "connection1.telecom.sonet.sequencer.generator.stop=on",
         true},
        {G, 0, -1, Act::Click, IDC_REPEAT, 0,
         "connection1.telecom.sonet.sequencer.generator.repeat=on", true},
        {G, 0, -1, Act::Click, IDC_NEW, 0, "connection1.telecom.sonet.sequencer.file.new=on", true},
        {G, 0, -1, Act::ClickBytes, IDC_ADD, 0,
         "connection1.telecom.sonet.sequencer.lineediting.add=1Bh - 2Ch", true},
        {G, 0, 1, Act::ClickBytes, IDC_EDIT, 0,
         "connection1.telecom.sonet.sequencer.lineediting.edit.line2=1Bh - 2Ch", true},
        {G, 0, 1, Act::ClickBytes, IDC_INSERT, 0,
         "connection1.telecom.sonet.sequencer.lineediting.insert.line2=1Bh - 2Ch", true},
        {G, 0, 2, Act::Click, IDC_DELETE, 0,
         "connection1.telecom.sonet.sequencer.lineediting.delete.line3=on", true},
        {G, 0, -1, Act::Choose, IDC_RULE, 2,
         "connection1.telecom.sonet.sequencer.triggeroption.rule=ifdifferent", true},
        // The sequencer's handler refuses every byte kind.
        {G, 0, -1, Act::Choose, IDC_BYTE_ID, 0, "connection1.telecom.sonet.sequencer.byteid=k1/k2",
         false},
        {G, 0, -1, Act::ClickBytes, IDC_VALUE, 0,
         "connection1.telecom.sonet.sequencer.triggeroption.bytevalue=1bh-2ch", true},
        // The mask's echo ends in the marker word that names the mask; the handler reads the two
        // hexadecimal numbers and stops at the first character that is no digit.
        {G, 0, -1, Act::ClickBytes, IDC_MASK, 0,
         "connection1.telecom.sonet.sequencer.triggeroption.bytemask=1bh-2chmask", true},
        {C, 0, -1, Act::Click, cap::IDC_START, 0, "connection1.telecom.sonet.capture.start=on",
         true},
        {C, 1, -1, Act::Click, cap::IDC_STOP, 0, "connection1.telecom.sonet.capture.stop=on", true},
        // 1102 is also the second test's clear button: its lines name connection2. The handler
        // works on the one engine whichever connection a line names.
        {C, 0, -1, Act::Click, cap::IDC_DEFAULT, 0, "connection2.telecom.sonet.capture.default=on",
         true},
        {C, 0, -1, Act::Choose, cap::IDC_RULE, 2,
         "connection1.telecom.sonet.capture.triggeroption.rule=ifdifferent", true},
        // The capture's handler answers its byte kind without writing.
        {C, 0, -1, Act::Choose, cap::IDC_BYTE_ID, 0,
         "connection1.telecom.sonet.capture.byteid=k1/k2", false},
        {C, 0, -1, Act::ClickBytes, cap::IDC_VALUE, 0,
         "connection1.telecom.sonet.capture.triggeroption.bytevalue=1bh-2ch", true},
        {C, 0, -1, Act::ClickBytes, cap::IDC_MASK, 0,
         "connection1.telecom.sonet.capture.triggeroption.bytemask=1bh-2ch", true},
    };
    SetTestCase(0, kOc3Bulk, 1);
    CTabScript& tab = ScriptTab();
    int n = 0;
    for (const Case& c : cases) {
        const std::string context = std::string(c.line) + " (case " + std::to_string(n) + ")";
        SetEngine(c);
        std::unique_ptr<panels::CzvtPanelBase> panel;
        if (c.panel == Panel::Generator) {
            panel = std::make_unique<CzvtOHGenerator>(&host, &uds);
        } else {
            panel = std::make_unique<CzvtOHCapture>(&host, &uds);
        }
        panel->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        ASSERT_TRUE(panel->HasTest()) << context;
        if (c.row >= 0) {
            const int list = c.panel == Panel::Generator ? IDC_LIST : cap::IDC_LIST;
            ASSERT_TRUE(ui::test::SelectByUser(*panel, list, c.row)) << context;
            ASSERT_EQ(panel->Control<CListCtrl>(list).GetSelectionMark(), c.row) << context;
            // The buttons follow the selection at the next status.
            panel->OnTargetEvent(153, nullptr);
        }

        std::vector<std::pair<std::string, std::string>> clicked; // member|struct, bytes
        uds.SetWriteObserver(
            [&clicked](std::string_view member, WORD id, std::span<const BYTE> bytes) {
                clicked.emplace_back(std::string(member) + "|" + std::to_string(id), Hex(bytes));
            });
        const std::string name = "oh" + std::to_string(n++) + ".scp";
        const std::string recorded = RecordOn(tab, name, [&] {
            if (c.act == Act::Choose) {
                ASSERT_TRUE(ui::test::SelectByUser(*panel, c.control, c.item)) << context;
                return;
            }
            if (c.act == Act::ClickBytes) {
                AnswerBytes();
            }
            ASSERT_TRUE(test_support::ClickOnScreen(*panel, c.control)) << context;
            EXPECT_EQ(ui::test::PendingModalAnswers(), 0) << context;
        });
        ASSERT_FALSE(HasFatalFailure()) << context;
        uds.SetWriteObserver(nullptr);

        EXPECT_EQ(recorded, std::string(c.line) + "\r\n") << context;
        if (!c.plays || recorded.empty()) {
            continue;
        }
        ASSERT_FALSE(clicked.empty()) << context;

        // Played after the lines that give the player's engine the panel's starting state.
        const std::string played = home->Path() + "/" + name;
        {
            std::ofstream out(played, std::ios::binary);
            out << EngineLines(c) << recorded;
        }
        const auto play = script_test_support::PlayHeadless(played, played + ".journal");
        ASSERT_EQ(play.status, 0) << context << "\n" << play.output;
        const std::vector<JournalLine> writes = JournalLines(play.journal);
        ASSERT_FALSE(writes.empty()) << context << "\n" << play.journal;
        const JournalLine& last = writes.back();
        const auto& [what, bytes] = clicked.back();
        ASSERT_EQ(last.member + "|" + last.structId, what) << context << "\n" << play.journal;
        const std::string& hex = last.hex;
        ASSERT_EQ(hex.size(), bytes.size()) << context;
        if (bytes.empty()) {
            continue;
        }
        for (std::size_t at : ComparedOffsets(c.panel)) {
            EXPECT_EQ(hex.substr(at * 2, 2), bytes.substr(at * 2, 2)) << context << ", byte " << at;
        }
    }
}

} // namespace record_overhead_panels_test
