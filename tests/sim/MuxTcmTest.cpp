// The unit's SONET and SDH multiplex records and tandem connection monitoring: the records tell
// in which modes it can be switched on, a set switches it on and is pushed back, and the
// availability stays the unit's own whatever the host sends in it. Once it is on, the TCM
// generator and results records of the high-order path report the functions the unit has.

#include "sim/FamilyModels.h"
#include "sim/OpcodeHeaders.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/TargetSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace mux_tcm_test {

using Bytes = std::vector<BYTE>;

// Where a record keeps its change code, mode, availability and switch, and the modes the
// record's rate and mapping offer.
struct Layout {
    const char* what;
    DWORD opcode;
    // Goes on the wire only when headSize is 9. The four OC rows have an opcode each and a short
    // head, so their number here is never sent. The STM rows share opcode 36 and are told apart by
    // this id alone.
    WORD structId;
    // Bytes in front of the record: a 4-byte size and the command byte make 5, and a 4-byte struct
    // id makes 9. The offsets below count from the record's first byte, after this head.
    DWORD headSize;
    bool wideChangeCode; // the SDH record's change code is 32-bit
    BYTE tcmChange;      // its code for a change of the TCM switch
    std::size_t modeAt;
    std::size_t availableAt;
    // One byte per mode, indexed by the mode number. In each row activeAt equals availableAt plus
    // availableBytes, as in OC-12, where 15 + 3 = 18.
    std::size_t availableBytes;
    std::size_t activeAt;
    // In ascending order and never empty: the tests take front() as the lowest and back() as the
    // highest mode, and both calls are undefined on an empty vector.
    std::vector<BYTE> offered; // the modes of the rate and mapping
};

