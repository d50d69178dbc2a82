// The timing slips panels of the four PDH interfaces: values and their caps, the field mask with
// the lock, the current indicators by the started flag, items of other interfaces, the blocked
// types of the other test, the clock-slip switch, and help ids.

#include "src/panels/measure/TimingSlipsDlg.h"
#include "platform/ui/TvkControls.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/measure/TimingSlipsResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace timing_slips_dlg_test {

namespace ids = timing_slips;

// structId serves both as the panel's constructor argument and as the item id of its analyser
// record. connectorId is the item id of the connector record, where the clock-slip switch is
// stored.
struct Interface {
    DWORD structId;
    DWORD type; // a test type that owns the interface's analyser
    std::size_t size;
    DWORD connectorId;
    std::size_t connectorSize;
    const char* title;
};
// Tests pick rows by position (0 DS1, 1 DS3, 2 E1, 3 E3), so a new row belongs at the end.
const Interface kInterfaces[] = {
    {2, 1, sizeof(DS1_ANALYSER_CONFIG), 25, sizeof(DS1_CONNECTOR_CONFIG), "DS1 Timing Slips"},
    {4, 2, sizeof(DS3_ANALYSER_CONFIG), 26, sizeof(DS3_CONNECTOR_CONFIG), "DS3 Timing Slips"},
    {73, 53, sizeof(E1_ANALYSER_CONFIG), 74, sizeof(E1_CONNECTOR_CONFIG), "E1 Timing Slips"},
    {69, 54, sizeof(E3_ANALYSER_CONFIG), 70, sizeof(E3_CONNECTOR_CONFIG), "E3 Timing Slips"},
};

// Copies bytes because record offsets need not be aligned. Callers name T where the width matters,
// since it decides how many bytes are overwritten; the record must reach to offset plus that
// width.
template <class T> void PutAt(std::vector<BYTE>& record, std::size_t offset, T value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}

// The tests put a record into the data layer and then send the panel its item id with a null
// record, so the values it shows have to come from the data layer and not from the event.
class TimingSlipsDlgTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // Test 1 of `type0` (started as given) and Test 2 of `type1`.
    void SetTests(DWORD type0, std::uint8_t started, DWORD type1) {
        // Each test takes 17 bytes from offset 4, with the started flag 12 bytes after the type.
        // SetTests(2, 1, 1) writes type 2 at 4, flag 1 at 16, type 1 at 21 and flag 1 at 33; Test
        // 2 is always marked started.
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type0, 4);
        record[16] = started;
        std::memcpy(record.data() + 21, &type1, 4);
        record[33] = 1;
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
    std::unique_ptr<CzvtTimingSlipsDlg> Shown(const Interface& i, std::uint8_t started = 1,
                                              DWORD otherType = 0) {
        // The tests are set before the panel is built, so it finds an owner for its interface from
        // the start.
        SetTests(i.type, started, otherType);
        auto panel = std::make_unique<CzvtTimingSlipsDlg>(&host, &uds, i.structId);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    void PushSlips(
        const Interface& i,
        const std::function<void(std::vector<BYTE>&, const timing_slips::SlipLayout&)>& fill) {
        const timing_slips::SlipLayout* layout = timing_slips::SlipLayoutOf(i.structId);
        ASSERT_NE(layout, nullptr);
        // The record starts zeroed, so a fill that leaves out at[0] pushes an empty field mask.
        std::vector<BYTE> record(i.size, 0);
        PutAt<DWORD>(record, 0, static_cast<DWORD>(i.size));
        fill(record, *layout);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, i.structId, record.data(),
                                          static_cast<DWORD>(record.size()));
        // Drops what the push itself recorded. The panel has not been told yet: the caller sends
        // OnTargetEvent when it wants a refresh.
        notifications.Clear();
    }
    // Reads how the button is drawn, which is a different question from IsWindowEnabled, used here
    // for the value fields.
    static bool Look(CzvtTimingSlipsDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).IsEnabledLook();
    }
};

