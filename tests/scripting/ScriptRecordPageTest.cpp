/*
 * Clicks, types and selects on a real dialog page, then checks the script lines that a recording
 * writes to a file. The fixture builds a dictionary that links control ids on one help page to
 * script variables, hands it to the macro, and makes the macro and its data layer the record
 * target. User actions on the page then reach the macro, which holds each as a pending event until
 * a later action or the stop writes it out. The last test needs no recording: it asks a page view
 * about its controls before and after the dialog behind it is destroyed.
 */
#include "src/scripting/ScriptRecordPage.h"
#include "src/scripting/ScriptPages.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/script_values/MessageSink.h"
#include "src/variables/core/Registration.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace script_record_page_test {

constexpr int kPageHelp = 700;
constexpr int kEdit = 601;
constexpr int kCombo = 602;
constexpr int kCheck = 603;
constexpr int kLatched = 604;
constexpr int kPlain = 605;
constexpr int kSlider = 606;
constexpr int kUnmapped = 607;

// Only the latch has the toggle style, so pressing it twice gives "on" and then "off", while the
// plain button has just "on" to record.
constexpr ui::ControlTemplate kControls[] = {
    {kEdit, ui::Ctl::Edit, "", 0, false, {10, 10, 80, 14}},
    {kCombo, ui::Ctl::Combo, "", 0, false, {100, 10, 80, 60}},
    {kCheck, ui::Ctl::CheckBox, "Enable", 0, false, {10, 40, 80, 14}},
    {kLatched, ui::Ctl::TvkButton, "Latch", ui::style::kTvkToggle, false, {100, 40, 60, 20}},
    {kPlain, ui::Ctl::TvkButton, "Clear", 0, false, {10, 70, 60, 20}},
    {kSlider, ui::Ctl::Slider, "", 0, false, {100, 70, 80, 20}},
    {kUnmapped, ui::Ctl::Button, "Other", 0, false, {10, 100, 60, 20}},
};
constexpr ui::DialogTemplate kTemplate{
    .id = 9700, .cx = 200, .cy = 130, .controls = kControls, .kind = ui::DlgKind::Caption};

// No handler id is passed on, so the slot gets no handler. That fits the empty binding list given
// to the dictionary: these variables are recorded here, not played.
void Variable(RegistrationContext& context, std::int32_t slot, const char* name, std::int32_t id,
              std::vector<VariableValuePair> values) {
    script_test_support::AddPageVariable(context, kPageHelp, slot, name, id, std::move(values));
}

// The control ids here must match the template's. kUnmapped is left out on purpose: a click on it
// has no variable to record. The "[variable]" entries stand for free values, such as the typed
// text or the slider's 42.
void RegisterVariables(RegistrationContext& context) {
    Variable(context, 7003, "page.text", kEdit, {{"[variable]", 0}});
    Variable(context, 7004, "page.mode", kCombo, {{"a", 0}, {"b", 1}});
    Variable(context, 7005, "page.enable", kCheck, {{"on", 0}, {"off", 1}});
    Variable(context, 7006, "page.latch", kLatched, {{"on", 0}, {"off", 1}});
    Variable(context, 7007, "page.clear", kPlain, {{"on", 0}});
    Variable(context, 7008, "page.level", kSlider, {{"[variable]", 0}});
}

constexpr RegistrationStep kSteps[] = {{1, "RegisterVariables", RegisterVariables}};

class Sink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

using script_test_support::ReadFile;

class ScriptRecordPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        data.InitRecordDefaults();
        // The process id in the name keeps test processes running at the same time from writing to
        // one file.
        path = (std::filesystem::temp_directory_path() /
                ("sui_record_page_" + std::to_string(::getpid()) + ".scp"))
                   .string();
        RegisterScriptPages();
        SetScriptRecordTarget(&macro, &layer);
        page.Create();
        page.SetWindowContextHelpId(kPageHelp);
        page.ShowWindow(SW_SHOW);
        auto& combo = page.Control<CComboBox>(kCombo);
        combo.AddString("A");
        combo.AddString("B");
        // Starting at row 0 makes the later choice of row 1 a real change, recorded as "b".
        combo.SetCurSel(0);
        page.Control<CSliderCtrl>(kSlider).SetRange(0, 100);
        ui::test::PumpEvents();
    }
    void TearDown() override {
        // The record target holds raw pointers to fixture members, so it is cleared before they
        // are destroyed.
        SetScriptRecordTarget(nullptr, nullptr);
        ui::SetControlObserver(nullptr);
        // Tests that never record leave no file; removing a missing path is not an error.
        std::filesystem::remove(path);
    }

    // Members are built in this order and destroyed in reverse: sink and dictionary must precede
    // the macro, and data must precede the layer that points to it.
    Sink sink;
    std::shared_ptr<const CVariableDictionary> dictionary =
        std::make_shared<const CVariableDictionary>(0, kSteps, std::span<const HandlerBinding>{});
    CMacro macro{nullptr, dictionary, &sink};
    CUpdateDataStruct data;
    UpdateDataScriptLayer layer{&data};
    CDialog page{kTemplate};
    std::string path;
};

