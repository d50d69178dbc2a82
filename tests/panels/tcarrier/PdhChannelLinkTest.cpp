// The M13 and DS0 pages against the target simulator over UDP on loopback: the records the pages
// send reach the models with their codes, and the records the models push are shown.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/Ds1Model.h"
#include "sim/RecordFamilyModel.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/panels/tcarrier/M13Analyser.h"
#include "src/panels/tcarrier/M13Generator.h"
#include "tests/panels/sonet/SonetResultLinkSupport.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pdh_channel_link_test {

using sui::test::Eventually;

constexpr DWORD kM13Opcode = 10;

class M13LinkTest : public sonet_result_link_support::ResultPanelLinkFixture {
protected:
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
    const Case cases[] = {{"current layout", 31, std::nullopt}, {"144-byte layout", 57, 144}};
    for (const Case& c : cases) {
        const bool pushed =
            target.SendFrom<sim::RecordFamilyModel>(kM13Opcode, [&](sim::RecordFamilyModel& model) {
                std::vector<BYTE>& record = model.Record(20);
                std::memcpy(record.data() + 86, &c.lofSeconds, 4);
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
        ui::test::PumpEvents(20);
        page.OnTargetEvent(20, nullptr);
        EXPECT_EQ(page.GetDlgItemText(1259), std::to_string(c.lofSeconds)) << c.name;
    }
}

} // namespace pdh_channel_link_test