// The order matters to the high-order path test, which takes its STM-1 AU-4 row by index 4.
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
    // Runs before each test on a fresh fixture, so a switch left on by one test can't reach the
    // next. Rows looped over inside one test do share the same models.
    void SetUp() override { sim::RegisterFamilyModels(target); }

    // Builds a waited request and hands it straight to the model that serves the row's opcode,
    // returning what the model puts out, replies and pushes alike. Commands used here are 0 for
    // get, 1 for set and 2 for restore. A get of STM-1 AU-4 has the payload 00 00 00 09, 00, 00 00
    // 00 5E, while OC-3 ends after 00 00 00 05, 00.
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
        // Filled from inside the callback, so it stays empty if the callback doesn't run.
        std::vector<sim::ModelOut> out;
        target.WithModel<sim::RecordFamilyModel>(
            l.opcode, [&](sim::RecordFamilyModel& model) { out = model.Handle(request); });
        return out;
    }
    // The record (wire order) a waited Get answers.
    Bytes Get(const Layout& l) {
        const std::vector<sim::ModelOut> out = Send(l, 0, {});
        EXPECT_EQ(out.size(), 1u) << l.what;
        // EXPECT_EQ above records a failure but doesn't stop, so this guard keeps out[0] and the
        // iterator arithmetic below in range. Callers get an empty record.
        if (out.empty() || out[0].payload.size() < l.headSize) {
            return {};
        }
        EXPECT_EQ(out[0].header.status, 1) << l.what;
        return Bytes(out[0].payload.begin() + l.headSize, out[0].payload.end());
    }
    // A Set of `record`: its reply status, and the record its push carries (empty: none).
    std::pair<BYTE, Bytes> Set(const Layout& l, const Bytes& record) {
        const std::vector<sim::ModelOut> out = Send(l, 1, record);
        // Status 0 stands when no reply arrives, which differs from the 1 the tests expect of a
        // successful set.
        std::pair<BYTE, Bytes> result{0, {}};
        // Replies are told from pushes by Ack. A push counts only if its command byte, at
        // payload[4] behind the 4-byte size, is 1 and it carries more than a head. With several
        // such pushes the last one wins.
        for (const sim::ModelOut& o : out) {
            if (o.header.Ack == 1) {
                result.first = o.header.status;
            } else if (o.payload.size() > l.headSize && o.payload[4] == 1) {
                result.second.assign(o.payload.begin() + l.headSize, o.payload.end());
            }
        }
        return result;
    }
    // The wide code is big-endian in bytes 4 to 7, so 128 becomes 00 00 00 80. The narrow one must
    // touch byte 4 only, because byte 5 already holds the mode. The record needs at least 8 or 5
    // bytes, which callers ensure with their size assertions.
    static void SetChangeCode(const Layout& l, Bytes& record, BYTE code) {
        if (l.wideChangeCode) {
            record[4] = record[5] = record[6] = 0;
            record[7] = code;
        } else {
            record[4] = code;
        }
    }
    // Renders the availability bytes as text so that a mismatch prints the whole pattern. at()
    // throws on a record that is too short.
    static std::string Available(const Layout& l, const Bytes& record) {
        std::string s;
        for (std::size_t m = 0; m < l.availableBytes; ++m) {
            s += std::to_string(record.at(l.availableAt + m));
        }
        return s;
    }
    // The expected counterpart of Available: STM-1 AU-4 offers modes 1 and 2 of six bytes, which
    // gives "011000", and the AU-3 rows give "100000".
    static std::string OfferedModes(const Layout& l) {
        std::string s;
        for (std::size_t m = 0; m < l.availableBytes; ++m) {
            s += Offered(l, static_cast<BYTE>(m)) ? "1" : "0";
        }
        return s;
    }

    // A waited request of the SONET family (long head) for `structId` with `body` (wire order):
    // the record its reply carries.
    Bytes Sonet(BYTE command, WORD structId, const Bytes& body) {
        constexpr DWORD kSonet = 14;
        sim::OpcodeMessage request;
        request.header.length = kOpcodeHeaderLength;
        request.header.opc_n = kSonet;
        request.header.index = 3;
        request.header.hostWaiting = 1;
        sim::AppendBe32(request.payload, 9);
        request.payload.push_back(command);
        sim::AppendBe32(request.payload, structId);
        request.payload.insert(request.payload.end(), body.begin(), body.end());
        std::vector<sim::ModelOut> out;
        target.WithModel<sim::RecordFamilyModel>(
            kSonet, [&](sim::RecordFamilyModel& model) { out = model.Handle(request); });
        // Only the first output is taken as the reply and its status isn't checked; a missing or
        // short one gives an empty record, which callers catch by its size.
        if (out.empty() || out[0].payload.size() < 9) {
            return {};
        }
        return Bytes(out[0].payload.begin() + 9, out[0].payload.end());
    }
    static DWORD Be32(const Bytes& record, std::size_t at) {
        // Each byte is widened before the shift: a BYTE would promote to signed int, and 0x80 or
        // more shifted by 24 would reach the sign bit.
        return static_cast<DWORD>(record.at(at)) << 24 |
               static_cast<DWORD>(record.at(at + 1)) << 16 |
               static_cast<DWORD>(record.at(at + 2)) << 8 | record.at(at + 3);
    }

    // Must stay declared before target, since members are built in declaration order and target is
    // constructed from it.
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
};

