// The tandem connection monitoring generator panel on an offline data layer: TCM activation from
// the multiplex records, the generator record drawn (alarms, lists, rate), each action's record
// with its change code, the APId, the rate picker, the lock, the keyboard and the help.

#include "src/panels/sonet/SonetTCMDlg.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetTcmTransmitResource.h"
#include "tests/panels/sonet/SonetTcmTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace sonet_tcm_transmit_page_test {

namespace ids = sonet_tcm_tx;
using sonet_tcm_test_support::FullOffer;
using sonet_tcm_test_support::Inject;
using sonet_tcm_test_support::SetWord;
using sonet_tcm_test_support::Word;

// Drives the generator panel without a target: each test puts records into the offline data layer,
// builds the panel, then clicks or hands it an item through OnTargetEvent. Results are read back
// from the controls and from the data layer's cached records. The usual start is Ready, which sets
// test case, activation and generator record before the panel exists, because the panel draws its
// first state from them. Storing a record later does not redraw the panel; the test has to deliver
// the matching item (214 generator, 5 transmit overhead, 32 or 94 multiplex, 202 lock).
constexpr DWORD kOc3Type = 8;
constexpr DWORD kStm1Type = 92;

class SonetTcmTransmitPageTest : public sonet_tcm_test_support::TcmPanelFixture {
protected:
    // An observer set by a test captures that test's locals by reference, so it is taken away
    // before anything else is torn down.
    void TearDown() override {
        ui::SetControlObserver(nullptr);
        TcmPanelFixture::TearDown();
    }
    // With show false the panel is only constructed, which lets a test look at the state that
    // initialisation alone produces.
    std::unique_ptr<CZVTSonetTCMDlg> Make(bool show = true) {
        auto panel = std::make_unique<CZVTSonetTCMDlg>(&host, &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    // Test 1 on OC-3 with TCM activated and a generator record offering everything.
    std::unique_ptr<CZVTSonetTCMDlg> Ready(const Inject& record = FullOffer()) {
        // Multiplex record 32 belongs to the OC-3 type chosen here; activation in record 94 would
        // not count for it. All three stores come before Make, so the first drawing already sees
        // them.
        SetTestCase(0, kOc3Type, 1);
        SetActivation(32, 1);
        StoreInject(record);
        return Make();
    }
    static bool Enabled(CZVTSonetTCMDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    static long Pressed(CZVTSonetTCMDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).GetValue();
    }
    static std::vector<std::string> Items(CZVTSonetTCMDlg& panel, int id) {
        CCustomComboBox& combo = panel.Control<CCustomComboBox>(id);
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            items.push_back(combo.GetLBText(i));
        }
        return items;
    }
    // An empty string stands for no selection, so that a test can compare text without asking for
    // the index first.
    static std::string Selected(CZVTSonetTCMDlg& panel, int id) {
        CCustomComboBox& combo = panel.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
    // Looks for the whole text from the start of the list and then selects as a user would, so the
    // panel's handler runs and sends its record. A text that is not in the list gives false and
    // changes nothing.
    static bool Select(CZVTSonetTCMDlg& panel, int id, const std::string& text) {
        const int index = panel.Control<CCustomComboBox>(id).FindStringExact(-1, text);
        return index >= 0 && ui::test::SelectByUser(panel, id, index);
    }
};

// Initialisation and the lock take any non-zero activation byte; a multiplex item only 1.
TEST_F(SonetTcmTransmitPageTest, ActivationEnablesTheApIdGroup) {
    struct Case {
        DWORD type;
        DWORD mux;
        BYTE value;
        bool atInit;
        bool afterItem;
    };
    // Values 2 and 7 separate the two rules: they enable the group at initialisation, and the
    // multiplex item then disables it because the byte is not 1.
    const Case cases[] = {
        {kOc3Type, 32, 0, false, false}, {kOc3Type, 32, 1, true, true},
        {kOc3Type, 32, 2, true, false},  {kStm1Type, 94, 1, true, true},
        {kStm1Type, 94, 7, true, false}, {kStm1Type, 94, 0, false, false},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        SetActivation(c.mux, c.value);
        auto panel = Make(false);
        const std::string what = std::to_string(c.type) + "/" + std::to_string(c.value);
        for (int id : {ids::IDC_UPDATE, ids::IDC_DEFAULT, ids::IDC_APID, ids::IDC_APID_LABEL}) {
            EXPECT_EQ(Enabled(*panel, id), c.atInit) << what << " control " << id;
        }
        // Compares two truths: the field reads "n/a" exactly when the activation byte was zero at
        // initialisation.
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID) == "n/a", !c.atInit) << what;
        // The stored byte has not changed; the item only makes the panel judge it again, this time
        // by the stricter rule.
        panel->OnTargetEvent(c.mux, nullptr);
        EXPECT_EQ(panel->TcmActivated(), c.afterItem ? 1 : 0) << what;
        for (int id : {ids::IDC_UPDATE, ids::IDC_DEFAULT, ids::IDC_APID, ids::IDC_APID_LABEL}) {
            EXPECT_EQ(Enabled(*panel, id), c.afterItem) << what << " control " << id;
        }
    }
}

