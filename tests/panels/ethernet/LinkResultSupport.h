#pragma once
// The link-performance panel on the offline data layer with the program's report writer, and the
// result dialog of a run code opened by a click on its setup dialog's Results.

#include "platform/ui/TestSeam.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/ReportWriterHook.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/LinkSetupDlg.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace link_result_support {

using ethernet_link::CLinkResultDlgBase;
using ethernet_link::CLinkSetupDlgBase;
using P = CEthernetLinkPerformDlg;

class LinkResultTest : public ethernet_test_support::EthernetPageTest {
protected:
    // The data layer with the program's report writer, which keeps the display choices.
    void SetUp() override {
        SetReportWriterFactory(&MakeSaveReportToFile);
        EthernetPageTest::SetUp();
        SetReportWriterFactory(nullptr);
        ASSERT_NE(GetSaveReportToFile(uds), nullptr);
    }
    P& Panel() { return *dynamic_cast<P*>(page->Child(1)); }
    void Open(DWORD type = 61, BYTE mode = 0) {
        MakePage();
        SetInterface(mode);
        SetTypes(type);
    }
    // The setup dialog of a run code, shown, its Results clicked on the screen.
    CLinkResultDlgBase& Results(BYTE runCode) {
        for (int test = 0; test <= 4; ++test) {
            CLinkSetupDlgBase* setup = Panel().SetupDialog(test);
            if (setup != nullptr && setup->Family().runCode == runCode) {
                Panel().SelectTest(test);
                ui::test::PumpEvents();
                EXPECT_TRUE(test_support::ClickOnScreen(*setup, CLinkSetupDlgBase::IDC_RESULTS));
                if (setup->ResultDialog() == nullptr) {
                    setup->OnResults();
                }
                return *setup->ResultDialog();
            }
        }
        ADD_FAILURE() << "no setup dialog of run code " << static_cast<int>(runCode);
        std::abort();
    }
    void Store(const LINK_PERFORM& link) {
        uds.SetLinkPerform(link);
        Deliver(41);
    }
    void UseSizes(DWORD mode) {
        LINK_PERFORM link = Panel().LinkPerform();
        link.FrameSizeMode = mode;
        Store(link);
    }
    SaveReportToFile& Writer() { return *GetSaveReportToFile(uds); }
    static std::string Selected(CDialog& dialog, int listId) {
        auto& list = dialog.Control<CCustomComboBox>(listId);
        return list.GetCurSel() < 0 ? std::string() : list.GetLBText(list.GetCurSel());
    }
};

} // namespace link_result_support
