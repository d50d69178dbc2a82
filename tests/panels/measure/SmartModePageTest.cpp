// The Smart Mode page as a real offscreen widget: the scan status, the scan controls, the path
// grids with their selection, the LED groups, the legend and the report dialog.

#include "platform/ui/Color.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/PageClasses.h"
#include "src/app/PrintReportSmasDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/ReportWriterHook.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/SmartModeLegend.h"
#include "src/panels/measure/SmartModeResource.h"
#include "src/text/SmartModeTexts.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/measure/SmartModeTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <QPalette>

#include <string>
#include <vector>

namespace smart_mode_page_test {

using namespace smart_mode;
using smart_mode_test_support::Hop;
using smart_mode_test_support::Lop;
using smart_mode_test_support::Port;

// Feeds the page records as the unit would send them and checks what it shows and what it asks
// for. Records arrive in two ways: UpdateCallback stores them in the data layer and Drain hands
// the notices to the page, or a test calls OnTargetEvent directly. The page's own requests are
// answered from the replies scripted in `requests`, which also logs the calls for Sent to filter.
// The usual order is the page, the interface, a high-order path, the selection and then the
// tributaries; several tests break that order on purpose.
class SmartModePageTest : public smart_mode_test_support::SmartModeFixture {
protected:
    std::string Text(int id) { return page->GetDlgItemText(id); }
    CTvkBttn& Button(int id) { return page->Control<CTvkBttn>(id); }
    CTvkStatic& Label(int id) { return page->Control<CTvkStatic>(id); }
    CCustomComboBox& Combo(int id) { return page->Control<CCustomComboBox>(id); }

    // The interface of `rate` known to the data layer and to the page.
    void Interface(int interfaceIndex, int rate) {
        std::vector<BYTE> port = Port(interfaceIndex, rate);
        // The record goes to two places because the page does not rely on the notice alone: it
        // also asks the target for the port. The reply is scripted before Drain, since handling
        // item 166 sends that request.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 166, port.data(),
                                          static_cast<DWORD>(port.size()));
        requests.Script(uds::Request::GetFromTargetInterfacePortInfoAPI, 1, port);
        Drain();
    }
    // A path as the discovery delivers it: an entry of the result queue.
    void DeliverHop(const std::vector<BYTE>& record) {
        // Going through the queue, rather than passing a bare record, lets the tests check that
        // the page takes its entry off again: HopCount must be 0 afterwards.
        auto entry = uds.ResultQueue().AddHop(record.data(), static_cast<DWORD>(record.size()));
        page->OnTargetEvent(167, entry.get());
    }
    void DeliverLop(const std::vector<BYTE>& record) {
        auto entry = uds.ResultQueue().AddLop(record.data(), static_cast<DWORD>(record.size()));
        page->OnTargetEvent(168, entry.get());
    }
    // Builds the 14-byte selection record: its size at 0, the high-order position at 6, then the
    // three low-order levels at 8, 10 and 12. 0xFFFF marks a level that is not named, so Select(0,
    // 0xFFFF, 1, 2) means VT 1,2 of the path at position 0. The record goes straight to the page
    // and leaves the data layer's own selection untouched.
    void Select(int highOrder, WORD tug3 = 0xFFFF, WORD group = 0xFFFF, WORD member = 0xFFFF) {
        std::array<BYTE, 14> selection{};
        uds::PutWord32(selection.data(), 0, 14);
        uds::PutWord16(selection.data(), 6, static_cast<WORD>(highOrder));
        uds::PutWord16(selection.data(), 8, tug3);
        uds::PutWord16(selection.data(), 10, group);
        uds::PutWord16(selection.data(), 12, member);
        page->OnTargetEvent(170, selection.data());
    }
    // Keeps the order of sending, so back() is the latest request. A test that counts calls clears
    // `requests` just before the action it checks.
    std::vector<std::vector<BYTE>> Sent(uds::Request request) {
        std::vector<std::vector<BYTE>> sent;
        for (const auto& call : requests.Calls()) {
            if (call.id == request) {
                sent.push_back(call.record);
            }
        }
        return sent;
    }
    // Needs a grid that holds cell i, so a test first delivers a path. The index is the zero-based
    // position of the path in the signal.
    const CCustomButtonSM::Cell& HighCell(int i) {
        return page->HighOrderGrid()->Cells()[static_cast<std::size_t>(i)];
    }
    // Cells run by group and then by member, four to a group: VT 3,4 is at (3 - 1) * 4 + (4 - 1) =
    // 11.
    const CCustomButtonSM::Cell& LowCell(int i) {
        return page->LowOrderGrid()->Cells()[static_cast<std::size_t>(i)];
    }
};

// --- Scan status --------------------------------------------------------------------------------

TEST_F(SmartModePageTest, ScanStatusWordsGiveTheStatusTextPlaceholdersAndButtons) {
    // One status record. A case plays its steps in order on a fresh page, because some texts
    // depend on the state that came before.
    struct Step {
        int state;
        int result;
        int interfaceIndex;
        int progress;
        int busy;
        DWORD mask;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string status;
        std::string upper; // empty: not checked
    };
    // The state gives the first line and the result the second: state 1 with result 2 reads
    // "Performed" and "No Signal". That case needs a scanning step first, since it is about the
    // end of a signal scan. The busy flag overrides even a progress of 42 %, and interface 12 lies
    // past the end of the name list, so it reads "n/a".
    const Case cases[] = {
        {"signal scan at 42 %",
         {{3, 0, 8, 42, 0, 0x1F}},
         "Performing Signal Scan\n\r42 %",
         "Scanning"},
        {"no signal after a signal scan",
         {{3, 0, 8, 10, 0, 0x1F}, {1, 2, 8, 0, 0, 0x1F}},
         "Performed\n\rNo Signal",
         "No Signal"},
        {"not performed whatever the result", {{0, 5, 8, 0, 0, 0x1F}}, "Not Performed\n\r", ""},
        {"busy", {{3, 0, 8, 42, 1, 0x1F}}, "Working... Please wait.", ""},
        {"scanning an interface", {{2, 0, 7, 0, 0, 0x1F}}, "Scanning OC-48/STM-16", ""},
        {"scanning an interface beyond the list", {{2, 0, 12, 0, 0, 0x1F}}, "Scanning n/a", ""},
        {"unknown state", {{9, 0, 8, 0, 0, 0x1F}}, "n/a", ""},
        {"unknown result", {{1, 9, 8, 0, 0, 0x1F}}, "Performed\n\rn/a", ""},
    };
    for (const Case& c : cases) {
        MakePage();
        for (const Step& step : c.steps) {
            // The fifth argument is the event; 0 keeps the reset of event 2 and the clearing of
            // event 3 out of these cases.
            Status(step.state, step.result, step.interfaceIndex, step.progress, 0, step.busy,
                   step.mask);
        }
        EXPECT_EQ(Text(IDC_STATUS), c.status) << c.what;
        if (!c.upper.empty()) {
            EXPECT_EQ(Text(IDC_UPPER_AREA), c.upper) << c.what;
        }
    }
}

