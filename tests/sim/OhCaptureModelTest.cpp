// The practice unit's overhead capture over time: an entry of K1/K2 holds up to 65535 frames of
// 0.125 ms, and the value that lasts longer goes on in the next entry with the frames left.

#include "platform/base/Clock.h"
#include "sim/TransportFamilyModels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace oh_capture_model_test {

class OhCaptureModelTest : public ::testing::Test {
protected:
    OhCaptureModelTest() : m_manual(std::make_shared<platform::ManualClock>()), m_clock(m_manual) {}

    void Start() {
        std::vector<BYTE>& engine = model.Record(152);
        engine[10] = 1; // running, byte id K1/K2 and rule "Don't use" from the unit's presets
        model.Periodic();
    }
    void SendK1K2(BYTE k1, BYTE k2) {
        model.Record(5)[31] = k1;
        model.Record(5)[32] = k2;
    }
    WORD FramesOf(std::size_t entry) {
        WORD frames = 0;
        std::memcpy(&frames, model.Record(153).data() + 173 + entry * 2, 2);
        return frames;
    }
    BYTE Entries() { return model.Record(153)[11]; }

    std::shared_ptr<platform::ManualClock> m_manual;
    platform::ScopedClock m_clock;
    sim::SonetModel model;
};

// 8192 ms are 65536 frames: one full entry, then one frame of the same value before it changes.
TEST_F(OhCaptureModelTest, AValueLongerThanAnEntryGoesOnWithTheFramesLeft) {
    m_manual->Set(1000);
    SendK1K2(0x11, 0x22);
    Start();
    m_manual->Set(1000 + 8192);
    model.Periodic();
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(FramesOf(0), 65535);
    SendK1K2(0x33, 0x44);
    model.Periodic();
    ASSERT_EQ(Entries(), 2);
    EXPECT_EQ(FramesOf(1), 1);
    EXPECT_EQ(model.Record(153)[13 + 10], 0x11);
    EXPECT_EQ(model.Record(153)[14 + 10], 0x22);
}

// Sixteen full entries are 16 x 65535 frames, 131070 ms: not one frame sooner.
TEST_F(OhCaptureModelTest, SixteenFullEntriesTakeSixteenTimesTheMostFrames) {
    m_manual->Set(0);
    SendK1K2(0x11, 0x22);
    Start();
    for (std::uint64_t ms = 1000; ms <= 131000; ms += 1000) {
        m_manual->Set(ms);
        model.Periodic();
    }
    m_manual->Set(131069);
    model.Periodic();
    EXPECT_EQ(Entries(), 15);
    m_manual->Set(131070);
    model.Periodic();
    ASSERT_EQ(Entries(), 16);
    for (std::size_t entry = 0; entry < 16; ++entry) {
        EXPECT_EQ(FramesOf(entry), 65535) << entry;
    }
}

} // namespace oh_capture_model_test
