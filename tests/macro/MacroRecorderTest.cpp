/*
 * Checks how clicks on dialog pages become lines of a script file. A test sends control ids of
 * fake pages to a CMacro through RecordMacroClickAPI and compares the written file byte for byte;
 * the registered variables decide which controls have a name to record. The recorder can hold the
 * last action back, so the order of clicks and control changes matters, and a later click, a stop
 * or a play writes it out. Other tests drive the line corrections of CMacroFile directly. The menu
 * tests build the CEditMenu tree from the same dictionary into a menu that remembers captions.
 */
#include "src/macro/MacroRecorder.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/EditMenu.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroApi.h"
#include "src/macro/MacroFile.h"
#include "src/macro/RecordPage.h"
#include "src/script_values/MacroValue.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/Registration.h"
#include "tests/macro/MacroFakes.h"
#include "tests/variables/getters/GetterTestLayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace macro_recorder_test {

// What a page answers about one control. Tests fill it by position as kind, text and state, so the
// order of the first three fields matters. A control given only a kind and a text reports the
// state "on".
struct FakeControl {
    RecordedControlKind kind = RecordedControlKind::Edit;
    std::string text;
    std::string state = "on";
    std::string value;
    // No value means the page has no answer about the button, which is different from a button
    // known to be off.
    std::optional<bool> button;
    std::optional<std::int32_t> itemData;
};

// A page whose controls the tests change between clicks. Changing a text or state after the click
// shows at what moment the recorder reads it.
class FakePage final : public IRecordPage {
public:
    explicit FakePage(std::int32_t help) : help(help) {}
    bool IsWindow() const override { return alive; }
    // The object's own address is the identity, so two pages built with the same help id are still
    // told apart.
    const void* Identity() const override { return this; }
    std::int32_t ContextHelpId() const override { return help; }
    std::optional<std::string> ControlText(std::int32_t id) const override {
        const auto it = controls.find(id);
        return it == controls.end() ? std::nullopt : std::optional(it->second.text);
    }
    // Text for an id the page does not have is ignored; no control is created for it.
    void SetControlText(std::int32_t id, const std::string& text) override {
        if (auto it = controls.find(id); it != controls.end()) {
            it->second.text = text;
        }
    }
    std::optional<RecordedControlKind> ControlKind(std::int32_t id) const override {
        const auto it = controls.find(id);
        return it == controls.end() ? std::nullopt : std::optional(it->second.kind);
    }
    // at() throws for an unknown id, so a control must be in the map before its state word, value
    // or item data is asked for. ControlText, ControlKind and ButtonState answer nullopt instead.
    std::string StateWord(std::int32_t id) const override { return controls.at(id).state; }
    std::string ControlValue(std::int32_t id) const override { return controls.at(id).value; }
    std::optional<bool> ButtonState(std::int32_t id) const override {
        const auto it = controls.find(id);
        return it == controls.end() ? std::nullopt : it->second.button;
    }
    std::optional<std::int32_t> ComboItemData(std::int32_t id) const override {
        return controls.at(id).itemData;
    }

    std::int32_t help;
    bool alive = true;
    std::map<std::int32_t, FakeControl> controls;
};

using getter_test_layer::Layer;

// FakePage hands the page numbers out as help ids, and RegisterVariables files variables under the
// same numbers, so both sides have to agree.
constexpr std::int32_t kEditPage = 700;
constexpr std::int32_t kWizardPage = 500;
constexpr std::int32_t kSonetType = 10;
constexpr std::int32_t kDs3Type = 2;

// Fills one dictionary entry. The slot and the id are separate numbers: slot 46 carries id 1064,
// the control that is clicked on page 136. Page 0 leaves out the page pair. A null second name
// repeats the name, while an empty string is kept as an empty second name.
void Variable(RegistrationContext& context, std::int32_t slot, const char* name, std::int32_t id,
              std::int32_t page, std::vector<VariableValuePair> values = {},
              const char* second = nullptr) {
    CVariableEntry& entry = context.Entry(slot);
    entry.SetSlot(slot);
    entry.SetId(id);
    entry.SetName(name);
    if (second != nullptr) {
        entry.SetSecondName(second);
    } else {
        entry.SetSecondNameToName();
    }
    entry.SetValues(CVariableValueList(std::move(values)));
    if (page != 0) {
        context.AddPagePair(page, slot);
    }
}

