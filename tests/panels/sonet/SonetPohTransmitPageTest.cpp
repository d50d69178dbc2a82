/*
 * These tests cover the transmit path-overhead panel in both directions: what it draws from the
 * transmit record, test type, mux record and injection settings, and what "Update Tx" and
 * "Default" write or request. Changes are delivered by hand through OnTargetEvent, with item 5 for
 * the transmit record, 9 for the injection and 94, 38 and 202 for the mux record, test case and
 * round-trip delay. The first item 5 after "Update Tx" is taken as the panel's own echo and
 * skipped, so a test that wants a redraw after an update has to deliver it twice.
 */
#include "src/panels/sonet/SonetPOHTransmitDlg.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panels/sonet/PathOverheadTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace sonet_poh_transmit_test {

using D = CzvtSonetPOHTransmitDlg;
using poh_test_support::Overhead;

class SonetPohTransmitPageTest : public poh_test_support::PohFixture {
protected:
    std::unique_ptr<D> Shown(int half = 1) {
        auto panel = std::make_unique<D>(&host, &uds);
        panel->SetHalf(static_cast<BYTE>(half));
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    // One digit per high-order row in the order J1, B3, C2, G1, F2, H4, Z3, Z4, Z5. "100110001"
    // therefore leaves J1, G1, F2 and Z5 editable.
    static std::string HighStates(const D& panel) {
        std::string states;
        for (int row = 0; row < D::kHighOrderRows; ++row) {
            states += static_cast<char>('0' + panel.HighOrderState(row));
        }
        return states;
    }
    // Runs up to and including kTraceState, so the string has a tenth digit for the trace after
    // the nine rows.
    static std::string LowStates(const D& panel) {
        std::string states;
        for (int i = 0; i <= D::kTraceState; ++i) {
            states += static_cast<char>('0' + panel.LowOrderState(i));
        }
        return states;
    }
    // Joins the captions of the first four rows only. They are enough to tell the layouts apart,
    // as in "J2 V5 Z6 Z7" against "J1 B3 C2 G1".
    static std::string LowLabels(D& panel) {
        std::string labels;
        for (int row = 0; row < 4; ++row) {
            labels +=
                (row ? " " : "") + panel.Control<CTvkStatic>(D::IDC_LO_LABEL + row).GetCaption();
        }
        return labels;
    }
    // A fatal assertion needs a function returning void, and it leaves only this helper: after a
    // failed click the test is marked as failed but carries on with its next line.
    void Click(D& panel, int id) { ASSERT_TRUE(ui::test::Click(panel, id)); }
};

// The structure of the path overhead by test type: high-order states J1, B3, C2, G1, F2, H4, Z3,
// Z4, Z5 (1 editable, 0 "n/a"), low-order rows 1 to 9 and trace (0 hidden, 1 shown and fixed,
// 2 "n/a", 3 editable), as the rows of the structure and TCM tables give them.
struct StructureCase {
    DWORD type;
    DWORD mux; // record of the AU level and/or TCM byte (0: none set)
    BYTE level;
    BYTE tcm;
    // The second digit, B3, is 0 in every entry of kStructure: it can never be edited in the
    // high-order column.
    const char* high;
    const char* low;
    const char* labels;
    const char* format;
};

// Pairs that differ only in the TCM byte isolate its effect: type 8 goes from "100110001" to
// "100110000", so TCM takes Z5 away. Entries marked as setting nothing show the states a new panel
// starts with, "101111111".
constexpr StructureCase kStructure[] = {
    {4, 0, 0, 0, "101111111", "2222000002", "J2 V5 Z6 Z7", "J2 Format"},     // STS-1 DS3
    {86, 0, 0, 0, "101111111", "2222000002", "J2 V5 N2 K4", "J2 Format"},    // row sets nothing
    {6, 0, 0, 0, "101110111", "2222000002", "J2 V5 Z6 Z7", "J2 Format"},     // VT1.5 STS-1
    {8, 32, 0, 0, "100110001", "2222000002", "J2 V5 Z6 Z7", "J2 Format"},    // VT1.5 OC-3
    {8, 32, 0, 1, "100110000", "2222000002", "J2 V5 Z6 Z7", "J2 Format"},    // TCM on
    {79, 0, 0, 0, "101111111", "2222000002", "J2 V5 N2 K4", "J2 Format"},    // row sets nothing
    {80, 0, 0, 0, "101110111", "2222000002", "J2 V5 N2 K4", "J2 Format"},    // E1 VC-12 STM-0e
    {89, 0, 0, 0, "100010001", "2222000002", "J2 V5 N2 K4", "J2 Format"},    // AU-3 of STM-1
    {97, 0, 0, 0, "101111111", "2222000002", "J2 V5 N2 K4", "J2 Format"},    // row sets nothing
    {98, 94, 0, 0, "101010101", "2222000002", "J2 V5 N2 K4", "J2 Format"},   // AU-4 of STM-1
    {98, 94, 0, 1, "101010100", "2222000002", "J2 V5 N2 K4", "J2 Format"},   // TCM on
    {116, 0, 0, 0, "101110111", "2222000002", "J2 V5 N2 K4", "J2 Format"},   // AU-4 of STM-4
    {92, 0, 0, 0, "101110111", "3133333333", "J1 B3 C2 G1", "J1 Format"},    // VC-3 DS3
    {95, 0, 0, 0, "101110111", "3133333333", "J1 B3 C2 G1", "J1 Format"},    // VC-3 M13 E1
    {100, 94, 1, 0, "101110111", "3133333333", "J1 B3 C2 G1", "J1 Format"},  // AU-4, level 1
    {100, 94, 2, 0, "101111111", "2222222222", "J1 B3 C2 G1", "J1 Format"},  // AU-4 (C-4)
    {118, 96, 1, 0, "101110111", "3133333333", "J1 B3 C2 G1", "J1 Format"},  // STM-4
    {136, 98, 2, 1, "101111110", "2222222222", "J1 B3 C2 G1", "J1 Format"},  // STM-16, TCM on
    {154, 119, 1, 0, "101110111", "3133333333", "J1 B3 C2 G1", "J1 Format"}, // STM-64
    {193, 0, 0, 0, "101111111", "0000000000", "J1 B3 C2 G1", "J1 Format"},   // no row
};

TEST_F(SonetPohTransmitPageTest, StructureByTestTypeLevelAndTcm) {
    for (const StructureCase& c : kStructure) {
        SCOPED_TRACE(c.type);
        SetTestCase(c.type);
        // Must come before Shown, which lays out the structure from the level and TCM byte in this
        // record.
        if (c.mux != 0) {
            SetMux(c.mux, c.level, c.tcm);
        }
        auto panel = Shown();
        EXPECT_EQ(HighStates(*panel), c.high);
        EXPECT_EQ(LowStates(*panel), c.low);
        EXPECT_EQ(LowLabels(*panel), c.labels);
        EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_FORMAT_LABEL).GetCaption(), c.format);
        for (int row = 0; row < D::kHighOrderRows; ++row) {
            const bool editable = c.high[row] == '1';
            // J1 and G1 are left out because their enabled state does not depend on the structure
            // alone: J1 is disabled while a 16- or 64-byte trace is chosen, and G1 while certain
            // injections run.
            if (row != D::kJ1 && row != D::kG1) {
                EXPECT_EQ(Enabled(*panel, D::HighOrderFieldId(row)), editable) << row;
            }
            if (!editable) {
                EXPECT_EQ(Text(*panel, D::HighOrderFieldId(row)), "n/a") << row;
            }
        }
        for (int row = 0; row < D::kLowOrderRows; ++row) {
            const char state = c.low[row];
            // A type without a row of the table leaves the rows as the template shows them.
            EXPECT_EQ(Visible(*panel, D::IDC_LO_FIELD + row), state != '0' || c.type == 193) << row;
            if (state == '2') {
                EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + row), "n/a") << row;
                EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD + row)) << row;
            }
        }
        // Puts the record back to zero, since a later entry that names no mux record would
        // otherwise inherit this level and TCM byte.
        if (c.mux != 0) {
            SetMux(c.mux, 0, 0);
        }
    }
}