TEST_F(ScriptRecordPageTest, ClicksOnARealPageBecomeScriptLines) {
    ASSERT_TRUE(macro.SetFile(path, ""));
    ASSERT_TRUE(macro.StartRecording(&layer));
    ASSERT_TRUE(test_support::ClickOnScreen(page, kEdit));
    // The expected line holds "helloworld": the recorded text is lower-cased and loses its blank.
    ui::test::TypeText(page, kEdit, "Hello World");
    ASSERT_TRUE(test_support::ClickOnScreen(page, kCheck));    // records the edit's final text
    ASSERT_TRUE(test_support::ClickOnScreen(page, kLatched));  // the check box: set by the click
    ASSERT_TRUE(test_support::ClickOnScreen(page, kLatched));  // records the latch: on
    ui::test::SelectByUser(page, kCombo, 1);                   // records the latch: off
    ASSERT_TRUE(test_support::ClickOnScreen(page, kPlain));    // records the combo: b
    ui::test::SetSliderByUser(page, kSlider, 42);              // records the plain button: on
    ASSERT_TRUE(test_support::ClickOnScreen(page, kUnmapped)); // records the slider
    EXPECT_FALSE(macro.HasPendingEvent()) << "a control without a variable is never pending";
    ASSERT_TRUE(macro.StopRecording(&layer));
    // The latch pressed twice is two actions, each with the state its own press left.
    EXPECT_EQ(ReadFile(path), "page.text=helloworld\r\npage.enable=on\r\npage.latch=on\r\n"
                              "page.latch=off\r\npage.mode=b\r\npage.clear=on\r\n"
                              "page.level=42\r\n");
    EXPECT_TRUE(sink.shown.empty());
}

// SetUp has already set the record target, so the click stays unrecorded because no recording was
// started, not because nobody listens.
TEST_F(ScriptRecordPageTest, NothingIsBuiltWhileNoRecordingRuns) {
    ASSERT_TRUE(test_support::ClickOnScreen(page, kCheck));
    EXPECT_FALSE(macro.HasPendingEvent());
    EXPECT_FALSE(macro.IsRecording());
}

TEST_F(ScriptRecordPageTest, AClosedPageIsNoLongerAWindow) {
    // Held on the heap so that the dialog can be deleted while the view still exists.
    auto closing = std::make_unique<CDialog>(kTemplate);
    closing->Create();
    closing->SetWindowContextHelpId(kPageHelp);
    ScriptRecordPage view(closing.get());
    EXPECT_TRUE(view.IsWindow());
    EXPECT_EQ(view.ContextHelpId(), kPageHelp);
    EXPECT_EQ(view.ControlKind(kEdit), RecordedControlKind::Edit);
    EXPECT_EQ(view.ControlKind(kCombo), RecordedControlKind::ComboBox);
    EXPECT_EQ(view.ControlKind(kSlider), RecordedControlKind::Slider);
    EXPECT_EQ(view.ControlKind(kLatched), RecordedControlKind::Button);
    EXPECT_EQ(view.ControlKind(kCheck), RecordedControlKind::Check);
    EXPECT_EQ(view.ControlText(kPlain), "Clear");
    // No control of the template has this id, so the answer is an empty optional, not an empty
    // string.
    EXPECT_FALSE(view.ControlText(9999).has_value());
    closing->DestroyWindow();
    closing.reset();
    ui::test::PumpEvents();
    // The dialog object is gone by now, so the view has to notice this without touching the old
    // pointer.
    EXPECT_FALSE(view.IsWindow());
    EXPECT_FALSE(view.ControlText(kEdit).has_value());
}

} // namespace script_record_page_test