TEST_F(SonetTcmTransmitPageTest, TheGeneratorRecordIsDrawn) {
    Inject record = FullOffer();
    record[12] = 3; // TC-IAIS on
    record[13] = 1;
    record[18] = 2; // manual TC-BIP, amount 7
    // Amounts are a table of words from offset 19, indexed by error type. Type 2 has its amount at
    // byte 27, and the list must show 7 and not the 1 that the other types hold.
    SetWord(record.data(), 19 + 4 * 2, 7);
    // Bit n offers type n: 0x16 is bits 1, 2 and 4, so the list skips TC-REI and TC-VIOL. The list
    // position is therefore not the type number: OEI is type 4 but the third item.
    SetWord(record.data(), 127, 0x16); // TC-IEC, TC-BIP, OEI
    record[47] = 4;                    // OEI at 1.5x10E-6, on
    record[48] = 1;
    // Rates are words from offset 49, indexed by type, so type 4 uses byte 65. In 0x01050006 the
    // top byte is the whole part, the next the tenth and the low half the negative exponent:
    // 1.5x10E-6.
    SetWord(record.data(), 49 + 4 * 4, 0x01050006);
    auto panel = Ready(record);
    EXPECT_EQ(Pressed(*panel, ids::IDC_TC_IAIS), 1);
    // Drawing a record with one alarm on does not disable the others; that follows a click. Here
    // just the availability bits count, and FullOffer sets all four.
    for (int id : {ids::IDC_TC_RDI, ids::IDC_ODI, ids::IDC_TC_LTC}) {
        EXPECT_EQ(Pressed(*panel, id), 0) << id;
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    EXPECT_EQ(Items(*panel, ids::IDC_MANUAL_ERROR),
              (std::vector<std::string>{"TC-IEC", "TC-BIP", "TC-REI", "OEI", "TC-VIOL"}));
    EXPECT_EQ(Selected(*panel, ids::IDC_MANUAL_ERROR), "TC-BIP");
    EXPECT_EQ(Items(*panel, ids::IDC_AMOUNT).size(), 20u);
    EXPECT_EQ(Selected(*panel, ids::IDC_AMOUNT), "7");
    EXPECT_EQ(Items(*panel, ids::IDC_GENERATION_ERROR),
              (std::vector<std::string>{"TC-IEC", "TC-BIP", "OEI"}));
    EXPECT_EQ(Selected(*panel, ids::IDC_GENERATION_ERROR), "OEI");
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RATE), "1.5x10E-6");
    EXPECT_EQ(Pressed(*panel, ids::IDC_GENERATION_ON), 1);
    // A continuous type reads "Continuous".
    record[73 + 4] = 1;
    StoreInject(record);
    panel->OnTargetEvent(214, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RATE), "Continuous");
}