TEST_F(SonetPohTransmitPageTest, Type8OnlyG1F2AndZ5AreEditableTheLowOrderColumnIsGreyed) {
    SetTestCase(8);
    auto panel = Shown();
    // C2, H4, Z3 and Z4 are the zeros that type 8 adds to B3, which is closed for all types.
    for (int row : {D::kC2, D::kH4, D::kZ3, D::kZ4, D::kB3}) {
        EXPECT_FALSE(Enabled(*panel, D::HighOrderFieldId(row)));
    }
    for (int row : {D::kG1, D::kF2, D::kZ5}) {
        EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(row)));
    }
    for (int row = 0; row < 4; ++row) {
        // The tributary layout keeps the labels' normal look.
        EXPECT_TRUE(panel->Control<CTvkStatic>(D::IDC_LO_LABEL + row).IsEnabledLook());
        EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + row), "n/a");
        EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD + row));
    }
    // The format list is closed together with the trace. Otherwise choosing a longer format could
    // open a trace that this layout does not have.
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_TRACE));
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FORMAT));
    EXPECT_EQ(Text(*panel, D::IDC_LO_TRACE), "n/a");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_GROUP).GetCaption(), "VT");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_HO_GROUP).GetCaption(), "Path");
}

TEST_F(SonetPohTransmitPageTest, SdhWordingRenamesOnlyTheHighOrderRowsSevenToNine) {
    SetTestCase(92);
    auto panel = Shown();
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_HO_LABEL + D::kZ3).GetCaption(), "F3");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_HO_LABEL + D::kZ4).GetCaption(), "K3");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_HO_LABEL + D::kZ5).GetCaption(), "N1");
    // The low-order rows at index 6 to 8 keep the names Z3, Z4 and Z5 although the high-order rows
    // of the same kind now read F3, K3 and N1.
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_LABEL + 6).GetCaption(), "Z3");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_LABEL + 7).GetCaption(), "Z4");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_LABEL + 8).GetCaption(), "Z5");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_HO_GROUP).GetCaption(), "High Order Path");
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_LO_GROUP).GetCaption(), "Low Order Path");
    EXPECT_EQ(panel->GetWindowContextHelpId(), 99993U);
    // VC-3: B3 of the low-order column is shown but cannot be edited.
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD + 1));
    EXPECT_TRUE(Enabled(*panel, D::IDC_LO_FIELD + 2));
}

