// The performance getters: the id plan decoded into signal, standard and metric, the ranges and
// the ids no getter serves, and reads through a faked request table that answers the signal
// description in one test and the PM data with chosen validity words and values.

#include "src/variables/getters/PmValueGetters.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/script_values/MacroValue.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/getters/StatusValueGetter.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/variables/getters/GetterTestLayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace pm_value_getters_test {

using pm_values::ValueKind;

TEST(PmValueGettersTest, IdsDecodeToSignalStandardAndMetric) {
    const struct {
        bool sdh;
        int block;
        std::int32_t id;
        std::uint32_t low, high, standard, validity;
        ValueKind kind;
    } cases[] = {
        {false, 1, 545, 0x1, 0, 0x1, 0x2, ValueKind::Count},                     // Ds1.G821.ES
        {false, 4, 1989, 0x10000, 0, 0x200, 0x400, ValueKind::Real},             // Oc12L SESR
        {false, 5, 3264, 0x100000, 0, 0x400, 0x4000, ValueKind::TruncatedCount}, // Sts12c BBE
        {false, 6, 4437, 0x1000000, 0, 0x10, 0x80000, ValueKind::Real},          // Sts192c SEPI
        {false, 3, 1778, 0x200000, 0, 0x1, 0x2, ValueKind::Count},               // Oc3.Sts3c.G821
        {false, 3, 1828, 0x100000, 0, 0x200, 0x2, ValueKind::Count},             // ...M2101ISM.ES
        {false, 1, 704, 0x1, 0, 0x1, 0x8, ValueKind::Count},                     // Ds3.Ds1 EFS
        {true, 4, 7858, 0x8, 0, 0x2, 0x8000, ValueKind::Real},                   // Au4.E3 BBER
        {true, 5, 9442, 0, 0x200000, 0x400, 0x2, ValueKind::Count},              // AU4_16c ES
        {true, 2, 6697, 0, 0x80, 0x200, 0x4000, ValueKind::TruncatedCount},      // STM1M BBE
        {true, 1, 5993, 0x2, 0, 0x100, 0x1000, ValueKind::Real},                 // E3.E1 FE_SESR
        {true, 3, 6404, 0x4000000, 0, 0x1, 0x8, ValueKind::Count},               // stm0e.Vt15
        {true, 4, 7524 + 4, 0, 0x4, 0x20, 0x4000, ValueKind::Real},              // STM4R BBE
        {true, 4, 7524 + 34 + 2, 0, 0x100, 0x20, 0x2, ValueKind::Count},         // STM4M ES
    };
    for (const auto& c : cases) {
        const auto read =
            c.sdh ? pm_values::DecodeSdh(c.block, c.id) : pm_values::DecodeSonet(c.block, c.id);
        ASSERT_TRUE(read.has_value()) << c.id;
        EXPECT_EQ(read->signalLow, c.low) << c.id;
        EXPECT_EQ(read->signalHigh, c.high) << c.id;
        EXPECT_EQ(read->standard, c.standard) << c.id;
        EXPECT_EQ(read->validity, c.validity) << c.id;
        EXPECT_EQ(read->kind, c.kind) << c.id;
    }
}