TEST_F(SonetTcmTransmitPageTest, FunctionMasksAndOfferWordsEnableTheGroups) {
    // The three words feed offsets 131, 43 and 127 of the record; the flags say which controls
    // must then be usable.
    struct Case {
        const char* name;
        DWORD capability;
        DWORD manualOffer;
        DWORD generationOffer;
        bool alarms, manualType, amount, generationType, onOff, rate;
    };
    // Single bits of the capability word open single functions: bit 1 the alarms, bits 5 and 9
    // together the amount and the rate. In the offer words 0x3E is bits 1 to 5, one for each error
    // type, while 1 sets none of them.
    constexpr DWORD kAll = 0xFFFFFFFFu;
    const Case cases[] = {
        {"everything", kAll, 0x3E, 0x3E, true, true, true, true, true, true},
        // Offer word 1: the whole manual group off, whatever the masks say.
        {"no manual type", kAll, 1, 0x3E, true, false, false, true, true, true},
        {"no generation type", kAll, 0x3E, 1, true, true, true, false, false, false},
        {"alarms only", 1u << 1, 0x3E, 0x3E, true, false, false, false, false, false},
        {"amount and rate", (1u << 5) | (1u << 9), 0x3E, 0x3E, false, false, true, false, false,
         true},
    };
    for (const Case& c : cases) {
        Inject record = FullOffer();
        SetWord(record.data(), 131, c.capability);
        SetWord(record.data(), 43, c.manualOffer);
        SetWord(record.data(), 127, c.generationOffer);
        // A fresh panel for each case, so that no list or enabled state is carried over from the
        // case before.
        auto panel = Ready(record);
        EXPECT_EQ(Enabled(*panel, ids::IDC_TC_RDI), c.alarms) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_MANUAL_ERROR), c.manualType) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_SEND_ERROR), c.manualType) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_AMOUNT), c.amount) << c.name;
        // A group's label stays live as long as one control of the group does, so amount alone is
        // enough to keep it.
        EXPECT_EQ(Enabled(*panel, ids::IDC_MANUAL_LABEL), c.manualType || c.amount) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_GENERATION_ERROR), c.generationType) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_GENERATION_ON), c.onOff) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_RATE), c.rate) << c.name;
        EXPECT_EQ(Enabled(*panel, ids::IDC_GENERATION_LABEL), c.generationType || c.onOff || c.rate)
            << c.name;
    }
}

TEST_F(SonetTcmTransmitPageTest, UnchangedOfferWordsKeepTheListsAndOnlySelect) {
    auto panel = Ready();
    CCustomComboBox& manual = panel->Control<CCustomComboBox>(ids::IDC_MANUAL_ERROR);
    // A marker that no offer word can produce: it survives as long as the list is not refilled.
    manual.AddString("kept");
    Inject record = CachedInject();
    // The type changes but the offer word stays 0x3E, so the panel has to move the selection to
    // OEI without rebuilding the list.
    record[18] = 4;
    StoreInject(record);
    panel->OnTargetEvent(214, nullptr);
    EXPECT_EQ(Items(*panel, ids::IDC_MANUAL_ERROR).back(), "kept");
    EXPECT_EQ(Selected(*panel, ids::IDC_MANUAL_ERROR), "OEI");
    // A new offer word refills.
    SetWord(record.data(), 43, 0x06);
    StoreInject(record);
    panel->OnTargetEvent(214, nullptr);
    EXPECT_EQ(Items(*panel, ids::IDC_MANUAL_ERROR), (std::vector<std::string>{"TC-IEC", "TC-BIP"}));
}

