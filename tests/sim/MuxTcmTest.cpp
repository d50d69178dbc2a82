// The unit's SONET and SDH multiplex records and tandem connection monitoring: the records tell
// in which modes it can be switched on, a set switches it on and is pushed back, and the
// availability stays the unit's own whatever the host sends in it.

#include "sim/FamilyModels.h"
#include "sim/OpcodeHeaders.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/TargetSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mux_tcm_test {

using Bytes = std::vector<BYTE>;

// Where a record keeps its change code, mode, availability and switch, and the modes the
// record's rate and mapping offer.
struct Layout {
    const char* what;
    DWORD opcode;
    WORD structId;
    DWORD headSize;
    bool wideChangeCode; // the SDH record's change code is 32-bit
    BYTE tcmChange;      // its code for a change of the TCM switch
    std::size_t modeAt;
    std::size_t availableAt;
    std::size_t availableBytes;
    std::size_t activeAt;
    std::vector<BYTE> offered; // the modes of the rate and mapping
};

const Layout kLayouts[] = {
    {"OC-3", 9, 32, 5, false, 16, 5, 12, 2, 14, {0, 1}},
    {"OC-12", 30, 33, 5, false, 16, 5, 15, 3, 18, {0, 1, 2}},
    {"OC-48", 38, 34, 5, false, 16, 5, 23, 4, 27, {0, 1, 2, 3}},
    {"OC-192", 43, 35, 5, false, 16, 5, 160, 5, 165, {0, 1, 2, 3, 4}},
    {"STM-1 AU-4", 36, 94, 9, true, 128, 8, 160, 6, 166, {1, 2}},
    {"STM-4 AU-4", 36, 96, 9, true, 128, 8, 160, 6, 166, {1, 2, 3}},
    {"STM-16 AU-4", 36, 98, 9, true, 128, 8, 160, 6, 166, {1, 2, 3, 4}},
    {"STM-64 AU-4", 36, 119, 9, true, 128, 8, 160, 6, 166, {1, 2, 3, 4, 5}},
    {"STM-1 AU-3", 36, 95, 9, true, 128, 8, 160, 6, 166, {0}},
    {"STM-4 AU-3", 36, 97, 9, true, 128, 8, 160, 6, 166, {0}},
    {"STM-16 AU-3", 36, 99, 9, true, 128, 8, 160, 6, 166, {0}},
    {"STM-64 AU-3", 36, 120, 9, true, 128, 8, 160, 6, 166, {0}},
};

bool Offered(const Layout& l, BYTE mode) {
    for (BYTE m : l.offered) {
        if (m == mode) {
            return true;
        }
    }
    return false;
}

class MuxTcmTest : public ::testing::Test {
protected:
    void SetUp() override { sim::RegisterFamilyModels(target); }

    std::vector<sim::ModelOut> Send(const Layout& l, BYTE command, const Bytes& record) {
        sim::OpcodeMessage request;
        request.header.length = kOpcodeHeaderLength;
        request.header.opc_n = l.opcode;
        request.header.index = 3;
        request.header.hostWaiting = 1;
        sim::AppendBe32(request.payload, l.headSize);
        request.payload.push_back(command);
        if (l.headSize == 9) {
            sim::AppendBe32(request.payload, l.structId);
        }
        request.payload.insert(request.payload.end(), record.begin(), record.end());
        std::vector<sim::ModelOut> out;
        target.WithModel<sim::RecordFamilyModel>(
            l.opcode, [&](sim::RecordFamilyModel& model) { out = model.Handle(request); });
        return out;
    }
    // The record (wire order) a waited Get answers.
    Bytes Get(const Layout& l) {
        const std::vector<sim::ModelOut> out = Send(l, 0, {});
        EXPECT_EQ(out.size(), 1u) << l.what;
        if (out.empty() || out[0].payload.size() < l.headSize) {
            return {};
        }
        EXPECT_EQ(out[0].header.status, 1) << l.what;
        return Bytes(out[0].payload.begin() + l.headSize, out[0].payload.end());
    }
    // A Set of `record`: its reply status, and the record its push carries (empty: none).
    std::pair<BYTE, Bytes> Set(const Layout& l, const Bytes& record) {
        const std::vector<sim::ModelOut> out = Send(l, 1, record);
        std::pair<BYTE, Bytes> result{0, {}};
        for (const sim::ModelOut& o : out) {
            if (o.header.Ack == 1) {
                result.first = o.header.status;
            } else if (o.payload.size() > l.headSize && o.payload[4] == 1) {
                result.second.assign(o.payload.begin() + l.headSize, o.payload.end());
            }
        }
        return result;
    }
    static void SetChangeCode(const Layout& l, Bytes& record, BYTE code) {
        if (l.wideChangeCode) {
            record[4] = record[5] = record[6] = 0;
            record[7] = code;
        } else {
            record[4] = code;
        }
    }
    static std::string Available(const Layout& l, const Bytes& record) {
        std::string s;
        for (std::size_t m = 0; m < l.availableBytes; ++m) {
            s += std::to_string(record.at(l.availableAt + m));
        }
        return s;
    }
    static std::string OfferedModes(const Layout& l) {
        std::string s;
        for (std::size_t m = 0; m < l.availableBytes; ++m) {
            s += Offered(l, static_cast<BYTE>(m)) ? "1" : "0";
        }
        return s;
    }

    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
};