// The initialised status says "performed" with no scanned interface: nothing was scanned, so
// the status says so rather than "Successful".
TEST_F(SmartModePageTest, BeforeAnyScanTheStatusSaysNotPerformed) {
    MakePage();
    EXPECT_EQ(Text(IDC_STATUS), "Not Performed\n\r") << "the initialised record, shown";
    // State and result are the same in both calls. Only the interface differs: 255 stands for
    // none, and 8 is a scanned one that lets the result show.
    Status(1, 0, 255);
    EXPECT_EQ(Text(IDC_STATUS), "Not Performed\n\r");
    Status(1, 0, 8);
    EXPECT_EQ(Text(IDC_STATUS), "Performed\n\rSuccessful");
}

TEST_F(SmartModePageTest, TheIndicatorAndTheUpperPlaceholderStartWithTheDisabledLook) {
    MakePage();
    EXPECT_FALSE(page->GetDlgItem(IDC_INTERFACE_INDICATOR)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(IDC_UPPER_AREA)->IsWindowEnabled());
    // The lower placeholder keeps its enabled look.
    EXPECT_TRUE(page->GetDlgItem(IDC_LOWER_AREA)->IsWindowEnabled());
}

// Event 2 (a new scan) resets the view whatever the state: grids gone, the indicator says
// "Unidentified", both placeholders "Not Scanned", the low-order frame hidden.
TEST_F(SmartModePageTest, ANewScanEventResetsTheView) {
    MakePage();
    Interface(8, 9);
    DeliverHop(Hop(0, 1, 4, 1));
    Select(0);
    DeliverLop(Lop(0, 1, 1, 3));
    // Both grids must exist here, or finding them null after the event would prove nothing.
    ASSERT_NE(page->HighOrderGrid(), nullptr);
    ASSERT_NE(page->LowOrderGrid(), nullptr);
    // State 1 by itself leaves the grids alone, so the reset can come only from the event, the
    // fifth argument.
    Status(1, 0, 8, 0, 2);
    EXPECT_EQ(page->HighOrderGrid(), nullptr);
    EXPECT_EQ(page->LowOrderGrid(), nullptr);
    EXPECT_EQ(page->InterfaceCaption(), "Unidentified");
    EXPECT_EQ(Text(IDC_UPPER_AREA), "Not Scanned");
    EXPECT_EQ(Text(IDC_LOWER_AREA), "Not Scanned");
    EXPECT_TRUE(page->GetDlgItem(IDC_UPPER_AREA)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_LOWER_FRAME)->IsWindowVisible());
    // 255 marks the rate and the low-order type as unknown, so nothing of the former signal is
    // left to place or describe new paths with.
    EXPECT_EQ(page->RateIndex(), 255);
    EXPECT_EQ(page->LowOrderRecord()[uds::lop::kType], 255);
}

// Shown again, the page processes the status it keeps: its text and the pressed buttons come
// back whatever happened to the controls while it was hidden.
TEST_F(SmartModePageTest, TheKeptStatusIsReplayedWhenThePageShows) {
    MakePage();
    Status(5, 0, 8, 0, 0, 0, 0x1F);
    ASSERT_EQ(Text(IDC_STATUS), "Performing Alarm Scan");
    page->ShowWindow(SW_HIDE);
    page->GetDlgItem(IDC_STATUS)->SetWindowText("stale");
    // One button is wrongly released and the other wrongly pressed, so the replay has to correct
    // both directions and not merely press the active one.
    Button(IDC_ALARM).SetValue(0);
    Button(IDC_SCAN).SetValue(1);
    page->ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    EXPECT_EQ(Text(IDC_STATUS), "Performing Alarm Scan");
    EXPECT_EQ(Button(IDC_ALARM).GetValue(), 1);
    EXPECT_EQ(Button(IDC_SCAN).GetValue(), 0);
    EXPECT_EQ(page->ScanPhase(), 5);
}

TEST_F(SmartModePageTest, TheAllowedActionsMaskEnablesCombosAndButtons) {
    MakePage();
    // Bit 0 of the mask goes with the two combos, bits 1 to 4 with Scan, Tributary, Alarm and
    // Start, and bit 5 with Print. 0x1F therefore gives everything but Print, while 0x3E gives all
    // five buttons and greys the combos.
    struct Case {
        DWORD mask;
        bool combos;
        bool buttons[kScanButtonCount]; // Scan, Tributary, Alarm, Start, Print
    };
    const Case cases[] = {
        {0, false, {false, false, false, false, false}},
        {0x1F, true, {true, true, true, true, false}},
        {0x3E, false, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Status(1, 0, 8, 0, 0, 0, c.mask);
        EXPECT_EQ(Combo(IDC_INTERFACE).IsWindowEnabled() != FALSE, c.combos) << c.mask;
        EXPECT_EQ(Combo(IDC_MODE).IsWindowEnabled() != FALSE, c.combos) << c.mask;
        // The expected values follow the order of kScanButtons, so a change of that table's order
        // must be made in the cases as well.
        for (int i = 0; i < kScanButtonCount; ++i) {
            EXPECT_EQ(Button(kScanButtons[i].controlId).IsEnabledLook(), c.buttons[i])
                << c.mask << " button " << i;
        }
    }
}

TEST_F(SmartModePageTest, LatchedButtonsShowPressedInTheirStates) {
    MakePage();
    struct Case {
        int state;
        long scan, tributary, alarm;
    };
    // All the steps run on one page, so each also shows that the button of the step before is
    // released. States 2 and 3 both hold Scan, and state 1 at the end releases Alarm.
    for (const Case& c : {Case{2, 1, 0, 0}, Case{3, 1, 0, 0}, Case{4, 0, 1, 0}, Case{5, 0, 0, 1},
                          Case{1, 0, 0, 0}}) {
        Status(c.state);
        EXPECT_EQ(Button(IDC_SCAN).GetValue(), c.scan) << c.state;
        EXPECT_EQ(Button(IDC_TRIBUTARY).GetValue(), c.tributary) << c.state;
        EXPECT_EQ(Button(IDC_ALARM).GetValue(), c.alarm) << c.state;
    }
}

TEST_F(SmartModePageTest, PageSwitchingReturnsOnlyAtTheEndOfARunningScanWithoutALegend) {
    struct Case {
        int before;
        bool legend;
        bool returns;
    };
    // Going to state 1 gives the pages back only from a running scan: 3 to 1 does, while 0 to 1
    // and 1 to 1 end nothing. In the last case a scan does end, but the open legend keeps the
    // pages locked until it closes.
    for (const Case& c : {Case{3, false, true}, Case{0, false, false}, Case{1, false, false},
                          Case{5, true, false}}) {
        MakePage();
        Status(c.before);
        if (c.legend) {
            page->OpenLegend();
        }
        // Making the page and opening the legend may have reported already; only what the last
        // status causes is to be judged.
        host.pagesEnabled.clear();
        Status(1);
        const bool returned = !host.pagesEnabled.empty() && host.pagesEnabled.back() == TRUE;
        EXPECT_EQ(returned, c.returns) << c.before;
        page->CloseLegend();
    }
}

// --- Controls -----------------------------------------------------------------------------------

TEST_F(SmartModePageTest, ChoosingDsnInterfaceReplacesTheModesAndSendsTheSelection) {
    MakePage();
    Status(1, 0, 8, 0, 0, 0, 0x1F);
    // A SONET mode is chosen first, so that the change of interface has a selection to replace.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, 1)); // "SONET"
    ASSERT_EQ(Combo(IDC_MODE).GetSelectedItemData(), 1);
    // Drops the calls made so far, so the single request expected below belongs to the interface
    // choice.
    requests.Clear();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_INTERFACE, 1));
    CCustomComboBox& modes = Combo(IDC_MODE);
    ASSERT_EQ(modes.GetCount(), 3);
    EXPECT_EQ(modes.GetLBText(0), "Both DSn/PDH");
    EXPECT_EQ(modes.GetLBText(1), "DSn");
    EXPECT_EQ(modes.GetLBText(2), "PDH");
    EXPECT_EQ(modes.GetSelectedItemData(), 12);
    const auto sent = Sent(uds::Request::SendToTargetScanConfigAPI);
    ASSERT_EQ(sent.size(), 1u);
    // Byte 6 is the kind of scan asked for, and 0 starts none: the record only tells the unit the
    // new selection. Byte 7 is the interface and the word at 8 the mode, here 12 for "Both
    // DSn/PDH".
    EXPECT_EQ(sent[0][6], 0);
    EXPECT_EQ(sent[0][7], 1);
    EXPECT_EQ(uds::Word16(sent[0].data(), 8), 12);
    EXPECT_EQ(Combo(IDC_INTERFACE).GetLBText(3), "STS-1/STM-0/1e");
    EXPECT_EQ(Combo(IDC_INTERFACE).GetLBText(0), "All Interfaces");
}