// One alarm at a time: TC-IAIS on disables the others; off enables them all again, even one
// whose availability bit is clear, until the next refresh.
TEST_F(SonetTcmTransmitPageTest, OneAlarmAtATime) {
    Inject record = FullOffer();
    // Availability uses the alarm number as the bit: 0x0E is bits 1 to 3, and alarm 4, TC-LTC, is
    // left out.
    SetWord(record.data(), 14, 0x0E); // no TC-LTC
    auto panel = Ready(record);
    EXPECT_FALSE(Enabled(*panel, ids::IDC_TC_LTC));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_TC_IAIS));
    Inject sent = CachedInject();
    EXPECT_EQ(sent[12], 3);
    EXPECT_EQ(sent[13], 1);
    EXPECT_EQ(Word(sent.data(), 6), 6u);
    for (int id : {ids::IDC_TC_RDI, ids::IDC_ODI, ids::IDC_TC_LTC}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    // Switching off keeps the alarm number 3 in byte 12 and clears only the on byte, so the target
    // can tell which alarm ends.
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_TC_IAIS));
    sent = CachedInject();
    EXPECT_EQ(sent[12], 3);
    EXPECT_EQ(sent[13], 0);
    for (int id : {ids::IDC_TC_RDI, ids::IDC_ODI, ids::IDC_TC_LTC}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    // The item makes the panel apply the availability word again, and TC-LTC, enabled by the click
    // above, goes back to disabled.
    panel->OnTargetEvent(214, nullptr);
    EXPECT_FALSE(Enabled(*panel, ids::IDC_TC_LTC));
}

TEST_F(SonetTcmTransmitPageTest, EachActionSendsItsChangeCode) {
    auto panel = Ready();
    // One user action and what the cached record must hold after it. The flag word tells whether
    // the value is a DWORD or a single byte at the offset.
    struct Step {
        const char* name;
        std::function<bool(CZVTSonetTCMDlg&)> act;
        DWORD code;
        std::size_t offset;
        DWORD value; // byte or word at `offset` after the action
        bool word;
    };
    // The steps build on each other and must keep their order: the amount goes to byte 31, the
    // slot of type 3, because the step before chose TC-REI. Codes add up as bits: sending an error
    // is 48 = 16 + 32, type and amount together, and "On/Off" is 1920 = 128 + 256 + 512 + 1024,
    // which contains the 128 of the type.
    const Step steps[] = {
        {"manual type", [](auto& p) { return Select(p, ids::IDC_MANUAL_ERROR, "TC-REI"); }, 16, 18,
         3, false},
        {"amount", [](auto& p) { return Select(p, ids::IDC_AMOUNT, "12"); }, 32, 19 + 4 * 3, 12,
         true},
        {"send", [](auto& p) { return ui::test::Click(p, ids::IDC_SEND_ERROR); }, 48, 18, 3, false},
        {"generation type", [](auto& p) { return Select(p, ids::IDC_GENERATION_ERROR, "OEI"); },
         128, 47, 4, false},
        {"on", [](auto& p) { return ui::test::Click(p, ids::IDC_GENERATION_ON); }, 1920, 48, 1,
         false},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.act(*panel)) << step.name;
        const Inject sent = CachedInject();
        EXPECT_EQ(Word(sent.data(), 6), step.code) << step.name;
        EXPECT_EQ(step.word ? Word(sent.data(), step.offset) : sent[step.offset], step.value)
            << step.name;
    }
    // "Send Error" is a single shot: the button does not stay pressed after its set.
    EXPECT_EQ(Pressed(*panel, ids::IDC_SEND_ERROR), 0);
    // Choosing a type selects the amount stored for it.
    ASSERT_TRUE(Select(*panel, ids::IDC_MANUAL_ERROR, "TC-IEC"));
    // FullOffer stores 1 as the amount of each type, so the list has to leave the 12 that was set
    // for TC-REI.
    EXPECT_EQ(Selected(*panel, ids::IDC_AMOUNT), "1");
}

