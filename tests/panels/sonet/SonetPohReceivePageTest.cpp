/*
 * These tests place a test case, a mux level and a received record in the data layer, show the
 * receive panel, and read back its texts, captions, visibility and enabled state. Nothing here
 * forwards data changes to the panel, so after it is shown a test hands it each change through
 * OnTargetEvent: item 6 for the received overhead, 94 for the mux record, 38 and 202 for the test
 * case and the round-trip delay. The test case has to be set before the panel is shown, because
 * the panel keeps the one it read first.
 */
#include "src/panels/sonet/SonetPOHReceiveDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "tests/panels/sonet/PathOverheadTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace sonet_poh_receive_test {

using D = CzvtSonetPOHReceiveDlg;
using poh_test_support::Overhead;
using poh_test_support::PutWord;

class SonetPohReceivePageTest : public poh_test_support::PohFixture {
protected:
    // Builds the panel and assigns its half without showing it, so that the subscription test can
    // look at the state before the first show. Shown adds the show, which lays out and draws the
    // panel.
    std::unique_ptr<D> Made(int half = 1) {
        auto panel = std::make_unique<D>(&host, &uds);
        panel->SetHalf(static_cast<BYTE>(half));
        return panel;
    }
    std::unique_ptr<D> Shown(int half = 1) {
        auto panel = Made(half);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    // Packs the states into one digit per row with the trace last, so a layout compares as a
    // ten-character string. In "2222000002" rows 1 to 4 and the trace are "n/a" and rows 5 to 9
    // are hidden. This only works while each state is a single digit.
    static std::string LowStates(const D& panel) {
        std::string states;
        for (int i = 0; i <= D::kTraceState; ++i) {
            states += static_cast<char>('0' + panel.LowOrderState(i));
        }
        return states;
    }
    static std::string LowLabels(D& panel) {
        std::string labels;
        for (int row = 0; row < 4; ++row) {
            labels +=
                (row ? " " : "") + panel.Control<CTvkStatic>(D::IDC_LO_LABEL + row).GetCaption();
        }
        return labels + " / " + panel.Control<CTvkStatic>(D::IDC_LO_TRACE_LABEL).GetCaption();
    }
    // The callback state of the panel's entry on channel 6; -1 when it has none.
    int Subscription(std::uintptr_t page) {
        // The page comes in as a number and not as a pointer, so it is only compared and never
        // dereferenced. That lets a test ask about a panel that has already been destroyed.
        const UDSChannel& channel = uds.Channel(6);
        // The lock is held for the whole walk, since both the client list and each client's page
        // list are followed by raw pointers.
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (reinterpret_cast<std::uintptr_t>(entry->page) == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }
    // With 0x8 in both words the overhead counts as valid. With 0x8 at 297 and zero at 301 the
    // panel shows its error texts instead, as the invalid-overhead test checks.
    static Overhead ValidRecord() {
        Overhead record{};
        PutWord(record.data(), 297, 0x8);
        PutWord(record.data(), 301, 0x8);
        return record;
    }
};

// Low-order layouts by test type: rows 1 to 9 and trace (0 hidden, 1 fixed, 2 "n/a", 3 shown),
// captions, and the greyed labels.
struct LayoutCase {
    DWORD type;
    BYTE level; // of STM-1 AU-4 (record 94)
    // Ten digits in the form LowStates returns: index 0 to 8 for the rows, index 9 for the trace.
    const char* low;
    const char* labels;
    // Compared with the look of the first row label only; the trace label has its own flag because
    // types 80 and 89 grey it alone.
    bool rowLabelsLook;
    bool traceLabelLook;
};

// Type 100 appears twice because its layout depends on the AU level as well: level 1 gives the
// VC-3 rows with B3 fixed ("3133333333"), level 2 makes each row "n/a" and greys the labels.
constexpr LayoutCase kLayouts[] = {
    {4, 0, "2222000002", "J2 V5 Z6 Z7 / J2 Trace", false, true},
    {86, 0, "2222000002", "J2 V5 N2 K4 / J2 Trace", false, true},
    {6, 0, "3333000002", "J2 V5 Z6 Z7 / J2 Trace", true, true},
    {8, 0, "3333000002", "J2 V5 Z6 Z7 / J2 Trace", true, true},
    {79, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, true},
    {97, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, true},
    {98, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, true},
    {107, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, true},
    {116, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, true},
    {80, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, false},
    {89, 0, "3333000002", "J2 V5 N2 K4 / J2 Trace", true, false},
    {92, 0, "3133333333", "J1 B3 C2 G1 / J1 Trace", true, true},
    {95, 0, "3133333333", "J1 B3 C2 G1 / J1 Trace", true, true},
    {100, 1, "3133333333", "J1 B3 C2 G1 / J1 Trace", true, true},
    {100, 2, "2222222222", "J1 B3 C2 G1 / J1 Trace", false, false},
};

TEST_F(SonetPohReceivePageTest, LayoutByTestType) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(std::to_string(c.type) + " level " + std::to_string(c.level));
        SetTestCase(c.type);
        // Set for every entry, also where the level is 0, so that no entry runs with the level
        // left by the one before it.
        SetMux(94, c.level, 0);
        auto panel = Shown();
        EXPECT_EQ(LowStates(*panel), c.low);
        EXPECT_EQ(LowLabels(*panel), c.labels);
        EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_LABEL).IsEnabledLook(), c.rowLabelsLook);
        EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_TRACE_LABEL).IsEnabledLook(),
                  c.traceLabelLook);
        for (int row = 0; row < D::kLowOrderRows; ++row) {
            EXPECT_EQ(Visible(*panel, D::IDC_LO_FIELD + row), c.low[row] != '0') << row;
        }
    }
}

