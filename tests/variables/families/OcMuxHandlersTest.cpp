// The OC-N multiplex handlers against the offline data layer, reached through the fixture
// registrations: the selected channel's range checks by level and rate, the set-all polarities,
// the mode from a macro variable, and the refusals.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oc_mux_handlers_test {

class OcMuxHandlersTest : public family_fixture::FamilyFixture {};

TEST_F(OcMuxHandlersTest, SelectedChannelsByLevel) {
    constexpr BYTE kAsRead = 0x40;
    const struct {
        const char* line;
        WORD structId;
        std::size_t width;
        std::uint32_t channel;
        BYTE change;
    } cases[] = {
        {"connection1.telecom.oc192.muxinterfaceconfiguration.sts1.selectedtimeslot=192", 35, 2,
         191, 2},
        {"connection1.telecom.oc192.muxinterfaceconfiguration.sts1.selectedtimeslot=[variable]", 35,
         2, 0x7777, kAsRead}, // code 192: nothing written
        {"connection1.telecom.oc192.muxinterfaceconfiguration.sts12c.selectedtimeslot=16", 35, 2,
         15, 2},
        {"connection1.telecom.oc192.muxinterfaceconfiguration.sts12c.selectedtimeslot=[variable]",
         35, 2, 16, 2},
        {"connection1.telecom.oc48.muxinterfaceconfiguration.sts48c.selectedtimeslot=1", 34, 2, 0,
         2},
        {"connection1.telecom.oc48.muxinterfaceconfiguration.sts1.selectedtimeslot=[variable]", 34,
         2, 0x7777, 2}, // out of range, the code written all the same
        {"connection1.telecom.oc48.muxinterfaceconfiguration.sts3c.selectedtimeslot=[variable]", 34,
         2, 0x7777, kAsRead},
        {"connection1.telecom.oc12.muxinterfaceconfiguration.sts1.selectedtimeslot=12", 33, 2, 11,
         2},
        {"connection1.telecom.oc3.muxinterfaceconfiguration.sts1.timeslot=3", 32, 1, 2, 2},
    };
    for (const auto& c : cases) {
        Put<std::uint16_t>(c.structId, 6, 0x7777);
        Put<BYTE>(c.structId, 4, kAsRead);
        const auto bytes = SentRecord(c.line, c.structId);
        const std::uint32_t channel = c.width == 2 ? At<std::uint16_t>(bytes, 6) : bytes[6];
        EXPECT_EQ(channel, c.width == 2 ? c.channel : (c.channel & 0xFF)) << c.line;
        EXPECT_EQ(bytes[4], c.change) << c.line;
    }
}

TEST_F(OcMuxHandlersTest, SetAllPolaritiesByRate) {
    auto bytes =
        SentRecord("connection1.telecom.oc12.muxinterfaceconfiguration.sts1.setallon=on", 33);
    EXPECT_EQ(At<std::uint16_t>(bytes, 9), 0u);
    EXPECT_EQ(bytes[4], 8);
    bytes = SentRecord("connection1.telecom.oc12.muxinterfaceconfiguration.sts3c.setalloff=x", 33);
    EXPECT_EQ(bytes[11], 0xFF);
    bytes = SentRecord("connection1.telecom.oc48.muxinterfaceconfiguration.sts1.setallon=on", 34);
    EXPECT_EQ(At<std::uint64_t>(bytes, 9), 0xFFFFu);
    bytes = SentRecord("connection1.telecom.oc192.muxinterfaceconfiguration.sts3c.setallon=on", 35);
    EXPECT_EQ(bytes[33], 0xFF);
    EXPECT_EQ(bytes[34], 0x00);
    Put<BYTE>(35, 4, 0x55);
    bytes = SentRecord("connection1.telecom.oc192.muxinterfaceconfiguration.sts1.setallon=on", 35);
    EXPECT_EQ(bytes[4], 0x55); // sent as read
}

TEST_F(OcMuxHandlersTest, ModeTcmContentAndDefault) {
    auto bytes = SentRecord("advancedfeature.[r].setvalue=3\n"
                            "connection1.telecom.oc48.muxinterfaceconfiguration.mode=[r]",
                            34);
    EXPECT_EQ(bytes[5], 3);
    EXPECT_EQ(bytes[4], 1);
    bytes = SentRecord("connection1.telecom.oc3.muxinterfaceconfiguration.enabletcm=off", 32);
    EXPECT_EQ(bytes[14], 0);
    EXPECT_EQ(bytes[4], 16);
    bytes = SentRecord("connection1.telecom.oc192.muxinterfaceconfiguration.enabletcm=off", 35);
    EXPECT_EQ(bytes[165], 1);
    bytes = SentRecord(
        "connection1.telecom.oc12.muxinterfaceconfiguration.sts3c.usedsts-1scontent=ais", 33);
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(bytes[4], 4);
    const auto writes =
        PlayOne("connection1.telecom.oc48.muxinterfaceconfiguration.sts12c.default=on");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].member, "RestoreDefaultSTS48MuxConfig");
}