TEST(PmValueGettersTest, EachGetterServesItsPlanAndNothingElse) {
    const int sonet[] = {204, 284, 412, 492, 572, 652};
    // The STM-n counts leave out the 216 ids of the AU-3 groups.
    const int sdh[] = {204, 536, 364, 616, 696, 776};
    for (int block = 1; block <= 6; ++block) {
        int s = 0;
        int d = 0;
        for (std::int32_t id = 0; id < 11336; ++id) {
            s += pm_values::DecodeSonet(block, id).has_value() ? 1 : 0;
            d += pm_values::DecodeSdh(block, id).has_value() ? 1 : 0;
        }
        EXPECT_EQ(s, sonet[block - 1]) << block;
        EXPECT_EQ(d, sdh[block - 1]) << block;
        const auto [sonetLow, sonetHigh] = pm_values::SonetRange(block);
        const auto [sdhLow, sdhHigh] = pm_values::SdhRange(block);
        EXPECT_TRUE(pm_values::DecodeSonet(block, sonetHigh).has_value()) << block;
        EXPECT_FALSE(pm_values::DecodeSonet(block, sonetHigh + 1).has_value()) << block;
        // STM-1 ends with its AU-3 groups, which no getter reads.
        EXPECT_EQ(pm_values::DecodeSdh(block, sdhHigh).has_value(), block != 2) << block;
        EXPECT_FALSE(pm_values::DecodeSdh(block, sdhHigh + 1).has_value()) << block;
        EXPECT_FALSE(pm_values::DecodeSonet(block, sonetLow - 1).has_value()) << block;
    }
    // Inside the ranges but no PM variable: the test timers, the first DS1 slip, the E-carrier
    // statuses, the reserved blocks of a section group and the VT1.5 path without DS1.
    for (const std::int32_t id : {591, 592, 613, 1316 + 17, 1316 + 62, 1134, 1628}) {
        for (int block = 1; block <= 6; ++block) {
            EXPECT_FALSE(pm_values::DecodeSonet(block, id).has_value()) << id;
        }
    }
    for (std::int32_t id = 5746; id <= 5857; ++id) {
        EXPECT_FALSE(pm_values::DecodeSdh(1, id).has_value()) << id;
    }
    // The AU-3 path, VC-11 DS1 and VC-12 E1 groups of every STM-n: a read of them fails.
    const struct {
        int block;
        std::int32_t first;
    } au3[] = {{2, 7211}, {4, 8108}, {5, 9080}, {6, 10138}};
    for (const auto& a : au3) {
        EXPECT_TRUE(pm_values::DecodeSdh(a.block, a.first - 1).has_value()) << a.first;
        for (std::int32_t id = a.first; id < a.first + 216; ++id) {
            EXPECT_FALSE(pm_values::DecodeSdh(a.block, id).has_value()) << id;
        }
    }
    EXPECT_EQ(pm_values::SonetRange(1), std::make_pair(543, 889));
    EXPECT_EQ(pm_values::SdhRange(2), std::make_pair(6627, 7426));
}

// A target that describes the signal in one test only and answers the PM data request.
struct FakeTarget {
    static FakeTarget*& Current() {
        static FakeTarget* current = nullptr;
        return current;
    }
    static BYTE Answer(SessionHandle*, uds::Request id, uds::Call& call) {
        FakeTarget* self = Current();
        auto* bytes = static_cast<BYTE*>(call.record);
        // Other records of the reads (a bit-oriented message, a few bytes) are answered as they
        // are: only the PM records are read here.
        if (id != uds::Request::GetFromTargetSignalDescrInfoAPI &&
            id != uds::Request::TargetEPMSCmd3API) {
            return 1;
        }
        std::uint32_t test = 0;
        std::memcpy(&test, bytes + 6, 4);
        if (id == uds::Request::GetFromTargetSignalDescrInfoAPI) {
            self->describedIn.push_back(test);
            if (test != self->carryingTest) {
                return 9;
            }
            std::memcpy(bytes + 18, bytes + 10, 8); // the description begins with the signal
            return 1;
        }
        if (id == uds::Request::TargetEPMSCmd3API) {
            self->requests.emplace_back(bytes, bytes + 169);
            std::memcpy(bytes + 161, &self->validity, 4);
            std::memcpy(bytes + 165, &self->validity, 4);
            for (const auto& [at, value] : self->values) {
                std::memcpy(bytes + at, value.data(), value.size());
            }
            return 1;
        }
        return 1;
    }

    std::uint32_t carryingTest = 0;
    std::uint32_t validity = 0xFFFFFFFF;
    std::vector<std::pair<std::size_t, std::vector<BYTE>>> values;
    std::vector<std::uint32_t> describedIn;
    std::vector<std::vector<BYTE>> requests;
};

