// The transmit overhead handlers against the offline data layer: the byte or trace each line
// writes into the transmit overhead record it sends, the lines refused, and the page commands.

#include "src/variables/core/HandlerIds.h"
#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace overhead_handlers_test {

class OverheadHandlersTest : public family_fixture::FamilyFixture {
protected:
    // The record the line sent, after checking it was sent once as the transmit copy.
    std::vector<BYTE> Sent(const std::string& line) {
        const auto writes = PlayOne(line);
        EXPECT_EQ(writes.size(), 1u) << line;
        if (writes.size() != 1) {
            return std::vector<BYTE>(343);
        }
        EXPECT_EQ(writes[0].member, "SetSonetTxOverheadConfig") << line;
        EXPECT_EQ(writes[0].structId, 5) << line;
        EXPECT_TRUE(Shown().empty()) << line << ::testing::PrintToString(Shown());
        return writes[0].bytes;
    }
};

TEST_F(OverheadHandlersTest, OverheadBytesInBaseSixteen) {
    const struct {
        const char* line;
        std::size_t at;
        BYTE value;
    } cases[] = {
        {"connection1.telecom.sonet.transmit.section.d1=3c", 10, 0x3C},
        {"connection1.telecom.sonet.transmit.section.d1=0x3c", 10, 0x3C},
        {"connection1.telecom.sonet.transmit.section.d1=13c", 10, 0x3C}, // low eight bits
        {"connection1.telecom.sonet.transmit.section.d1=zz", 10, 0},     // no digit gives 0
        {"connection2.telecom.sdh.transmit.section.d1=a5", 10, 0xA5},
        {"connection1.telecom.sonet.transmit.section.e1=7", 8, 7},
        {"connection1.telecom.sdh.transmit.section.j0z0=01", 6, 1},
        {"connection1.telecom.sonet.transmit.section.f1=ff", 9, 0xFF},
        {"connection1.telecom.sdh.transmit.section.d3=-1", 12, 0xFF}, // negated modulo 2^32
        {"connection1.telecom.sonet.transmit.line.d4=44", 19, 0x44},
        {"connection1.telecom.sdh.transmit.line.d4=44", 19, 0x44}, // both standards, one byte
        {"connection1.telecom.sonet.transmit.line.d12=12", 27, 0x12},
        {"connection1.telecom.sdh.transmit.line.z2m1=2e", 29, 0x2E},
        {"connection1.telecom.sonet.transmit.line.e2=e2", 30, 0xE2},
        {"connection1.telecom.sonet.transmit.path.c2=13", 99, 0x13},
        {"connection1.telecom.sdh.transmit.path.z5=55", 105, 0x55},
    };
    for (const auto& c : cases) {
        const auto bytes = Sent(c.line);
        EXPECT_EQ(bytes[c.at], c.value) << c.line;
        EXPECT_EQ(At<std::uint32_t>(bytes, 213), 0u) << c.line; // the change word as read
    }
}

TEST_F(OverheadHandlersTest, J0TraceTakesEscapesAndBlankFills) {
    const std::string escaped = "\\54\\45\\53\\54\\20set";
    const struct {
        std::string value;
        std::string trace;
    } cases[] = {
        {escaped, "TEST set" + std::string(56, ' ')},
        {"", std::string(64, ' ')},
        {"ab\\", std::string("ab") + '\0' + std::string(61, ' ')},   // trailing backslash
        {"\\4z1", std::string("\x04") + "1" + std::string(62, ' ')}, // two characters eaten
        {"\\41" + std::string(70, 'x'), "A" + std::string(63, 'x')}, // an escape is one byte
        // A sign is not a hexadecimal digit: the byte is 0, both characters eaten.
        {"\\-5a", std::string(1, '\0') + "a" + std::string(62, ' ')},
        {"\\+ab", std::string(1, '\0') + "b" + std::string(62, ' ')},
        {"\\A-c", "\x0A" + std::string("c") + std::string(62, ' ')},
    };
    for (const char* name : {"connection1.telecom.sonet.transmit.section.j0trace=",
                             "connection2.telecom.sdh.transmit.section.j0trace="}) {
        for (const auto& c : cases) {
            const auto bytes = Sent(name + c.value);
            EXPECT_EQ(std::string(bytes.begin() + 146, bytes.begin() + 210), c.trace)
                << name << c.value;
            EXPECT_EQ(bytes[210], 0) << "nothing past the trace";
        }
    }
}

