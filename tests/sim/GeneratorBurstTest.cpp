// A generator record sent with its send-error trigger at 1 (it stays 1 after the first burst)
// fires the manual burst only when its changed-field code names the send: the page's Send Error
// and a script's send-error line each send one burst; the amount, a framing change and a page's
// correction of its lists send none.

#include "sim/AnalyserSeconds.h"
#include "sim/GeneratorLoop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace generator_burst_test {

struct Case {
    std::string what;
    const sim::GeneratorLoopSpec& (*loop)();
    DWORD code;
    bool fires;
};

int Bursts(const sim::GeneratorLoopSpec& spec, DWORD code) {
    std::vector<BYTE> generator(256, 0);
    generator[spec.manualAt] = 1;
    generator[spec.manualTypeAt] = 0;
    generator[spec.amountAt] = 5;
    std::memcpy(generator.data() + spec.changeAt, &code, 4);
    std::vector<BYTE> analyser(spec.layout.recordSize, 0);
    int bursts = 0;
    sim::LoopGenerator(
        spec, generator, analyser,
        [&](BYTE, const sim::LoopEvent& event) {
            bursts += event.kind == sim::LoopEvent::Kind::Errors ? 1 : 0;
        },
        true);
    return bursts;
}

TEST(GeneratorBurstTest, OnlyACodeThatNamesTheSendFiresTheBurst) {
    const Case cases[] = {
        {"DS3 page Send Error", &sim::Ds3Loop, 0xE0, true},
        {"DS3 script send error", &sim::Ds3Loop, 224, true},
        {"DS3 script error type", &sim::Ds3Loop, 64, false},
        {"DS3 script amount", &sim::Ds3Loop, 128, false},
        {"DS3 page framing with its lists corrected", &sim::Ds3Loop, 0x1 | 0x40 | 0x2000 | 0x40000,
         false},
        {"E1 page Send Error", &sim::E1Loop, 0x180, true},
        {"E1 script send error", &sim::E1Loop, 128, true},
        {"E1 script amount", &sim::E1Loop, 256, false},
        {"E1 page framing", &sim::E1Loop, 0x2802, false},
        {"E3 page Send Error", &sim::E3Loop, 0xE0, true},
        {"E3 script send error", &sim::E3Loop, 64, true},
        {"E3 script amount", &sim::E3Loop, 128, false},
        {"E3 page refresh correction", &sim::E3Loop, 0x1021, false},
        {"E4 page Send Error", &sim::E4Loop, 0xE0, true},
        {"E4 script send error", &sim::E4Loop, 64, true},
        {"E4 script amount", &sim::E4Loop, 128, false},
        {"E4 page refresh correction", &sim::E4Loop, 0x1021, false},
        {"M13 page Send Error", &sim::M13Loop, 14, true},
        {"M13 script error type", &sim::M13Loop, 4, false},
        {"M13 script amount", &sim::M13Loop, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bursts = Bursts(c.loop(), c.code);
        if (c.fires) {
            EXPECT_GT(bursts, 0);
        } else {
            EXPECT_EQ(bursts, 0);
        }
    }
}

} // namespace generator_burst_test