// Rows hidden by one layout stay hidden when a later layout of the same page uses them.
TEST_F(SonetPohReceivePageTest, HiddenRowsStayHiddenWhenALaterLayoutUsesThem) {
    // A bulk path (tributary word 7) laid out without a low order: rows 5 to 9 hidden.
    SetTestCase(10);
    // No AU level has been set at this point, so the layout is the one with four "n/a" rows and an
    // "n/a" trace.
    auto panel = Shown();
    ASSERT_EQ(LowStates(*panel), "2222000002");
    for (int row = 4; row < 9; ++row) {
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_LABEL + row)) << row;
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_FIELD + row)) << row;
    }
    // The AU level then gives the VC-3 layout, which uses rows 5 to 9: they stay hidden.
    SetMux(94, 1, 0);
    // SetMux only changes the stored record; the panel picks up the new level when item 94 is
    // delivered.
    panel->OnTargetEvent(94, nullptr);
    ASSERT_EQ(LowStates(*panel), "3133333333");
    for (int row = 4; row < 9; ++row) {
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_LABEL + row)) << row;
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_FIELD + row)) << row;
    }
    // Row 3 was "n/a" but visible in the first layout, so it shows that the second layout does
    // reach the rows that were still in view.
    EXPECT_TRUE(Visible(*panel, D::IDC_LO_FIELD + 2));
}

// Without a test, or with a type outside the layout table, no layout is applied: the low-order
// rows stand as the template has them, labels and fields.
TEST_F(SonetPohReceivePageTest, WithoutALayoutTheLowOrderRowsStandAsInTheTemplate) {
    // Zero stands for no test case at all and has to come first, because a test case once set
    // stays in the data layer for the rest of the test.
    for (const DWORD type : {DWORD{0}, DWORD{193}}) {
        SCOPED_TRACE(type);
        if (type != 0) {
            SetTestCase(type);
        }
        auto panel = Shown();
        // A state of 0 means hidden only when a layout has been applied. Here the zeros are the
        // starting values, and the controls checked below are all visible.
        EXPECT_EQ(LowStates(*panel), "0000000000");
        for (int row = 0; row < D::kLowOrderRows; ++row) {
            EXPECT_TRUE(Visible(*panel, D::IDC_LO_LABEL + row)) << row;
            EXPECT_TRUE(Visible(*panel, D::IDC_LO_FIELD + row)) << row;
        }
    }
}

TEST_F(SonetPohReceivePageTest, ReceivedTracesAndBytes) {
    SetTestCase(92);
    Overhead record = ValidRecord();
    // Byte 218 is the format of the high-order trace and 305 that of the low-order one: 0 is one
    // byte, 1 is 16 bytes, 2 is 64 bytes. The trace bytes start at 34 and 223.
    record[218] = 1;
    record[34] = 0x55; // the CRC-7 byte, not shown
    // Fills bytes 35 to 49 with 'A' to 'O', the 15 characters that follow the CRC-7 byte of a
    // 16-byte trace.
    for (int i = 1; i <= 15; ++i) {
        record[static_cast<std::size_t>(34 + i)] = static_cast<BYTE>('A' + i - 1);
    }
    record[305] = 2;
    // The 62 letters take bytes 223 to 284; with the carriage return at 285 and the line feed at
    // 286 they make up the full 64 bytes.
    for (int i = 0; i < 62; ++i) {
        record[static_cast<std::size_t>(223 + i)] = 'x';
    }
    record[285] = 0x0D;
    record[286] = 0x0A;
    // Bytes of the high-order rows from B3 on are consecutive from 98, so H4 is at 102. The
    // low-order rows start at 287, which puts row index 2 at 289.
    record[98] = 0xB3;
    record[102] = 0x04;
    record[289] = 0xC2;
    PushRx(record);
    auto panel = Shown();
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "<crc7>ABCDEFGHIJKLMNO");
    EXPECT_EQ(Text(*panel, D::IDC_LO_TRACE), std::string(62, 'x') + "<cr><lf>");
    EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + D::kB3), "B3");
    EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + D::kH4), "04");
    EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + 2), "C2");
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD + 1)); // VC-3 B3: shown, disabled
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD));     // the trace takes row 1's place
    // Zeros: 64 dots; format 0: "n/a", disabled.
    record[218] = 2;
    // Clears exactly the 64 trace bytes, 34 to 97. Byte 98 is already B3 and keeps its value.
    std::fill(record.begin() + 34, record.begin() + 98, 0);
    record[305] = 0;
    PushRx(record);
    panel->OnTargetEvent(6, nullptr);
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), std::string(64, '.'));
    // An all-zero trace is still a trace: the format decides whether the control is enabled, not
    // the content.
    EXPECT_TRUE(Enabled(*panel, D::IDC_HO_TRACE));
    EXPECT_EQ(Text(*panel, D::IDC_LO_TRACE), "n/a");
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_TRACE));
    // With no low-order trace to show, the row 1 field becomes available again.
    EXPECT_TRUE(Enabled(*panel, D::IDC_LO_FIELD));
    record[218] = 0;
    PushRx(record);
    panel->OnTargetEvent(6, nullptr);
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "n/a");
    EXPECT_FALSE(Enabled(*panel, D::IDC_HO_TRACE));
}

