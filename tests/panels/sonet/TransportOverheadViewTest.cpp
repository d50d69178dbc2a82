// The transport overhead pages as the sub-page makes and places them: the factory, the child
// windows, the help ids by place and wording, the layout in both halves, and their pictures.

#include "src/panels/sonet/SonetReceiveDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"

#include "tests/panels/sonet/TransportOverheadTestSupport.h"

#include <QPoint>

#include <cstring>

namespace transport_overhead_view_test {

using namespace panels::toh;
using namespace toh_test_support;
using Rx = CzvtSonetReceiveDlg;
using Tx = CzvtSonetTransmitDlg;

// Checks the pages as placed windows: which class and buffer a panel id leads to, which help id a
// point gives, and whether the controls fit either half. Records and the test case are stored
// before a page is placed, because a page reads them when it is made. Most tests walk a table of
// cases and create the page afresh for each one, so nothing carries over from the page before.
class TransportOverheadViewTest : public OverheadPageFixture {
protected:
    // Bytes, a trace and the masks that offer it, as a target might hold them.
    void FillRecords() {
        const auto fill = [](Record& r) {
            const BYTE bytes[] = {0xF6, 0x28, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
            std::memcpy(r.data() + 4, bytes, sizeof bytes);
            r[31] = 0x00;
            r[32] = 0x05;
            r[33] = 0x01;
            r[29] = 0x00;
            // 0x304 is bits 0x200, 0x100 and 0x004, set alike in both masks, so what is offered is
            // also enabled and the pages show real values.
            SetWord32(r, kCapabilityMask, 0x304);
            SetWord32(r, kEnableMask, 0x304);
            SetByte(r, kJ0Format, 2);
            const char trace[] = "SUI TEST SET PORT 1";
            // Copies the 19 characters without the closing zero; the bytes behind them keep what
            // the record already held.
            std::memcpy(r.data() + kJ0Trace, trace, sizeof trace - 1);
        };
        StoreTx(fill);
        StoreRx(fill);
        // Drops the items the two stores reported, since pages placed later read the records
        // directly.
        items.Take();
    }
    // FindHelpId takes screen coordinates, so a point inside the page is converted first.
    POINT PagePoint(CDialog& page, int x, int y) {
        const QPoint global = page.Widget()->mapToGlobal(QPoint(x, y));
        return {global.x(), global.y()};
    }
};

TEST_F(TransportOverheadViewTest, TheFactoryBuildsThePagesOnTheSubPagesBuffers) {
    SetTestCase(8);
    FillRecords();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(1));
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(2));
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 1), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 2), 0);

    Tx& tx = Place<Tx>(1, 1);
    Rx& rx = Place<Rx>(2, 2);
    EXPECT_EQ(tx.Half(), 1);
    EXPECT_EQ(rx.Half(), 2);
    // Each page read its record into its own buffer of the sub-page.
    EXPECT_EQ(std::memcmp(sub->Buffer(1) + kJ0Trace, "SUI TEST", 8), 0);
    EXPECT_EQ(std::memcmp(sub->Buffer(2) + kJ0Trace, "SUI TEST", 8), 0);
    EXPECT_EQ(sub->Buffer(1)[4], 0xF6);
    // The pointers themselves are equal: 23 and 1 name the same storage, as do 24 and 2, so a
    // write through one number is seen through the other.
    EXPECT_EQ(sub->Buffer(23), sub->Buffer(1));
    EXPECT_EQ(sub->Buffer(24), sub->Buffer(2));
    std::vector<int> ids;
    for (const auto& child : telecomPage.children) {
        ids.push_back(child.first);
    }
    // Sorted so that the comparison does not depend on the order in which the children are kept.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{152, 154}));
    // Panel 0 replaces the transmit page in the upper half: child 152 gives way to 389, while 154
    // below stays.
    SubPage().CreateHalfPage(0, 1);
    ids.clear();
    for (const auto& child : telecomPage.children) {
        ids.push_back(child.first);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{154, 389}));
}