using getter_test_layer::Layer;

class PmReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeTarget::Current() = &target;
        table.fill(&FakeTarget::Answer);
        data.SetLink(&link);
        data.SetRequestTable(&table);
        data.InitRecordDefaults();
    }
    void TearDown() override { FakeTarget::Current() = nullptr; }

    template <typename T> void Value(std::size_t at, T v) {
        std::vector<BYTE> bytes(sizeof v);
        std::memcpy(bytes.data(), &v, sizeof v);
        target.values.emplace_back(at, bytes);
    }
    static std::uint32_t Word(const std::vector<BYTE>& bytes, std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    CMacroValue Read(std::int32_t id, bool sdh = false) {
        CMacroValue value;
        value.SetInt64(777);
        const bool answered = sdh ? GetSdhStatusValue(context, id, &layer, value)
                                  : GetSonetStatusValue(context, id, &layer, value);
        EXPECT_TRUE(answered) << id;
        return value;
    }

    FakeTarget target;
    uds::RequestTable table{};
    uds_test::FakeLink link;
    CUpdateDataStruct data;
    Layer layer{&data};
    CFunctionCaller context{&layer, nullptr};
};

TEST_F(PmReadTest, ReadsSendTheSignalAndStoreByKind) {
    Value<std::uint32_t>(49, 0xFFFFFFFE); // ES: a count, never the marker
    Value<double>(89, 0.125);             // SESR
    Value<double>(97, 41.9);              // BBE
    Value<double>(105, -2.0);             // BBER: no value
    EXPECT_EQ(Read(545).GetInt64(), 4294967294LL);
    ASSERT_EQ(target.requests.size(), 1u);
    EXPECT_EQ(Word(target.requests[0], 10), 0x1u);
    EXPECT_EQ(Word(target.requests[0], 14), 0u);
    EXPECT_EQ(Word(target.requests[0], 37), 0x1u);
    EXPECT_DOUBLE_EQ(Read(1989).GetLongDouble(), 0.125);
    EXPECT_EQ(Word(target.requests.back(), 10), 0x10000u);
    EXPECT_EQ(Word(target.requests.back(), 37), 0x200u);
    const CMacroValue bbe = Read(3264);
    EXPECT_EQ(bbe.GetKind(), MVK_INT64);
    EXPECT_EQ(bbe.GetInt64(), 41);
    EXPECT_EQ(Word(target.requests.back(), 10), 0x100000u);
    EXPECT_EQ(Read(7858, true).GetInt64(), 777); // -2.0 left the value
    EXPECT_EQ(Word(target.requests.back(), 10), 0x8u);
    EXPECT_EQ(Word(target.requests.back(), 37), 0x2u);
    EXPECT_EQ(Read(9442, true).GetInt64(), 4294967294LL);
    EXPECT_EQ(Word(target.requests.back(), 14), 0x200000u);
    EXPECT_EQ(Word(target.requests.back(), 37), 0x400u);
    const CMacroValue stm1m = Read(6697, true);
    EXPECT_EQ(stm1m.GetKind(), MVK_INT64);
    EXPECT_EQ(stm1m.GetInt64(), 41);
    EXPECT_EQ(Word(target.requests.back(), 14), 0x80u);
}