TEST_F(SonetPohReceivePageTest, InvalidPathOverheadStaysInvalidInBinaryMode) {
    SetTestCase(92);
    Overhead record{};
    PutWord(record.data(), 297, 0x8); // offered, not enabled
    PushRx(record);
    auto panel = Shown();
    // The first pass checks the hexadecimal display and the second switches to binary, where "!!"
    // must stand as it is and not be converted to eight digits.
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary);
        if (binary) {
            ASSERT_TRUE(ui::test::Click(*panel, D::IDC_BINARY));
        }
        EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "Invalid due to error(s)");
        EXPECT_EQ(Text(*panel, D::IDC_LO_TRACE), "Invalid due to error(s)");
        for (int row = 0; row < D::kHighOrderRows; ++row) {
            EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + row), "!!") << row;
        }
        EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + 4), "!!");
    }
    // Not offered at all: the bytes are valid.
    PutWord(record.data(), 297, 0);
    // 0x13 is 0001 0011. The panel is still in binary mode from the loop above, so the field is
    // expected to read "00010011".
    record[100] = 0x13;
    PushRx(record);
    panel->OnTargetEvent(6, nullptr);
    EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + D::kG1), "00010011");
}

TEST_F(SonetPohReceivePageTest, Type98HasNoB3OrZ4InEitherMode) {
    SetTestCase(98);
    Overhead record = ValidRecord();
    // B3 and Z4 get nonzero bytes so that "n/a" can only come from the test type and not from an
    // empty record.
    record[98] = 0x11;
    record[104] = 0x22;
    record[100] = 0x80;
    // Writes 0xA0 to 0xA3 into bytes 287 to 290. Row index 3 therefore reads "A3", or "10100011"
    // in binary.
    for (int row = 0; row < 4; ++row) {
        record[static_cast<std::size_t>(287 + row)] = static_cast<BYTE>(0xA0 + row);
    }
    PushRx(record);
    auto panel = Shown();
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary);
        if (binary) {
            ASSERT_TRUE(ui::test::Click(*panel, D::IDC_BINARY));
        }
        for (int row : {D::kB3, D::kZ4}) {
            EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + row), "n/a");
            EXPECT_FALSE(Enabled(*panel, D::IDC_HO_FIELD + row));
        }
        EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + D::kG1), binary ? "10000000" : "80");
        EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + 3), binary ? "10100011" : "A3");
        EXPECT_EQ(Text(*panel, D::IDC_LO_TRACE), "n/a");
    }
    EXPECT_EQ(LowLabels(*panel), "J2 V5 N2 K4 / J2 Trace");
    ASSERT_TRUE(ui::test::Click(*panel, D::IDC_HEX));
    EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + 3), "A3");
    EXPECT_EQ(panel->Control<CTvkBttn>(D::IDC_HEX).GetValue(), 1);
    EXPECT_EQ(panel->Control<CTvkBttn>(D::IDC_BINARY).GetValue(), 0);
}

