// The wizard walked on the real Connection page through the built steps (the choice step, the
// interface steps) and stand-ins for the multiplex steps not built: the test type reaches the
// test case and each staged block reaches the data layer.

#include "tests/setup/ConnectPageTestSupport.h"

#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/setup/Au4MuxSteps.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/Ds1InterfaceStep.h"
#include "src/setup/Ds3InterfaceStep.h"
#include "src/setup/E13MuxStep.h"
#include "src/setup/EcarrierInterfaceSteps.h"
#include "src/setup/ElectricalSteps.h"
#include "src/setup/OpticalSteps.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "src/setup/VxMuxStep.h"
#include "tests/support/ScreenClicks.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace setup_step_wizard_test {

using connect_page_test_support::ConnectPageFixture;
using setup::CzvtOCNRateConfig;

class SetupStepWizardTest : public ConnectPageFixture {
protected:
    void SetUp() override {
        ConnectPageFixture::SetUp();
        setup::RegisterSetupSteps();
    }
    void TearDown() override {
        ConnectPageFixture::TearDown();
        setup::UnregisterSetupSteps();
    }
    CDialog* Current() { return page->CurrentStep(); }
    CzvtOCNRateConfig* Choice() { return dynamic_cast<CzvtOCNRateConfig*>(Current()); }
    // A user's click on the current step.
    void Press(int id) {
        ASSERT_NE(Current(), nullptr);
        EXPECT_TRUE(ui::test::Click(*Current(), id)) << id;
    }
    // A key pressed where the keyboard sends it: the focused control of the current step.
    void Key(Qt::Key key, QWidget** focusedAfter = nullptr) {
        ASSERT_NE(Current(), nullptr);
        QWidget* step = Current()->Widget();
        step->activateWindow();
        QApplication::setActiveWindow(step);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr && focused->window() == step ? focused : step, key);
        ui::test::PumpEvents();
        if (focusedAfter != nullptr) {
            *focusedAfter = QApplication::focusWidget();
        }
    }
    std::vector<std::string> ChoiceTexts() {
        std::vector<std::string> texts;
        if (Choice() != nullptr) {
            auto& box = Choice()->Control<CCustomComboBox>(CzvtOCNRateConfig::IDC_CHOICE);
            for (int i = 0; i < box.GetCount(); ++i) {
                texts.push_back(box.GetLBText(i));
            }
        }
        return texts;
    }
    void ChooseOnCurrent(int code) {
        ASSERT_NE(Choice(), nullptr);
        auto& box = Choice()->Control<CCustomComboBox>(CzvtOCNRateConfig::IDC_CHOICE);
        for (int i = 0; i < box.GetCount(); ++i) {
            if (static_cast<int>(box.GetItemData(i)) == code) {
                EXPECT_TRUE(ui::test::SelectByUser(*Choice(), CzvtOCNRateConfig::IDC_CHOICE, i));
                return;
            }
        }
        ADD_FAILURE() << "code " << code << " not offered";
    }
};

TEST_F(SetupStepWizardTest, ReturnAndEscapeDoNothingAndTabMovesTheFocus) {
    MakePage();
    page->SendEvent(1064, DISPID_CLICK); // the optical interface button
    ASSERT_NE(Choice(), nullptr);
    ChooseOnCurrent(5);
    CDialog* choice = Current();
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    ASSERT_EQ(Current(), choice) << "Return and Escape leave the step where it is";
    EXPECT_TRUE(choice->Widget()->isVisible());
    Press(CzvtOCNRateConfig::IDC_NEXT);
    auto* stm = dynamic_cast<setup::CzvtSTMConfig*>(Current());
    ASSERT_NE(stm, nullptr);
    QWidget* next = stm->GetDlgItem(4240)->Widget();
    std::vector<QWidget*> visited;
    for (int i = 0; i < 30 && (visited.empty() || visited.back() != next); ++i) {
        QWidget* focused = nullptr;
        Key(Qt::Key_Tab, &focused);
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->window(), stm->Widget());
        visited.push_back(focused);
    }
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.back(), next) << "Tab reaches Next";
    EXPECT_GE(visited.size(), 2u);
    // On the button Tab reached, as anywhere in the step, the keys do nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        Key(key);
        ASSERT_EQ(Current(), stm) << "key " << key;
    }
    EXPECT_NE(page->WizardRunning(), 0);
}