TEST_F(MuxTcmTest, EachRecordOffersTcmInTheModesOfItsRateAndMapping) {
    for (const Layout& l : kLayouts) {
        const Bytes record = Get(l);
        ASSERT_GT(record.size(), l.activeAt) << l.what;
        EXPECT_EQ(Available(l, record), OfferedModes(l)) << l.what;
        EXPECT_EQ(record[l.activeAt], 0) << l.what << ": off until the host switches it on";
    }
}

TEST_F(MuxTcmTest, TheTcmSwitchIsTakenAndPushedBackInAModeThatOffersIt) {
    for (const Layout& l : kLayouts) {
        Bytes record = Get(l);
        ASSERT_GT(record.size(), l.activeAt) << l.what;
        record[l.modeAt] = l.offered.back();
        record[l.activeAt] = 1;
        SetChangeCode(l, record, l.tcmChange);
        const auto [status, pushed] = Set(l, record);
        EXPECT_EQ(status, 1) << l.what;
        ASSERT_GT(pushed.size(), l.activeAt) << l.what << ": the set is pushed back";
        EXPECT_EQ(pushed[l.activeAt], 1) << l.what;
        EXPECT_EQ(pushed[l.modeAt], l.offered.back()) << l.what;
        EXPECT_EQ(Get(l)[l.activeAt], 1) << l.what;

        record[l.activeAt] = 0;
        EXPECT_EQ(Set(l, record).second.at(l.activeAt), 0) << l.what << ": and off again";
    }
}

TEST_F(MuxTcmTest, TheAvailabilityStaysTheUnitsWhateverASetCarries) {
    struct Case {
        const char* what;
        BYTE sent; // every availability byte of the set
    };
    const Case cases[] = {{"all zero, as an offline default", 0}, {"all set", 1}};
    for (const Case& c : cases) {
        for (const Layout& l : kLayouts) {
            Bytes record = Get(l);
            ASSERT_GT(record.size(), l.activeAt) << l.what;
            std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(l.availableAt),
                        l.availableBytes, c.sent);
            record[l.modeAt] = l.offered.front();
            record[l.activeAt] = 1;
            SetChangeCode(l, record, l.tcmChange);
            const Bytes pushed = Set(l, record).second;
            ASSERT_GT(pushed.size(), l.activeAt) << l.what << ", " << c.what;
            EXPECT_EQ(Available(l, pushed), OfferedModes(l)) << l.what << ", " << c.what;
            EXPECT_EQ(pushed[l.activeAt], 1) << l.what << ", " << c.what;
            EXPECT_EQ(Available(l, Get(l)), OfferedModes(l)) << l.what << ", " << c.what;
        }
    }
}

TEST_F(MuxTcmTest, TcmIsNotSwitchedOnInAModeTheRecordDoesNotOffer) {
    for (const Layout& l : kLayouts) {
        for (std::size_t m = 0; m <= l.availableBytes; ++m) {
            const BYTE mode = static_cast<BYTE>(m);
            if (Offered(l, mode)) {
                continue;
            }
            Bytes record = Get(l);
            ASSERT_GT(record.size(), l.activeAt) << l.what;
            std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(l.availableAt),
                        l.availableBytes, BYTE{1});
            record[l.modeAt] = mode;
            record[l.activeAt] = 1;
            SetChangeCode(l, record, l.tcmChange);
            const Bytes pushed = Set(l, record).second;
            ASSERT_GT(pushed.size(), l.activeAt) << l.what << " mode " << m;
            EXPECT_EQ(pushed[l.activeAt], 0) << l.what << " mode " << m;
        }
    }
}

TEST_F(MuxTcmTest, ARestoreKeepsTheAvailabilityAndSwitchesTcmOff) {
    for (const Layout& l : kLayouts) {
        Bytes record = Get(l);
        ASSERT_GT(record.size(), l.activeAt) << l.what;
        record[l.modeAt] = l.offered.front();
        record[l.activeAt] = 1;
        SetChangeCode(l, record, l.tcmChange);
        Set(l, record);
        const std::vector<sim::ModelOut> out = Send(l, 2, {});
        ASSERT_FALSE(out.empty()) << l.what;
        EXPECT_EQ(out[0].header.status, 1) << l.what;
        const Bytes restored = Get(l);
        EXPECT_EQ(Available(l, restored), OfferedModes(l)) << l.what;
        EXPECT_EQ(restored[l.activeAt], 0) << l.what;
    }
}

TEST_F(MuxTcmTest, AnAu4RecordStartsInAnAu4Mode) {
    for (const Layout& l : kLayouts) {
        const Bytes record = Get(l);
        ASSERT_GT(record.size(), l.modeAt) << l.what;
        EXPECT_TRUE(Offered(l, record[l.modeAt])) << l.what << " mode " << int{record[l.modeAt]};
    }
}

} // namespace mux_tcm_test