TEST_F(SmartModePageTest, AScanTheTargetRefusesEndsUnpressed) {
    MakePage();
    Status(1);
    // The scripted answer 2 is a refusal and 1 an acceptance. After a refusal the button must come
    // up again by itself, as no status will follow to release it.
    requests.Script(uds::Request::SendToTargetScanConfigAPI, 2);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_SCAN));
    EXPECT_EQ(Button(IDC_SCAN).GetValue(), 0);
    const auto sent = Sent(uds::Request::SendToTargetScanConfigAPI);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][6], 1);
    // An accepted one stays pressed until the target's status says otherwise.
    requests.Script(uds::Request::SendToTargetScanConfigAPI, 1);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_SCAN));
    EXPECT_EQ(Button(IDC_SCAN).GetValue(), 1);
    // A click on the button while it is pressed asks for kind 3 instead of kind 1, which ends the
    // scan rather than starting another.
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_SCAN));
    EXPECT_EQ(Sent(uds::Request::SendToTargetScanConfigAPI).back()[6], 3);
}

TEST_F(SmartModePageTest, TheRateNamesTheIndicatorAndColoursFollowTheAlarms) {
    struct Case {
        int rate;
        bool sdhNaming;
        std::string caption;
    };
    for (const Case& c : {Case{12, true, "2M"}, Case{12, false, "E1"}, Case{9, false, "OC-192"}}) {
        // Rate 12 has a name in each naming mode, so the mode is set before the page is made; rate
        // 9 shows that a SONET rate reads "OC-192".
        uds.SetNamingMode(c.sdhNaming ? 1 : 0);
        MakePage();
        Interface(1, c.rate);
        EXPECT_EQ(page->InterfaceCaption(), c.caption) << c.rate;
    }
    MakePage();
    Interface(1, 12);
    // Rate 15 does not change the indicator: it still carries the name that rate 12 gave it, in
    // whichever naming mode the loop left.
    Interface(1, 15);
    EXPECT_EQ(page->InterfaceCaption(), uds.IsSdhNaming() ? "2M" : "E1");

    struct Colour {
        int interfaceIndex;
        int currentFlag; // -1 none
        int historyFlag;
        COLORREF colour;
    };
    // COLORREF holds red in its low byte, so 0x0C0CCC is red, 0x0CCCCC yellow and 0x22CC22 green.
    // The second case sets a current and a history flag together and expects red: the current
    // alarm wins. Interface 255 has no signal to judge and takes the page's colour.
    for (const Colour& c : {Colour{255, -1, -1, ui::kPageColor}, Colour{8, 3, 2, 0x0C0CCC},
                            Colour{8, -1, 7, 0x0CCCCC}, Colour{8, -1, -1, 0x22CC22}}) {
        std::vector<BYTE> port = Port(c.interfaceIndex, 9);
        if (c.currentFlag >= 0) {
            // The current flags start at byte 83 and the history flags at 91, one byte for each
            // alarm: current flag 3 is byte 86 and history flag 2 is byte 93.
            port[static_cast<std::size_t>(83 + c.currentFlag)] = 1;
        }
        if (c.historyFlag >= 0) {
            port[static_cast<std::size_t>(91 + c.historyFlag)] = 1;
        }
        requests.Script(uds::Request::GetFromTargetInterfacePortInfoAPI, 1, port);
        // The event brings no record, so the colour can come only from the port record the page
        // fetches, which the line above scripted.
        page->OnTargetEvent(166, nullptr);
        EXPECT_EQ(page->InterfaceColour(), c.colour) << c.interfaceIndex;
    }
}

// Until the label wording changes the detail captions are the template's; the low-order trace
// stays hidden and the nine detail fields sit on the light field colour.
TEST_F(SmartModePageTest, TheDetailCaptionsStartAsTheTemplateHasThem) {
    MakePage();
    Drain();
    EXPECT_EQ(Label(IDC_S1_CAPTION).GetCaption(), "Sync. Messaging (S1)");
    EXPECT_EQ(Label(IDC_V5_CAPTION).GetCaption(), "VT Signal Label (V5-b5-b7)");
    // The small "n" matters: under the SDH wording below, the same label reads "High Order
    // Number", so this comparison tells the template's caption from the changed one.
    EXPECT_EQ(Label(IDC_HO_NUMBER_CAPTION).GetCaption(), "High Order number");
    EXPECT_EQ(Label(IDC_ALARM_LABEL0 + 2).GetCaption(), "AIS-L");
    EXPECT_EQ(Label(IDC_ALARM_LABEL0 + 14).GetCaption(), "AIS-V");
    EXPECT_FALSE(page->GetDlgItem(IDC_J2_CAPTION)->HasVisibleStyle());
    EXPECT_FALSE(page->GetDlgItem(IDC_J2)->HasVisibleStyle());
    const QColor field = ui::ToQColor(ui::kFieldColor);
    for (int id :
         {IDC_HO_NUMBER, IDC_LO_NUMBER, IDC_J0, IDC_J1, IDC_S1, IDC_C2, IDC_V5, IDC_FREQUENCY}) {
        EXPECT_EQ(page->GetDlgItem(id)->Widget()->palette().color(QPalette::Window), field) << id;
    }
    // An SDH rate changes the wording: the captions follow it.
    Interface(8, 10);
    EXPECT_EQ(Label(IDC_S1_CAPTION).GetCaption(), "Sync. Message (S1)");
    EXPECT_EQ(Label(IDC_HO_NUMBER_CAPTION).GetCaption(), "High Order Number");
}