TEST_F(SonetPohTransmitPageTest, RowsThatSetNoHighOrderStateKeepThePreviousOnes) {
    SetTestCase(8, 0);
    auto panel = Shown();
    EXPECT_EQ(panel->HighOrderState(D::kC2), 0);
    // The new test type is taken when the started flag changes (rule (a)).
    SetTestCase(79, 1);
    panel->OnTargetEvent(38, nullptr);
    panel->OnTargetEvent(5, nullptr); // the structure follows at the next refresh
    // A new panel of type 79 would have C2 editable. The 0 is carried over from type 8, because
    // type 79 sets no high-order states and so overwrites none.
    EXPECT_EQ(panel->HighOrderState(D::kC2), 0);
    EXPECT_EQ(panel->HighOrderState(D::kG1), 1);
    EXPECT_EQ(LowLabels(*panel), "J2 V5 Z6 Z7"); // the wording stays the one read at start
}

TEST_F(SonetPohTransmitPageTest, HiddenRowsStayHiddenWhenALaterLayoutUsesThem) {
    SetTestCase(8, 0);
    auto panel = Shown();
    for (int row = 4; row < 9; ++row) {
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_LABEL + row)) << row;
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_FIELD + row)) << row;
    }
    // The flag changes along with the type, so item 38 takes type 92 and the item 5 after it lays
    // out the rows.
    SetTestCase(92, 1);
    panel->OnTargetEvent(38, nullptr);
    panel->OnTargetEvent(5, nullptr);
    // The states do change to the full VC-3 layout. Only the visibility of rows 5 to 9 lags
    // behind, so a state other than 0 does not prove that a row can be seen.
    EXPECT_EQ(LowStates(*panel), "3133333333");
    for (int row = 4; row < 9; ++row) {
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_LABEL + row)) << row;
        EXPECT_FALSE(Visible(*panel, D::IDC_LO_FIELD + row)) << row;
    }
    // The rows still in view take the new layout.
    EXPECT_TRUE(Visible(*panel, D::IDC_LO_FIELD + 2));
    EXPECT_TRUE(Enabled(*panel, D::IDC_LO_FIELD + 2));
}

TEST_F(SonetPohTransmitPageTest, Au4LevelItemsSwitchH4AndTheBulkLayout) {
    SetTestCase(100);
    SetMux(94, 1, 0);
    auto panel = Shown();
    EXPECT_EQ(panel->HighOrderState(D::kH4), 0);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kH4)), "n/a");
    Overhead record{};
    // Byte 102 is H4. It is stored while the field still reads "n/a", so the test can tell that
    // the new level also draws the value.
    record[102] = 0x5A;
    SetTx(record);
    SetMux(94, 2, 0);
    // One item 94 does all of the following: it opens H4, fills it from the record, and replaces
    // the low-order layout by the one with "n/a" in each row.
    panel->OnTargetEvent(94, nullptr);
    EXPECT_EQ(panel->HighOrderState(D::kH4), 1);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kH4)), "5A");
    EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(D::kH4)));
    EXPECT_EQ(LowStates(*panel), "2222222222");
    EXPECT_FALSE(panel->Control<CTvkStatic>(D::IDC_LO_LABEL).IsEnabledLook());
}