TEST_F(TimingSlipsDlgTest, ValuesOfEachInterfaceWithTheBitCountCap) {
    struct Case {
        int bits;
        bool capped;
    };
    for (const Interface& i : kInterfaces) {
        auto panel = Shown(i);
        const timing_slips::SlipLayout* layout = timing_slips::SlipLayoutOf(i.structId);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), i.title);
        const int cap = layout->bitCountCap;
        // The cap is matched by equality, not as an upper limit. With a cap of 100, a count of 100
        // shows " > 99", while 99 and 101 show as plain numbers.
        for (const Case& c : {Case{cap, true}, Case{cap - 1, false}, Case{cap + 1, false}}) {
            PushSlips(i, [&](std::vector<BYTE>& r, const timing_slips::SlipLayout& l) {
                // Sets bits 0 to 19, which include each mask bit the other tests in this file use.
                PutAt<DWORD>(r, l.at[0], 0xFFFFF);
                PutAt<DWORD>(r, l.at[1], 5);
                PutAt<DWORD>(r, l.at[2], 6);
                PutAt<std::int16_t>(r, l.at[3], -3);
                // A count with just the top bit set must read "Overflow", and the NaN rate below
                // must read "Nan".
                PutAt<DWORD>(r, l.at[4], 0x80000000u);
                PutAt<std::int16_t>(r, l.at[5], static_cast<std::int16_t>(c.bits));
                PutAt<double>(r, l.at[6], std::numeric_limits<double>::quiet_NaN());
                PutAt<DWORD>(r, l.at[7], 12);
                // One pattern indicator and one LOS indicator are set, each a single byte. The
                // other pattern indicator stays 0, which shows that the two are read from separate
                // places.
                r[l.at[8]] = 1;
                r[l.at[19]] = 1;
                PutAt<DWORD>(r, l.at[20], 99);
            });
            panel->OnTargetEvent(i.structId, nullptr);
            const std::string expected =
                c.capped ? " > " + std::to_string(cap - 1) : std::to_string(c.bits);
            EXPECT_EQ(panel->GetDlgItemText(ids::IDC_BIT_COUNT), expected) << i.title;
        }
        // These checks see the last push, but the fields they read got the same values in all
        // three passes.
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_FRAME_PLUS), "5") << i.title;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_FRAME_MINUS), "6") << i.title;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_CLOCK), "-3") << i.title;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_PATTERN_COUNT), "Overflow") << i.title;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_PATTERN_RATE), "Nan") << i.title;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_PATTERN_SECONDS), "12") << i.title;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LOS_SECONDS), "99") << i.title;
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_PATTERN_C).GetValue(), 1) << i.title;
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_PATTERN_H).GetValue(), 0) << i.title;
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_LOS_H).GetValue(), 1) << i.title;
    }
}

TEST_F(TimingSlipsDlgTest, TheFieldMaskAppliesOnlyWhenItChangesEvenUnderTheLock) {
    const Interface& ds1 = kInterfaces[0];
    auto panel = Shown(ds1);
    const auto pushMask = [&](DWORD mask) {
        PushSlips(ds1, [&](std::vector<BYTE>& r, const timing_slips::SlipLayout& l) {
            PutAt<DWORD>(r, l.at[0], mask);
        });
        panel->OnTargetEvent(ds1.structId, nullptr);
    };
    // The mask is 0x18001. Bit 0 enables the frame plus field and its label; bit 14 is missing, so
    // IDC_LOR_C stays dim while the LOR label and IDC_LOR_H light up.
    pushMask((1u << 0) | (1u << 16) | (1u << 15));
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_FRAME_PLUS)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_FRAME_MINUS)->IsWindowEnabled());
    EXPECT_TRUE(panel->Control<CTvkStatic>(ids::IDC_FRAME_PLUS_LABEL).IsEnabledLook());
    EXPECT_FALSE(panel->Control<CTvkStatic>(ids::IDC_CLOCK_LABEL).IsEnabledLook());
    EXPECT_TRUE(panel->Control<CTvkStatic>(ids::IDC_LOR_LABEL).IsEnabledLook());
    EXPECT_FALSE(panel->Control<CTvkStatic>(ids::IDC_PATTERN_LABEL).IsEnabledLook());
    EXPECT_TRUE(Look(*panel, ids::IDC_LOR_H));
    EXPECT_FALSE(Look(*panel, ids::IDC_LOR_C));

    // The lock is set in the data layer first, and the panel takes it up when item 202 arrives.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_FRAME_PLUS)->IsWindowEnabled());
    EXPECT_FALSE(Look(*panel, ids::IDC_RESET));
    EXPECT_FALSE(Look(*panel, ids::IDC_ENABLE_CLOCK_SLIP));
    // While locked the panel gives up its subscription to the DS1 analyser record, and it takes it
    // back when the lock is lifted.
    EXPECT_EQ(Subscription(2, panel.get()), 0);
    // The same mask again: the lock's states stay.
    pushMask((1u << 0) | (1u << 16) | (1u << 15));
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_FRAME_PLUS)->IsWindowEnabled());
    // A new mask applies its bits, lock or not.
    pushMask(1u << 1);
    // Mask 0x2 differs from the stored 0x18001, so it is applied despite the lock. Frame plus
    // stays disabled because bit 0 is now clear.
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_FRAME_MINUS)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_FRAME_PLUS)->IsWindowEnabled());

    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Look(*panel, ids::IDC_RESET));
    // Lifting the lock applies the mask afresh.
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_FRAME_MINUS)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_FRAME_PLUS)->IsWindowEnabled());
    EXPECT_EQ(Subscription(2, panel.get()), 1);
}