TEST_F(SetupStepWizardTest, Stm1Au4Vc12E1ThroughTheBuiltSteps) {
    uds.SetNamingMode(1);
    std::array<BYTE, 167> au4Record{};
    const DWORD au4Size = 167;
    std::memcpy(au4Record.data(), &au4Size, 4);
    au4Record[8] = 1;
    uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(*au4Record.data()));
    CConnectDlg& p = MakePage();
    page->SendEvent(1064, DISPID_CLICK); // the optical interface button
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->Kind(), 3);
    EXPECT_EQ(Choice()->Control<CTvkStatic>(CzvtOCNRateConfig::IDC_TITLE).GetCaption(),
              "STM-N Rate Selection");
    ChooseOnCurrent(5);
    Press(CzvtOCNRateConfig::IDC_NEXT);
    auto* stm = dynamic_cast<setup::CzvtSTMConfig*>(Current());
    ASSERT_NE(stm, nullptr);
    EXPECT_EQ(stm->Kind(), 89);
    // The user sets the clock mode to loop timed on the staged STM-1 block.
    auto& clock = stm->Control<CCustomComboBox>(3035);
    EXPECT_TRUE(ui::test::SelectByUser(*stm, 3035, 1));
    EXPECT_EQ(clock.GetSelectedItemData(), 1);
    Press(4240);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->Kind(), 5);
    ChooseOnCurrent(6);
    Press(CzvtOCNRateConfig::IDC_NEXT);
    auto* mux = dynamic_cast<setup::CzvtSTM1AU4MuxConfig*>(Current());
    ASSERT_NE(mux, nullptr);
    Press(4240); // AU mode AU-4: choice step 17
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->Kind(), 17);
    ChooseOnCurrent(7); // VC-12
    Press(CzvtOCNRateConfig::IDC_NEXT);
    auto* vc12 = dynamic_cast<setup::CzvtVxMuxConfig*>(Current());
    ASSERT_NE(vc12, nullptr);
    EXPECT_EQ(vc12->Kind(), 1);
    // The user picks TUG-2 #3 on the staged VC-12 block.
    EXPECT_TRUE(ui::test::SelectByUser(*vc12, setup::CzvtVxMuxConfig::IDC_GROUP, 2));
    Press(4240);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->Kind(), 8);
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"64K/2M", "2M ATM"}));
    EXPECT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
    EXPECT_EQ(p.Staged().Byte(9, 1, 19), 2);
    const std::size_t from = items.ids.size();
    Press(CzvtOCNRateConfig::IDC_FINISH);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 98);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_EQ(p.WizardRunning(), 0);
    std::vector<DWORD> writes;
    for (std::size_t i = from; i < items.ids.size(); ++i) {
        if (writes.empty() || writes.back() != items.ids[i]) {
            writes.push_back(items.ids[i]);
        }
    }
    EXPECT_EQ(writes, (std::vector<DWORD>{38, 89, 94, 92}));
    // The staged STM-1 block reached the data layer with the user's clock mode.
    std::array<BYTE, 20> stm1{};
    uds.ReadCache(89, 0, stm1.data(), 20);
    EXPECT_EQ(stm1[7], 1);
    EXPECT_EQ(stm1[4], 15);
    std::array<BYTE, 25> vc12Record{};
    uds::Args get;
    get.record = vc12Record.data();
    uds.RunAccessor(uds::Accessor::GetVC12MuxConfig, get);
    EXPECT_EQ(vc12Record[19], 2);
}

TEST_F(SetupStepWizardTest, CancelOnABuiltStepEndsTheWizard) {
    CConnectDlg& p = MakePage();
    page->SendEvent(1064, DISPID_CLICK);
    ChooseOnCurrent(0);
    Press(CzvtOCNRateConfig::IDC_NEXT);
    auto* ocn = dynamic_cast<setup::CzvtOCNConfig*>(Current());
    ASSERT_NE(ocn, nullptr);
    Press(1330);
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_TRUE(DownSlots().empty());
}