TEST_F(OverheadHandlersTest, J1TraceIsCutAtSixtyFourAndZeroFilled) {
    Put<BYTE>(5, 60, 0x77);
    auto bytes = Sent("connection1.telecom.sonet.transmit.path.j1=abc");
    EXPECT_EQ(std::string(bytes.begin() + 34, bytes.begin() + 37), "abc");
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 37, bytes.begin() + 98), std::vector<BYTE>(61, 0));
    bytes = Sent("connection1.telecom.sdh.transmit.path.j1=" + std::string(70, 'q'));
    EXPECT_EQ(std::string(bytes.begin() + 34, bytes.begin() + 98), std::string(64, 'q'));
    EXPECT_EQ(bytes[98], 0);
}

TEST_F(OverheadHandlersTest, J0FormatByListAndRefusals) {
    EXPECT_EQ(Sent("connection1.telecom.sonet.transmit.section.j0format=16-bytes")[217], 1);
    EXPECT_EQ(Sent("connection1.telecom.sdh.transmit.section.j0format=64-bytes")[217], 2);
    EXPECT_EQ(Sent("connection1.telecom.sonet.transmit.section.j0format=1-byte")[217], 0);
    EXPECT_TRUE(PlayOne("connection1.telecom.sonet.transmit.section.j0format=32-bytes").empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wrong Value For <<connection1.telecom.sonet."
                                                 "transmit.section.j0format=32-bytes>>"}));
}

TEST_F(OverheadHandlersTest, PageCommandsSendOrRestore) {
    Put<BYTE>(5, 10, 0x5A);
    Put<std::uint32_t>(5, 213, 4);
    std::vector<BYTE> cached(343);
    offline.ReadCache(5, 0, cached.data(), 343);
    for (const char* line : {"connection1.telecom.sonet.transmit.updatetx=anything",
                             "connection1.telecom.sonet.transmit.sonet_tx_hexa=on",
                             "connection1.telecom.sdh.transmit.passthroughcheck=on",
                             "connection1.telecom.sdh.transmit.updatetx=on"}) {
        EXPECT_EQ(Sent(line), cached) << line; // unchanged, change word included
    }
    for (const char* line : {"connection1.telecom.sonet.transmit.default=on",
                             "connection1.telecom.sdh.transmit.default=off"}) {
        const auto writes = PlayOne(line);
        ASSERT_EQ(writes.size(), 1u) << line;
        EXPECT_EQ(writes[0].member, "RestoreDefaultSonetTxOverheadConfig") << line;
    }
}

TEST_F(OverheadHandlersTest, EchoFormsBySection) {
    namespace ids = handler_ids;
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
        std::vector<std::string> shown;
    } cases[] = {
        {ids::kSonetTransmitSectionVariable, 4554, "c.t.sonet.transmit.section.d1=3c", {}},
        {ids::kSdhTransmitLineVariable,
         10782,
         "c.t.sdh.transmit.line.d4=1",
         {"c.t.sdh.transmit.line.d4= 1"}},
        {ids::kSonetTransmitVariable,
         4593,
         "c.t.sonet.transmit.updatetx=on",
         {"c.t.sonet.transmit.updatetx= on"}},
        {ids::kSonetTransmitVariable, 4592, "c.t.sonet.transmit.default=on", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CallDirect(c.id, c.slot, c.line, true), 1) << c.line;
        EXPECT_EQ(Shown(), c.shown) << c.line;
    }
}

TEST_F(OverheadHandlersTest, UnservedSlotReadsButSendsNothing) {
    EXPECT_EQ(CallDirect(handler_ids::kSonetTransmitLineVariable, 4566,
                         "connection1.telecom.sonet.transmit.line.x=1"),
              0);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "wrong value for <<connection1.telecom.sonet.transmit.line.x=1>>"}));
}

} // namespace overhead_handlers_test