// The numbers beside the value words matter as much as the names. Type 10 is found as "sonet" in
// slot 34 and type 2 as "ds3" in slot 394, while the "ds3" of slot 34 has the number 7 and does
// not match type 2.
void RegisterVariables(RegistrationContext& context) {
    const std::vector<VariableValuePair> onOff = {{"on", 0}, {"off", 1}};
    Variable(context, 34, "zuduvevarov.telecom.oc3.trafficgenerator", 34, 0,
             {{"ds3", 7}, {"sonet", kSonetType}});
    Variable(context, 46, "zuduvevarov.telecom.oc3.interface", 1064, 136, {{"on", 0}});
    Variable(context, 7010, "zuduvevarov.telecom.oc3.frequencyoffset.enabledisable", 7010, 0,
             {{"on", 0}});
    Variable(context, 395, "zuduvevarov.telecom.ds3.interface", 1059, 136, {{"on", 0}});
    Variable(context, 394, "zuduvevarov.telecom.ds3.trafficgenerator", 394, 0, {{"ds3", kDs3Type}});
    Variable(context, 387, "x.level", 387, 0);
    Variable(context, 7002, "zuduvevarov.telecom.sonet.payload", 600, kWizardPage);
    Variable(context, 7003, "page.text", 601, kEditPage, {{"[variable]", 0}});
    Variable(context, 7004, "page.mode", 602, kEditPage, {{"a", 0}, {"b", 1}});
    Variable(context, 7005, "page.enable", 603, kEditPage, onOff);
    // The empty second name is what keeps control 604 out of a recording, although its page and id
    // are registered like the others.
    Variable(context, 7006, "page.hidden", 604, kEditPage, onOff, "");
    Variable(context, 4700, "zuduvevarov.telecom.clear", 605, kEditPage, onOff);
    Variable(context, 7008, "page.pm.errors", 606, 0, onOff);
    Variable(context, 5500, "sdh.only", 607, 0, onOff);
    // Ties type 10 to page 500, the page that holds the payload control of the setup test.
    context.AddTestCasePage(kSonetType, kWizardPage);
}

constexpr RegistrationStep kSteps[] = {{1, "RegisterVariables", RegisterVariables}};

// Built on the first call and then shared by the tests. It is const, so no test can change it for
// the next one.
std::shared_ptr<const CVariableDictionary> Dictionary() {
    static const auto dictionary =
        std::make_shared<const CVariableDictionary>(0, kSteps, std::span<const HandlerBinding>{});
    return dictionary;
}

