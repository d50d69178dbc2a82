// The wizard walked on the real Connection page through the built steps (the choice step, the
// interface steps) and stand-ins for the multiplex steps not built: the test type reaches the
// test case and each staged block reaches the data layer.

#include "tests/setup/ConnectPageTestSupport.h"

#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/setup/Au4MuxSteps.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/ElectricalSteps.h"
#include "src/setup/OpticalSteps.h"
#include "src/setup/SetupSteps.h"
#include "src/setup/VxMuxStep.h"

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

} // namespace setup_step_wizard_test