// A macro variable's value replaces the list code unchecked, -1 too: the mode takes its low 8
// bits, the selected channel without a range check its low 16 bits. OC-3's mode refuses -1 itself.
TEST_F(OcMuxHandlersTest, AMacroVariableOfMinusOneIsWrittenAsItIs) {
    const struct {
        const char* item;
        WORD structId;
        std::size_t offset;
        std::size_t width;
    } cases[] = {
        {"oc48.muxinterfaceconfiguration.mode", 34, 5, 1},
        {"oc192.muxinterfaceconfiguration.mode", 35, 5, 1},
        {"oc12.muxinterfaceconfiguration.mode", 33, 5, 1},
        {"oc192.muxinterfaceconfiguration.sts12c.selectedtimeslot", 35, 6, 2},
        {"oc192.muxinterfaceconfiguration.sts48c.selectedtimeslot", 35, 6, 2},
        {"oc192.muxinterfaceconfiguration.sts192c.selectedtimeslot", 35, 6, 2},
        {"oc48.muxinterfaceconfiguration.sts12c.selectedtimeslot", 34, 6, 2},
        {"oc12.muxinterfaceconfiguration.sts12c.selectedtimeslot", 33, 6, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto bytes = SentRecord("advancedfeature.[r].setvalue=-1\nconnection1.telecom." +
                                          std::string(c.item) + "=[r]",
                                      c.structId);
        ASSERT_GE(bytes.size(), c.offset + c.width);
        for (std::size_t i = 0; i < c.width; ++i) {
            EXPECT_EQ(bytes[c.offset + i], 0xFF) << i;
        }
        EXPECT_TRUE(Shown().empty());
    }
    EXPECT_TRUE(PlayOne("advancedfeature.[r].setvalue=-1\n"
                        "connection1.telecom.oc3.muxinterfaceconfiguration.mode=[r]")
                    .empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "wrong value for  <<connection1.telecom.oc3.muxinterfaceconfiguration."
                           "mode=[r]>>"}));
}

TEST_F(OcMuxHandlersTest, Refusals) {
    const struct {
        const char* line;
        const char* prefix;
    } cases[] = {
        {"connection1.telecom.oc192.muxinterfaceconfiguration.sts12c.selectedtimeslot=17",
         "Wrong Value For <<"},
        {"connection1.telecom.oc48.muxinterfaceconfiguration.mode=sts-3", "Wrong Value For <<"},
        {"connection1.telecom.oc3.muxinterfaceconfiguration.sts1.usedcontent=x",
         "wrong value for  <<"},
        {"connection1.telecom.oc3.muxinterfaceconfiguration.mode=sts-12c", "wrong value for  <<"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.prefix + std::string(c.line) + ">>"}));
    }
}

// With echo on, the OC-N multiplex lines show their echo before their record goes to the unit.
TEST_F(OcMuxHandlersTest, TheEchoComesBeforeTheSet) {
    std::vector<std::size_t> shownAtWrite;
    offline.SetWriteObserver(
        [&](std::string_view member, WORD structId, std::span<const BYTE> bytes) {
            shownAtWrite.push_back(sink.Shown().size());
            written.push_back({std::string(member), structId, {bytes.begin(), bytes.end()}});
        });
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
    } cases[] = {
        {handler_ids::kOC192MuxInterfaceConfigurationSTS12CVariable, 3398,
         "connection1.telecom.oc192.muxinterfaceconfiguration.sts12c.setalloff=on"},
        {handler_ids::kOC12MuxInterfaceConfigurationSTS3CVariable, 1890,
         "connection1.telecom.oc12.muxinterfaceconfiguration.sts3c.setalloff=on"},
        {handler_ids::kOC3MuxInterfaceConfigurationVariable, 1289,
         "connection1.telecom.oc3.muxinterfaceconfiguration.enabletcm=off"},
    };
    for (const auto& c : cases) {
        shownAtWrite.clear();
        const std::size_t before = sink.Shown().size();
        EXPECT_EQ(CallDirect(c.id, c.slot, c.line, true), 1) << c.line;
        ASSERT_EQ(shownAtWrite.size(), 1u) << c.line;
        EXPECT_EQ(shownAtWrite[0], before + 1) << c.line << ": the echo is shown first";
        EXPECT_EQ(sink.Shown().size(), before + 1) << c.line;
    }
}

} // namespace oc_mux_handlers_test