TEST_F(SmartModePageTest, LabelWordingFollowsTheRateFamilyOrTheScanMode) {
    // The first two cases set rate and mode against each other, and the rate wins: rate 9 stays
    // SONET in mode 2, and rate 10 stays SDH in mode 1. Rate 12 belongs to neither family, so
    // there the scan mode decides.
    struct Case {
        int rate;
        WORD mode;
        std::string label2;  // AIS-L or MS-AIS
        std::string caption; // J0
    };
    for (const Case& c : {Case{9, 2, "AIS-L", "Section Trace (J0)"},
                          Case{10, 1, "MS-AIS", "Regen. Section Trace (J0)"},
                          Case{12, 2, "MS-AIS", "Regen. Section Trace (J0)"},
                          Case{12, 3, "AIS-L", "Section Trace (J0)"}}) {
        std::array<BYTE, 10> config{10, 0, 0, 0, 2, 0, 0, 0};
        uds::PutWord16(config.data(), 8, c.mode);
        // The scan mode is stored before the page is made, and Drain then delivers its notice, so
        // the page knows the mode when the rate arrives.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 171, config.data(), 10);
        MakePage();
        Drain();
        Interface(8, c.rate);
        EXPECT_EQ(Label(IDC_ALARM_LABEL0 + 2).GetCaption(), c.label2) << c.rate << " " << c.mode;
        EXPECT_EQ(Label(IDC_J0_CAPTION).GetCaption(), c.caption) << c.rate << " " << c.mode;
    }
}

// --- Path views ---------------------------------------------------------------------------------

TEST_F(SmartModePageTest, ConcatenatedPathsCoverTheirCellsOrAreNotDrawn) {
    struct Path {
        int position;
        int span;
        int type;
        bool drawn;
        int right;  // cell columns covered: right edge in cells
        int bottom; // rows covered
    };
    struct Case {
        int rate;
        std::vector<Path> paths;
    };
    // Rate 7 has 48 positions in rows of twelve. A span of 12 at position 12 fills the second row,
    // while the same span at 6 would run over a row's end and is not drawn. A span of 48 covers
    // all four rows. Rate 3 has three positions only, so a path at 3 lies outside the signal.
    const Case cases[] = {
        {7, {{0, 1, 4, true, 1, 1}, {12, 12, 2, true, 12, 1}, {6, 12, 2, false, 0, 0}}},
        {7, {{0, 48, 1, true, 12, 4}}},
        {3, {{0, 3, 3, true, 3, 1}, {3, 1, 4, false, 0, 0}}},
    };
    for (const Case& c : cases) {
        MakePage();
        Interface(7, c.rate);
        for (const Path& path : c.paths) {
            DeliverHop(Hop(path.position, path.span, path.type));
            ASSERT_NE(page->HighOrderGrid(), nullptr);
            const auto& cells = page->HighOrderGrid()->Cells();
            // A position past the last cell has nothing to look at, so the case must say "not
            // drawn", and HighCell is not called with it.
            if (path.position >= static_cast<int>(cells.size())) {
                EXPECT_FALSE(path.drawn) << c.rate << " at " << path.position;
                continue;
            }
            const auto& cell = HighCell(path.position);
            EXPECT_EQ(cell.valid != 0, path.drawn) << c.rate << " at " << path.position;
            if (path.drawn) {
                const int width = page->HighOrderGrid()->CellWidth();
                const int height = page->HighOrderGrid()->CellHeight();
                const int row = path.position / page->HighOrderGrid()->Columns();
                // Both edges are measured from the grid's corner, not from the path's own cell.
                // For position 12 the row is 12 / 12 = 1, so one covered row ends at (1 + 1) *
                // height.
                EXPECT_EQ(cell.rect.right, path.right * width)
                    << c.rate << " at " << path.position << " width " << width;
                EXPECT_EQ(cell.rect.bottom, (row + path.bottom) * height) << path.position;
            }
        }
        // Paths that are not drawn are taken off the queue too; otherwise they would pile up
        // there.
        EXPECT_EQ(uds.ResultQueue().HopCount(), 0u);
    }
}

TEST_F(SmartModePageTest, AFirstPathThatMissedTheListStartResetsAndAsksAgainWhenTheListsAreIdle) {
    MakePage();
    Interface(7, 7);
    // Puts the page into a running scan before the paths come.
    Status(2);
    // The discovery the page asked for as it showed has ended: the lists are idle.
    ASSERT_TRUE(
        ui::test::PumpUntil([&] { return !uds.HopTaskRunning() && !uds.LopTaskRunning(); }));
    // The list starts at position 0, so a first path at 5 means that earlier ones were missed.
    DeliverHop(Hop(5, 1, 4));
    // Reset again (the grid is gone) and the lists asked for: the discovery reads from 0.
    EXPECT_EQ(page->HighOrderGrid(), nullptr);
    EXPECT_EQ(page->RateIndex(), 255);
    EXPECT_EQ(uds.ResultQueue().HopCount(), 0u);
    ASSERT_TRUE(ui::test::PumpUntil([&] { return uds.ScanFinished() || !uds.HopTaskRunning(); }));
    // Ends the discovery that the page started, so that none of its paths mix with those delivered
    // by hand below.
    uds.StopPathInfoTasks();
    EXPECT_GE(requests.Count(uds::Request::GetFromTargetHighOrderPathInfoAPI), 1u);
    // A path from the cache (no entry) after the first one is placed normally.
    Interface(7, 7);
    // The reset forgot the rate, and the grid cannot be laid out without one, so the interface is
    // given again. With position 0 first, the path at 5 is no longer taken for a late start.
    DeliverHop(Hop(0, 1, 4));
    DeliverHop(Hop(5, 1, 4));
    ASSERT_NE(page->HighOrderGrid(), nullptr);
    EXPECT_TRUE(HighCell(5).valid);
}

TEST_F(SmartModePageTest, ASizeWordBeyondTheRecordCopiesTheRecordOnly) {
    MakePage();
    Interface(8, 9);
    std::vector<BYTE> hop = Hop(0, 1, 14);
    // The first word is the size that the record claims for itself, while DeliverHop passes the
    // true length apart. The page keeps the word as it came, 4000, but must not copy that many
    // bytes.
    uds::PutWord32(hop.data(), 0, 4000);
    DeliverHop(hop);
    ASSERT_NE(page->HighOrderGrid(), nullptr);
    // Type 14 has no name here, so its cell shows a question mark.
    EXPECT_EQ(HighCell(0).name, "?");
    EXPECT_EQ(uds::Word32(page->HighOrderRecord().data(), 0), 4000u);
    EXPECT_EQ(uds.ResultQueue().HopCount(), 0u);
}

TEST_F(SmartModePageTest, CellColoursAndFontsFollowTheirRules) {
    struct Case {
        const char* what;
        std::vector<int> bytes; // offset, value pairs
        COLORREF colour;
        int font;
    };
    // Each case sets only the bytes its rule reads. The last two hold two conditions at once to
    // fix the priority: the path's own current alarm beats a child's alarm, and it beats a pointer
    // adjustment. The fonts follow apart from the colours: a structured path scanned twice is
    // italic and underlined while still green.
    const Case cases[] = {
        {"C2 valid and 0", {107, 2, 111, 2, 90, 0}, 0x868686, CCustomButtonSM::kPlain},
        {"structured, scanned twice",
         {23, 1, 104, 2},
         0x22CC22,
         CCustomButtonSM::kItalicUnderlined},
        {"a child's current alarm", {105, 1}, 0x2222FF, CCustomButtonSM::kPlain},
        {"its own current alarm beside", {105, 1, 92, 1}, 0x0C0CCC, CCustomButtonSM::kPlain},
        {"pointer adjustment and current alarm",
         {103, 1, 91, 1},
         0x0C0CCC,
         CCustomButtonSM::kPlain},
    };
    for (const Case& c : cases) {
        MakePage();
        Interface(8, 9);
        std::vector<BYTE> hop = Hop(0, 1, 4);
        // Takes the list two at a time as offset and value: {105, 1, 92, 1} sets byte 105 to 1 and
        // then byte 92 to 1.
        for (std::size_t i = 0; i + 1 < c.bytes.size(); i += 2) {
            hop[static_cast<std::size_t>(c.bytes[i])] = static_cast<BYTE>(c.bytes[i + 1]);
        }
        DeliverHop(hop);
        EXPECT_EQ(HighCell(0).fillColor, c.colour) << c.what;
        EXPECT_EQ(HighCell(0).font, c.font) << c.what;
    }
}