TEST_F(TimingSlipsDlgTest, CurrentIndicatorsFollowTheStartedFlag) {
    const Interface& e1 = kInterfaces[2];
    struct Case {
        std::uint8_t started;
        bool pattern;
        bool frame;
        bool lor;
        bool los;
    };
    // Mask bits 7 (pattern) and 14 (LOR) only.
    const Case cases[] = {{0, false, false, false, false}, {1, true, false, true, false}};
    // With the flag at 0 the current indicators stay dim even where their mask bits are set. Frame
    // and LOS stay dim in both cases because their bits are clear.
    for (const Case& c : cases) {
        SetTests(e1.type, c.started, 0);
        PushSlips(e1, [](std::vector<BYTE>& r, const timing_slips::SlipLayout& l) {
            PutAt<DWORD>(r, l.at[0], (1u << 7) | (1u << 14));
        });
        // The panel is built after the tests and the record are in place, so the states checked
        // come from showing it, with no event sent.
        CzvtTimingSlipsDlg panel(&host, &uds, e1.structId);
        panel.ShowWindow(SW_SHOW);
        // The int conversion makes a failure print the flag as a number; a uint8_t would print as
        // a character.
        EXPECT_EQ(Look(panel, ids::IDC_PATTERN_C), c.pattern) << int{c.started};
        EXPECT_EQ(Look(panel, ids::IDC_FRAME_C), c.frame) << int{c.started};
        EXPECT_EQ(Look(panel, ids::IDC_LOR_C), c.lor) << int{c.started};
        EXPECT_EQ(Look(panel, ids::IDC_LOS_C), c.los) << int{c.started};
    }
}

TEST_F(TimingSlipsDlgTest, OnlyThePanelsOwnRecordsReachIt) {
    SetTests(2, 1, 1); // Test 1 DS3, Test 2 DS1
    CzvtTimingSlipsDlg ds1(&host, &uds, 2);
    CzvtTimingSlipsDlg ds3(&host, &uds, 4);
    ds1.ShowWindow(SW_SHOW);
    ds3.ShowWindow(SW_SHOW);
    // The index follows from which test owns the interface: DS1 sits in Test 2, so its panel
    // answers 1, and DS3 in Test 1 answers 0.
    EXPECT_EQ(ds1.TestIndex(), 1);
    EXPECT_EQ(ds3.TestIndex(), 0);
    PushSlips(kInterfaces[1], [](std::vector<BYTE>& r, const timing_slips::SlipLayout& l) {
        PutAt<DWORD>(r, l.at[1], 44);
    });
    // Both panels get the same DS3 item. The DS1 panel must ignore it and keep showing "0".
    ds1.OnTargetEvent(4, nullptr);
    ds3.OnTargetEvent(4, nullptr);
    EXPECT_EQ(ds1.GetDlgItemText(ids::IDC_FRAME_PLUS), "0");
    EXPECT_EQ(ds3.GetDlgItemText(ids::IDC_FRAME_PLUS), "44");
    // The DS3 connector's clock slip on: item 26 moves only the DS3 panel's switch.
    DS3_CONNECTOR_CONFIG connector{};
    // Starts from the stored connector so that, apart from the size word, the push changes just
    // byte 20, the DS3 enable flag.
    uds.GetDS3ConnectorConfig(connector, 0);
    std::vector<BYTE> bytes(sizeof connector);
    std::memcpy(bytes.data(), &connector, sizeof connector);
    PutAt<DWORD>(bytes, 0, static_cast<DWORD>(bytes.size()));
    bytes[20] = 1;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 26, bytes.data(),
                                      static_cast<DWORD>(bytes.size()));
    ds1.OnTargetEvent(26, nullptr);
    ds3.OnTargetEvent(26, nullptr);
    EXPECT_EQ(ds3.Control<CTvkBttn>(ids::IDC_ENABLE_CLOCK_SLIP).GetValue(), 1);
    EXPECT_EQ(ds1.Control<CTvkBttn>(ids::IDC_ENABLE_CLOCK_SLIP).GetValue(), 0);
}

