// The M13 and DS0 pages against the target simulator over UDP on loopback: the records the pages
// send reach the models with their codes, and the records the models push are shown.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/Ds1Model.h"
#include "sim/RecordFamilyModel.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/panels/tcarrier/Ds0Analyzer.h"
#include "src/panels/tcarrier/Ds0ReceiveData.h"
#include "src/panels/tcarrier/Ds0ReceiveSig.h"
#include "src/panels/tcarrier/Ds0TransmitSig.h"
#include "src/panels/tcarrier/M13Analyser.h"
#include "src/panels/tcarrier/M13Generator.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pdh_channel_link_test {

using sui::test::Eventually;

// Checks both directions of one loopback link. Either a page control is operated and the record
// held by the target's model is polled, or a model's record is edited and sent, awaited in the
// data layer `uds`, and then given to the page through OnTargetEvent. The two fixtures differ in
// the test type they start and in the model they read. Their SetUp has to start the test and see
// its resource table entry read 0 before a page is made. Records cross the link asynchronously, so
// a value is awaited with Eventually before the fields that came with it are read.
constexpr DWORD kM13Opcode = 10;
constexpr DWORD kDs0Opcode = 25;

class M13LinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    // OpenLink makes its assertions inside a helper, where a fatal failure returns from the helper
    // alone. ASSERT_NO_FATAL_FAILURE carries the stop up to here, so that StartTest does not run
    // on a link that failed to open. The wait on entry 5 of the table belongs to test type 3.
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        ASSERT_TRUE(StartTest(TestType()));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[5] == 0;
        }));
    }
    DWORD TestType() const override { return 3; }
    // Takes a fresh copy of record 19 out of the model at each call. Two calls in a row can
    // therefore see different records, which is why the tests wait for one field before they
    // compare the others.
    DS3_M13_GENERATOR_CONFIG TargetGenerator() {
        DS3_M13_GENERATOR_CONFIG record{};
        target.WithModel<sim::RecordFamilyModel>(kM13Opcode, [&](sim::RecordFamilyModel& model) {
            record = model.Read<DS3_M13_GENERATOR_CONFIG>(19);
        });
        return record;
    }
};

TEST_F(M13LinkTest, FramingAndSendErrorArriveWithTheirCodes) {
    CzvtM13Generator page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(page, m13_generator::IDC_FRAMING, 1));
    ASSERT_TRUE(Eventually([&] { return TargetGenerator().framing == 1; }));
    EXPECT_EQ(TargetGenerator().changeWord, m13_generator::kFramingCode);
    // The error type is chosen before the send, so that the record sent by the button carries
    // both. Change word 14 is awaited first because manualError and manualErrorType are then read
    // without a wait of their own.
    ASSERT_TRUE(ui::test::SelectByUser(page, m13_generator::IDC_ERROR_TYPE, 4));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, m13_generator::IDC_SEND_ERROR));
    ASSERT_TRUE(Eventually([&] { return TargetGenerator().changeWord == 14; }));
    EXPECT_EQ(TargetGenerator().manualError, 1);
    EXPECT_EQ(TargetGenerator().manualErrorType, 4u);
}