// Binary mode keeps the \r\n line ends that the expectations spell out. A file that cannot be
// opened reads as an empty string, so a missing script shows up as a text mismatch.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The order of the members matters: layer takes the address of data, and macro that of sink.
// Members are destroyed in reverse, so the macro goes before the sink it reports to.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.InitRecordDefaults();
        // The process id and the test name keep runs that go on at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("sui_recorder_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        path = (folder / "rec.scp").string();
        SetMacroApiMessageSink(&sink);
    }
    void TearDown() override {
        // The sink is a member of this fixture, so the API has to let go of its address before the
        // fixture is destroyed.
        SetMacroApiMessageSink(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Takes record 38 out of the cache, overwrites four bytes and hands the whole record back
    // through the update callback. Test 0 has its type at offset 4 and any other number at offset
    // 21, so test 1 with type 10 rewrites bytes 21 to 24.
    void SetTestType(int test, std::uint32_t type) {
        std::vector<BYTE> record(4096);
        // The returned length cuts the buffer to size, goes into the first four bytes of the
        // record and is passed to the callback, so the three agree.
        const DWORD length = data.ReadCache(38, 0, record.data(), 4096);
        record.resize(length);
        std::memcpy(record.data(), &length, 4);
        std::memcpy(record.data() + (test == 0 ? 4 : 21), &type, 4);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, record.data(), length);
    }

    // The expected answer is false for a recorded click, a click while paused and the Stop click
    // alike, so it says nothing about whether a line was made.
    void Click(const std::shared_ptr<FakePage>& page, std::int32_t id) {
        EXPECT_FALSE(RecordMacroClickAPI(&macro, MacroClickNotice{page, id}, &layer));
    }

    // SetFile has to come first, since a recording without a script path is refused. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void StartRecording() {
        ASSERT_TRUE(macro.SetFile(path, ""));
        ASSERT_TRUE(RecordMacroAPI(&macro, &layer));
    }

    // The ids are those registered for page 700. The clear button gets no state of its own, so it
    // keeps the default and is recorded as "=on".
    std::shared_ptr<FakePage> EditPage() {
        auto page = std::make_shared<FakePage>(kEditPage);
        page->controls[601] = {RecordedControlKind::Edit, "first"};
        page->controls[602] = {RecordedControlKind::ComboBox, "A"};
        page->controls[603] = {RecordedControlKind::Check, "Enable", "on"};
        page->controls[604] = {RecordedControlKind::Button, "Hidden"};
        page->controls[605] = {RecordedControlKind::Button, "Clear"};
        return page;
    }

    macro_fakes::RecordingSink sink;
    CUpdateDataStruct data;
    Layer layer{&data};
    CMacro macro{nullptr, Dictionary(), &sink};
    std::filesystem::path folder;
    std::string path;
};