TEST_F(TimingSlipsDlgTest, TheOtherTestsBlockedTypesDimTheDs3AndE3Switch) {
    struct Case {
        DWORD structId;
        DWORD type;
        bool follows;
    };
    for (const Case& c :
         {Case{4, 2, true}, Case{69, 54, true}, Case{2, 1, false}, Case{73, 53, false}}) {
        SetTests(c.type, 1, 3);
        CzvtTimingSlipsDlg panel(&host, &uds, c.structId);
        panel.ShowWindow(SW_SHOW);
        EXPECT_TRUE(Look(panel, ids::IDC_ENABLE_CLOCK_SLIP)) << c.structId;
        // Type 74 in Test 2 blocks the switch on DS3 and E3, and item 38 makes the panel look at
        // the tests again. For struct 4 the switch goes enabled, dim, enabled; for struct 2 it
        // stays enabled throughout.
        SetTests(c.type, 1, 74);
        panel.OnTargetEvent(38, nullptr);
        EXPECT_EQ(Look(panel, ids::IDC_ENABLE_CLOCK_SLIP), !c.follows) << c.structId;
        // Going back to type 3 must enable the switch again, so the block may not outlast the type
        // that caused it.
        SetTests(c.type, 1, 3);
        panel.OnTargetEvent(38, nullptr);
        EXPECT_TRUE(Look(panel, ids::IDC_ENABLE_CLOCK_SLIP)) << c.structId;
    }
    EXPECT_TRUE(timing_slips::IsClockSlipBlockingType(74));
    EXPECT_TRUE(timing_slips::IsClockSlipBlockingType(216));
    EXPECT_FALSE(timing_slips::IsClockSlipBlockingType(3));
    // 193 lies between the blocking types 74 and 216 and yet does not block, so the rule cannot be
    // reduced to one range.
    EXPECT_FALSE(timing_slips::IsClockSlipBlockingType(193));
}

TEST_F(TimingSlipsDlgTest, TheClockSlipSwitchWritesTheConnectorWithItsCode) {
    struct Case {
        std::size_t interface;
        std::size_t enable;
        std::size_t code;
        DWORD value;
    };
    // Columns are the row in kInterfaces, the enable byte's offset, the code's offset and the code
    // expected. The code starts 6 bytes before the enable byte in each row, such as 9 and 15 for
    // DS1.
    const Case cases[] = {{0, 15, 9, 32}, {1, 20, 14, 16}, {2, 15, 9, 32}, {3, 14, 8, 16}};
    for (const Case& c : cases) {
        const Interface& i = kInterfaces[c.interface];
        auto panel = Shown(i);
        ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_ENABLE_CLOCK_SLIP));
        std::vector<BYTE> stored(i.connectorSize);
        // Reads back the stored connector record instead of the button, so the test proves that
        // the click reached the data layer.
        uds.ReadCache(static_cast<WORD>(i.connectorId), 0, stored.data(),
                      static_cast<DWORD>(stored.size()));
        DWORD code = 0;
        // Copied out because the code can start at an odd offset, such as 9.
        std::memcpy(&code, stored.data() + c.code, sizeof code);
        EXPECT_EQ(stored[c.enable], 1) << i.title;
        EXPECT_EQ(code, c.value) << i.title;
    }
}

TEST_F(TimingSlipsDlgTest, HelpIdsFromEachPanelsBase) {
    struct Case {
        std::size_t interface;
        DWORD base;
        DWORD window;
    };
    // Control help ids are the panel's base plus a fixed offset, so the DS1 switch gives 0x83000 +
    // 25 = 0x83019. The window's own help id is a separate number that does not follow from the
    // base.
    for (const Case& c : {Case{0, 0x83000, 123}, Case{1, 0x84000, 128}, Case{2, 0x85000, 297},
                          Case{3, 0x86000, 294}}) {
        auto panel = Shown(kInterfaces[c.interface]);
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TITLE)), c.base + 1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_FRAME_RATE)), c.base + 3);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_LOS_C)), c.base + 11);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_ENABLE_CLOCK_SLIP)),
                  c.base + 25);
        // IDC_HEAD_H has no offset of its own here, and a point on it answers with the bare base.
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_HEAD_H)), c.base);
    }
}

TEST_F(TimingSlipsDlgTest, APanelWhoseInterfaceNoTestOwnsDrawsNothing) {
    SetTests(8, 1, 0); // OC-3 with a DS1: no DS3 analyser owner
    CzvtTimingSlipsDlg panel(&host, &uds, 4);
    panel.ShowWindow(SW_SHOW);
    EXPECT_FALSE(panel.HasTest());
    // A record is pushed although no test owns DS3, so the 44 is there to be found and the panel
    // must still not show it.
    PushSlips(kInterfaces[1], [](std::vector<BYTE>& r, const timing_slips::SlipLayout& l) {
        PutAt<DWORD>(r, l.at[1], 44);
    });
    panel.OnTargetEvent(4, nullptr);
    // Empty text, not "0": a panel that has a test but no values yet shows "0", as the DS1 panel
    // does above.
    EXPECT_EQ(panel.GetDlgItemText(ids::IDC_FRAME_PLUS), "");
    EXPECT_EQ(Subscription(4, &panel), 0);
}

} // namespace timing_slips_dlg_test