TEST_F(TransportOverheadViewTest, HelpIdsByRowWordingAndHalf) {
    struct Case {
        const char* name;
        int panel;
        DWORD type;
        int control; // 0: a point on no control
        bool hide;
        DWORD id;
    };
    // An id is a base for the page and wording plus a row, with row 0 for a point on no control.
    // The last transmit row is 0x2B000 + 0x25 for type 8 and 0x5C000 + 0x25 for type 92. The rows
    // differ between the pages: the trace is 0x0C on transmit but 0x0B on receive.
    const Case cases[] = {
        {"tx first row", 1, 8, Tx::IDC_SECTION_TITLE, false, 0x2B001},
        {"tx last row", 1, 8, Tx::IDC_CONFIG, false, 0x2B025},
        {"tx trace", 1, 8, Tx::IDC_TRACE, false, 0x2B00C},
        {"tx hidden combo still counts", 1, 8, Tx::IDC_TIMESLOT, true, 0x2B020},
        {"tx disabled field", 1, 8, EditId(B1), false, 0x2B005},
        {"tx default", 1, 8, 0, false, 0x2B000},
        {"tx SDH first row", 1, 92, Tx::IDC_SECTION_TITLE, false, 0x5C001},
        {"tx SDH last row", 1, 92, Tx::IDC_CONFIG, false, 0x5C025},
        {"tx SDH default", 1, 92, 0, false, 0x5C000},
        {"rx first row", 2, 8, Rx::IDC_SECTION_TITLE, false, 0x2A001},
        {"rx trace", 2, 8, Rx::IDC_TRACE, false, 0x2A00B},
        {"rx last row", 2, 8, Rx::IDC_CONFIG, false, 0x2A022},
        {"rx hidden combo", 2, 8, Rx::IDC_TIMESLOT, true, 0x2A01F},
        {"rx default", 2, 8, 0, false, 0x2A000},
        {"rx SDH first row", 2, 92, Rx::IDC_SECTION_TITLE, false, 0x5D001},
        {"rx SDH E2", 2, 92, EditId(E2), false, 0x5D01E},
        {"rx SDH last row", 2, 92, Rx::IDC_CONFIG, false, 0x5D022},
        {"rx SDH default", 2, 92, 0, false, 0x5D000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTestCase(c.type);
        SubPage().CreateHalfPage(c.panel, 1);
        CDialog& page = *sub->UpperPanel();
        page.ShowWindow(SW_SHOW);
        // The point is taken while the control is still shown; the fallback lies 2 pixels from the
        // left edge and 3 above the bottom, clear of the controls.
        const POINT at = c.control != 0 ? ui::test::CenterOf(page, c.control)
                                        : PagePoint(page, 2, page.Widget()->height() - 3);
        // Hidden after the point is fixed: the row must still answer, since help goes by place and
        // not by visibility.
        if (c.hide) {
            page.GetDlgItem(c.control)->ShowWindow(SW_HIDE);
        }
        EXPECT_EQ(page.FindHelpId(at), c.id);
    }
}

TEST_F(TransportOverheadViewTest, TheTransmitPageShiftsItsHelpByOneHalf) {
    SetTestCase(8);
    Tx& tx = Place<Tx>(1, 2);
    POINT at = ui::test::CenterOf(tx, EditId(E1));
    EXPECT_EQ(tx.FindHelpId(at), 0x2B006U);
    // `at` is changed in place, so the next lookup asks one half higher. The transmit page gives
    // E1's id for both points; the receive page below gives its default for the raised one.
    at.y -= CzvtHalfPageBase::kLowerTop; // the same place in the upper half
    EXPECT_EQ(tx.FindHelpId(at), 0x2B006U);
    EXPECT_EQ(tx.GetWindowContextHelpId(), 152U);
    Rx& rx = Place<Rx>(2, 2); // in place of the transmit page
    at = ui::test::CenterOf(rx, EditId(E1));
    at.y -= CzvtHalfPageBase::kLowerTop;
    EXPECT_EQ(rx.FindHelpId(at), 0x2A000U); // no shift: nothing there
    SetTestCase(92);
    // The page's own help id follows the wording too: 152 for type 8, 99993 for type 92.
    EXPECT_EQ(Place<Tx>(1, 1).GetWindowContextHelpId(), 99993U);
}

TEST_F(TransportOverheadViewTest, ControlsStayApartAndInsideBothHalves) {
    struct Case {
        const char* name;
        DWORD type;
        int language;
    };
    for (const Case& c : {Case{"SONET", 8, 0}, Case{"SDH", 92, 0}, Case{"French", 92, 1}}) {
        // Set before the page is created, so that the layout is measured with the longer or
        // shorter texts of that language; the fixture's TearDown puts it back to 0.
        g_nLanguage = c.language;
        SetTestCase(c.type);
        FillRecords();
        for (BYTE half : {BYTE{1}, BYTE{2}}) {
            // The halves differ in height, so the same page has to fit two different frames.
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            for (int panel : {1, 2}) {
                SCOPED_TRACE(std::string(c.name) + " panel " + std::to_string(panel) + " half " +
                             std::to_string(half));
                SubPage().CreateHalfPage(panel, half);
                CDialog& page = half == 1 ? *sub->UpperPanel() : *sub->LowerPanel();
                page.ShowWindow(SW_SHOW);
                ExpectLaidOutInside(page, CzvtHalfPageBase::kWidth, height);
            }
        }
    }
}

TEST_F(TransportOverheadViewTest, Pictures) {
    // Without a picture directory there is nothing to do; the test asserts nothing and only saves
    // images to look at.
    if (ui::test::ShotsDir().empty()) {
        GTEST_SKIP() << "SUI_SHOTS is not set";
    }
    struct Case {
        const char* name;
        DWORD type;
        int language;
        BYTE half;
        WORD timeslot;
        bool binary;
    };
    const Case cases[] = {
        {"sonet-upper", 8, 0, 1, 0, false}, {"sonet-lower", 8, 0, 2, 2, false},
        {"sdh-upper", 92, 0, 1, 0, false},  {"sdh-lower", 92, 0, 2, 1, false},
        {"french-sdh", 92, 1, 1, 0, false}, {"sonet-binary", 12, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        SetTestCase(c.type);
        FillRecords();
        // Stored on top of the filled records, which the store helpers read back first, so the
        // bytes and trace survive. Each direction keeps its timeslot at its own offset.
        StoreTx([&](Record& r) { SetWord16(r, kTxTimeslot, c.timeslot); });
        StoreRx([&](Record& r) { SetWord16(r, kRxTimeslot, c.timeslot); });
        items.Take();
        Tx& tx = Place<Tx>(1, c.half);
        if (c.binary) {
            ui::test::Click(tx, Tx::IDC_BINARY);
        }
        // Saved before the receive page is placed in the same half, because that replaces the
        // transmit page and leaves `tx` dangling.
        ui::test::SaveShot(tx.Widget(), std::string("toh-tx-") + c.name);
        Rx& rx = Place<Rx>(2, c.half);
        // The binary view belongs to each page, so the click on the transmit page does not carry
        // over.
        if (c.binary) {
            ui::test::Click(rx, Rx::IDC_BINARY);
        }
        ui::test::SaveShot(rx.Widget(), std::string("toh-rx-") + c.name);
    }
}

} // namespace transport_overhead_view_test