TEST_F(SonetPohTransmitPageTest, RefreshShowsTheRecordAndUpdateTxWritesItBack) {
    SetTestCase(92);
    Overhead record{};
    // J1 is kept apart at 210, while C2 and G1 lie at 99 and 100 among the other high-order bytes.
    record[210] = 0x11;
    record[99] = 0x13;
    record[100] = 0x14;
    record[218] = 0; // one-byte J1
    record[305] = 2; // 64-byte low-order trace
    const char lowTrace[] = "LOW\x07Z";
    // Copies the five characters without the terminator to 223 to 227. Byte 228 stays zero and
    // ends the text.
    std::memcpy(record.data() + 223, lowTrace, 5);
    record[229] = 'Q'; // after the zero byte: not shown, sent as zero
    // Gives rows 1 to 9 the values 0x20 to 0x28 in bytes 287 to 295, so the last row must read
    // "28".
    for (int row = 0; row < 9; ++row) {
        record[static_cast<std::size_t>(287 + row)] = static_cast<BYTE>(0x20 + row);
    }
    SetTx(record);
    auto panel = Shown();
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kJ1)), "11");
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kC2)), "13");
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kB3)), "n/a");
    // One-byte format: no trace, J1 editable.
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "n/a");
    EXPECT_FALSE(Enabled(*panel, D::IDC_HO_TRACE));
    EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(D::kJ1)));
    // 0x07 shows as '.'; the row-1 field gives way to the trace.
    EXPECT_EQ(Text(*panel, D::IDC_LO_TRACE), "LOW.Z");
    EXPECT_TRUE(Enabled(*panel, D::IDC_LO_TRACE));
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD));
    EXPECT_EQ(Text(*panel, D::IDC_LO_FIELD + 8), "28");

    // Only C2 is edited. The other bytes checked below have to come back unchanged from what their
    // fields show.
    panel->SetDlgItemText(D::HighOrderFieldId(D::kC2), "7E");
    items.clear();
    Click(*panel, D::IDC_UPDATE);
    const Overhead sent = Tx();
    DWORD code = 0;
    // Copied byte by byte because offset 213 is not aligned for a DWORD.
    std::memcpy(&code, sent.data() + 213, 4);
    EXPECT_EQ(code, 8U);
    EXPECT_EQ(sent[99], 0x7E);
    EXPECT_EQ(sent[210], 0x11);
    EXPECT_EQ(sent[218], 0);
    // What is sent is the displayed text and not the old record: byte 226 is the fourth character,
    // where 0x07 was shown as a dot and is now stored as one.
    EXPECT_EQ(sent[226], 0x2E); // the '.' in place of 0x07
    // The 'Q' beyond the end of the text is lost for the same reason: bytes after the last
    // displayed character go out as zero.
    EXPECT_EQ(sent[229], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + 223), 5), "LOW.Z");
    EXPECT_EQ(sent[295], 0x28);
    EXPECT_EQ(items, (std::vector<DWORD>{5}));
}

TEST_F(SonetPohTransmitPageTest, TheOwnNotificationAfterUpdateTxIsSkippedOnce) {
    SetTestCase(8);
    auto panel = Shown();
    panel->SetDlgItemText(D::HighOrderFieldId(D::kG1), "3C");
    Click(*panel, D::IDC_UPDATE);
    // Nothing forwards notifications in this file, so the echo of the update is still outstanding
    // and the panel is waiting to skip it.
    EXPECT_FALSE(panel->RefreshArmed());
    // Someone else changes the record; the first item 5 is the page's own and draws nothing.
    Overhead other = Tx();
    // 0x44 differs from the "3C" in the field, which makes it visible which of the two items 5
    // causes a redraw.
    other[100] = 0x44;
    SetTx(other);
    panel->OnTargetEvent(5, nullptr);
    EXPECT_TRUE(panel->RefreshArmed());
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kG1)), "3C");
    panel->OnTargetEvent(5, nullptr);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kG1)), "44");
}

