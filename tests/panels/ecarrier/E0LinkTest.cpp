// The E0 pages against the target simulator over UDP on loopback: the captured bytes and the
// received signalling the E0 model pushes are drawn while a page is shown and not while hidden.

#include "platform/ui/TestSeam.h"
#include "sim/ChannelFamilyModels.h"
#include "sim/TargetSimulator.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E0ReceiveData.h"
#include "src/panels/ecarrier/E0ReceiveSig.h"
#include "src/panels/ecarrier/E0TransmitSig.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

namespace e0_link_test {

using sui::test::Eventually;

// Drives the real data layer and three E0 pages against a simulator that answers over the link, so
// a byte travels from the target's record through the network and the uds cache into an edit. Each
// receive test repeats one order: push into the simulator's record, wait until the cached copy
// holds the byte, then hand the page its data event by hand. The wait matters because delivery is
// asynchronous, and an event sent too early would draw the previous capture. The transmit test
// runs the other way, from typed text and clicks to the record held by the simulator.
class E0LinkTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        // A fatal assertion inside a helper leaves just that helper; the wrapper makes SetUp stop
        // as well, so no test goes on without a link.
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        g_nLanguage = 0;
        // Test 1 is an E1 line test, started; it owns the E1 interface.
        ASSERT_TRUE(StartTest(70));
        // Ownership arrives some time after the start, so it is polled into a fresh table on each
        // try. Entry 2 has to name test index 0 before the generator is configured.
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[2] == 0;
        }));
        // The current configuration is read first and three fields are changed, which leaves the
        // others as the target reported them. Framing 1 with fractional on is a pair that both
        // receive pages accept; with fractional off they would show "n/a" and the IsActive checks
        // would fail.
        E1_GENERATOR_CONFIG generator{};
        uds.GetE1GeneratorConfig(generator, 0);
        generator.framing = 1;
        generator.fractional2M = 1;
        generator.changeWord = 0x4000;
        ASSERT_EQ(uds.SetE1GeneratorConfig(generator), 1);
    }
    void TearDown() override {
        // Polling ends while the link is still open, so no poll is left running against a closed
        // one.
        uds.StopPolling();
        CloseLink();
    }
    // The target captures `byte` in timeslot `t` and pushes the record.
    bool Push(std::size_t t, BYTE byte) {
        // The record is read, changed in one timeslot and written back, so bytes from earlier
        // pushes survive. The returned event makes the simulator announce item 86; without it the
        // new byte would stay in the model.
        return target.SendFrom<sim::RecordFamilyModel>(
            CE0Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E0_RX_DATA record = model.Read<E0_RX_DATA>(86);
                record.received[t] = byte;
                model.Write(86, record);
                return std::vector<sim::ModelOut>{model.Event(12, 86)};
            });
    }
    bool PushSignaling(std::size_t t, BYTE byte) {
        // Same read, change and write as Push, but on record 84 with its own event number, 10
        // instead of 12.
        return target.SendFrom<sim::RecordFamilyModel>(
            CE0Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                E0_RX_SIGNALING record = model.Read<E0_RX_SIGNALING>(84);
                record.abcd[t] = byte;
                model.Write(84, record);
                return std::vector<sim::ModelOut>{model.Event(10, 84)};
            });
    }
    bool CachedSignaling(std::size_t t, BYTE byte) {
        return Eventually([&] {
            E0_RX_SIGNALING cached{};
            uds.GetE0RxSignaling(cached, 0);
            return cached.abcd[t] == byte;
        });
    }
    // True once the data layer's copy holds the byte, false if it does not turn up before
    // Eventually gives up. This proves arrival in the cache and says nothing about what a page has
    // drawn.
    bool Cached(std::size_t t, BYTE byte) {
        return Eventually([&] {
            E0_RX_DATA cached{};
            uds.GetE0RxData(cached, 0);
            return cached.received[t] == byte;
        });
    }

    // Parent of the pages. They are locals of the test bodies, so they are destroyed before this
    // member.
    measure_test_support::SubPage host;
};

