#pragma once
// Recording on real panels with the program's dictionary over the offline data layer: the
// macro object, the recorder's observer, the file chooser's answer and the round-trip
// measurement of Test 1 with every control offered, and its panel.

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/macro/Macro.h"
#include "src/macro/values/MessageSink.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/scripting/ScriptPages.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace script_test_support {

class NullSink final : public IMessageSink {
public:
    void Show(std::string_view, std::string_view) override {}
};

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
        SetScriptRecordTarget(nullptr, nullptr);
        ui::SetControlObserver(nullptr);
        SetDictionaryBuilder(nullptr);
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
        MeasureOfflineFixture::TearDown();
    }
    // The next file chooser names `name` in its folder.
    static void AnswerChooser(const std::string& name) {
        ui::test::OnNextModal([name](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, name);
            ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
        });
    }
    // The round-trip measurement of Test 1 with every control and both test modes offered.
    void OfferEveryRoundTripControl() {
        ROUND_TRIP_DELAY_CONFIG record{};
        record.size = sizeof record;
        record.version = 1;
        record.capabilityMask = 31;
        record.capabilityMask2 = 31;
        record.testModesOffered = 3;
        record.connectionId = 0;
        ASSERT_EQ(uds.SetRoundTripDelayConfig(record), 1);
    }

    // The round-trip panel of Test 1, shown with every control usable.
    std::unique_ptr<CzvtRoundTripDelayDlg> ShowRoundTripPanel() {
        auto panel = std::make_unique<CzvtRoundTripDelayDlg>(&host, &uds, 0);
        panel->ShowWindow(SW_SHOW);
        panel->RefreshConfig();
        panel->ApplyControlStates(31, 31);
        return panel;
    }

    std::unique_ptr<sui::test::TempHome> home;
    NullSink sink;
    std::unique_ptr<CMacro> macro;
};

} // namespace script_test_support