TEST_F(SonetPohTransmitPageTest, TraceEntryFormatsAndEscapes) {
    SetTestCase(8);
    Overhead record{};
    record[218] = 1;
    // The transmit panel shows byte 34 as the first character of a 16-byte trace; the receive
    // panel puts "<crc7>" in that place.
    record[34] = 'X';
    SetTx(record);
    auto panel = Shown();
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "X");
    EXPECT_FALSE(Enabled(*panel, D::HighOrderFieldId(D::kJ1)));
    // The 16-byte format takes 15 characters.
    panel->SetDlgItemText(D::IDC_HO_TRACE, "");
    // Typed as by a user, since the length limit is tested on key input: of the 17 letters the
    // last two are refused.
    ASSERT_TRUE(ui::test::TypeText(*panel, D::IDC_HO_TRACE, "ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE).size(), 15U);
    // 64-byte format from the list: the text is kept to 62.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, D::IDC_HO_FORMAT, 2));
    // Changing the format fills the trace again from the record, so the 15 letters typed but never
    // sent are dropped.
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "X");
    // In the field this reads AB\0D\0A. A backslash with two hex digits stands for one byte, so
    // the text becomes four bytes: 'A', 'B', 0x0D and 0x0A.
    panel->SetDlgItemText(D::IDC_HO_TRACE, "AB\\0D\\0A");
    Click(*panel, D::IDC_UPDATE);
    Overhead sent = Tx();
    EXPECT_EQ(sent[218], 2);
    EXPECT_EQ(sent[34], 'A');
    EXPECT_EQ(sent[35], 'B');
    EXPECT_EQ(sent[36], 0x0D);
    EXPECT_EQ(sent[37], 0x0A);
    EXPECT_EQ(sent[38], 0);
    // One-byte format: "n/a", J1 editable, the trace bytes stay as they were.
    panel->OnTargetEvent(5, nullptr);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, D::IDC_HO_FORMAT, 0));
    EXPECT_EQ(Text(*panel, D::IDC_HO_TRACE), "n/a");
    EXPECT_FALSE(Enabled(*panel, D::IDC_HO_TRACE));
    EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(D::kJ1)));
    panel->SetDlgItemText(D::HighOrderFieldId(D::kJ1), "9F");
    Click(*panel, D::IDC_UPDATE);
    sent = Tx();
    EXPECT_EQ(sent[218], 0);
    EXPECT_EQ(sent[210], 0x9F);
    // Still the 0x0D of the earlier update: in the one-byte format the trace control reads "n/a",
    // and that text must not be written over the stored trace.
    EXPECT_EQ(sent[36], 0x0D);
}

TEST_F(SonetPohTransmitPageTest, BinaryModeConvertsAndParsesEightDigits) {
    SetTestCase(8);
    Overhead record{};
    record[100] = 0x13;
    SetTx(record);
    auto panel = Shown();
    auto& binary = panel->Control<CTvkBttn>(D::IDC_BINARY);
    auto& hex = panel->Control<CTvkBttn>(D::IDC_HEX);
    EXPECT_EQ(hex.GetValue(), 1);
    Click(*panel, D::IDC_BINARY);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kG1)), "00010011");
    // "n/a" belongs to a closed field and is not a value, so the mode change leaves it as it is.
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kC2)), "n/a");
    Click(*panel, D::IDC_BINARY); // already binary: stays pressed
    EXPECT_EQ(binary.GetValue(), 1);
    EXPECT_EQ(hex.GetValue(), 0);
    Click(*panel, D::IDC_UPDATE);
    // The field now holds "00010011", which has to be read as base 2 to give 0x13 again.
    EXPECT_EQ(Tx()[100], 0x13);
    // The first item is the skipped echo; the second really redraws, and must do so in the mode
    // that is still chosen.
    panel->OnTargetEvent(5, nullptr);
    panel->OnTargetEvent(5, nullptr);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kG1)), "00010011");
    Click(*panel, D::IDC_HEX);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kG1)), "13");
    EXPECT_EQ(hex.GetValue(), 1);
    EXPECT_EQ(binary.GetValue(), 0);
}