// An edit or a combo box is read late, a check box at its click. Control 601 holds "first" when it
// is clicked, but its text is read when 602 is used, so the line gets "Final Text" in lower case
// and without the blank.
TEST_F(RecorderTest, ValuesAreReadWhenTheNextControlIsUsed) {
    StartRecording();
    auto page = EditPage();
    Click(page, 601);
    page->controls[601].text = "Final Text"; // typed after the first notice
    Click(page, 601);                        // typing notices keep it pending
    Click(page, 602);                        // records the edit
    Click(page, 602);                        // choosing in its own list keeps it pending
    page->controls[602].text = "B";
    page->controls[603].state = "off"; // the check box cleared by its click
    Click(page, 603);                  // records the combo with the chosen item
    page->controls[603].state = "on";  // a later change by the page is not its click's
    Click(page, 604);                  // the hidden button has no second name
    Click(page, 605);
    auto script = std::make_shared<FakePage>(CVariableDictionary::kScriptPage);
    Click(script, 1101); // Stop: the pending clear button is recorded, Stop itself is not
    EXPECT_FALSE(macro.IsRecording());
    EXPECT_EQ(ReadFile(path), "page.text=finaltext\r\npage.mode=b\r\npage.enable=off\r\n"
                              "zuduvevarov.telecom.clear=on\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The recorded script can be read and written by its owner only; group and others have no
    // access bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(sink.Shown().empty());
}

// Repeated clicks merge for an edit or a combo box but not here: two clicks on 603 and two on 605
// give four lines. The state is taken at the click, so "off" stays in the file although the page
// shows "on" again before the next control is used.
TEST_F(RecorderTest, EachClickOnAButtonIsAnActionOfItsOwnWithTheStateItProduced) {
    StartRecording();
    auto page = EditPage();
    // Start then Stop on one toggle, then two presses of a plain button.
    page->controls[603].state = "on";
    Click(page, 603);
    page->controls[603].state = "off";
    Click(page, 603);
    page->controls[603].state = "on"; // set again by the page, after the second click
    Click(page, 605);
    Click(page, 605);
    auto script = std::make_shared<FakePage>(CVariableDictionary::kScriptPage);
    Click(script, 1101);
    EXPECT_EQ(ReadFile(path), "page.enable=on\r\npage.enable=off\r\n"
                              "zuduvevarov.telecom.clear=on\r\nzuduvevarov.telecom.clear=on\r\n");
}

// Control 1100 is a toggle: the first click pauses and the second resumes. The edit used in
// between leaves no line, and resuming does not add it afterwards.
TEST_F(RecorderTest, FilteredPagesPauseAndStop) {
    StartRecording();
    auto page = EditPage();
    auto mainWindow = std::make_shared<FakePage>(1000);
    mainWindow->controls[601] = {RecordedControlKind::Edit, "x"};
    Click(mainWindow, 601); // pages 1000, 1001 and 1029 are never recorded
    Click(page, 1100);      // pause
    Click(page, 601);
    Click(page, 1100); // resume
    Click(page, 603);
    // Stopping writes the check box line that is still pending; no further click is needed for it.
    EXPECT_TRUE(macro.StopRecording(&layer));
    EXPECT_TRUE(macro.StopRecording(&layer)); // not recording: true, nothing else
    EXPECT_EQ(ReadFile(path), "page.enable=on\r\n");
}

// A start without a path fails without a message. The null handle and the file in a missing folder
// give one message each. A second start on a macro that is already recording returns true but
// still reports it.
TEST_F(RecorderTest, StartErrors) {
    EXPECT_FALSE(RecordMacroAPI(&macro, &layer)); // no script path
    EXPECT_FALSE(RecordMacroAPI(nullptr, &layer));
    ASSERT_TRUE(macro.SetFile((folder / "missing" / "x.scp").string(), ""));
    EXPECT_FALSE(RecordMacroAPI(&macro, &layer));
    EXPECT_FALSE(IsMacroRecordingAPI(&macro));
    CMacro second{nullptr, Dictionary(), &sink};
    ASSERT_TRUE(second.SetFile(path, ""));
    EXPECT_TRUE(second.StartRecording(&layer));
    EXPECT_TRUE(second.StartRecording(&layer));
    // The API and both macros report to the same sink, so this list also fixes the order of their
    // messages.
    const std::vector<std::string> expected = {"MacroAPI: Invalid handle Pointer",
                                               "Macro: Cannot record in file: <<" +
                                                   (folder / "missing" / "x.scp").string() + ">>",
                                               "Already recording"};
    EXPECT_EQ(sink.Shown(), expected);
}

// Play ends the recording the way a stop does: the check box line that was still pending is in the
// file afterwards.
TEST_F(RecorderTest, APlayStartedWhileRecordingEndsTheRecording) {
    StartRecording();
    auto page = EditPage();
    Click(page, 603);
    macro.Play(&layer, nullptr, nullptr);
    EXPECT_FALSE(macro.IsRecording());
    EXPECT_EQ(ReadFile(path), "page.enable=on\r\n");
}

// Lines of a connection being set up are held until the setup page is left. Cancel throws away the
// first interface and payload lines, so the text "dropped" does not reach the file. Finish keeps
// the second pair, and the line with the test case is put between the two, ahead of the payload
// that depends on it.
TEST_F(RecorderTest, SetupCancelDropsHeldLinesAndFinishWritesTestCaseFirst) {
    StartRecording();
    auto connection = std::make_shared<FakePage>(136);
    connection->controls[1064] = {RecordedControlKind::Button, "OC-3"};
    connection->controls[1119] = {RecordedControlKind::Edit, ""};
    auto wizard = std::make_shared<FakePage>(kWizardPage);
    wizard->controls[600] = {RecordedControlKind::Edit, "dropped"};
    auto setup = std::make_shared<FakePage>(109);
    setup->controls[1330] = {RecordedControlKind::Button, "Cancel"};
    setup->controls[1322] = {RecordedControlKind::Button, "Finish"};

    Click(connection, 1064); // an empty test label: lines are held from here
    Click(wizard, 600);
    Click(setup, 1330); // Cancel drops them
    // Nothing survives Cancel, so the second round starts from an empty state and its lines cannot
    // mix with the first ones.
    EXPECT_FALSE(macro.HasPendingEvent());

    Click(connection, 1064);
    wizard->controls[600].text = "VC4";
    Click(wizard, 600);
    Click(setup, 1322); // Finish: the test case is compared at the next recorded action
    // Set after Finish, so that the comparison made at the stop finds the new type. Test 1 gives
    // the prefix "connection2" in place of the registered one, and type 10 gives the word "sonet"
    // from slot 34.
    SetTestType(1, kSonetType);
    EXPECT_TRUE(macro.StopRecording(&layer));
    EXPECT_EQ(ReadFile(path), "connection2.telecom.oc3.interface=on\r\n"
                              "connection2.telecom.oc3.trafficgenerator=sonet\r\n"
                              "connection2.telecom.sonet.payload=vc4\r\n");
}

TEST_F(RecorderTest, TheFrequencyOffsetLineFollowsOnlyWhereTheDictionaryHasIt) {
    // The demo's frequency-offset result names test 1 (word 0): Test 1 gets the line when its
    // interface has the variable.
    const struct {
        std::uint32_t type;
        const char* expect;
    } cases[] = {
        {kSonetType, "connection1.telecom.oc3.interface=on\r\n"
                     "connection1.telecom.oc3.frequencyoffset.enabledisable=on\r\n"
                     "connection1.telecom.oc3.trafficgenerator=sonet\r\n"},
        {kDs3Type, "connection1.telecom.ds3.interface=on\r\n"
                   "connection1.telecom.ds3.trafficgenerator=ds3\r\n"},
    };
    auto setup = std::make_shared<FakePage>(109);
    setup->controls[1322] = {RecordedControlKind::Button, "Finish"};
    for (const auto& c : cases) {
        // Each round starts from type 0, so the type set after Finish is a change from the same
        // starting point.
        SetTestType(0, 0);
        // Both rounds record to the same path. The exact match in the second round shows that a
        // new recording replaces the old content instead of adding to it.
        StartRecording();
        Click(setup, 1322);
        // Type 10 finds its interface in slot 46 and the offset variable in slot 7010. Type 2
        // finds slot 395 and no offset variable, so it expects two lines instead of three.
        SetTestType(0, c.type);
        EXPECT_TRUE(macro.StopRecording(&layer));
        EXPECT_EQ(ReadFile(path), c.expect) << c.type;
    }
}

// Only the low byte counts, and leading zeros are dropped as long as one digit is left: 0x10F
// gives 1111 and 0x100 gives 0. The equals sign is part of the produced text.
TEST(MacroFileRecordTest, FormatBitsValue) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {5, "=101"}, {0, "=0"}, {0x100, "=0"}, {0x10F, "=1111"}, {255, "=11111111"}};
    for (const auto& [value, expect] : cases) {
        std::string text;
        CMacroFile::FormatBitsValue(value, text);
        EXPECT_EQ(text, expect) << value;
    }
}