TEST_F(SmartModePageTest, LowOrderPathsSitByGroupAndMember) {
    MakePage();
    Interface(8, 9);
    DeliverHop(Hop(0, 1, 4, 1));
    // Makes position 0 the current path, the parent that the tributaries below are compared with.
    Select(0);
    DeliverLop(Lop(0, 3, 4, 3));
    ASSERT_NE(page->LowOrderGrid(), nullptr);
    CCustomButtonSM& grid = *page->LowOrderGrid();
    const auto& cell = LowCell(2 * 4 + 3);
    ASSERT_TRUE(cell.valid);
    // Groups stand side by side with a gap of a sixth of a cell. With a cell 60 wide a column
    // takes 70, so group 3 starts at 2 * 70 = 140.
    const int column = grid.CellWidth() + grid.CellWidth() / 6;
    EXPECT_EQ(cell.rect.left, 2 * column);
    RECT client{};
    grid.GetClientRect(&client);
    // Members stack downwards in quarters of the client height, so member 4 starts after three of
    // them.
    EXPECT_EQ(cell.rect.top, 3 * (client.bottom / 4));
    // A VT2 has three members: a fourth is not drawn; a path of another parent is dropped.
    DeliverLop(Lop(0, 4, 4, 2));
    EXPECT_FALSE(LowCell(3 * 4 + 3).valid);
    DeliverLop(Lop(7, 5, 1, 3));
    EXPECT_FALSE(LowCell(4 * 4).valid);
    // The two paths that were not placed have left the queue as well as the one that was.
    EXPECT_EQ(uds.ResultQueue().LopCount(), 0u);
    // Ten more on one cell still leave it at most 28 entries.
    EXPECT_LE(HighCell(0).entries.size(), 28u);
}

// The discovery's two lists run side by side: the low-order list tells the target's selection
// (item 170) before its first tributaries, and that may reach the page before the high-order
// list's first path has made the grid. The tributaries that follow are of the selected path and
// stay on the map, VT 1,1 included.
TEST_F(SmartModePageTest, TributariesAfterASelectionThatCameBeforeTheGridAreKept) {
    MakePage();
    Interface(8, 9);
    Select(0); // the low-order list's selection: no grid yet
    ASSERT_EQ(page->HighOrderGrid(), nullptr);
    DeliverHop(Hop(0, 1, 4, 1));
    DeliverLop(Lop(0, 1, 1, 3));
    DeliverLop(Lop(0, 1, 2, 3));
    DeliverLop(Lop(7, 2, 1, 3)); // another parent's: dropped
    Select(0);                   // the high-order list's selection at its end
    DeliverLop(Lop(0, 1, 3, 3));
    ASSERT_NE(page->LowOrderGrid(), nullptr);
    // The first two cells were filled before the repeated selection, so they also show that
    // selecting the same path again does not empty the map.
    EXPECT_TRUE(LowCell(0).valid);
    EXPECT_TRUE(LowCell(1).valid);
    EXPECT_TRUE(LowCell(2).valid);
    EXPECT_FALSE(LowCell(4).valid);
    // One entry for each tributary kept, 1,1 to 1,3; the one of parent 7 is not counted.
    EXPECT_EQ(HighCell(0).entries.size(), 3u);
    EXPECT_EQ(page->CurrentHighOrder(), 0);
    EXPECT_EQ(uds.ResultQueue().LopCount(), 0u);
}

// Tributaries kept before the page has taken a current high-order path belong to the path the
// selection names: a click on one of them names that path too, never an index of -1.
TEST_F(SmartModePageTest, AClickOnATributaryKeptBeforeTheGridNamesItsPath) {
    struct Case {
        const char* what;
        bool highOrderFirst;
    };
    for (const Case& c : {Case{"the high-order grid made before the tributaries", true},
                          Case{"the tributaries before any high-order path", false}}) {
        SCOPED_TRACE(c.what);
        MakePage();
        Interface(8, 9);
        Select(2); // the low-order list's selection: no grid yet
        if (c.highOrderFirst) {
            DeliverHop(Hop(0, 1, 4, 1));
            DeliverHop(Hop(1, 1, 4, 1));
            DeliverHop(Hop(2, 1, 4, 1));
            Status(5); // an alarm scan: the tributaries' arrival enables both grids
        }
        DeliverLop(Lop(2, 1, 1, 3));
        DeliverLop(Lop(2, 1, 2, 3));
        if (!c.highOrderFirst) {
            Select(2, 0xFFFF, 1, 1); // the low-order list's last selection, still no grid
        }
        ASSERT_NE(page->LowOrderGrid(), nullptr);
        ASSERT_TRUE(page->LowOrderGrid()->IsWindowEnabled());
        // Leaves only the click's own request to be counted.
        requests.Clear();
        const CCustomButtonSM::Cell& cell = LowCell(1);
        ASSERT_TRUE(sui::test::ClickOnScreenAt(page->LowOrderGrid()->Widget(),
                                               (cell.rect.left + cell.rect.right) / 2,
                                               (cell.rect.top + cell.rect.bottom) / 2));
        const auto sent = Sent(uds::Request::SendToTargetPathSelectionConfigAPI);
        ASSERT_EQ(sent.size(), 1u);
        // The index must be the selection's 2. An index of -1 would go out as 65535 in this
        // unsigned word. Cell 1 is group 1, member 2, as the next two words say.
        EXPECT_EQ(uds::Word16(sent[0].data(), 6), 2);
        EXPECT_EQ(uds::Word16(sent[0].data(), 10), 1);
        EXPECT_EQ(uds::Word16(sent[0].data(), 12), 2);
    }
}