TEST_F(SonetPohTransmitPageTest, H4OfATributaryPathIsShownAndSentInBinaryToo) {
    // DS1 in VC-12 of an AU-3 sets no high-order state: H4 stays editable on a new page.
    SetTestCase(79);
    // 0x3A is 0011 1010, so the field has to read "00111010" in binary mode and give the same byte
    // when it is sent.
    Overhead record{};
    record[102] = 0x3A;
    SetTx(record);
    auto panel = Shown();
    ASSERT_EQ(panel->HighOrderState(D::kH4), 1);
    Click(*panel, D::IDC_BINARY);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kH4)), "00111010");
    Click(*panel, D::IDC_UPDATE);
    EXPECT_EQ(Tx()[102], 0x3A);
}

// The keyboard service: the kinds created and destroyed.
class KindKeyboard : public ui::KeyboardBackend {
public:
    // Records the kind and reports success without showing anything. Create and Destroy both keep
    // the displayed kind up to date, so a test can ask at any moment which keyboard would be on
    // the screen.
    int Create(int kind, int, int, int, int, int) override {
        created.push_back(kind);
        displayed = kind;
        return 1;
    }
    int Destroy(int kind) override {
        destroyed.push_back(kind);
        displayed = 0;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }
    // Zero means that no keyboard is up.
    int displayed = 0;
    std::vector<int> created;
    std::vector<int> destroyed;
};

TEST_F(SonetPohTransmitPageTest, BothTracesTakeTheTextKeyboardTheBytesTheKeypadOfTheMode) {
    // Shared ownership lets the test go on reading the counts after the backend has been handed
    // over.
    auto keyboard = std::make_shared<KindKeyboard>();
    ui::SetLocalKeyboardInUse(true);
    ui::SetKeyboardBackend(keyboard);
    SetTestCase(92);
    Overhead record{};
    // Both traces need the 64-byte format here. In the one-byte format they are disabled and could
    // not take the focus.
    record[218] = 2;
    record[305] = 2;
    SetTx(record);
    {
        // The panel lives in an inner scope, so it is destroyed while the keyboard backend is
        // still in place.
        auto panel = Shown();
        ASSERT_TRUE(ui::test::FocusControl(*panel, D::IDC_HO_TRACE));
        ASSERT_TRUE(ui::test::FocusControl(*panel, D::IDC_LO_TRACE));
        ASSERT_TRUE(ui::test::FocusControl(*panel, D::IDC_LO_FIELD + 2));
        // The kinds follow from the control and the mode: 4 for a trace, 2 for a byte field in
        // hexadecimal, 1 for a byte field in binary.
        EXPECT_EQ(keyboard->displayed, 2);
        Click(*panel, D::IDC_BINARY); // the mode change takes the keypad away
        EXPECT_EQ(keyboard->displayed, 0);
        ASSERT_TRUE(ui::test::FocusControl(*panel, D::HighOrderFieldId(D::kC2)));
        EXPECT_EQ(keyboard->displayed, 1);
        EXPECT_EQ(keyboard->created.front(), 4);
        // Each text keyboard created must have been destroyed, apart from one that is still
        // displayed. The count is left open, so it does not matter whether the two traces share a
        // keyboard or each get a new one.
        EXPECT_EQ(std::count(keyboard->created.begin(), keyboard->created.end(), 4),
                  std::count(keyboard->destroyed.begin(), keyboard->destroyed.end(), 4) +
                      (keyboard->displayed == 4 ? 1 : 0));
        panel->ShowWindow(SW_HIDE);
        EXPECT_EQ(keyboard->displayed, 0);
    }
    ui::SetKeyboardBackend(nullptr);
}

TEST_F(SonetPohTransmitPageTest, G1InjectionLockFollowsRdiPAndReiP) {
    SetTestCase(8);
    auto panel = Shown();
    EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(D::kG1)));
    struct Case {
        std::size_t offset;
        BYTE value;
        BYTE extra; // byte 36 with the continuous error type at 35
        bool locked;
    };
    // Bytes 16 to 19 lock G1 on their own, and byte 20 marks the end of that range. At 35 the
    // value 5 locks only while byte 36 is set as well: {5, 1} locks, {5, 0} and {4, 1} do not.
    constexpr Case kCases[] = {
        {16, 1, 0, true}, {17, 1, 0, true},  {18, 1, 0, true},  {19, 1, 0, true},
        {35, 5, 1, true}, {35, 5, 0, false}, {35, 4, 1, false}, {20, 1, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.offset);
        if (c.offset == 35) {
            SetInject({{35, c.value}, {36, c.extra}});
        } else {
            SetInject({{c.offset, c.value}});
        }
        panel->OnTargetEvent(9, nullptr);
        EXPECT_EQ(Enabled(*panel, D::HighOrderFieldId(D::kG1)), !c.locked);
        // Clears the injection after each case and checks that G1 opens again, so a lock seen in
        // one case cannot come from the one before.
        SetInject({});
        panel->OnTargetEvent(9, nullptr);
        EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(D::kG1)));
    }
    // At a refresh as well.
    SetInject({{16, 1}});
    // The settings changed without an item 9, so here the lock must come from the refresh reading
    // them itself.
    panel->OnTargetEvent(5, nullptr);
    EXPECT_FALSE(Enabled(*panel, D::HighOrderFieldId(D::kG1)));
}