TEST_F(SetupStepWizardTest, Ds1AndDs3ThroughTheirInterfaceSteps) {
    struct Case {
        const char* name;
        int column;        // the interface button that starts the wizard
        int dialog;        // the interface step the choice leads to
        int combo;         // the setting the user changes on it
        int item;          // the item chosen
        TestTypeCode type; // the test the wizard builds
        int test;          // as Test 1, then Test 2 beside it
        DWORD record;      // the interface record that takes the staged block
        std::size_t size;
        std::size_t offset; // where it holds the chosen setting
    };
    const Case cases[] = {
        {"DS1", 1056, setup::CzvtDS1Config::IDD, setup::CzvtDS1Config::IDC_INPUT, 1, 1, 0, 25, 16,
         6},
        {"DS3", 1059, setup::CzvtDS3Config::IDD, setup::CzvtDS3Config::IDC_CLOCK, 1, 2, 1, 26, 21,
         13},
    };
    for (const Case& c : cases) {
        page.reset();
        CConnectDlg& p = MakePage();
        page->SendEvent(c.column, DISPID_CLICK);
        ASSERT_NE(Choice(), nullptr) << c.name;
        ChooseOnCurrent(0);
        Press(CzvtOCNRateConfig::IDC_NEXT);
        ASSERT_NE(Current(), nullptr) << c.name;
        ASSERT_FALSE(p.OpenChildIds().empty()) << c.name;
        EXPECT_EQ(p.OpenChildIds().back(), c.dialog) << c.name;
        auto& combo = Current()->Control<CCustomComboBox>(c.combo);
        ASSERT_GT(combo.GetCount(), c.item) << c.name;
        const std::size_t from = items.ids.size();
        EXPECT_TRUE(ui::test::SelectByUser(*Current(), c.combo, c.item)) << c.name;
        const int chosen = static_cast<int>(combo.GetSelectedItemData());
        // The step is not live: nothing reaches the data layer before Finish.
        EXPECT_EQ(std::count(items.ids.begin() + static_cast<std::ptrdiff_t>(from), items.ids.end(),
                             c.record),
                  0)
            << c.name;
        Press(1322); // Finish
        EXPECT_TRUE(messages.empty()) << c.name;
        EXPECT_EQ(TypeIn(ReadTestCase(), c.test), c.type) << c.name;
        EXPECT_TRUE(p.OpenChildIds().empty()) << c.name;
        EXPECT_TRUE(p.IsWindowEnabled()) << c.name;
        EXPECT_EQ(p.WizardRunning(), 0) << c.name;
        EXPECT_NE(std::find(items.ids.begin() + static_cast<std::ptrdiff_t>(from), items.ids.end(),
                            c.record),
                  items.ids.end())
            << c.name;
        std::array<BYTE, 32> record{};
        uds.ReadCache(c.record, 0, record.data(), c.size);
        EXPECT_EQ(record[c.offset], chosen) << c.name;
    }
}

// The E1 path as the user takes it with the mouse: the DS1/E1 interface button, "E1" on the
// choice step, Next, the clock mode on the E1 interface step and Finish. The step is staged, not
// live: the connector record reaches the data layer only with Finish.
TEST_F(SetupStepWizardTest, E1ThroughItsInterfaceStepByMouse) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(sui::test::ClickOnScreen(p, 1056));
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->Kind(), 0);
    ChooseOnCurrent(1); // E1
    ASSERT_TRUE(sui::test::ClickOnScreen(*Choice(), CzvtOCNRateConfig::IDC_NEXT));
    auto* e1 = dynamic_cast<setup::CzvtE1Config*>(Current());
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(p.OpenChildIds().back(), setup::CzvtE1Config::IDD);
    auto& clock = e1->Control<CCustomComboBox>(setup::CzvtE1Config::IDC_CLOCK);
    ASSERT_GT(clock.GetCount(), 1);
    const std::size_t from = items.ids.size();
    EXPECT_TRUE(ui::test::SelectByUser(*e1, setup::CzvtE1Config::IDC_CLOCK, 1));
    const int chosen = static_cast<int>(clock.GetSelectedItemData());
    EXPECT_EQ(
        std::count(items.ids.begin() + static_cast<std::ptrdiff_t>(from), items.ids.end(), 74u), 0);
    ASSERT_TRUE(sui::test::ClickOnScreen(*e1, setup::CzvtE1Config::IDC_FINISH));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 70);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_NE(
        std::find(items.ids.begin() + static_cast<std::ptrdiff_t>(from), items.ids.end(), 74u),
        items.ids.end());
    E1_CONNECTOR_CONFIG record{};
    uds.GetE1ConnectorConfig(record, 0);
    EXPECT_EQ(record.clockMode, chosen);
}

