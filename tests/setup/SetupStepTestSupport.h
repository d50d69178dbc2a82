/*
 * Lets a test open one setup step without the real page and check what the step asks for. The
 * fixture registers the step classes, builds a step through the factory and hands it pointers to a
 * recording host and a data layer. The host answers the step's questions from fields the test can
 * set and logs its requests as short strings in call order. A test opens a step, acts on it as a
 * user would, and compares Take() with the expected list. The host also owns the step, so a step
 * that closes itself is deleted during that action.
 */
#pragma once
// A page stand-in that records what a setup step asks of it, with staged blocks of the real
// sizes, and a real offline data layer: steps are driven through the host interface alone.

#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupStepHost.h"
#include "src/setup/SetupSteps.h"
#include "src/setup/StagedBlocks.h"
#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <QFont>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace setup_step_test_support {

// Requests append a line to `calls`; most questions are answered silently from the public fields,
// so a test sets those before it opens the step. The wording of the lines is compared literally by
// the tests, so changing a prefix or the order of the numbers breaks their expected lists.
class RecordingHost : public SetupStepHost {
public:
    // The pointer aims into pageFont itself, so it holds only until the optional is reset.
    const QFont* GetPageFont() override { return pageFont ? &*pageFont : nullptr; }
    std::optional<QFont> pageFont; // none: the page gives no font
    // Slots outside 0 to 19 answer 0 instead of reading past the array.
    int GetSlotFlag(int slot) override { return slot >= 0 && slot < 20 ? slotFlags[slot] : 0; }
    // The range check guards the array read, since && binds tighter than ?:, so a slot such as -1
    // or 20 answers FALSE.
    BOOL IsDiagramButtonDown(int slot) override {
        return slot >= 0 && slot < 20 && down[slot] ? TRUE : FALSE;
    }
    int GetCurrentColumn() override { return column; }
    void EnablePageAndSwitching(BOOL enable) override {
        calls.push_back(enable ? "enable" : "disable");
    }
    // A view of the field, not a copy: a later change to electricalBytes shows through a span the
    // step still holds.
    std::span<const BYTE> GetElectricalInterfaceBytes() override { return electricalBytes; }
    int GetEthernetAnalyzerKind(int port) override { return port == 0 ? 0 : 2; }

    // The one question that is logged. The line carries only column and index; level and context
    // reach nothing but allowedRule, so a test that cares about them must set that rule. When set,
    // the rule wins over `allowed`.
    BOOL IsChoiceAllowed(int column_, int index, int level, int context) override {
        calls.push_back("allowed " + std::to_string(column_) + " " + std::to_string(index));
        if (allowedRule) {
            return allowedRule(column_, index, level, context) ? TRUE : FALSE;
        }
        return allowed ? TRUE : FALSE;
    }
    int GetColumnTestType(int, int) override { return columnTestType; }
    // Answers with the test's number counted from 1, or 0 when neither has the type. With
    // testTypes {72, 98}, type 98 matches index 1 and gives 2. If both tests have the type, Test 1
    // wins.
    int FindTestWithType(int testType) override {
        for (int test : {0, 1}) {
            if (testTypes[static_cast<std::size_t>(test)] == testType) {
                return test + 1;
            }
        }
        return 0;
    }
    int GetPayloadKind() override { return payloadKind; }
    void ClearPayloadKind() override { calls.push_back("clear payload"); }
    int GetTestTypeCategory(int) override { return 0; }
    int GetTestTypeMapping(int) override { return 0; }

    std::size_t GetWizardConfigBlockSize(int type, int variant) override {
        return StagedBlocks::BlockSize(type, variant);
    }
    // Counted in blockReads, even when the read fails, but kept out of `calls`, so reading a block
    // does not disturb an expected sequence.
    bool GetWizardConfigBlock(int type, std::span<BYTE> out, int variant) override {
        ++blockReads;
        return blocks.GetWizardConfigBlock(type, out.data(), out.size(), variant);
    }
    // Logged before the block is stored, so a block that StagedBlocks turns down still appears.
    // Block 3, variant 5 gives "stage 3 5".
    bool SetWizardConfigBlock(int type, std::span<const BYTE> in, int variant) override {
        calls.push_back("stage " + std::to_string(type) + " " + std::to_string(variant));
        return blocks.SetWizardConfigBlock(type, in.data(), in.size(), variant);
    }
    BOOL IsOc3MuxFlagged() override { return FALSE; }
    BOOL IsE4MuxSelected() override { return FALSE; }

    // Opens nothing and reports success, so a step can go on to close itself. Back on the OC-3
    // step logs "open 265 2 1" between its "stage" and "close" lines.
    bool OpenConfigDialog(int dialogId, int argument, int mode) override {
        calls.push_back("open " + std::to_string(dialogId) + " " + std::to_string(argument) + " " +
                        std::to_string(mode));
        return true;
    }
    bool OpenSonetSdhMuxDialog() override {
        calls.push_back("mux");
        return true;
    }
    // Returns 0 without running any wizard; the calls a step makes afterwards, such as "enable"
    // and "close", are still recorded.
    int WizardNext(int step) override {
        calls.push_back("finish " + std::to_string(step));
        return 0;
    }
    void SetWizardMode(int running) override {
        calls.push_back("wizard " + std::to_string(running));
    }
    void SetCurrentStep(int category) override {
        calls.push_back("current " + std::to_string(category));
    }
    void ResetDiagramHighlight() override { calls.push_back("reset highlight"); }
    std::string GetPendingTestName() override { return {}; }
    void SetPendingTestName(const std::string&) override {}