TEST_F(PmReadTest, TheSecondTestIsAskedAfterTheFirstFails) {
    target.carryingTest = 1;
    Value<std::uint32_t>(49, 12);
    EXPECT_EQ(Read(545).GetInt64(), 12);
    EXPECT_EQ(target.describedIn, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(Word(target.requests.back(), 6), 1u);
}

TEST_F(PmReadTest, MissingValidityAndFailedReads) {
    target.validity = 0x2; // only ES valid
    Value<double>(81, 0.5);
    EXPECT_EQ(Read(546 + 4).GetInt64(), 777); // ESR of Ds1.G821: bit missing, value kept
    target.carryingTest = 5;                  // no test describes the signal
    const CMacroValue failed = Read(573);     // Ds1.G826ISM.FE_BBER
    EXPECT_EQ(failed.GetKind(), MVK_LONG_DOUBLE);
    EXPECT_DOUBLE_EQ(failed.GetLongDouble(), -1.0);
    EXPECT_EQ(Read(734).GetInt64(), 777); // the same metric under Ds3.Ds1 keeps its value
}

// The E3 path's own blocks read G.821 ESR and SESR under 0x800 and 0x1000 and G.826 in-service
// FE_EFS under 0x800, not under their metric's usual bits; the same metrics of the E1-in-E3
// blocks keep the usual 0x200, 0x400 and 0x80.
TEST_F(PmReadTest, TheE3PathsEsrSesrAndFarEndEfsAreAvailableUnderTheE3PathsBits) {
    Value<double>(81, 0.25);        // ESR
    Value<double>(89, 0.125);       // SESR
    Value<std::uint32_t>(73, 4321); // FE_EFS
    Value<double>(141, 0.5);        // FE_ESR
    Value<double>(149, 0.75);       // FE_SESR
    struct Case {
        std::int32_t id;
        std::uint32_t signal;
        std::uint32_t standard;
        std::uint32_t ownBit;
    };
    const Case cases[] = {
        {5864, 0x8, 0x1, 0x800},  // E3.G821.ESR
        {5865, 0x8, 0x1, 0x1000}, // E3.G821.SESR
        {5881, 0x8, 0x2, 0x800},  // E3.G826ISM.FE_EFS
        {5932, 0x2, 0x1, 0x200},  // E3.E1.G821.ESR
        {5933, 0x2, 0x1, 0x400},  // E3.E1.G821.SESR
        {5949, 0x2, 0x2, 0x80},   // E3.E1.G826ISM.FE_EFS
    };
    for (const Case& c : cases) {
        for (const std::uint32_t bit : {0x80u, 0x200u, 0x400u, 0x800u, 0x1000u}) {
            SCOPED_TRACE(::testing::Message() << c.id << " with bit 0x" << std::hex << bit);
            target.validity = bit;
            const CMacroValue value = Read(c.id, true);
            EXPECT_EQ(Word(target.requests.back(), 10), c.signal);
            EXPECT_EQ(Word(target.requests.back(), 37), c.standard);
            if (bit != c.ownBit) {
                EXPECT_EQ(value.GetKind(), MVK_INT64);
                EXPECT_EQ(value.GetInt64(), 777) << "not available: the value stays";
            } else if (c.id == 5881 || c.id == 5949) {
                EXPECT_EQ(value.GetKind(), MVK_INT64);
                EXPECT_EQ(value.GetInt64(), 4321);
            } else {
                EXPECT_EQ(value.GetKind(), MVK_LONG_DOUBLE);
                EXPECT_DOUBLE_EQ(value.GetLongDouble(),
                                 c.id == 5864 || c.id == 5932 ? 0.25 : 0.125);
            }
        }
    }
}

TEST_F(PmReadTest, OfflineEveryPmReadAnswersAndChangesNothing) {
    link.online = false;
    for (const std::int32_t id : {545, 1989, 3264, 4437}) {
        EXPECT_EQ(Read(id).GetInt64(), 777) << id;
    }
    for (const std::int32_t id : {7858, 9442, 6697, 5993}) {
        EXPECT_EQ(Read(id, true).GetInt64(), 777) << id;
    }
    CMacroValue value;
    value.SetInt64(5);
    EXPECT_FALSE(GetSonetStatusValue(context, 591 + 22, &layer, value));
    EXPECT_EQ(value.GetInt64(), -1);
    value.SetInt64(5);
    EXPECT_FALSE(GetSdhStatusValue(context, 5800, &layer, value));
    EXPECT_EQ(value.GetInt64(), 5);
}

} // namespace pm_value_getters_test