TEST_F(E0LinkTest, PushedBytesAreDrawnWhileShown) {
    CzvtE0ReceiveData page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(page.IsActive());
    struct Case {
        std::size_t timeslot;
        BYTE byte;
        const char* hex;
        const char* binary;
    };
    // The values check leading zeros and bit order: 0x0F must read "0F" and "00001111", not "F"
    // and "1111", while 0x80 puts its single set bit at the left. Timeslots 1, 16 and 31 cover
    // both ends and the middle.
    const Case cases[] = {
        {1, 0xA5, "A5", "10100101"}, {16, 0x0F, "0F", "00001111"}, {31, 0x80, "80", "10000000"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Push(c.timeslot, c.byte)) << c.timeslot;
        ASSERT_TRUE(Cached(c.timeslot, c.byte)) << c.timeslot;
        page.OnTargetEvent(CzvtE0ReceiveData::kDataItem, nullptr);
        const int t = static_cast<int>(c.timeslot);
        EXPECT_EQ(page.GetDlgItemText(e0_receive_data::HexId(t)), c.hex) << t;
        EXPECT_EQ(page.GetDlgItemText(e0_receive_data::BinaryId(t)), c.binary) << t;
    }
    page.ShowWindow(SW_HIDE);
    // The cache does take 0x3C while the page is hidden, so the "A5" left from the first case
    // shows that the page ignored the event, not that the push was lost.
    ASSERT_TRUE(Push(1, 0x3C));
    ASSERT_TRUE(Cached(1, 0x3C));
    page.OnTargetEvent(CzvtE0ReceiveData::kDataItem, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e0_receive_data::HexId(1)), "A5");
}

TEST_F(E0LinkTest, PushedSignalingIsDrawnWhileShown) {
    CzvtE0ReceiveSig page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(page.IsActive());
    struct Case {
        std::size_t timeslot;
        BYTE byte;
        const char* bits;
    };
    // Four bits are drawn from the low nibble: 0x3A gives A, "1010". Timeslot 16 reaches the cache
    // as 0x0F, yet its edit stays at "0000" instead of "1111".
    const Case cases[] = {{1, 0x0D, "1101"}, {16, 0x0F, "0000"}, {31, 0x3A, "1010"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(PushSignaling(c.timeslot, c.byte)) << c.timeslot;
        ASSERT_TRUE(CachedSignaling(c.timeslot, c.byte)) << c.timeslot;
        page.OnTargetEvent(CzvtE0ReceiveSig::kDataItem, nullptr);
        const int t = static_cast<int>(c.timeslot);
        EXPECT_EQ(page.GetDlgItemText(e0_receive_sig::AbcdId(t)), c.bits) << t;
    }
    page.ShowWindow(SW_HIDE);
    // 0x02 would be drawn as "0010"; the hidden page keeps "1101" from the first case.
    ASSERT_TRUE(PushSignaling(1, 0x02));
    ASSERT_TRUE(CachedSignaling(1, 0x02));
    page.OnTargetEvent(CzvtE0ReceiveSig::kDataItem, nullptr);
    EXPECT_EQ(page.GetDlgItemText(e0_receive_sig::AbcdId(1)), "1101");
}

// "Update Tx" sends the whole record: the typed bits of timeslot 5 at byte 9, its button at 41.
TEST_F(E0LinkTest, UpdateTxArrivesWhole) {
    CzvtE0TransmitSig page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(page.IsActive());
    page.SetDlgItemText(e0_transmit_sig::AbcdId(5), "1010");
    ASSERT_TRUE(ecarrier_test_support::ClickAtPlace(page, e0_transmit_sig::EnableId(5)));
    ASSERT_TRUE(ecarrier_test_support::ClickAtPlace(page, e0_transmit_sig::IDC_UPDATE_TX));
    // Declared outside the polling lambda so that the last snapshot is still there for the checks
    // on timeslot 16 below.
    std::array<BYTE, sizeof(E0_TX_SIGNALING)> bytes{};
    EXPECT_TRUE(Eventually([&] {
        target.WithModel<sim::RecordFamilyModel>(
            CE0Opcode::kOpcode, [&](sim::RecordFamilyModel& model) {
                const E0_TX_SIGNALING record = model.Read<E0_TX_SIGNALING>(85);
                std::memcpy(bytes.data(), &record, sizeof record);
            });
        // The ABCD bytes start at offset 4 and the button bytes at 36, so timeslot 5 lands at 4 +
        // 5 = 9 and 36 + 5 = 41. The typed "1010" becomes 0x0A. Both are awaited together, so a
        // record with just one of them does not pass.
        return bytes[9] == 0x0A && bytes[41] == 1;
    }));
    // Timeslot 16 was neither typed nor clicked, and both its bytes, 20 and 52, must go out as
    // zero.
    EXPECT_EQ(bytes[4 + 16], 0);
    EXPECT_EQ(bytes[36 + 16], 0);
}

} // namespace e0_link_test