    void SetDS1E1Choice(int c) override { calls.push_back("ds1e1 " + std::to_string(c)); }
    void SetDS3E3Choice(int c) override { calls.push_back("ds3e3 " + std::to_string(c)); }
    void SetDS3E3AnalyzerChoice(int c) override {
        calls.push_back("ds3e3 analyzer " + std::to_string(c));
    }
    void SetLowRatePayloadChoice(int c) override {
        calls.push_back("payload " + std::to_string(c));
    }
    void SetPdhMuxChoice(int c) override { calls.push_back("pdh mux " + std::to_string(c)); }
    void SetTributaryChoice(int c) override { calls.push_back("tributary " + std::to_string(c)); }
    void SetStsMuxChoice(int c) override { calls.push_back("sts mux " + std::to_string(c)); }
    void SetOpticalRate(int c) override { calls.push_back("rate " + std::to_string(c)); }
    void SetInterfaceChoice(int c) override { calls.push_back("interface " + std::to_string(c)); }
    void SetHighRateAnalyzerChoice(int c) override {
        calls.push_back("high analyzer " + std::to_string(c));
    }
    void UpdateHighRateAnalyzerCaption() override { calls.push_back("high caption"); }
    void SetE4MappingMarker(int m) override { calls.push_back("e4 marker " + std::to_string(m)); }
    void SetEthernetAnalyzer(int port, int kind) override {
        calls.push_back("ethernet " + std::to_string(port) + " " + std::to_string(kind));
    }

    // Runs inside the step's own handler and deletes the step there, so a step must make this its
    // last call and touch no member afterwards. A dialog that is not `owned` is recorded but left
    // alive.
    void CloseStep(CDialog* step) override {
        calls.push_back("close");
        closed.push_back(step);
        if (owned.get() == step) {
            owned.reset();
        }
    }

    // The calls made since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::array<int, 20> slotFlags{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<bool, 20> down{};
    int column = 3;
    bool allowed = true;
    // When set, answers IsChoiceAllowed in place of `allowed`.
    std::function<bool(int column, int index, int level, int context)> allowedRule;
    int payloadKind = 0;
    int columnTestType = 0;
    std::array<int, 2> testTypes{-1, -1}; // the type of Test 1 and Test 2
    std::array<BYTE, 6> electricalBytes{1, 1, 1, 1, 1, 1};
    StagedBlocks blocks;
    int blockReads = 0;
    std::vector<std::string> calls;
    // The owned step is already deleted when a test reads this, so use the pointers for comparison
    // only.
    std::vector<CDialog*> closed;
    // The step under test: the host deletes it as the page's closer would.
    std::unique_ptr<CDialog> owned;
};

// Registers the built step classes for one test and puts the stand-ins back afterwards, so that
// the page's own tests keep their stand-ins.
class SetupStepFixture : public ::testing::Test {
protected:
    // The application object must exist before any widget is made, and the records need their
    // defaults before a step reads them.
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        setup::RegisterSetupSteps();
    }
    // The step goes first, while its class is still registered. g_nLanguage is a global, so a test
    // that switched to French would otherwise pass that on to the next one.
    void TearDown() override {
        host.owned.reset();
        setup::UnregisterSetupSteps();
        g_nLanguage = 0;
    }

    // Makes a step through the factory, owned by the host, and shows it.
    // `page`: the Connection page the step reads its choices and wording from (none: null).
    template <class Step>
    Step& Open(int id, int mode, std::vector<int> values, bool show = true,
               CConnectDlg* page = nullptr) {
        setup::StepArgs args;
        args.page = page;
        args.host = &host;
        args.data = &uds;
        args.mode = mode;
        args.values = std::move(values);
        // Deletes the step from an earlier Open, so a reference to that one must not be used any
        // more.
        host.owned = setup::MakeSetupStep(id, args);
        Step* step = dynamic_cast<Step*>(host.owned.get());
        EXPECT_NE(step, nullptr) << id;
        if (show && step != nullptr) {
            step->ShowWindow(SW_SHOW);
        }
        // Drops what the step logged while it was built and shown, so the next Take returns only
        // what the test itself causes.
        host.Take();
        return *step;
    }
    // Selects a list entry by its code as the user would (the change notification follows).
    static void Choose(CDialog& step, int combo, int code) {
        // Looks the code up in the item data, because SelectByUser wants a position and a code
        // need not equal it. Choose(step, 2150, 2) picks the entry whose data is 2, wherever it
        // stands in the list.
        auto& box = step.Control<CCustomComboBox>(combo);
        for (int i = 0; i < box.GetCount(); ++i) {
            if (static_cast<int>(box.GetItemData(i)) == code) {
                EXPECT_TRUE(ui::test::SelectByUser(step, combo, i)) << combo;
                return;
            }
        }
        ADD_FAILURE() << "code " << code << " not offered by " << combo;
    }
    static std::vector<std::string> Texts(CDialog& step, int combo) {
        auto& box = step.Control<CCustomComboBox>(combo);
        std::vector<std::string> texts;
        for (int i = 0; i < box.GetCount(); ++i) {
            texts.push_back(box.GetLBText(i));
        }
        return texts;
    }
    // A control the step does not have counts as not shown, so false alone does not prove that the
    // control exists.
    static bool Shown(CDialog& step, int id) {
        CWnd* w = step.GetDlgItem(id);
        return w != nullptr && w->HasVisibleStyle();
    }
    // A user's click: the control must be shown and enabled.
    static void Click(CDialog& step, int id) { EXPECT_TRUE(ui::test::Click(step, id)) << id; }

    // Steps hold pointers to both members, and uds would be destroyed before host. TearDown
    // therefore deletes the step while both are still alive.
    RecordingHost host;
    CUpdateDataStruct uds;
};

} // namespace setup_step_test_support