TEST_F(SonetTcmTransmitPageTest, TheRatePickerSetsTheRateOnOkOnly) {
    Inject record = FullOffer();
    record[47] = 2;
    // Type 2 is selected, so its rate word at 57 is the one the picker starts from and writes back
    // to.
    SetWord(record.data(), 49 + 4 * 2, 0x01050006);
    auto panel = Ready(record);
    std::vector<ui::ControlNotice> reported;
    ui::SetControlObserver([&](const ui::ControlNotice& n) {
        // Keeps only the notices from the panel's recorder control; clicks inside the picker and
        // on other controls would spoil the count below.
        if (n.dialogId == ids::IDD && n.controlId == ids::IDC_RECORDER) {
            reported.push_back(n);
        }
    });
    // Cancel: the record and the field stay.
    ui::test::OnNextModal([](CDialog& open) {
        // Picks another rate before cancelling, so that a picker that wrote its choice at once
        // would be caught.
        ui::test::Click(open, CChangeRateDlg::IDC_PRESET_FIRST + 3);
        ui::test::Click(open, CChangeRateDlg::IDC_CANCEL);
    });
    // The picker is modal: the click returns after the handler above has closed it, so the checks
    // can follow directly. The handler has to be in place before the click.
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_RATE));
    EXPECT_EQ(Word(CachedInject().data(), 49 + 4 * 2), 0x01050006u);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RATE), "1.5x10E-6");
    // OK with 1x10E-5.
    ui::test::OnNextModal([](CDialog& open) {
        ui::test::Click(open, CChangeRateDlg::IDC_PRESET_FIRST + 3);
        ui::test::Click(open, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_RATE));
    const Inject sent = CachedInject();
    // 1536 = 512 + 1024, the upper two bits of the 1920 sent by "On/Off"; neither the type nor the
    // on state is marked as changed.
    EXPECT_EQ(Word(sent.data(), 6), 1536u);
    EXPECT_EQ(sent[47], 2);
    // Pack takes whole part, tenth and exponent, so 1, 0, 5 is the 1.0x10E-5 shown in the field.
    EXPECT_EQ(Word(sent.data(), 49 + 4 * 2), rate::Pack(1, 0, 5));
    EXPECT_EQ(sent[73 + 2], 0);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RATE), "1.0x10E-5");
    // Both the cancelled and the chosen rate are reported.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported.front().text, "1.5x10E-6");
    EXPECT_EQ(reported.back().text, "1.0x10E-5");
    // "On/Off" sends the displayed rate.
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_GENERATION_ON));
    EXPECT_EQ(Word(CachedInject().data(), 49 + 4 * 2), rate::Pack(1, 0, 5));
}

TEST_F(SonetTcmTransmitPageTest, CloseChildDialogEndsAnOpenRatePicker) {
    auto panel = Ready();
    bool open = false;
    ui::test::OnNextModal([&](CDialog&) {
        // Read while the picker is up, because afterwards the flag is false again and would prove
        // nothing. The close then comes from the panel and not from a button of the picker.
        open = panel->IsRateDialogOpen();
        panel->CloseChildDialog();
    });
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_RATE));
    EXPECT_TRUE(open);
    EXPECT_FALSE(panel->IsRateDialogOpen());
    // FullOffer has change code 0, and any set by the panel would have written another; so closing
    // from outside counts as a cancel.
    EXPECT_EQ(Word(CachedInject().data(), 6), 0u);
}

TEST_F(SonetTcmTransmitPageTest, UpdateWritesTheApIdWithCode0x4000) {
    auto panel = Ready();
    // 15 characters and the terminating zero make 16 bytes.
    EXPECT_EQ(panel->Control<CEdit>(ids::IDC_APID).GetLimitText(), 15);
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The order is deliberate in effect: each text is shorter than the one before and goes over it
    // in the same record. After the full 15 characters, "TCM" needs a zero at byte 3, and the
    // empty text one at byte 0, or the old tail would show.
    const Case cases[] = {{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"}, {"TCM", "TCM"}, {"", ""}};
    for (const Case& c : cases) {
        panel->SetDlgItemText(ids::IDC_APID, c.typed);
        ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_UPDATE));
        const SONET_OVERHEAD_STRUCT tx = CachedTx();
        EXPECT_EQ(tx.changeWord, 0x4000u) << c.typed;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(tx.bytes310)), c.stored);
        EXPECT_EQ(tx.bytes310[std::string(c.stored).size()], 0) << c.typed;
    }
    // Item 5 shows what the transmit record holds.
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { std::memcpy(tx.bytes310, "XYZ\0", 4); });
    // The record was changed behind the panel's back; item 5 makes it copy the identifier into the
    // field, replacing the empty text typed last.
    panel->OnTargetEvent(5, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID), "XYZ");
}

