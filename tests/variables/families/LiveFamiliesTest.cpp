// One line of each family played against the simulated unit over UDP on loopback: what the line
// sends lands in the unit's record as the handler writes it.

#include "sim/ChannelFamilyModels.h"
#include "sim/Ds1Model.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/StandardObjects.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/macroplay/MacroPlayRunner.h"
#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CDigitizerOpcode.h"
#include "tests/support/TempHome.h"
#include "tests/variables/families/FixtureRegistrations.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace live_families_test {

class LiveFamiliesTest : public script_play_fixture::ScriptPlayFixture {
protected:
    void SetUp() override {
        ScriptPlayFixture::SetUp();
        sim::AddStandardObjects(objects);
    }

    // Plays `script` against the unit, which ends with `status`; the transcript.
    std::string PlayLive(const std::string& script, int status = 0) {
        if (!m_started && simulator.Start(0) != 0) {
            ADD_FAILURE() << "the simulator did not start";
            return {};
        }
        m_started = true;
        Write("live.scp", script);
        const std::string file = root + "/live.scp";
        const std::string port = std::to_string(simulator.Port());
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), "--ip",
                              "127.0.0.1",     "--udp-port",  port.c_str(), file.c_str()};
        std::ostringstream out;
        EXPECT_EQ(RunMacroPlay(8, argv, out, fixture_registrations::FamilyDictionary()), status)
            << out.str();
        return out.str();
    }

    // The unit's copy of a record of the SONET family.
    std::vector<BYTE> SonetRecord(WORD structId) {
        std::vector<BYTE> record;
        target.WithModel<sim::SonetModel>(
            14, [&](sim::SonetModel& model) { record = model.Record(structId); });
        return record;
    }

    // The unit's copy of a record of a generic record family.
    std::vector<BYTE> FamilyRecord(DWORD opcode, WORD structId) {
        std::vector<BYTE> record;
        target.WithModel<sim::RecordFamilyModel>(
            opcode, [&](sim::RecordFamilyModel& model) { record = model.Record(structId); });
        return record;
    }

    sui::test::TempHome home;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};

private:
    bool m_started = false;
};

TEST_F(LiveFamiliesTest, TransmitOverheadByteAndTraceReachTheUnit) {
    const std::string out =
        PlayLive("connection1.telecom.sonet.transmit.section.d1=3c\n"
                 "connection1.telecom.sdh.transmit.section.j0trace=\\54\\45\\53\\54\n");
    const auto record = SonetRecord(5);
    ASSERT_GE(record.size(), 218u) << out;
    EXPECT_EQ(record[10], 0x3C) << out;
    EXPECT_EQ(std::string(record.begin() + 146, record.begin() + 151), "TEST ");
}

TEST_F(LiveFamiliesTest, PatternAndErrorRateReachTheUnit) {
    const std::string out =
        PlayLive("connection1.telecom.sdh.pattern.testpattern=qrss\n"
                 "connection1.telecom.sonet.pattern.biterrorrategeneration=5,2x10e-7\n");
    const auto record = SonetRecord(11);
    ASSERT_GE(record.size(), 65u) << out;
    EXPECT_EQ(record[4], 7) << out;
    std::uint32_t rate = 0;
    std::memcpy(&rate, record.data() + 53, 4);
    EXPECT_EQ(rate, 0x05020007u);
}

TEST_F(LiveFamiliesTest, AlarmSwitchReachesTheUnit) {
    const std::string out = PlayLive("connection1.telecom.sonet.inject.alarm.section.los=on\n");
    const auto record = SonetRecord(9);
    ASSERT_GE(record.size(), 41u) << out;
    EXPECT_EQ(record[9], 1) << out;
    std::uint32_t change = 0;
    std::memcpy(&change, record.data() + 4, 4);
    EXPECT_EQ(change, 2u);
}

TEST_F(LiveFamiliesTest, ApsRequestReachesTheUnit) {
    const std::string out =
        PlayLive("connection1.telecom.sonet.command.aps.ring.request=signalfail(span)(1100)\n"
                 "connection1.telecom.sonet.command.aps.ring.destinationnodeid=9\n");
    const auto record = SonetRecord(5);
    ASSERT_GE(record.size(), 33u) << out;
    EXPECT_EQ(record[31], 0xC9) << out;
}

TEST_F(LiveFamiliesTest, Au4ModeReachesTheUnit) {
    constexpr DWORD kSdhMux = 36;
    const std::string out = PlayLive("connection1.telecom.stm4.au4muxconfiguration.mode=au-4-4c\n");
    const auto record = FamilyRecord(kSdhMux, 96);
    ASSERT_GE(record.size(), 13u) << out;
    EXPECT_EQ(record[8], 3) << out;
    std::uint32_t change = 0;
    std::memcpy(&change, record.data() + 4, 4);
    EXPECT_EQ(change, 1u);
}

TEST_F(LiveFamiliesTest, LoopThroughBitReachesTheUnit) {
    constexpr DWORD kSts48Mux = 38;
    const std::string out = PlayLive("connection1.telecom.oc48.muxinterfaceconfiguration.sts1."
                                     "individuallevelloopthrough40=off\n");
    const auto record = FamilyRecord(kSts48Mux, 34);
    ASSERT_GE(record.size(), 17u) << out;
    std::uint64_t mask = 0;
    std::memcpy(&mask, record.data() + 9, 8);
    EXPECT_EQ(mask, std::uint64_t{1} << 39) << out;
    EXPECT_EQ(record[4], 8);
}