TEST_F(SmartModePageTest, ClicksSendASelectionOnlyForAnIdentifiedOrNewPath) {
    MakePage();
    Interface(8, 9);
    DeliverHop(Hop(0, 1, 4, 1));
    // A path of a type the page cannot name: its cell is shown, but a click on it must not select
    // it.
    DeliverHop(Hop(1, 1, 11));
    Select(0);
    DeliverLop(Lop(0, 1, 1, 3));
    DeliverLop(Lop(0, 1, 2, 3));
    // Selects VT 1,2, so that the click on cell 1 below lands on what is already selected.
    Select(0, 0xFFFF, 1, 2);
    requests.Clear();
    CCustomButtonSM& high = *page->HighOrderGrid();
    CCustomButtonSM& low = *page->LowOrderGrid();
    // The unidentified cell at 1, the selected low-order cell (1, 2), then the cell (1, 1).
    const auto centre = [](const CCustomButtonSM::Cell& cell) {
        return std::pair<int, int>((cell.rect.left + cell.rect.right) / 2,
                                   (cell.rect.top + cell.rect.bottom) / 2);
    };
    auto at = centre(HighCell(1));
    ASSERT_TRUE(sui::test::ClickOnScreenAt(high.Widget(), at.first, at.second));
    at = centre(LowCell(1));
    ASSERT_TRUE(sui::test::ClickOnScreenAt(low.Widget(), at.first, at.second));
    // Checked once for both clicks: one path is unidentified and the other is already the selected
    // one.
    EXPECT_TRUE(Sent(uds::Request::SendToTargetPathSelectionConfigAPI).empty());
    at = centre(LowCell(0));
    ASSERT_TRUE(sui::test::ClickOnScreenAt(low.Widget(), at.first, at.second));
    const auto sent = Sent(uds::Request::SendToTargetPathSelectionConfigAPI);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(uds::Word16(sent[0].data(), 6), 0);
    EXPECT_EQ(uds::Word16(sent[0].data(), 10), 1);
    EXPECT_EQ(uds::Word16(sent[0].data(), 12), 1);
    // The highlight moves only when the selection comes back.
    EXPECT_EQ(low.SelectedLowOrderCell(), 1);
    Select(0, 0xFFFF, 1, 1);
    EXPECT_EQ(low.SelectedLowOrderCell(), 0);
    // Element 2 is the member; group and member stand after the level above them, in the order of
    // the selection record.
    EXPECT_EQ(page->SelectedLowOrder()[2], 1);
}

TEST_F(SmartModePageTest, ClearedAlarmsReturnEveryLedAndCellToNoAlarm) {
    MakePage();
    std::vector<BYTE> port = Port(8, 9);
    port[83] = 1; // LOS
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 166, port.data(), 107);
    // The alarm is put in the reply too, as the page reads the port from the target and not from
    // the notice.
    requests.Script(uds::Request::GetFromTargetInterfacePortInfoAPI, 1, port);
    Drain();
    page->OnTargetEvent(166, nullptr);
    std::vector<BYTE> hop = Hop(0, 1, 4, 1);
    hop[91] = 1; // AIS-P
    hop[98] = 1; // LOP-P history
    DeliverHop(hop);
    Select(0);
    Status(5);
    EXPECT_EQ(Button(IDC_CURRENT_LED0).GetValue(), 1);
    // The LEDs run on across the records: the first eight belong to the port, and LED 8 starts the
    // path alarms. Byte 91 is the first current path alarm, hence LED 8; byte 98 is the second
    // history one, as that block starts at 97, hence LED 9.
    EXPECT_EQ(Button(IDC_CURRENT_LED0 + 8).GetValue(), 1);
    EXPECT_EQ(Button(IDC_HISTORY_LED0 + 9).GetValue(), 1);
    EXPECT_EQ(HighCell(0).fillColor, 0x0C0CCC);
    // The target's port no longer reports the LOS once cleared.
    requests.Script(uds::Request::GetFromTargetInterfacePortInfoAPI, 1, Port(8, 9));
    // The state stays 5, so it is event 3, the alarms' clearing, that must empty both the port's
    // LEDs and the path's. The new reply has to be scripted first, or the page would read the LOS
    // back.
    Status(5, 0, 8, 0, 3);
    for (int i = 0; i < kAlarmCount; ++i) {
        EXPECT_EQ(Button(IDC_CURRENT_LED0 + i).GetValue(), 0) << i;
        EXPECT_EQ(Button(IDC_HISTORY_LED0 + i).GetValue(), 0) << i;
    }
    // The cell's colour is worked out from the page's copy of the path record, so green again
    // shows that the clearing reached that record and not the LEDs alone.
    EXPECT_EQ(HighCell(0).fillColor, 0x22CC22);
}

TEST_F(SmartModePageTest, LedGroupsFollowTheirRecords) {
    MakePage();
    Interface(8, 9);
    EXPECT_TRUE(Button(IDC_CURRENT_LED0).IsEnabledLook());
    EXPECT_FALSE(Button(IDC_CURRENT_LED0 + 8).IsEnabledLook());
    // The port LEDs come alive with an interface, but the path LEDs need a path; this one carries
    // no tributaries, which keeps LOM greyed.
    DeliverHop(Hop(0, 1, 4, 0));
    EXPECT_TRUE(Button(IDC_CURRENT_LED0 + 8).IsEnabledLook());
    EXPECT_FALSE(Label(IDC_ALARM_LABEL0 + 11).IsEnabledLook()); // LOM: no tributaries
    // The same position again, now with tributaries: the later record replaces the earlier one,
    // and LOM becomes meaningful.
    DeliverHop(Hop(0, 1, 4, 1));
    EXPECT_TRUE(Label(IDC_ALARM_LABEL0 + 11).IsEnabledLook());
    // With interface 255 the port's record describes no signal, so its group is greyed again.
    Interface(255, 9);
    EXPECT_FALSE(Button(IDC_CURRENT_LED0).IsEnabledLook());
}

TEST_F(SmartModePageTest, HighOrderDetailsShowNumbersTracesAndLabels) {
    MakePage();
    Interface(8, 9);
    std::vector<BYTE> hop = Hop(4, 1, 4);
    // The five number words start at byte 11. The levels at 0xFFFF are left out of the text, which
    // leaves "2,2".
    const WORD number[5] = {0xFFFF, 0xFFFF, 0xFFFF, 2, 2};
    for (int i = 0; i < 5; ++i) {
        uds::PutWord16(hop.data(), static_cast<DWORD>(11 + 2 * i), number[i]);
    }
    Status(3);
    // Position 0 goes first so that the path at 4 is not taken for a list whose start was missed.
    DeliverHop(Hop(0, 1, 4));
    DeliverHop(hop);
    EXPECT_EQ(Text(IDC_HO_NUMBER), "2,2");
    EXPECT_EQ(Text(IDC_J1), "n/a");
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_SEQUENTIAL));
    // The sequential number is the zero-based position plus one, 4 + 1 = 5. It agrees with "2,2",
    // the second member of the second group of three.
    EXPECT_EQ(Text(IDC_HO_NUMBER), "5");
}

// --- Legend and report --------------------------------------------------------------------------

TEST_F(SmartModePageTest, TheLegendOpensFromThePageAndClosesOnlyByClose) {
    MakePage();
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_LEGEND));
    CPopUpSmartModeLegend* legend = page->Legend();
    ASSERT_NE(legend, nullptr);
    // The host keeps the legend as a child under its dialog id while it is open; closing must take
    // it off again, as checked at the end.
    ASSERT_EQ(host.children.size(), 1u);
    EXPECT_EQ(host.children[0].first, CPopUpSmartModeLegend::IDD);
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled.back(), FALSE);
    // The opening runs under the wait cursor, which goes when the legend shows.
    EXPECT_GT(host.waitCursorAtPagesEnabled.back(), 0);
    EXPECT_GT(host.waitCursorAtRegister.back(), 0);
    EXPECT_EQ(ui::WaitCursorDepth(), 0);
    // Escape and Enter would end an ordinary dialog; the legend must stay, being the same object
    // and still visible.
    ui::test::PressKey(*legend, VK_ESCAPE);
    ui::test::PressKey(*legend, VK_RETURN);
    EXPECT_EQ(page->Legend(), legend);
    EXPECT_TRUE(legend->IsWindowVisible());
    // Help anywhere on it.
    legend->SendMessage(WM_HELP);
    ASSERT_FALSE(host.helpIds.empty());
    for (DWORD id : host.helpIds) {
        EXPECT_EQ(id, 0x3104Du);
    }
    // A language switch shows at the next show.
    g_nLanguage = 1;
    EXPECT_EQ(legend->GetDlgItemText(IDC_LEGEND_PATH), "Path");
    // The texts are loaded as the legend shows, so the new language needs a hide and a show; the
    // check before it proves that the switch alone changes nothing.
    legend->ShowWindow(SW_HIDE);
    legend->ShowWindow(SW_SHOW);
    EXPECT_EQ(legend->GetDlgItemText(IDC_LEGEND_PATH), "path");
    // The language is a global of the whole process, so it is put back here.
    g_nLanguage = 0;
    ASSERT_TRUE(sui::test::ClickOnScreen(*legend, IDC_LEGEND_CLOSE));
    EXPECT_EQ(page->Legend(), nullptr);
    EXPECT_TRUE(host.children.empty());
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled.back(), TRUE);
}