// The alarm buttons, "Send Error" and "On/Off" set the record under the wait cursor; "Update"
// sends the APId without it.
TEST_F(SonetTcmTransmitPageTest, TheWaitCursorShowsForTheGeneratorSetsOnly) {
    auto panel = Ready();
    struct Seen {
        // One pair per set, in order: the struct id and the depth of the wait cursor at the moment
        // the set passes through.
        std::vector<std::pair<DWORD, int>> sets;
        static int Callback(void* user, DWORD structId, void* record) {
            (void)record;
            static_cast<Seen*>(user)->sets.emplace_back(structId, ui::WaitCursorDepth());
            // Reports the set as accepted, so the panel goes on as after a normal success and does
            // not restore its controls.
            return 1;
        }
    } seen;
    uds.SetUpdateCallback(&Seen::Callback, &seen);
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_UPDATE));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_SEND_ERROR));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_TC_RDI));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_GENERATION_ON));
    // The fixture's own callback goes back in before seen leaves scope; the data layer lives
    // longer and would otherwise keep a pointer to a dead local.
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
    // Struct 5 is the identifier from "Update", at depth 0. The three sets of struct 214 each run
    // at depth 1, so the cursor is also released between them.
    const std::vector<std::pair<DWORD, int>> expected = {{5, 0}, {214, 1}, {214, 1}, {214, 1}};
    EXPECT_EQ(seen.sets, expected);
}

TEST_F(SonetTcmTransmitPageTest, WithoutAnyFunctionTheApIdReadsNa) {
    // All function words are zero while Ready still sets the activation byte to 1: activation
    // alone does not open the group.
    Inject record{};
    auto panel = Ready(record);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID), "n/a");
    for (int id : {ids::IDC_APID, ids::IDC_APID_LABEL, ids::IDC_UPDATE, ids::IDC_DEFAULT}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
}

TEST_F(SonetTcmTransmitPageTest, WithoutATestNothingIsDrawnAndNothingIsGreyed) {
    // Owner -1 means no test. Activation and a full generator record are stored all the same, so
    // the empty lists come from the missing test and not from missing data.
    SetTestCase(-1, 0, 0);
    SetActivation(32, 1);
    StoreInject(FullOffer());
    auto panel = Make();
    // The template's controls stay as they are: usable, the APId field as the template has it.
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID), "");
    EXPECT_EQ(panel->TcmActivated(), 0);
    EXPECT_TRUE(Items(*panel, ids::IDC_MANUAL_ERROR).empty());
    EXPECT_TRUE(Items(*panel, ids::IDC_AMOUNT).empty());
    // The items that would normally redraw record, identifier and lock must also leave the panel
    // untouched.
    panel->OnTargetEvent(214, nullptr);
    panel->OnTargetEvent(5, nullptr);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Items(*panel, ids::IDC_MANUAL_ERROR).empty());
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID), "");
    EXPECT_EQ(Pressed(*panel, ids::IDC_GENERATION_ON), 0);
    for (int id : {ids::IDC_GENERATION_ON, ids::IDC_TC_RDI, ids::IDC_ODI, ids::IDC_TC_IAIS,
                   ids::IDC_TC_LTC, ids::IDC_SEND_ERROR, ids::IDC_UPDATE, ids::IDC_DEFAULT,
                   ids::IDC_APID, ids::IDC_APID_LABEL, ids::IDC_RATE, ids::IDC_MANUAL_ERROR,
                   ids::IDC_AMOUNT, ids::IDC_GENERATION_ERROR}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
}

