// The E3 layer of an E1-in-E3 test: its analyser record carries the frequency the unit
// receives, the E3 line rate moved by the transmit offset, as every other analyser's does.

#include "sim/FamilyModels.h"
#include "sim/OpcodeHeaders.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/TargetSimulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace e123_analyser_test {

using Bytes = std::vector<BYTE>;

class E123AnalyserTest : public ::testing::Test {
protected:
    void SetUp() override { sim::RegisterFamilyModels(target); }

    // The E123_ANALYSER_CONFIG a waited Get answers (wire order).
    Bytes GetAnalyser() {
        constexpr DWORD kE123 = 34;
        constexpr BYTE kGetAnalyser = 6;
        sim::OpcodeMessage request;
        request.header.length = kOpcodeHeaderLength;
        request.header.opc_n = kE123;
        request.header.index = 3;
        request.header.hostWaiting = 1;
        sim::AppendBe32(request.payload, 5);
        request.payload.push_back(kGetAnalyser);
        std::vector<sim::ModelOut> out;
        target.WithModel<sim::RecordFamilyModel>(
            kE123, [&](sim::RecordFamilyModel& model) { out = model.Handle(request); });
        if (out.empty() || out[0].payload.size() < 5) {
            return {};
        }
        return Bytes(out[0].payload.begin() + 5, out[0].payload.end());
    }
    static DWORD Be32(const Bytes& record, std::size_t at) {
        return static_cast<DWORD>(record.at(at)) << 24 |
               static_cast<DWORD>(record.at(at + 1)) << 16 |
               static_cast<DWORD>(record.at(at + 2)) << 8 | record.at(at + 3);
    }

    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
};

TEST_F(E123AnalyserTest, TheAnalyserReceivesTheE3LineRate) {
    const Bytes record = GetAnalyser();
    ASSERT_EQ(record.size(), 207u);
    EXPECT_EQ(record[4], 0) << "a frequency is received";
    EXPECT_EQ(Be32(record, 128), 34368000u) << "received frequency";
}

} // namespace e123_analyser_test
