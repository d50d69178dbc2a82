#pragma once
// Recording on real panels with the program's dictionary over the offline data layer: the
// macro object, the recorder's observer, the file chooser's answer and the round-trip
// measurement of Test 1 with every control offered, and its panel; the script tab's Record and
// Stop clicked around what a test does on a panel, and the recorded file read back. The user's
// choices the recording tests make alike (an item by its text or its data, the wizard's walk to
// the OC-3 interface step) are here too.

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupFileDialog.h"
#include "src/macro/Macro.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/script_values/MessageSink.h"
#include "src/scripting/ScriptPages.h"
#include "src/scripting/TabScript.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/OpticalSteps.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace script_test_support {

class NullSink final : public IMessageSink {
public:
    void Show(std::string_view, std::string_view) override {}
};

// The next file chooser names `name` in its folder.
inline void AnswerChooser(const std::string& name) {
    ui::test::OnNextModal([name](CDialog& dialog) {
        dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, name);
        ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
    });
}

// The item of `text` chosen in the list `id` of `dialog` as the user chooses it; false when the
// list has no such item.
inline bool SelectText(CDialog& dialog, int id, const std::string& text) {
    const int index = dialog.Control<CCustomComboBox>(id).FindStringExact(-1, text);
    return index >= 0 && ui::test::SelectByUser(dialog, id, index);
}

// The index of the (last) item of `box` that carries `data`; -1 when none does.
inline int ItemWithData(const CComboBox& box, std::uintptr_t data) {
    int item = -1;
    for (int i = 0; i < box.GetCount(); ++i) {
        if (box.GetItemData(i) == data) {
            item = i;
        }
    }
    return item;
}

// The round-trip measurement of Test 1 with every control and both test modes offered.
inline ROUND_TRIP_DELAY_CONFIG EveryRoundTripControl() {
    ROUND_TRIP_DELAY_CONFIG record{};
    record.size = sizeof record;
    record.version = 1;
    record.capabilityMask = 31;
    record.capabilityMask2 = 31;
    record.testModesOffered = 3;
    record.connectionId = 0;
    return record;
}

// Starts the wizard at the OC-3 interface button of the Connection page and walks to the OC-3
// interface step with the OC-3 rate chosen, every action a user's.
inline void WalkToTheOc3Step(CConnectDlg& connection) {
    using setup::CzvtOCNRateConfig;
    ASSERT_TRUE(test_support::ClickOnScreen(connection, 1064));
    auto* choice = dynamic_cast<CzvtOCNRateConfig*>(connection.CurrentStep());
    ASSERT_NE(choice, nullptr);
    const int oc3 =
        ItemWithData(choice->Control<CCustomComboBox>(CzvtOCNRateConfig::IDC_CHOICE), 0);
    ASSERT_GE(oc3, 0);
    ASSERT_TRUE(ui::test::SelectByUser(*choice, CzvtOCNRateConfig::IDC_CHOICE, oc3));
    ASSERT_TRUE(test_support::ClickOnScreen(*choice, CzvtOCNRateConfig::IDC_NEXT));
    ASSERT_NE(dynamic_cast<setup::CzvtOCNConfig*>(connection.CurrentStep()), nullptr);
}

class RecordPanelFixture : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        home = std::make_unique<sui::test::TempHome>();
        ui::SetKeyboardBackend(std::make_shared<uitest::RecordingKeyboard>());
        SetDictionaryBuilder(&BuildScriptDictionary);
        macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
        RegisterScriptPages();
    }
    void TearDown() override {
        scriptTab.reset();
        SetScriptRecordTarget(nullptr, nullptr);
        ui::SetControlObserver(nullptr);
        SetDictionaryBuilder(nullptr);
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
        MeasureOfflineFixture::TearDown();
    }
    // The round-trip measurement of Test 1 with every control and both test modes offered.
    void OfferEveryRoundTripControl() {
        ASSERT_EQ(uds.SetRoundTripDelayConfig(EveryRoundTripControl()), 1);
    }

    // The round-trip panel of Test 1, shown with every control usable.
    std::unique_ptr<CzvtRoundTripDelayDlg> ShowRoundTripPanel() {
        auto panel = std::make_unique<CzvtRoundTripDelayDlg>(&host, &uds, 0);
        panel->ShowWindow(SW_SHOW);
        panel->RefreshConfig();
        panel->ApplyControlStates(31, 31);
        return panel;
    }

    // The script tab on the data layer, shown; made at the first call.
    CTabScript& ScriptTab() {
        if (scriptTab == nullptr) {
            scriptTab = std::make_unique<CTabScript>(nullptr, macro.get(), &uds);
            scriptTab->ShowWindow(SW_SHOW);
        }
        return *scriptTab;
    }

    // Record clicked on `on`, the file chooser answered with `name`.
    static void StartRecording(CTabScript& on, const std::string& name) {
        AnswerChooser(name);
        ASSERT_TRUE(test_support::ClickOnScreen(on, CTabScript::IDC_RECORD));
        ASSERT_TRUE(on.IsRecording());
    }
    // Stop clicked on `on`, and the recording ended.
    static void StopRecording(CTabScript& on) {
        ASSERT_TRUE(test_support::ClickOnScreen(on, CTabScript::IDC_STOP));
        ASSERT_TRUE(ui::test::PumpUntil([&on] { return !on.IsRecording(); }, 10000));
    }
    // Records on `on` into the file `name` of the scripts folder what `act` does, then stops:
    // the recorded file's text. Empty after a fatal failure, which the caller sees by
    // HasFatalFailure().
    static std::string RecordOn(CTabScript& on, const std::string& name,
                                const std::function<void()>& act) {
        StartRecording(on, name);
        if (HasFatalFailure()) {
            return {};
        }
        act();
        if (HasFatalFailure()) {
            return {};
        }
        StopRecording(on);
        if (HasFatalFailure()) {
            return {};
        }
        return ReadFile(CTabScript::ScriptsFolder() + name);
    }
    // Plays the recorded file `name` of the scripts folder with the headless player on a fresh
    // data root, its journal kept in the test's home.
    HeadlessPlay PlayRecorded(const std::string& name) const {
        return PlayHeadless(CTabScript::ScriptsFolder() + name,
                            home->Path() + "/" + name + ".journal");
    }

    std::unique_ptr<sui::test::TempHome> home;
    NullSink sink;
    std::unique_ptr<CMacro> macro;
    std::unique_ptr<CTabScript> scriptTab;
};

} // namespace script_test_support