TEST_F(LiveFamiliesTest, TcmTypeChangeMovesTheAmountInTheUnit) {
    // The type change moves the amount the data layer holds: the unit's echo of the amount must
    // be there first, so the change is a play of its own once the unit holds the amount.
    // The amount goes to the field of the type the data layer holds, so each line waits for the
    // unit's echo of the one before it: a play of its own each.
    PlayLive("connection1.telecom.sonetsdh.inject.error.tcm.type=tc-bip\n");
    PlayLive("connection1.telecom.sonetsdh.inject.error.tcm.amountoferror=5\n");
    ASSERT_TRUE(sui::test::Eventually([&] {
        const auto held = SonetRecord(214);
        std::uint32_t amount = 0;
        if (held.size() >= 47u) {
            std::memcpy(&amount, held.data() + 19 + 8, 4);
        }
        return amount == 5u;
    }));
    const std::string out = PlayLive("connection1.telecom.sonetsdh.inject.error.tcm.type=tc-rei\n");
    const auto record = SonetRecord(214);
    ASSERT_GE(record.size(), 47u) << out;
    EXPECT_EQ(record[18], 3) << out;
    std::uint32_t bip = 0;
    std::uint32_t rei = 0;
    std::memcpy(&bip, record.data() + 19 + 8, 4);
    std::memcpy(&rei, record.data() + 19 + 12, 4);
    EXPECT_EQ(bip, 0u);
    EXPECT_EQ(rei, 5u);
}

TEST_F(LiveFamiliesTest, E1SpareBitsAndDisruptionSwitchReachTheUnit) {
    constexpr DWORD kE1 = 32;
    constexpr DWORD kSdt = 70;
    const std::string out = PlayLive("connection1.telecom.sparebits.2madditionnalbit.sa4=1\n"
                                     "connection1.telecom.stm1.disruptiontime.onoff=on\n");
    const auto generator = FamilyRecord(kE1, 72);
    ASSERT_GE(generator.size(), 92u) << out;
    EXPECT_EQ(generator[87] & 0x0F, 0x0F) << out;
    const auto sdt = FamilyRecord(kSdt, 209);
    ASSERT_GE(sdt.size(), 11u) << out;
    EXPECT_EQ(sdt[10], 1) << out;
}

TEST_F(LiveFamiliesTest, Ds1GeneratorFramingReachesTheUnit) {
    const std::string out = PlayLive("connection1.telecom.ds1.generator.framing=esf\n");
    std::vector<BYTE> record;
    target.WithDs1([&](sim::Ds1Model& ds1) { record = ds1.state[1]; });
    ASSERT_GE(record.size(), 73u) << out;
    EXPECT_EQ(record[5], 2) << out;
    std::uint32_t change = 0;
    std::memcpy(&change, record.data() + 69, 4);
    EXPECT_EQ(change, 2u);
}

// Which records a line asks the unit for, and in which order: a refused pattern value asks for
// no record it would have written, and the DS0 generator asks for the DS1 generator's record
// before its own.
TEST_F(LiveFamiliesTest, ALineAsksTheUnitForItsRecordsInOrderAndARefusedValueForNone) {
    constexpr DWORD kDs1 = CDS1Opcode::kOpcode;
    constexpr DWORD kDs3 = CDS3Opcode::kOpcode;
    constexpr DWORD kDigitizer = CDigitizerOpcode::kOpcode;
    constexpr DWORD kDs0 = CDS0Opcode::kOpcode;
    const auto asked = [&](std::size_t from) {
        std::vector<DWORD> families;
        const std::vector<sim::OpcodeMessage> received = target.Received();
        for (std::size_t i = from; i < received.size(); ++i) {
            const DWORD family = received[i].header.opc_n;
            if (family == kDs1 || family == kDs3 || family == kDigitizer || family == kDs0) {
                families.push_back(family);
            }
        }
        return families;
    };
    const struct {
        const char* line;
        int status;
        std::vector<DWORD> families;
    } cases[] = {
        // Refused before any read of the generator record.
        {"connection1.telecom.ds1.generator.testpattern=nosuch\n", 1, {}},
        {"connection1.telecom.ds3.generator.testpattern=nosuch\n", 1, {}},
        // The signal analyser is read first (force 1); the digitizer is never asked.
        {"connection1.telecom.ds1.power.txpattern=nosuch\n", 1, {kDs1}},
        // DS1 then DS0 asked; DS0 then DS1 sent.
        {"connection1.telecom.ds0.generator.tone=1000hz\n", 0, {kDs1, kDs0, kDs0, kDs1}},
        // The restore and the resets read both records first, and send neither.
        {"connection1.telecom.ds0.generator.default=on\n", 0, {kDs1, kDs0, kDs0}},
        {"connection1.telecom.ds0.analyzer.historyreset=on\n", 0, {kDs0, kDs1, kDs1}},
    };
    for (const auto& c : cases) {
        const std::size_t before = target.Received().size();
        const std::string out = PlayLive(c.line, c.status);
        EXPECT_EQ(asked(before), c.families) << c.line << out;
    }
}

TEST_F(LiveFamiliesTest, FeacLoopbackReachesTheUnit) {
    const std::string out =
        PlayLive("connection1.telecom.ds3.feac.loopback.ds1channel5=activate\n");
    std::vector<BYTE> record;
    target.WithModel<sim::Ds3Model>(CDS3Opcode::kOpcode,
                                    [&](sim::Ds3Model& ds3) { record = ds3.Record(62); });
    ASSERT_GE(record.size(), 17u) << out;
    EXPECT_EQ(record[6], 1) << out;
    EXPECT_EQ(record[10], 7) << out;
    EXPECT_EQ(record[11], 37) << out;
    std::uint16_t change = 0;
    std::memcpy(&change, record.data() + 15, 2);
    EXPECT_EQ(change, 146u);
}

} // namespace live_families_test