// Without a test the page never reads the generator record; an alarm click still switches the
// alarm, on the record as the unit holds it: its rates, limits and offers stay as they were.
TEST_F(SonetTcmTransmitPageTest, WithoutATestAnAlarmClickKeepsTheRestOfTheRecord) {
    SetTestCase(-1, 0, 0);
    Inject held = FullOffer();
    SetWord(held.data(), 49 + 4 * 2, 0x01050006); // TC-BIP at 1.5x10E-6
    // Together with the rate above, this flag gives type 2 values that differ from the defaults of
    // FullOffer, so a record rebuilt from blanks or defaults would be noticed.
    held[73 + 2] = 1;
    StoreInject(held);
    auto panel = Make();
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_TC_RDI));
    // StoreInject cleared the notifications, so what is counted here comes from the panel. One
    // click must cause one set and no extra one to fetch or repair the record.
    std::size_t sets = 0;
    for (const auto& seen : notifications.Seen()) {
        sets += seen.structId == 214 ? 1 : 0;
    }
    EXPECT_EQ(sets, 1u);
    Inject sent = CachedInject();
    EXPECT_EQ(sent[12], 1);
    EXPECT_EQ(sent[13], 1);
    EXPECT_EQ(Word(sent.data(), 6), 6u);
    // Samples of each area: alarm availability at 14, the two offer words at 43 and 127, the rate
    // of type 2 at 57, and the limit tables at 79 and 123 (type 5).
    for (std::size_t offset : {14u, 43u, 127u, 49u + 4 * 2, 79u, 103u + 4 * 5}) {
        EXPECT_EQ(Word(sent.data(), offset), Word(held.data(), offset)) << offset;
    }
    EXPECT_EQ(sent[73 + 2], 1);
}

TEST_F(SonetTcmTransmitPageTest, TheRoundTripDelayLocksAndReleases) {
    auto panel = Ready();
    // Only the stored state changes here; the panel locks when item 202 tells it to look.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    const int data[] = {ids::IDC_GENERATION_ON,
                        ids::IDC_TC_RDI,
                        ids::IDC_ODI,
                        ids::IDC_TC_IAIS,
                        ids::IDC_TC_LTC,
                        ids::IDC_SEND_ERROR,
                        ids::IDC_UPDATE,
                        ids::IDC_DEFAULT,
                        ids::IDC_APID,
                        ids::IDC_RATE,
                        ids::IDC_MANUAL_ERROR,
                        ids::IDC_AMOUNT,
                        ids::IDC_GENERATION_ERROR};
    for (int id : data) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    // Neither the record, the APId nor a multiplex item reach a locked page.
    Inject record = CachedInject();
    // Type 5 is stored while the page is locked. The selection must stay at TC-IEC for now and
    // show up as TC-VIOL after the release.
    record[18] = 5;
    StoreInject(record);
    panel->OnTargetEvent(214, nullptr);
    panel->OnTargetEvent(5, nullptr);
    panel->OnTargetEvent(32, nullptr);
    EXPECT_EQ(Selected(*panel, ids::IDC_MANUAL_ERROR), "TC-IEC");
    EXPECT_FALSE(Enabled(*panel, ids::IDC_APID));
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    for (int id : data) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    // No item 214 was delivered after the release: the panel itself reads the record again and
    // catches up with what it ignored while locked.
    EXPECT_EQ(Selected(*panel, ids::IDC_MANUAL_ERROR), "TC-VIOL");
    // An activation byte of 2: a multiplex item disables "Update", the lock's release enables it.
    SetActivation(32, 2);
    panel->OnTargetEvent(32, nullptr);
    EXPECT_FALSE(Enabled(*panel, ids::IDC_UPDATE));
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Enabled(*panel, ids::IDC_UPDATE));
    // The release keeps the byte as stored, 2, and does not reduce it to 1.
    EXPECT_EQ(panel->TcmActivated(), 2);
}

// The APId field takes the text keyboard, placed from the page's own window.
class ApIdKeyboard : public ui::KeyboardBackend {
public:
    // Stands in for the on-screen keyboard: notes kind and position, ignores the other arguments,
    // and reports the kind as displayed until Destroy sets it back to 0.
    int Create(int kind, int x, int y, int, int, int) override {
        created.push_back({kind, x, y});
        displayed = kind;
        return 1;
    }
    int Destroy(int) override {
        ++destroyed;
        displayed = 0;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }
    struct Made {
        int kind, x, y;
    };
    int displayed = 0;
    int destroyed = 0;
    std::vector<Made> created;
};