// STM-1 AU-4 in mode AU-4 (C-4) with TCM switched on: the high-order path's TCM generator offers
// its four alarms and five error types with every function, the results record every element
// of those alarms and errors (TC-VIOL without indicators), and the receive overhead its TCM
// APId; switched off again, none of it.
TEST_F(MuxTcmTest, TcmSwitchedOnGivesTheHighOrderPathsTcmRecordsTheirFunctions) {
    constexpr WORD kStats = 213;
    constexpr WORD kInject = 214;
    constexpr WORD kRxOverhead = 6;
    constexpr BYTE kGetStats = 42;
    constexpr BYTE kGetInject = 44;
    constexpr BYTE kGet = 0;
    const Layout& stm1 = kLayouts[4];
    // Stops the test if the table is reordered and index 4 names another row.
    ASSERT_STREQ(stm1.what, "STM-1 AU-4");
    // Fetches the three records anew on each call, so every check sees the state at that moment.
    const auto read = [&] {
        return std::array<Bytes, 3>{Sonet(kGetInject, kInject, Bytes(139, 0)),
                                    Sonet(kGetStats, kStats, Bytes(175, 0)),
                                    Sonet(kGet, kRxOverhead, {})};
    };
    // A failed ASSERT in here leaves only the lambda, not the test, and it compiles only because
    // the lambda returns void.
    const auto expectOffers = [&](bool on) {
        SCOPED_TRACE(on ? "on" : "off");
        const auto [inject, stats, overhead] = read();
        ASSERT_EQ(inject.size(), 139u);
        ASSERT_EQ(stats.size(), 175u);
        ASSERT_GE(overhead.size(), 301u);
        const DWORD functions = on ? 0x3B2 : 0; // bits 1, 4, 5, 7, 8, 9
        // Types count from 1 and bit 0 is unused: 0x1E is bits 1 to 4 for the four alarms, 0x3E
        // bits 1 to 5 for the five error types.
        EXPECT_EQ(Be32(inject, 14), on ? 0x1Eu : 0u) << "alarm availability";
        EXPECT_EQ(Be32(inject, 43), on ? 0x3Eu : 0u) << "manual error types offered";
        EXPECT_EQ(Be32(inject, 127), on ? 0x3Eu : 0u) << "generation error types offered";
        EXPECT_EQ(Be32(inject, 131), functions) << "capability mask";
        EXPECT_EQ(Be32(inject, 135), functions) << "enable mask";
        // The lowest rates start at 83, 87 and so on to 99, the highest at 107 to 123. Only zero
        // or non-zero is checked, not the rates themselves.
        for (std::size_t t = 1; t <= 5; ++t) {
            EXPECT_EQ(Be32(inject, 79 + 4 * t) != 0, on) << "lowest rate of type " << t;
            EXPECT_EQ(Be32(inject, 103 + 4 * t) != 0, on) << "highest rate of type " << t;
        }
        // Alarm entries are 8 bytes apart with the two masks last: bytes 21 and 22 for alarm 1, 45
        // and 46 for alarm 4.
        for (std::size_t k = 1; k <= 4; ++k) {
            EXPECT_EQ(stats[7 + 8 * k + 6], on ? 7 : 0) << "alarm " << k << " capability";
            EXPECT_EQ(stats[7 + 8 * k + 7], on ? 7 : 0) << "alarm " << k << " enable";
        }
        for (std::size_t k = 1; k <= 5; ++k) {
            // Error type 5 lacks the two lowest element bits, so 0x1F becomes 0x1C. Its enable
            // byte, 55 + 100 + 19 = 174, is the last of the 175.
            const BYTE elements = on ? (k == 5 ? 0x1C : 0x1F) : 0;
            EXPECT_EQ(stats[55 + 20 * k + 18], elements) << "error " << k << " capability";
            EXPECT_EQ(stats[55 + 20 * k + 19], elements) << "error " << k << " enable";
        }
        EXPECT_EQ((Be32(overhead, 297) & 0x4000) != 0, on) << "received TCM APId";
    };
    // The baseline before the set, so that what is seen later can be put down to the switch.
    expectOffers(false);
    Bytes mux = Get(stm1);
    ASSERT_GT(mux.size(), stm1.activeAt);
    mux[stm1.modeAt] = 2; // AU-4 (C-4)
    mux[stm1.activeAt] = 1;
    SetChangeCode(stm1, mux, stm1.tcmChange);
    ASSERT_EQ(Set(stm1, mux).first, 1);
    expectOffers(true);
    // A set of the generator cannot take the unit's offers away.
    Bytes inject = Sonet(kGetInject, kInject, Bytes(139, 0));
    ASSERT_EQ(inject.size(), 139u);
    // Clears three 32-bit words at once: the generation error types at 127, the capability mask at
    // 131 and the enable mask at 135.
    std::fill(inject.begin() + 127, inject.begin() + 139, BYTE{0});
    std::fill(inject.begin() + 14, inject.begin() + 18, BYTE{0});
    inject[9] = 6; // change code: the alarm
    Sonet(45, kInject, inject);
    expectOffers(true);
    // The generator is cabled back: an APId sent is the APId received, and the unit tells it
    // (after the period that told the activation).
    target.WithModel<sim::RecordFamilyModel>(
        14, [](sim::RecordFamilyModel& model) { static_cast<void>(model.Periodic()); });
    constexpr BYTE kGetTxOverhead = 3;
    constexpr BYTE kSetTxOverhead = 4;
    constexpr WORD kTxOverhead = 5;
    Bytes transmit = Sonet(kGetTxOverhead, kTxOverhead, {});
    ASSERT_GE(transmit.size(), 326u);
    // Copies four characters without a terminator; the bytes behind them stay as read.
    std::copy_n("LAB7", 4, transmit.begin() + 310);
    Sonet(kSetTxOverhead, kTxOverhead, transmit);
    std::vector<sim::ModelOut> pushes;
    target.WithModel<sim::RecordFamilyModel>(
        14, [&](sim::RecordFamilyModel& model) { pushes = model.Periodic(); });
    bool told = false;
    for (const sim::ModelOut& push : pushes) {
        // The size test comes first so that the struct id at offset 5, behind size and command,
        // and the compared bytes are in range. The received APId sits at 311, one byte further
        // than the 310 of the transmit record.
        if (push.payload.size() >= 9 + 326 && Be32(push.payload, 5) == kRxOverhead) {
            told =
                std::equal(push.payload.begin() + 9 + 311, push.payload.begin() + 9 + 315, "LAB7");
        }
    }
    EXPECT_TRUE(told) << "the received APId pushed";
    // mux still holds the mode and change code set earlier, so only the switch differs from the
    // first set.
    mux[stm1.activeAt] = 0;
    ASSERT_EQ(Set(stm1, mux).first, 1);
    expectOffers(false);
}