TEST_F(M13LinkTest, APushedAnalyserRecordIsShownAlsoInItsShortForm) {
    CzvtM13Analyser page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    struct Case {
        const char* name;
        std::int32_t lofSeconds;
        std::optional<std::size_t> older; // the target answers its 144-byte layout
    };
    // The two counts differ on purpose. The second wait would otherwise be met at once by the 31
    // left in the cache from the first case, and the short record would go untested.
    const Case cases[] = {{"current layout", 31, std::nullopt}, {"144-byte layout", 57, 144}};
    for (const Case& c : cases) {
        const bool pushed =
            target.SendFrom<sim::RecordFamilyModel>(kM13Opcode, [&](sim::RecordFamilyModel& model) {
                std::vector<BYTE>& record = model.Record(20);
                // Offset 86 is not a multiple of four, so the count is copied bytewise instead of
                // through an integer pointer. Its bytes 86 to 89 lie inside the first 144, so the
                // short layout still carries it.
                std::memcpy(record.data() + 86, &c.lofSeconds, 4);
                // Faults stay in the model between sends. The old one is removed first, so that a
                // case without `older` gets the full record whatever ran before it.
                model.faults.erase(20);
                if (c.older) {
                    sim::RecordFault fault;
                    fault.sizeWord = static_cast<DWORD>(*c.older);
                    fault.length = *c.older;
                    model.faults[20] = fault;
                }
                return std::vector<sim::ModelOut>{model.Event(7, 20)};
            });
        ASSERT_TRUE(pushed) << c.name;
        ASSERT_TRUE(Eventually([&] {
            M13_MUX_ANALYSER_CONFIG cached{};
            uds.GetM13MuxAnalyserConfig(cached, 0);
            std::int32_t seconds = 0;
            std::memcpy(&seconds, reinterpret_cast<const BYTE*>(&cached) + 86, 4);
            return seconds == c.lofSeconds;
        })) << c.name;
        // The cache holds the count by now. Pending events are run first, then the page is told of
        // record 20 directly, so the text check does not depend on when the host would have passed
        // the event on.
        ui::test::PumpEvents(20);
        page.OnTargetEvent(20, nullptr);
        EXPECT_EQ(page.GetDlgItemText(1259), std::to_string(c.lofSeconds)) << c.name;
    }
}

class Ds0LinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        ASSERT_TRUE(StartTest(TestType()));
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[0] == 0;
        }));
        // Fractional T1 on, ESF, as the DS1 generator page sets it.
        DS1_GENERATOR_CONFIG generator{};
        // The record is read before it is changed, so that the fields not set here go back as they
        // were. The mask 0x8002 is 0x8000 | 0x0002, and 0x0002 is the bit that a framing choice on
        // the DS1 generator page sends by itself.
        uds.GetDS1GeneratorConfig(generator, 1);
        generator.framing = 2;
        generator.fractionalT1 = 1;
        generator.changedMask = 0x8002;
        ASSERT_EQ(uds.SetDS1GeneratorConfig(generator), 1);
        ui::test::PumpEvents(20);
    }
    DWORD TestType() const override { return 1; }
    // The caller has to pair the record type with its id, for example DS0_TX_SIGNALING with 15,
    // because the model's bytes are read as the type asked for.
    template <class Record> Record TargetRecord(WORD id) {
        Record record{};
        target.WithModel<sim::RecordFamilyModel>(
            kDs0Opcode, [&](sim::RecordFamilyModel& model) { record = model.Read<Record>(id); });
        return record;
    }
    // The record is edited in place and its event built in the same visit to the model, so the
    // event goes out with the bytes that `fill` has just written.
    bool Push(BYTE event, WORD id, const std::function<void(std::vector<BYTE>&)>& fill) {
        return target.SendFrom<sim::RecordFamilyModel>(
            kDs0Opcode, [&](sim::RecordFamilyModel& model) {
                fill(model.Record(id));
                return std::vector<sim::ModelOut>{model.Event(event, id)};
            });
    }
};