// One correction step per case: the line as built, slot, control, page help id, sibling texts
// (PRM buttons with their set state), and the corrected line or "" when it is dropped.
struct FixCase {
    const char* line;
    std::int32_t slot;
    std::int32_t control;
    std::int32_t help;
    std::vector<std::pair<std::int32_t, const char*>> siblings;
    const char* expect;
    // Siblings listed here report a set button. The others report a clear one, not a missing
    // answer.
    std::vector<std::int32_t> setButtons = {};
    // Given to all siblings of the case as their combo item data; 15 turns into the bits 1111.
    std::optional<std::int32_t> itemData = std::nullopt;
};

TEST(MacroFileRecordTest, FixRecordedLineAndPathLine) {
    // Button 3176 is not in this list, because it is the clicked control in the "singlesend"
    // cases. With 3172 and 3182 set, "G3: x" and "S:E" give the entries "G3" and "S ", each two
    // characters wide; with none set the added value is 0.
    std::vector<std::pair<std::int32_t, const char*>> prm;
    for (std::int32_t id :
         {3170, 3171, 3172, 3173, 3174, 3175, 3177, 3178, 3179, 3180, 3181, 3182, 3183, 3184}) {
        prm.emplace_back(id, id == 3172 ? "G3: x" : id == 3182 ? "S:E" : "B?");
    }
    // The list comes in by value, so the buttons are appended to a copy and prm can serve several
    // cases.
    auto withPrm = [&prm](std::vector<std::pair<std::int32_t, const char*>> more) {
        more.insert(more.end(), prm.begin(), prm.end());
        return more;
    };
    // Slot, control id and page help id choose the correction. Slot 387 scales a level by 100/194,
    // so 194 becomes 100 and 97 becomes 50. Slot 4522 splits "abc*line2" at the star into the
    // value and the end of the name, whereas 4521 keeps it whole as the value. Where a correction
    // needs a sibling's text and the page has none, the line is dropped, as in the second case for
    // slot 463.
    const FixCase cases[] = {
        {"A.B=on", 463, 1, 0, {{4898, "Word"}}, "a.b=Word"},
        {"a.b=on", 463, 1, 0, {}, ""},
        {"Event Logger.X=on", 1, 1, 0, {}, "eventlogger.x=on"},
        {"a.b=on", 1, 4849, 0, {{4849, "Text"}}, "a.b=Text"},
        {"a.b=off", 5117, 4333, 0, {{4333, "Major Alarm"}}, "a.b=majoralarm"},
        {"a.value=on", 4515, 1, 0, {{4362, "Mask12"}}, "a.mask=12"},
        {"a.b=on", 4548, 7, 0, {{7, "HIGH"}}, "a.b=high"},
        {"a.b=on", 62, 7, 0, {{7, "1.5"}}, "a.b=1,5"},
        {"a.line1=on", 4522, 1, 0, {{4362, "abc*line2"}}, "a.line2=abc"},
        {"a.line1=on", 4521, 1, 0, {{4362, "abc*line2"}}, "a.line1=abc*line2"},
        {"a.delete.line1=on", 4538, 1, 0, {{4362, "line3"}}, "a.delete.line3=on"},
        {"a.delete.line1=on", 4538, 1, 0, {}, ""},
        {"a.b=on", 1, 4231, 0, {{4231, "2.5E-3"}}, "a.b=2,5e-3"},
        // A rate echo edit recorded with its own text.
        {"a.b=5.5x10e-7", 4608, 4263, 0, {{4263, "5.5x10e-7"}}, "a.b=5,5x10e-7"},
        {"a.b=2.5x10E-4", 1, 4911, 0, {{4911, "2.5x10E-4"}}, "a.b=2,5x10e-4"},
        {"a.b=off", 845, 1, 0, {}, ""},
        {"ds.dsxchannelx=on",
         813,
         1,
         0,
         {{2392, "DS1 Activate"}, {2394, "7"}},
         "ds.ds1channel7=activate"},
        {"ds.dsxchannelx=on", 813, 1, 0, {{2392, "DS3 Deactivate"}}, "ds.ds3channel=deactivate"},
        {"a.interface=off", 1, 1, 0, {}, "a.interface=on"},
        {"x.sts1.y=on", 912, 1, 0, {{1071, "STS-3c"}}, "x.sts3c.y=on"},
        {"x.sts1.y=on", 912, 1, 0, {}, ""},
        {"x.level=194", 387, 1, 0, {}, "x.level=100"},
        {"x.level=97", 387, 1, 0, {}, "x.level=50"},
        {"b.bits=x", 254, 9, 288, {{9, "item"}}, "b.bits=1111", {}, 15},
        {"fdl.send=off", 1, 3186, 0, {}, "fdl.send=stopsend  "},
        {"fdl.send=on", 1, 3186, 0, withPrm({}), "fdl.prmframe.add=0\nfdl.send=startsend "},
        {"fdl.send=on",
         1,
         3176,
         0,
         withPrm({}),
         "fdl.prmframe.add=G3,S ,\nfdl.send=singlesend",
         {3172, 3182}},
        {"fdl.send=on", 1, 3176, 0, {}, ""},
        {"zuduvevarov.a=on", 16, 1, 0, {}, "zuduvevarov.a=on"},
        {"r.switchingmode=on", 1, 1767, 274, {{1781, "Ring"}}, "r.ring=on"},
        {"a.vt1.5.o.181=on", 1, 1, 0, {}, "a.vt15.o,181=on"},
        {"zuduvevarov.telecom.startstop=on",
         1,
         1680,
         0,
         {},
         "connection1.telecom.startstop=start1"},
        {"zuduvevarov.telecom.startstop=off",
         1,
         1685,
         0,
         {},
         "connection2.telecom.startstop=stop2"},
        {"zuduvevarov.x=on", 1, 1096, 0, {}, "connection1.x=on"},
        {"zuduvevarov.x=on", 5405, 1, 0, {{1769, "1"}}, "connection2.x=on"},
        {"e3.e2=on", 2619, 2619, 0, {}, "e3.e2=on"},
        {"a.b=1.5", 10707, 1, 0, {}, "a.b=1,5"},
        {"a.b=", 1, 3162, 0, {}, ""},
        {"a.b=194", 5542, 1, 0, {}, "a.b=100"},
        {"a.mode=x", 6585, 1, 0, {{3072, "AU-4-1c"}}, "a.modeau41c=x"},
        {"a.mode=x", 9534, 1, 0, {{3138, "AU-4-64c"}}, "a.modeau464c=x"},
        {"a.mode=x", 7495, 1, 0, {{3086, "VC-3"}}, "a.modeau4=x"},
        {"a.mode=x", 7495, 1, 0, {}, ""},
    };
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    Layer layer{&data};
    for (const FixCase& c : cases) {
        FakePage page(c.help);
        for (const auto& [id, text] : c.siblings) {
            page.controls[id] = {RecordedControlKind::Button, text};
            page.controls[id].button =
                std::find(c.setButtons.begin(), c.setButtons.end(), id) != c.setButtons.end();
            page.controls[id].itemData = c.itemData;
        }
        // A new object for each case, so no text is left over from the one before.
        CMacroFile file(*Dictionary(), nullptr, &layer);
        file.SetLine(c.line);
        // The path correction works on the line as the first correction left it, and && skips it
        // once the line has been dropped.
        const bool kept = file.FixRecordedLine(&page, c.slot, c.control, &layer) &&
                          file.FixRecordedPathLine(&page, c.slot, c.control, &layer);
        // A dropped line compares as an empty string, whatever text the file object still holds.
        EXPECT_EQ(kept ? file.GetLine() : std::string(), c.expect) << c.line << " " << c.slot;
    }
}