TEST_F(MuxTcmTest, EachRecordOffersTcmInTheModesOfItsRateAndMapping) {
    for (const Layout& l : kLayouts) {
        const Bytes record = Get(l);
        ASSERT_GT(record.size(), l.activeAt) << l.what;
        // Compares the whole pattern, so a mode offered in excess fails as well as a missing one.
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
        // A separate get shows that the switch was stored and not merely echoed in the push.
        EXPECT_EQ(Get(l)[l.activeAt], 1) << l.what;

        record[l.activeAt] = 0;
        // at() turns a missing push into an exception, which fails the test, instead of a read out
        // of range.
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
            // Overwrites the entire availability field: STM-1 AU-4 is sent as "000000" or
            // "111111", and both times "011000" must come back.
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
        // Runs one past the last availability byte on purpose. The OC rows offer each mode that
        // has a byte, so without the extra step they would test nothing: OC-3 skips 0 and 1 and
        // tries 2.
        for (std::size_t m = 0; m <= l.availableBytes; ++m) {
            const BYTE mode = static_cast<BYTE>(m);
            if (Offered(l, mode)) {
                continue;
            }
            Bytes record = Get(l);
            ASSERT_GT(record.size(), l.activeAt) << l.what;
            // The set claims availability for each mode, so the switch has to be refused on the
            // unit's own offer and not on the bytes sent.
            std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(l.availableAt),
                        l.availableBytes, BYTE{1});
            record[l.modeAt] = mode;
            record[l.activeAt] = 1;
            SetChangeCode(l, record, l.tcmChange);
            const Bytes pushed = Set(l, record).second;
            ASSERT_GT(pushed.size(), l.activeAt) << l.what << " mode " << m;
            // A push is still expected, with the switch cleared; the reply status is left
            // unchecked.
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
        // A restore carries no record, just the head with command 2.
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
        // Mode 0 isn't offered by the AU-4 rows, so a record that is merely zeroed fails here.
        // int{} makes the message show a number instead of a character.
        EXPECT_TRUE(Offered(l, record[l.modeAt])) << l.what << " mode " << int{record[l.modeAt]};
    }
}

} // namespace mux_tcm_test