TEST_F(SmartModePageTest, LegendSamplesAreTheGridColoursInItsPriorityOrder) {
    MakePage();
    page->OpenLegend();
    CPopUpSmartModeLegend& legend = *page->Legend();
    // Each colour sample is the colour a cell with only that condition gets, and a cell with the
    // conditions of two samples gets the earlier one's.
    const std::vector<std::vector<int>> conditions = {
        {91}, {97}, {103}, {105}, {105}, {105}, {107, 111}, {},
    };
    // Entries 3 to 5 share byte 105 and differ only in the bit set there, one for each kind of
    // child condition.
    const BYTE childBits[] = {1, 2, 4};
    std::vector<smgrid::HighOrderRecord> records;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        smgrid::HighOrderRecord record{};
        // An identified type is needed in every record, so that only the condition decides the
        // colour.
        record[10] = 4;
        record[90] = 0;
        // This condition takes three bytes together: 107 and 111 at 2 and byte 90 at 0.
        if (i == 6) {
            record[107] = 2;
            record[111] = 2;
        } else if (i >= 3 && i <= 5) {
            record[105] = childBits[i - 3];
        } else if (!conditions[i].empty()) {
            record[static_cast<std::size_t>(conditions[i][0])] = 1;
        }
        // Only the last record has a byte 90 other than 0; it is the plain path with no condition
        // at all.
        if (i == 7) {
            record[90] = 1;
        }
        records.push_back(record);
        // The condition samples start at index 4, so condition i is compared with sample 4 + i, up
        // to sample 11 for no alarm.
        EXPECT_EQ(legend.SampleColour(static_cast<int>(4 + i)), smgrid::HighOrderColor(record))
            << i;
    }
    // "No alarm" is the absence of every condition: it combines with none.
    for (std::size_t i = 0; i + 2 < records.size(); ++i) {
        smgrid::HighOrderRecord both = records[i];
        for (std::size_t b = 0; b < both.size(); ++b) {
            both[b] = static_cast<BYTE>(both[b] | records[i + 1][b]);
        }
        EXPECT_EQ(smgrid::HighOrderColor(both), legend.SampleColour(static_cast<int>(4 + i))) << i;
    }
    EXPECT_EQ(legend.SampleCaption(0), "?");
    EXPECT_EQ(legend.SampleCaption(5), "Type");
    EXPECT_TRUE(legend.SampleFont(1).underline());
    EXPECT_TRUE(legend.SampleFont(2).italic());
    page->CloseLegend();
}

// Saves nothing and only remembers what the page told it before printing. `sequential` starts at
// -1, so a writer that was never told the numbering differs from one told false, which is 0.
class FakeWriter : public IReportWriter {
public:
    bool SaveReport(ReportRequest) override { return true; }
    void SetSmartModeWording(WORD w) override { wording = w; }
    void SetSmartModePathNumbering(bool s) override { sequential = s; }
    int wording = 0;
    int sequential = -1;
};

TEST_F(SmartModePageTest, PrintHandsTheWordingToTheWriterAndShowsTheReportDialog) {
    // Static, so that the factory can reach it without a capture. It only observes: the writer
    // belongs to the pointer the factory returns.
    static FakeWriter* made = nullptr;
    SetReportWriterFactory([](CUpdateDataStruct&) -> std::unique_ptr<IReportWriter> {
        auto writer = std::make_unique<FakeWriter>();
        made = writer.get();
        return writer;
    });
    // The data layer makes its writer during this call, so the factory is installed just before it
    // and removed right after.
    uds.InitRecordDefaults();
    SetReportWriterFactory(nullptr);
    std::array<BYTE, 10> config{10, 0, 0, 0, 2, 0, 0, 0, 2, 0};
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 171, config.data(), 10);
    MakePage();
    // Bit 5 of 0x3F is what allows Print.
    Status(1, 0, 8, 0, 0, 0, 0x3F);
    ASSERT_NE(made, nullptr);
    // "Sequential" is greyed while no path is shown and ignores the tap.
    ASSERT_FALSE(Button(IDC_SEQUENTIAL).IsEnabledLook());
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_SEQUENTIAL));
    EXPECT_EQ(Button(IDC_SEQUENTIAL).GetValue(), 0);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_PRINT));
    EXPECT_EQ(made->wording, 2); // the scan mode's, the rate being unknown
    // 0 and not the initial -1: the page passed the numbering on even though it is the default.
    EXPECT_EQ(made->sequential, 0);
    CPrintReportSmasDlg* report = page->ReportDialog();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->IsWindowVisible());
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled.back(), FALSE);
    ASSERT_TRUE(sui::test::ClickOnScreen(*report, CPrintReportSmasDlg::IDC_CANCEL));
    EXPECT_FALSE(report->IsWindowVisible());
    // Cancel must undo both locks, that of the page and that of page switching, or the user could
    // not go on.
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled.back(), TRUE);
    // With a path shown it takes the tap, and the next print numbers the paths in sequence.
    Interface(8, 9);
    DeliverHop(Hop(0, 1, 4));
    ASSERT_TRUE(Button(IDC_SEQUENTIAL).IsEnabledLook());
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_SEQUENTIAL));
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_PRINT));
    EXPECT_EQ(made->sequential, 1);
    ASSERT_NE(page->ReportDialog(), nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page->ReportDialog(), CPrintReportSmasDlg::IDC_CANCEL));
    // The static outlives the writer it points to, so it is cleared before the fixture goes.
    made = nullptr;
}