// A null data layer makes the correction fail with exactly one message, even for a line as plain
// as "a=b".
TEST(MacroFileRecordTest, NoDataLayer) {
    macro_fakes::RecordingSink sink;
    CMacroFile file(*Dictionary(), &sink, nullptr);
    FakePage page(1);
    file.SetLine("a=b");
    EXPECT_FALSE(file.FixRecordedLine(&page, 1, 1, nullptr));
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{"Pointer to UpdateStruct is NULL or Invalid"});
}

// A menu that keeps its items as caption paths.
class TreeMenu final : public IMenuBuilder {
public:
    // Submenus share the item map of the root, so the root sees the whole tree. Each submenu is
    // held by unique_ptr and keeps its address when subs grows, so the returned pointer stays
    // valid while its parent lives.
    IMenuBuilder* AddPopup(const std::string& caption) override {
        auto& sub = subs.emplace_back(std::make_unique<TreeMenu>());
        sub->path = path + caption + "/";
        sub->items = items;
        return sub.get();
    }
    bool AddItem(const std::string& caption, std::int32_t id) override {
        (*items)[id] = path + caption;
        return true;
    }
    void SetColours(std::uint32_t background, std::uint32_t highlight,
                    std::uint32_t text) override {
        colours = {background, highlight, text};
    }
    // Empty for the root and closed by a slash for a submenu, so popups connection1, telecom and
    // clear with the item "=on" give "connection1/telecom/clear/=on".
    std::string path;
    std::shared_ptr<std::map<std::int32_t, std::string>> items =
        std::make_shared<std::map<std::int32_t, std::string>>();
    std::vector<std::unique_ptr<TreeMenu>> subs;
    std::array<std::uint32_t, 3> colours{};
};