// The E1-in-E3 path by mouse: the DS3/E3 interface button, "E3", Next, the E3 interface step's
// Next, the multiplex choice, Next, the E1-in-E3 multiplex step (the user picks timeslot 10 and
// "Off" for every loop-through), Finish: the staged block 8 reaches the data layer.
TEST_F(SetupStepWizardTest, E1InE3ThroughTheMultiplexStepByMouse) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(sui::test::ClickOnScreen(p, 1059));
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"DS3", "E3"}));
    ChooseOnCurrent(1); // E3
    ASSERT_TRUE(sui::test::ClickOnScreen(*Choice(), CzvtOCNRateConfig::IDC_NEXT));
    ASSERT_NE(dynamic_cast<setup::CzvtE3Config*>(Current()), nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*Current(), 4240));
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(Choice()->Kind(), 21);
    ASSERT_EQ(ChoiceTexts().size(), 4u);
    EXPECT_EQ(ChoiceTexts()[2], "E13");
    EXPECT_TRUE(ui::test::SelectByUser(*Choice(), CzvtOCNRateConfig::IDC_CHOICE, 2));
    ASSERT_TRUE(sui::test::ClickOnScreen(*Choice(), CzvtOCNRateConfig::IDC_NEXT));
    auto* mux = dynamic_cast<setup::CzvtE13MuxConfig*>(Current());
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(mux->Mode(), 1);
    EXPECT_TRUE(ui::test::SelectByUser(*mux, setup::CzvtE13MuxConfig::IDC_E2, 2));
    EXPECT_TRUE(ui::test::SelectByUser(*mux, setup::CzvtE13MuxConfig::IDC_E1, 1));
    ASSERT_TRUE(sui::test::ClickOnScreen(*mux, setup::CzvtE13MuxConfig::IDC_ALL_OFF));
    // Staged only: nothing reaches the data layer before Finish.
    E13MUX_CONNECTOR_CONFIG record{};
    uds.GetE123MuxConfig(record, 0);
    EXPECT_NE(record.loopMask, 0xFFFFFFFFu);
    const std::size_t from = items.ids.size();
    ASSERT_TRUE(sui::test::ClickOnScreen(*mux, setup::CzvtE13MuxConfig::IDC_FINISH));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 72);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_NE(
        std::find(items.ids.begin() + static_cast<std::ptrdiff_t>(from), items.ids.end(), 78u),
        items.ids.end());
    uds.GetE123MuxConfig(record, 0);
    EXPECT_EQ(record.sequential, 9u);
    EXPECT_EQ(record.loopMask, 0xFFFFFFFFu);
}

// Step 304 is the built class: the page opens it in the wizard with the step it returns to and
// stand-alone with 0, and item 78 refreshes it (the staged block in the wizard, the live record
// stand-alone).
TEST_F(SetupStepWizardTest, TheE13MultiplexStepOpensThroughThePageAndItem78RefreshesIt) {
    using Mux = setup::CzvtE13MuxConfig;
    EXPECT_TRUE(setup::IsStepClassBuilt(Mux::IDD));
    const std::vector<int> standIns = setup::StandInStepIds();
    EXPECT_EQ(std::count(standIns.begin(), standIns.end(), Mux::IDD), 0);
    const auto shown = [](Mux& mux) {
        auto& box = mux.Control<CCustomComboBox>(Mux::IDC_TIMESLOT);
        return box.GetCurSel() < 0 ? std::string() : box.GetLBText(box.GetCurSel());
    };
    {
        CConnectDlg& p = MakePage();
        p.SetCurrentStep(12);
        ASSERT_TRUE(p.OpenConfigDialog(121, 28, 1));
        auto* mux = dynamic_cast<Mux*>(p.ChildDialog(Mux::IDD));
        ASSERT_NE(mux, nullptr);
        EXPECT_EQ(mux->Mode(), 1);
        EXPECT_EQ(mux->BackKind(), 28);
        EXPECT_EQ(main.registered.back(), Mux::IDD);
        E13MUX_CONNECTOR_CONFIG staged{};
        staged.size = sizeof staged;
        staged.sequential = 11;
        staged.version = 1;
        ASSERT_TRUE(p.SetWizardConfigBlock(
            Mux::kBlock,
            std::span<const BYTE>(reinterpret_cast<const BYTE*>(&staged), sizeof staged),
            Mux::kVariant));
        p.OnTargetEvent(78, nullptr);
        EXPECT_EQ(shown(*mux), "Timeslot #12");
    }
    page.reset();
    PutTestCase(connect_page_test_support::MakeTestCase(72, 0));
    CConnectDlg& p = MakePage();
    p.SendEvent(1089, DISPID_DBLCLICK);
    auto* mux = dynamic_cast<Mux*>(p.ChildDialog(Mux::IDD));
    ASSERT_NE(mux, nullptr);
    EXPECT_EQ(mux->Mode(), 0);
    E13MUX_CONNECTOR_CONFIG live{};
    live.size = sizeof live;
    live.sequential = 6;
    live.version = 1;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 78, &live, sizeof live);
    p.OnTargetEvent(78, nullptr);
    EXPECT_EQ(shown(*mux), "Timeslot #7");
}

} // namespace setup_step_wizard_test
