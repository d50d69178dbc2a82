// The name an Ethernet test gets from the setup wizard on the real Connection page, walked by
// mouse: finished on the interface step it keeps the name of the test it fills, as a test of any
// other interface does; finished on the test name step it takes the name given there. The name
// button of the test and the main window's status line show it.

#include "src/app/MainWindowDataLayer.h"
#include "src/app/TestStatusLine.h"
#include "tests/panels/ethernet/EthernetWizardOfflineWalk.h"

#include <QtTest/QTest>

#include <array>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>

namespace ethernet_wizard_name_test {

// How the walk ends.
enum class End {
    OnTheFirstInterfaceStep, // Finish on port 1's interface step (411)
    OnTheNameStep,           // Next up to the test name step, then its Finish
};

struct NameCase {
    const char* what;
    bool ds1TestFirst; // a DS1 test set up for Test 1 first (its choice step's Finish)
    End end;
    const char* typed; // typed into the test name step (nullptr: the offered name kept)
    int test;          // the test the Ethernet wizard fills
    const char* name;  // the name it has afterwards
};

inline void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr NameCase kCases[] = {
    {"finished on the interface step", false, End::OnTheFirstInterfaceStep, nullptr, 0, "Test 1"},
    {"finished on the name step", false, End::OnTheNameStep, nullptr, 0, "Test 1"},
    {"a name typed in the name step", false, End::OnTheNameStep, "Line A", 0, "Line A"},
    {"Test 2 beside a DS1 test", true, End::OnTheFirstInterfaceStep, nullptr, 1, "Test 2"},
};

class EthernetWizardNameTest : public ethernet_wizard_walk::OfflineWalkFixture,
                               public ::testing::WithParamInterface<NameCase> {
protected:
    CDialog* Current() { return page->CurrentStep(); }
    // Next on the current step; false when there is none, it is the test name step, or the
    // click missed.
    bool ClickNext() {
        CDialog* step = Current();
        return step != nullptr && dynamic_cast<CTestName*>(step) == nullptr &&
               ethernet_wizard_walk::ClickNext(*step);
    }
    // The main window's status lines, made from the page's data layer.
    std::array<std::string, 2> StatusLines() {
        BYTE liveUnit = 0;
        const std::unique_ptr<app::MainWindowDataLayer> data = app::MakeUdsDataLayer(uds, liveUnit);
        const std::unique_ptr<app::TitleSource> source = app::MakeDataLayerTitleSource(*data, &uds);
        app::TestStatusLines lines(*source);
        return lines.BuildTestStatusText(0);
    }
    std::string NameButton(int test) {
        return page->Label(test == 0 ? CConnectDlg::IDC_NAME1 : CConnectDlg::IDC_NAME2)
            .GetCaption();
    }
    // A DS1 test for Test 1: the DS1/E1 button, then Finish on its choice step.
    void SetUpDs1Test() {
        ASSERT_TRUE(sui::test::ClickOnScreen(
            *page, diagram::kSlotControlIds[static_cast<std::size_t>(diagram::kSlotDs1E1)]));
        auto* choice = dynamic_cast<setup::CzvtOCNRateConfig*>(Current());
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(sui::test::ClickOnScreen(*choice, setup::CzvtOCNRateConfig::IDC_FINISH));
        ui::test::PumpEvents();
        ASSERT_EQ(TypeIn(ReadTestCase(), 0), 1U);
        ASSERT_EQ(Current(), nullptr);
    }
};

TEST_P(EthernetWizardNameTest, TheTestKeepsOrTakesItsNameOnTheButtonAndTheStatusLine) {
    const NameCase& c = GetParam();
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    if (c.ds1TestFirst) {
        ASSERT_NO_FATAL_FAILURE(SetUpDs1Test());
    }
    ASSERT_TRUE(ethernet_wizard_walk::StartOnPortOne(p));
    // The analyzer choice, then port 1's rate and interface steps.
    ASSERT_TRUE(ClickNext());
    ASSERT_NE(dynamic_cast<CEthernetRateConfig*>(Current()), nullptr);
    ASSERT_TRUE(ClickNext());
    auto* interfaceStep = dynamic_cast<CEthernetInterfaceWizardSetup*>(Current());
    ASSERT_NE(interfaceStep, nullptr);
    if (c.end == End::OnTheFirstInterfaceStep) {
        ASSERT_TRUE(sui::test::ClickOnScreen(*interfaceStep, CEthernetPortSetupBase::IDC_CLOSE));
    } else {
        for (int guard = 0; guard < 4 && ClickNext(); ++guard) {
        }
        auto* nameStep = dynamic_cast<CTestName*>(Current());
        ASSERT_NE(nameStep, nullptr);
        // The step offers the name of the test the wizard fills.
        EXPECT_EQ(nameStep->GetDlgItemText(CTestName::IDC_NAME), c.test == 0 ? "Test 1" : "Test 2");
        if (c.typed != nullptr) {
            nameStep->SetDlgItemText(CTestName::IDC_NAME, "");
            QTest::keyClicks(nameStep->GetDlgItem(CTestName::IDC_NAME)->Widget(), c.typed);
        }
        ASSERT_TRUE(sui::test::ClickOnScreen(*nameStep, CTestName::IDC_FINISH));
    }
    ui::test::PumpEvents();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(page->WizardRunning(), 0);
    EXPECT_TRUE(messages.empty());

    const TestTypeCode type = TypeIn(ReadTestCase(), c.test);
    EXPECT_GE(type, 61U);
    EXPECT_LE(type, 66U);
    EXPECT_EQ(NameButton(c.test), c.name);
    const std::string line = StatusLines()[static_cast<std::size_t>(c.test)];
    std::string prefix = c.name;
    prefix.resize(8, ' ');
    EXPECT_EQ(line.substr(0, 10), prefix + ":[") << line;
    if (c.ds1TestFirst) {
        EXPECT_EQ(NameButton(0), "Test 1");
        EXPECT_EQ(StatusLines()[0].substr(0, 10), "Test 1  :[");
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, EthernetWizardNameTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p)) != 0) {
                                     name += *p;
                                 }
                             }
                             return name;
                         });

} // namespace ethernet_wizard_name_test