TEST(EditMenuTest, TreeIdsAndLines) {
    CEditMenu menu(*Dictionary());
    TreeMenu root;
    ASSERT_TRUE(menu.BuildMenu(&root, 0));
    const auto& items = *root.items;
    // The map turned round, to find an id by its path. Two ids with the same path would leave only
    // the higher one here.
    std::map<std::string, std::int32_t> byPath;
    for (const auto& [id, p] : items) {
        byPath[p] = id;
    }
    // Required with ASSERT because the lookups with byPath[...] further down would add a missing
    // path with id 0 and ask the menu for that.
    ASSERT_TRUE(byPath.count("connection1/telecom/clear/=on"));
    ASSERT_TRUE(byPath.count("connection1/telecom/clear/=off"));
    EXPECT_FALSE(byPath.count("page/pm/errors/=on")) << "performance variables are not offered";
    EXPECT_FALSE(byPath.count("sdh/only/=on")) << "slot 5500 is not a SONET menu slot";
    std::string line;
    EXPECT_TRUE(menu.GetItemText(byPath["connection1/telecom/clear/=on"], line));
    EXPECT_EQ(line, "connection1.telecom.clear=on");
    EXPECT_TRUE(menu.GetItemText(byPath["connection1/telecom/clear/=off"], line));
    EXPECT_EQ(line, "connection1.telecom.clear=off");
    // The define template is the last item with the highest id.
    EXPECT_EQ(items.rbegin()->second, "-define %declare value");
    // The map is sorted by id, so begin() is the lowest command and rbegin() the highest.
    EXPECT_EQ(items.begin()->first, CEditMenu::kFirstCommand);
    EXPECT_EQ(root.colours, (std::array<std::uint32_t, 3>{0xDAC9BE, 0xAD5B57, 0xFFFFFF}));
    // Built again for the same type: the same ids.
    TreeMenu again;
    ASSERT_TRUE(menu.BuildMenu(&again, 0));
    EXPECT_EQ(*again.items, items);
    // SDH offers slot 5500.
    TreeMenu sdh;
    menu.BuildMenu(&sdh, 1);
    bool found = false;
    for (const auto& [id, p] : *sdh.items) {
        found = found || p == "sdh/only/=on";
    }
    EXPECT_TRUE(found);
    // An unknown id leaves the text as it was.
    line = "kept";
    EXPECT_FALSE(menu.GetItemText(1, line));
    EXPECT_EQ(line, "kept");
}