TEST_F(Ds0LinkTest, TransmitSignalingGoesWholeAndReceivedRecordsAreShown) {
    CzvtDS0TransmitSig tx(&host, &uds);
    tx.ShowWindow(SW_SHOW);
    ASSERT_TRUE(tx.IsActive());
    // Looks the state up by its text, so the test does not rest on the order of the list. A
    // missing entry gives -1, which the next assertion turns into a failure before it is used as
    // an index.
    const int index = [&] {
        const auto& combo = tx.Control<CCustomComboBox>(ds0_transmit_sig::StateId(3));
        for (int i = 0; i < combo.GetCount(); ++i) {
            if (combo.GetLBText(i) == "LCF") {
                return i;
            }
        }
        return -1;
    }();
    ASSERT_GE(index, 0);
    ASSERT_TRUE(ui::test::SelectByUser(tx, ds0_transmit_sig::StateId(3), index));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(tx, ds0_transmit_sig::IDC_ENABLE_ALL));
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(tx, ds0_transmit_sig::IDC_UPDATE_TX));
    ASSERT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<DS0_TX_SIGNALING>(15);
        // Control ids count channels from 1 and the record counts from 0: StateId(3) is abcd[2],
        // and transmitEnable[23] is channel 24. The mask keeps the low four bits, where LCF is
        // 0101. Both conditions are tested on one copy, so they hold for the same record.
        return (sent.abcd[2] & 0x0F) == 0x05 && sent.transmitEnable[23] == 1;
    }));
    EXPECT_EQ(TargetRecord<DS0_TX_SIGNALING>(15).transmitEnable[0], 1);

    CzvtDS0ReceiveSig rx(&host, &uds);
    rx.ShowWindow(SW_SHOW);
    // The channel bytes start after four leading bytes, so r[4 + 1] is abcd[1], shown by the
    // controls of channel 2. 0x0F has its four low bits set and reads "1111".
    ASSERT_TRUE(Push(10, 14, [](std::vector<BYTE>& r) { r[4 + 1] = 0x0F; }));
    ASSERT_TRUE(Eventually([&] {
        DS0_RX_SIGNALING cached{};
        uds.GetDS0RxSignaling(cached, 0);
        return cached.abcd[1] == 0x0F;
    }));
    ui::test::PumpEvents(20);
    rx.OnTargetEvent(14, nullptr);
    EXPECT_EQ(rx.GetDlgItemText(ds0_receive_sig::AbcdId(2)), "1111");
    EXPECT_EQ(rx.GetDlgItemText(ds0_receive_sig::StateId(2)), "Not Defined");

    CzvtDS0ReceiveData data(&host, &uds);
    data.ShowWindow(SW_SHOW);
    // Index 4 after the four leading bytes is channel 5. 0x3C is 0011 1100, which gives the two
    // texts checked below.
    ASSERT_TRUE(Push(12, 16, [](std::vector<BYTE>& r) { r[4 + 4] = 0x3C; }));
    ASSERT_TRUE(Eventually([&] {
        DS0_RX_DATA cached{};
        uds.GetDS0RxData(cached, 0);
        return cached.received[4] == 0x3C;
    }));
    ui::test::PumpEvents(20);
    data.OnTargetEvent(16, nullptr);
    EXPECT_EQ(data.GetDlgItemText(ds0_receive_data::HexId(5)), "3C");
    EXPECT_EQ(data.GetDlgItemText(ds0_receive_data::BinaryId(5)), "00111100");
}

TEST_F(Ds0LinkTest, AnalyzerChannelsAndTheResetReachTheTarget) {
    CzvtDS0Analyzer page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds0_analyzer::IDC_ALL_ON));
    ASSERT_TRUE(Eventually([&] {
        const auto sent = TargetRecord<DS0_ANALYSER_CONFIG>(13);
        return sent.timeslots[0] == 1 && sent.timeslots[23] == 1;
    }));
    EXPECT_EQ(TargetRecord<DS0_ANALYSER_CONFIG>(13).changedMask, ds0_analyzer::kChannelsBit);
    // The DS0 page's Reset is looked for in the DS1 model, not in the model that receives its
    // channel record. The result starts at -1 again for each poll.
    const auto lastCommand = [&] {
        int last = -1;
        target.WithDs1([&](sim::Ds1Model& model) { last = model.lastCommand; });
        return last;
    };
    ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(page, ds0_analyzer::IDC_RESET));
    EXPECT_TRUE(Eventually([&] { return lastCommand() == CDS1Opcode::kResetResults; }));
}

} // namespace pdh_channel_link_test