TEST_F(SonetTcmTransmitPageTest, TheApIdFieldTakesTheTextKeyboard) {
    auto keyboard = std::make_shared<ApIdKeyboard>();
    ui::SetLocalKeyboardInUse(true);
    ui::SetKeyboardBackend(keyboard);
    for (const BYTE half : {BYTE{1}, BYTE{2}}) {
        // The backend serves both passes of the loop, so the list is emptied for the count of one
        // to hold for the second half too.
        keyboard->created.clear();
        auto panel = Ready();
        panel->SetHalf(half);
        // Positions are checked relative to the panel's window, so the test does not depend on
        // where the window is placed.
        RECT page{};
        panel->GetWindowRect(&page);
        ASSERT_TRUE(ui::test::FocusControl(*panel, ids::IDC_APID));
        ASSERT_EQ(keyboard->created.size(), 1u) << int{half};
        EXPECT_EQ(keyboard->created[0].kind, 4);
        EXPECT_EQ(keyboard->created[0].x, page.left + 16);
        // The keyboard must not cover the panel's field: for the upper half it goes 251 pixels
        // below the page's top, for the lower half it starts 19 above it.
        EXPECT_EQ(keyboard->created[0].y, half == 1 ? page.top + 251 : page.top - 19);
        // Focus again: the text keyboard is already there.
        ASSERT_TRUE(ui::test::FocusControl(*panel, ids::IDC_APID));
        EXPECT_EQ(keyboard->created.size(), 1u);
        // The error list needs no text input, so moving the focus there must take the keyboard
        // away.
        ASSERT_TRUE(ui::test::FocusControl(*panel, ids::IDC_MANUAL_ERROR));
        EXPECT_EQ(keyboard->displayed, 0) << int{half};
    }
    // Backend and local-keyboard switch are global, so both are put back for the tests that
    // follow.
    ui::SetKeyboardBackend(nullptr);
    ui::SetLocalKeyboardInUse(false);
}

TEST_F(SonetTcmTransmitPageTest, HelpByWordingWithTheOtherHalfShifted) {
    // Expected help ids per wording. The id none is for a point on the page with no control under
    // it, window is the id of the page itself.
    struct Case {
        DWORD type;
        int owner;
        DWORD rdi, apIdField, update, defaults, panelConfig, none, window;
    };
    const Case cases[] = {
        {kOc3Type, 0, 0x8E002, 0x8E005, 0x8E006, 0x8700D, 0x8700C, 0x8E000, 417},
        {kStm1Type, 0, 0x8E013, 0x8E016, 0x8E017, 0x8700D, 0x8700C, 0x8E011, 417},
        // Without a test the help speaks SONET, and the window has no help id of its own.
        {kStm1Type, -1, 0x8E002, 0x8E005, 0x8E006, 0x8700D, 0x8700C, 0x8E000, 0},
    };
    for (const Case& c : cases) {
        // In the third case the type is still STM-1 but the owner is -1, so the SONET ids show
        // that the missing test decides the wording and not the line type.
        SetTestCase(c.owner, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window) << c.owner;
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TC_RDI)), c.rdi);
        // A label answers with the help of the button it belongs to.
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TC_RDI_LABEL)), c.rdi);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_APID)), c.apIdField);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_UPDATE)), c.update);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_DEFAULT)), c.defaults);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_PANEL_CONFIG)),
                  c.panelConfig);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // Four pixels in from the lower right corner there is no control, so the general page help
        // must come back.
        EXPECT_EQ(panel->FindHelpId({rect.right - 4, rect.bottom - 4}), c.none);
        // A cursor 253 pixels below, over the same control of the lower half.
        POINT below = ui::test::CenterOf(*panel, ids::IDC_UPDATE);
        // The shifted point lies outside the button itself; the lookup has to bring it back by the
        // same 253 pixels to find "Update".
        below.y += 253;
        EXPECT_EQ(panel->FindHelpId(below), c.update) << c.type;
    }
}

} // namespace sonet_tcm_transmit_page_test