// The part before the equals sign names the variable, without regard to case. The store receives
// all of its value words, here a with 0 and b with 1, and not just the word in the line.
TEST(EditMenuTest, VariableValues) {
    CEditMenu menu(*Dictionary());
    CStringToStringDictionary store;
    EXPECT_TRUE(menu.GetVariableValues("Page.Mode=a", &store));
    CMacroValue value;
    ASSERT_TRUE(store.Get("b", value));
    EXPECT_EQ(value.GetInt64(), 1);
    EXPECT_EQ(store.GetCount(), 2);
    // Three refusals: no equals sign, no name before it, and a name the dictionary does not have.
    EXPECT_FALSE(menu.GetVariableValues("page.mode", &store));
    EXPECT_FALSE(menu.GetVariableValues("=a", &store));
    EXPECT_FALSE(menu.GetVariableValues("no.such=a", &store));
}

// The macro is given a dictionary it shares with others, so all three menu calls answer false
// without a message. The single message expected comes from the null handle.
TEST(EditMenuTest, OnlyAnObjectOwningItsDictionaryHasAMenu) {
    macro_fakes::RecordingSink sink;
    SetMacroApiMessageSink(&sink);
    CMacro shared(nullptr, Dictionary(), &sink);
    std::string text = "kept";
    EXPECT_FALSE(GetMacroMenuTextAPI(&shared, CEditMenu::kFirstCommand, text));
    CStringToStringDictionary store;
    EXPECT_FALSE(GetVariableValuesMacroAPI(&shared, "page.mode=a", &store));
    TreeMenu root;
    EXPECT_FALSE(BuildMacroMenuAPI(&shared, &root, 0));
    EXPECT_FALSE(BuildMacroMenuAPI(nullptr, &root, 0));
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{"MacroAPI: Invalid handle Pointer"});
    // The sink is a local variable, so the API has to drop its address before the test returns.
    SetMacroApiMessageSink(nullptr);
}

} // namespace macro_recorder_test