// Test Start sends the scan of kind 5 without a word, whichever tests are defined or running:
// the unit decides which test the scanned signal takes.
TEST_F(SmartModePageTest, TestStartSendsItsScanWithoutAWordWhateverTheTests) {
    struct Case {
        DWORD types[2];
        BYTE running[2];
    };
    const Case cases[] = {
        {{1, 0}, {0, 0}},
        {{1, 8}, {0, 0}},
        {{1, 8}, {1, 0}},
        {{1, 8}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.types[1] << " " << int{c.running[0]} << " " << int{c.running[1]});
        MakePage();
        std::array<BYTE, 98> testCase{};
        // Starts from the cached record and changes only the fields of the case, so the rest stays
        // as the data layer set it.
        uds.ReadCache(38, 0, testCase.data(), testCase.size());
        for (int t = 0; t < 2; ++t) {
            // The two tests' blocks are 17 bytes apart: the types are at 4 and 21, the running
            // flags at 16 and 33.
            uds::PutWord32(testCase.data(), 4 + 17 * t, c.types[t]);
            testCase[static_cast<std::size_t>(16 + 17 * t)] = c.running[t];
        }
        // Nine characters and the terminating zero make the ten bytes.
        std::memcpy(testCase.data() + 56, "DS1 field", 10);
        uds::PutWord32(testCase.data(), 0, 98);
        // Set as the test setup sets it offline: the cache holds it.
        link.online = false;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)), 1);
        link.online = true;
        Drain();
        Status(1, 0, 8, 0, 0, 0, 0x1F);
        std::vector<ui::MessageBoxRequest> boxes;
        // Collects any message box the page might open and answers it, so that an unexpected
        // question fails the check below instead of holding the test up.
        ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
            boxes.push_back(request);
            return IDOK;
        });
        requests.Clear();
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, IDC_START));
        // The answerer refers to the local `boxes`, so it is removed before that vector goes out
        // of scope.
        ui::SetMessageBoxAnswerer(nullptr);
        EXPECT_TRUE(boxes.empty());
        const auto sent = Sent(uds::Request::SendToTargetScanConfigAPI);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][6], 5);
    }
}

// SDH: a TU-3 carries J1 and C2, and its captions say so; a TU-12 selected after it gives the
// J2 and V5 captions back.
TEST_F(SmartModePageTest, ATu3PathTakesTheJ1AndC2CaptionsAndATu12GivesThemBack) {
    MakePage();
    Interface(8, 10);
    DeliverHop(Hop(0, 3, 8, 1));
    Select(0);
    ASSERT_EQ(page->CurrentHighOrder(), 0);
    DeliverLop(Lop(0, 1, 1, 6));
    EXPECT_EQ(Label(IDC_J2_CAPTION).GetCaption(), "LO Path Trace (J2)");
    EXPECT_EQ(Label(IDC_V5_CAPTION).GetCaption(), "LO Signal Label (V5, b5-7)");
    // A TU-3 has no group or member below it, so both words are 0xFFFF.
    DeliverLop(Lop(0, 0xFFFF, 0xFFFF, 4));
    EXPECT_EQ(Label(IDC_J2_CAPTION).GetCaption(), "LO Path Trace (J1)");
    EXPECT_EQ(Label(IDC_V5_CAPTION).GetCaption(), "LO Signal Label (C2)");
    // Back to a TU-12, at another group: the captions must be set for each path and not only when
    // a TU-3 arrives.
    DeliverLop(Lop(0, 2, 1, 6));
    EXPECT_EQ(Label(IDC_J2_CAPTION).GetCaption(), "LO Path Trace (J2)");
    EXPECT_EQ(Label(IDC_V5_CAPTION).GetCaption(), "LO Signal Label (V5, b5-7)");
}

// The labels take a PDH mode as it comes, but the help keeps the path list's SONET or SDH
// column.
TEST_F(SmartModePageTest, HelpFollowsThePathListWordingNotAPdhLabelWording) {
    MakePage();
    // Stores a scan mode and then gives an interface of unknown rate, 255, so that the label
    // wording has to follow the mode.
    const auto mode = [&](WORD value) {
        std::array<BYTE, 10> config{};
        uds::PutWord32(config.data(), 0, 10);
        uds::PutWord16(config.data(), 4, 2);
        uds::PutWord16(config.data(), 8, value);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 171, config.data(), 10);
        Drain();
        Interface(1, 255);
    };
    // The SDH mode comes first to give the path list a wording to keep; mode 8 then changes the
    // labels alone.
    mode(2);
    ASSERT_EQ(page->LabelWording(), 2);
    mode(8);
    ASSERT_EQ(page->LabelWording(), 8);
    EXPECT_EQ(page->PathListWording(), 2);
    // The Scan button's help in the SDH column, the same id that an SDH rate gives in the next
    // test.
    EXPECT_EQ(page->HelpIdAt(ui::test::CenterOf(*page, IDC_SCAN)), 0x31029u + 5);
}

TEST_F(SmartModePageTest, HelpTakesTheColumnOfTheWording) {
    MakePage();
    const POINT scan = ui::test::CenterOf(*page, IDC_SCAN);
    // Each column has a base id to which the control's own offset is added: Scan is 5 in both,
    // from 0x31001 for SONET and from 0x31029 for SDH.
    EXPECT_EQ(page->HelpIdAt(scan), 0x31001u + 5);
    Interface(8, 10);
    EXPECT_EQ(page->HelpIdAt(scan), 0x31029u + 5);
    // A point outside the page hits no control, and the answer is the general help of the current
    // column.
    EXPECT_EQ(page->HelpIdAt(POINT{-100, -100}), kHelpSdh);
}

TEST_F(SmartModePageTest, RegisteredAsTheMainWindowsSmartModePage) {
    // Empties the entry first, as another test in the same process may have filled it; otherwise
    // the last check could pass without the registration.
    app::RegisterPageClass(CTabSmartMode::IDD, {});
    ASSERT_EQ(app::PageClassOf(CTabSmartMode::IDD), nullptr);
    RegisterMeasurementPanels();
    EXPECT_NE(app::PageClassOf(CTabSmartMode::IDD), nullptr);
}

// --- Layout -------------------------------------------------------------------------------------

TEST_F(SmartModePageTest, PageAndLegendAreTidyInBothWordingsAndLanguages) {
    for (int language : {0, 1}) {
        for (int rate : {9, 10}) {
            // The language is set before the page is made, so that its texts are loaded in it.
            g_nLanguage = language;
            MakePage();
            Interface(8, rate);
            // The path types go with the rate, so each wording is laid out with names of its own
            // family, and both grids are filled when the layout is measured.
            DeliverHop(Hop(0, 1, rate == 9 ? 4 : 10, 1));
            Select(0);
            DeliverLop(Lop(0, 1, 1, rate == 9 ? 3 : 7));
            const std::string what =
                std::string(language ? "French " : "English ") + (rate == 9 ? "SONET" : "SDH");
            RECT rect{};
            page->GetWindowRect(&rect);
            EXPECT_EQ(rect.right - rect.left, 782);
            EXPECT_EQ(rect.bottom - rect.top, 533);
            // Measured against the same 782 by 533 that the window must have, with the paths,
            // details and LEDs showing rather than on an empty page.
            panel_test_support::ExpectTidyControls(*page, 782, 533, what, true);
            EXPECT_TRUE(sui::test::NothingCovers(*page)) << what;
            ui::test::SaveShot(page->Widget(), std::string("smartmode-paths-") +
                                                   (language ? "fr-" : "en-") +
                                                   (rate == 9 ? "sonet" : "sdh"));
            // Opened after the page's picture is taken and closed before the next round, which
            // makes a new page.
            page->OpenLegend();
            panel_test_support::ExpectTidyDialog(*page->Legend(), what + " legend");
            EXPECT_TRUE(sui::test::NothingCovers(*page->Legend())) << what;
            ui::test::SaveShot(page->Legend()->Widget(),
                               std::string("smartmode-legend-") + (language ? "fr" : "en"));
            page->CloseLegend();
        }
    }
}

} // namespace smart_mode_page_test