TEST_F(SonetPohReceivePageTest, TheTestCaseIsReadOnce) {
    SetTestCase(8, 0);
    auto panel = Shown();
    // Changes both the type and the flag. The transmit panel would take the new type on item 38,
    // whereas this one keeps the layout of type 8.
    SetTestCase(92, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_EQ(LowStates(*panel), "3333000002");
    // Not on a new show nor when the round-trip-delay lock is lifted.
    panel->ShowWindow(SW_HIDE);
    panel->ShowWindow(SW_SHOW);
    SetRoundTripDelay(1);
    panel->OnTargetEvent(202, nullptr);
    SetRoundTripDelay(0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_EQ(LowStates(*panel), "3333000002");
    // The panel's own copy still holds the 0 of the first SetTestCase at byte 16, not the 1 of the
    // second, so the whole copy was left alone and not just the layout.
    EXPECT_EQ(panel->TestCaseCopy()[16], 0);
}

TEST_F(SonetPohReceivePageTest, SubscriptionFollowsShowHideLockAndDestruction) {
    SetTestCase(8);
    std::uintptr_t address = 0;
    {
        auto panel = Made();
        // Taken while the panel is alive, because the last check needs the address after the panel
        // is gone.
        address = reinterpret_cast<std::uintptr_t>(panel.get());
        // Construction already enters the page in the channel with its callback off, which is why
        // the result is 0 and not -1.
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Subscription(address), 1);
        panel->ShowWindow(SW_HIDE);
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        SetRoundTripDelay(1);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 0);
        for (int id : {D::IDC_HO_FIELD, D::IDC_LO_FIELD, D::IDC_HO_TRACE, D::IDC_LO_TRACE,
                       D::IDC_BINARY, D::IDC_HEX}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        // Connected, the cached record carries no control (first mask 0): the lock stays and the
        // subscription follows the shown flag.
        link.online = true;
        std::array<BYTE, 30> noControl{};
        PutWord(noControl.data(), 0, 30);
        noControl[22] = 1;
        // Stores the record in the data layer directly, as if it had arrived from the connected
        // side, so that the panel finds it when item 202 follows.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 202, noControl.data());
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 1);
        EXPECT_FALSE(panel->IsPanelEnabled());
        link.online = false;
        Overhead record = ValidRecord();
        record[100] = 0x77;
        PushRx(record);
        panel->OnTargetEvent(6, nullptr);
        // The lock also holds back drawing: the record is stored, but G1 keeps its old text.
        EXPECT_NE(Text(*panel, D::IDC_HO_FIELD + D::kG1), "77");
        SetRoundTripDelay(0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 1);
        // Lifting the lock redraws from the stored record by itself; item 6 is not delivered
        // again.
        EXPECT_EQ(Text(*panel, D::IDC_HO_FIELD + D::kG1), "77");
    }
    EXPECT_EQ(Subscription(address), -1);
}

struct HelpCase {
    DWORD type;
    int column;
    DWORD title;
    // The ids are not at the same distance from the title in each column: G1 is 6 above the title
    // for types 8 and 92, but 5 above it for type 98 (0x5F021 against 0x5F01C).
    DWORD g1;
    DWORD lowRow1;
    DWORD lowGroup;
};
constexpr HelpCase kHelp[] = {
    {8, 1, 0x54000, 0x54006, 0x54011, 0x5401B},
    {92, 2, 0x5F000, 0x5F006, 0x5F011, 0x5F01B},
    {98, 3, 0x5F01C, 0x5F021, 0x5F02C, 0x5F036},
};

TEST_F(SonetPohReceivePageTest, HelpInThreeColumns) {
    for (const HelpCase& c : kHelp) {
        SCOPED_TRACE(c.type);
        SetTestCase(c.type);
        auto panel = Shown();
        EXPECT_EQ(panel->HelpColumn(), c.column);
        EXPECT_EQ(panel->GetWindowContextHelpId(), 0U);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_TITLE)), c.title);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_HO_FIELD + D::kG1)), c.g1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_LO_FIELD)), c.lowRow1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_LO_GROUP)), c.lowGroup);
        // The high-order group caption has no row of its own; a hidden row and empty space give
        // the first row's id.
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_HO_GROUP)), c.title);
        // Row 6 is hidden for types 8 and 98 only. Type 92 shows it, so there it would give an id
        // of its own.
        if (c.type != 92) {
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_LO_FIELD + 5)), c.title);
        }
        RECT rect{};
        panel->GetWindowRect(&rect);
        // A point two pixels inside the bottom right corner stands for the empty space of the
        // panel.
        EXPECT_EQ(panel->FindHelpId({rect.right - 2, rect.bottom - 2}), c.title);
    }
}

TEST_F(SonetPohReceivePageTest, ControlsLieInsideBothHalvesWithoutOverlap) {
    // Type 8 hides rows 5 to 9 and type 92 shows all nine, so both the short and the full
    // low-order column are checked in each half.
    for (DWORD type : {8U, 92U}) {
        SetTestCase(type);
        for (int half : {1, 2}) {
            auto panel = Shown(half);
            poh_test_support::ExpectLaidOutInside(*panel, half == 1 ? 249 : 277);
        }
    }
}

} // namespace sonet_poh_receive_test