TEST_F(SonetPohTransmitPageTest, RoundTripDelayLocksTheDataControls) {
    SetTestCase(92);
    auto panel = Shown();
    SetRoundTripDelay(1);
    panel->OnTargetEvent(202, nullptr);
    for (int id : {D::HighOrderFieldId(D::kC2), D::IDC_LO_FIELD + 2, D::IDC_HO_TRACE,
                   D::IDC_LO_TRACE, D::IDC_HO_FORMAT, D::IDC_LO_FORMAT, D::IDC_UPDATE,
                   D::IDC_DEFAULT, D::IDC_BINARY, D::IDC_HEX}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    // The configuration button stays usable during the lock, as it changes no overhead data.
    EXPECT_TRUE(Enabled(*panel, D::IDC_CONFIG));
    Overhead record{};
    record[99] = 0x66;
    SetTx(record);
    panel->OnTargetEvent(5, nullptr);
    // The refresh is held back while locked, and the stored 0x66 appears only when the delay is
    // disabled.
    EXPECT_NE(Text(*panel, D::HighOrderFieldId(D::kC2)), "66");
    SetRoundTripDelay(0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Text(*panel, D::HighOrderFieldId(D::kC2)), "66");
    EXPECT_TRUE(Enabled(*panel, D::HighOrderFieldId(D::kC2)));
    // Lifting the lock returns to the structure of the test type and does not simply enable
    // everything: H4 and the low-order B3 stay closed for type 92.
    EXPECT_FALSE(Enabled(*panel, D::HighOrderFieldId(D::kH4)));
    EXPECT_FALSE(Enabled(*panel, D::IDC_LO_FIELD + 1));
    EXPECT_TRUE(Enabled(*panel, D::IDC_UPDATE));
}

// Without a test nothing is drawn and "Update Tx" sends nothing; "Default" still restores the
// transmitted overhead and the display mode can be chosen.
TEST_F(SonetPohTransmitPageTest, WithoutATestNothingIsDrawnOrSentButDefaultRestores) {
    auto panel = Shown();
    EXPECT_FALSE(panel->HasTest());
    // No structure is laid out: the low-order rows stand as the template has them.
    for (int row = 0; row < D::kLowOrderRows; ++row) {
        EXPECT_TRUE(Visible(*panel, D::IDC_LO_LABEL + row)) << row;
        EXPECT_TRUE(Visible(*panel, D::IDC_LO_FIELD + row)) << row;
    }
    // Nothing is greyed: every control keeps the template's state.
    for (int id : {D::IDC_UPDATE, D::IDC_DEFAULT, D::IDC_BINARY, D::IDC_HEX, D::IDC_HO_TRACE,
                   D::IDC_LO_TRACE, D::IDC_HO_FORMAT, D::IDC_LO_FORMAT, D::IDC_LO_FIELD}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    items.clear();
    panel->OnTargetEvent(5, nullptr);
    panel->OnTargetEvent(38, nullptr);
    // Neither item makes the panel write anything back when it has no test.
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(panel->Control<CTvkStatic>(D::IDC_TITLE).GetCaption(), "POH TX");
    // The connection is switched on only now, because the following checks count requests to the
    // target.
    link.online = true;
    requests.Clear();
    Click(*panel, D::IDC_DEFAULT);
    EXPECT_EQ(requests.Count(uds::Request::RestoreDefaultSonetTxOverheadConfigAPI), 1U);
    // The button is still enabled and the click itself succeeds; it is the panel that sends
    // nothing.
    EXPECT_TRUE(ui::test::Click(*panel, D::IDC_UPDATE));
    EXPECT_EQ(requests.Count(uds::Request::SendToTargetSonetTxOverheadConfigAPI), 0U);
    link.online = false;
}

TEST_F(SonetPohTransmitPageTest, EveryStructureRefreshReadsTheTcmRecordFromTheTarget) {
    SetTestCase(8);
    auto panel = Shown();
    link.online = true;
    // Cleared after the panel is shown, so that only the refreshes below are counted.
    requests.Clear();
    panel->OnTargetEvent(5, nullptr);
    EXPECT_EQ(requests.Count(uds::Request::GetFromTargetSTS3MuxConfigAPI), 1U);
    panel->OnTargetEvent(5, nullptr);
    // The count adds up over both items, so 2 means that the second refresh read the record again
    // and did not rely on the first answer.
    EXPECT_EQ(requests.Count(uds::Request::GetFromTargetSTS3MuxConfigAPI), 2U);
    link.online = false;
}

TEST_F(SonetPohTransmitPageTest, ConnectedDefaultAndUpdateTxEachSendOneRequest) {
    SetTestCase(8);
    auto panel = Shown();
    link.online = true;
    requests.Clear();
    Click(*panel, D::IDC_DEFAULT);
    EXPECT_EQ(requests.Count(uds::Request::RestoreDefaultSonetTxOverheadConfigAPI), 1U);
    Click(*panel, D::IDC_UPDATE);
    // Requests are counted by kind, so the earlier "Default" does not disturb this count and no
    // second clearing is needed.
    EXPECT_EQ(requests.Count(uds::Request::SendToTargetSonetTxOverheadConfigAPI), 1U);
    link.online = false;
}

// Help in three columns: SONET, SDH, SDH on a VC-11/VC-12 tributary; visible controls only; the
// first row's id when the cursor is over none.
struct HelpCase {
    DWORD type;
    int column;
    DWORD title;
    // Measured from the title, G1 is 6 higher for types 8 and 92 but only 5 higher for type 98,
    // and the first low-order row is 0x14 against 0x12 higher. The columns are therefore listed
    // separately and not worked out from one another.
    DWORD g1;
    DWORD lowRow1;
    DWORD lowGroup;
};
constexpr HelpCase kHelp[] = {
    {8, 1, 0x53000, 0x53006, 0x53014, 0x5301F},
    {92, 2, 0x5E000, 0x5E006, 0x5E014, 0x5E01F},
    {98, 3, 0x5E020, 0x5E025, 0x5E032, 0x5E03D},
};

TEST_F(SonetPohTransmitPageTest, HelpInThreeColumns) {
    for (const HelpCase& c : kHelp) {
        SCOPED_TRACE(c.type);
        SetTestCase(c.type);
        auto panel = Shown();
        EXPECT_EQ(panel->HelpColumn(), c.column);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_TITLE)), c.title);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::HighOrderFieldId(D::kG1))), c.g1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_LO_FIELD)), c.lowRow1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_LO_GROUP)), c.lowGroup);
        // A disabled field still gives its id; a hidden row and empty space the first row's.
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::HighOrderFieldId(D::kB3))),
                  c.g1 - 2);
        // Row 6 is visible for type 92 and has its own id there, so the check for a hidden row
        // covers the other two types.
        if (c.type != 92) {
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, D::IDC_LO_FIELD + 5)), c.title);
        }
        RECT rect{};
        panel->GetWindowRect(&rect);
        EXPECT_EQ(panel->FindHelpId({rect.left + 2, rect.bottom - 2}), c.title);
    }
}

TEST_F(SonetPohTransmitPageTest, FactoryAndRegistration) {
    SetTestCase(8);
    auto panel = Shown();
    // Moved to the second half after it was shown; the configuration request below must carry the
    // present half, which is the 2 in {3, 2}.
    panel->SetHalf(2);
    ASSERT_TRUE(ui::test::Click(*panel, D::IDC_CONFIG));
    EXPECT_EQ(host.requests, (std::vector<std::pair<int, BYTE>>{{3, 2}}));
    EXPECT_EQ(panel->TemplateId(), 321);
}

TEST_F(SonetPohTransmitPageTest, ControlsLieInsideBothHalvesWithoutOverlap) {
    // One type with a short low-order column and one with all nine rows, so that overlaps are
    // looked for in both arrangements and in both halves.
    for (DWORD type : {8U, 92U}) {
        SetTestCase(type);
        for (int half : {1, 2}) {
            auto panel = Shown(half);
            poh_test_support::ExpectLaidOutInside(*panel, half == 1 ? 249 : 277);
        }
    }
}

} // namespace sonet_poh_transmit_test
