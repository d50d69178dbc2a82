// The COM-device link, transport and EEPROM access against a fake module.

#include "src/link/ZelkLink.h"
#include "platform/base/Clock.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/RkSocketZelk.h"
#include "src/link/ZelkEeprom.h"
#include "tests/link/FakeDevices.h"
#include "tests/support/Eventually.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace zelk_link_test {

using fake_devices::Bytes;
using fake_devices::ComponentState;
using fake_devices::FakeManager;
using fake_devices::FakeModule;
using fake_devices::ModuleState;
using sui::test::Eventually;

BYTE* PoolFrame(const Bytes& bytes) {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    std::memcpy(buffer, bytes.data(), bytes.size());
    return buffer;
}

struct Received {
    std::mutex lock;
    std::vector<Bytes> frames;
    std::size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return frames.size();
    }
};

bool Collect(void* context, BYTE* buffer, DWORD length) {
    auto* received = static_cast<Received*>(context);
    {
        std::lock_guard<std::mutex> guard(received->lock);
        received->frames.emplace_back(buffer, buffer + length);
    }
    MessageBufferPool::Release(buffer);
    return true;
}

class ZelkLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        link.SetDevice(std::make_shared<FakeModule>(module));
        link.Register(&Collect, &received, CCallback::kReceiveUp, 0, 0, 0);
    }

    std::shared_ptr<ModuleState> module = std::make_shared<ModuleState>();
    Received received;
    platform::ScopedClock clock{std::make_shared<platform::ScaledClock>(100.0)};
    ZelkLink link;
};

TEST_F(ZelkLinkTest, TenByteFrameGoesOutWithHeaderChecksumAndEndOfFrame) {
    const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(link.SendFrame(PoolFrame(data), 10));
    std::lock_guard<std::mutex> guard(module->lock);
    ASSERT_EQ(module->framesOut.size(), 1u);
    const Bytes& frame = module->framesOut[0];
    ASSERT_EQ(frame.size(), 17u);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 5), (Bytes{5, 0, 0, 10, 1}));
    const WORD sum = 5 + 10 + 1 + 55;
    EXPECT_EQ(frame[15], static_cast<BYTE>(sum));
    EXPECT_EQ(frame[16], static_cast<BYTE>(sum >> 8));
    EXPECT_EQ(module->endOfFrame, (std::vector<Bytes>{{0x01, 0x00}}));
}

TEST_F(ZelkLinkTest, SendRefusesLongFramesAndGivesUpOnABusyDevice) {
    EXPECT_FALSE(link.SendFrame(PoolFrame({1}), 2049));
    {
        std::lock_guard<std::mutex> guard(module->lock);
        module->status = ZelkLink::kBusy;
    }
    EXPECT_FALSE(link.SendFrame(PoolFrame({1, 2}), 2)) << "the busy wait is bounded";
    {
        std::lock_guard<std::mutex> guard(module->lock);
        module->status = 0;
        module->failReads = true;
    }
    EXPECT_FALSE(link.SendFrame(PoolFrame({1, 2}), 2)) << "a failing device ends nothing";
    std::lock_guard<std::mutex> guard(module->lock);
    EXPECT_TRUE(module->framesOut.empty());
}

TEST_F(ZelkLinkTest, LinkStateStepsWithTheirPauses) {
    auto manual = std::make_shared<platform::ManualClock>(1000);
    platform::ScopedClock manualClock(manual);
    std::atomic<bool> done{false};
    bool answer = false;
    std::thread runner([&] {
        answer = link.SetLinkState(3);
        done = true;
    });
    sui::test::AdvanceUntil(
        *manual, [&] { return done.load(); }, 10);
    runner.join();
    EXPECT_TRUE(answer);
    std::lock_guard<std::mutex> guard(module->lock);
    ASSERT_EQ(module->stateWrites.size(), 3u);
    EXPECT_EQ(module->stateWrites[0].first, 2);
    EXPECT_EQ(module->stateWrites[1].first, 3);
    EXPECT_EQ(module->stateWrites[2].first, 7);
    EXPECT_GE(module->stateWrites[1].second - module->stateWrites[0].second, 250u);
    EXPECT_GE(module->stateWrites[2].second - module->stateWrites[1].second, 50u);
}

TEST_F(ZelkLinkTest, LinkStateFromEachStartAndInvalidValues) {
    const struct {
        BYTE start;
        BYTE target;
        bool answer;
        Bytes writes;
    } cases[] = {
        {0, 0, true, {}},  {7, 3, true, {}},  {7, 0, true, {0}}, {3, 3, true, {7}},
        {2, 2, true, {3}}, {0, 1, true, {2}}, {5, 3, false, {}}, {1, 2, false, {}},
    };
    for (const auto& c : cases) {
        {
            std::lock_guard<std::mutex> guard(module->lock);
            module->linkValue = c.start;
            module->stateWrites.clear();
        }
        EXPECT_EQ(link.SetLinkState(c.target), c.answer) << int{c.start} << "->" << int{c.target};
        std::lock_guard<std::mutex> guard(module->lock);
        Bytes writes;
        for (const auto& w : module->stateWrites) {
            writes.push_back(w.first);
        }
        EXPECT_EQ(writes, c.writes) << int{c.start} << "->" << int{c.target};
    }
}

TEST_F(ZelkLinkTest, ReaderPassesGoodFramesUpAndDropsBadOnes) {
    module->sink = nullptr;
    ASSERT_TRUE(link.StartReader());
    auto sink = std::shared_ptr<platform::ZelkDeviceEventSink>(&link, [](auto*) {});
    {
        std::lock_guard<std::mutex> guard(module->lock);
        module->sink = sink;
    }
    module->Arrive({1, 2, 3});
    ASSERT_TRUE(Eventually([&] { return received.Count() == 1; }));
    module->Arrive({4, 5}, 1, false); // second checksum byte wrong
    module->Arrive({6}, 0);           // no checksum at all
    ASSERT_TRUE(Eventually([&] { return received.Count() == 2; }));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(received.frames[0], (Bytes{1, 2, 3}));
        EXPECT_EQ(received.frames[1], (Bytes{6}));
    }
    // Flags 3: sent back with flags 1, not passed up.
    module->Arrive({7, 8}, 3);
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> guard(module->lock);
        return module->framesOut.size() == 1;
    }));
    {
        std::lock_guard<std::mutex> guard(module->lock);
        EXPECT_EQ(module->framesOut[0][4], 1);
        EXPECT_EQ(Bytes(module->framesOut[0].begin() + 5, module->framesOut[0].end() - 2),
                  (Bytes{7, 8}));
        EXPECT_EQ(module->eventAcks, 4u);
    }
    EXPECT_EQ(received.Count(), 2u);
    link.StopReader();
    EXPECT_FALSE(link.ReaderRunning());
}

TEST_F(ZelkLinkTest, MalformedHeadersResetTheReceiveSide) {
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"header length 0", {0, 0, 0, 1, 1, 9}},
        {"header length 4", {4, 0, 0, 1, 1}},
        {"data length 2049", {5, 0, 0x08, 0x01, 1}},
    };
    for (const auto& c : cases) {
        {
            std::lock_guard<std::mutex> guard(module->lock);
            module->control.clear();
            module->frameIn.clear();
            module->frameIn.insert(module->frameIn.end(), c.bytes.begin(), c.bytes.end());
        }
        link.ReadFrame();
        std::lock_guard<std::mutex> guard(module->lock);
        EXPECT_EQ(module->control, (std::vector<Bytes>{{0, 1, 0}})) << c.what;
    }
    // A longer header is read whole and counted in the checksum.
    Bytes frame = {7, 0, 0, 2, 1, 0xAA, 0xBB, 3, 4};
    WORD sum = 0;
    for (BYTE b : frame) {
        sum = static_cast<WORD>(sum + b);
    }
    frame.push_back(static_cast<BYTE>(sum));
    frame.push_back(static_cast<BYTE>(sum >> 8));
    {
        std::lock_guard<std::mutex> guard(module->lock);
        module->frameIn.assign(frame.begin(), frame.end());
    }
    link.ReadFrame();
    EXPECT_EQ(received.Count(), 1u);
    // A device that fails mid-frame leaves the buffer in the pool and the reader going.
    {
        std::lock_guard<std::mutex> guard(module->lock);
        module->frameIn.assign({5, 0, 0, 9, 1, 1, 2});
    }
    link.ReadFrame();
    EXPECT_EQ(received.Count(), 1u);
}

class ZelkTransportTest : public ::testing::Test {
protected:
    std::shared_ptr<ComponentState> component = std::make_shared<ComponentState>();
    platform::ScopedDeviceFactory<platform::ZelkDeviceManager> factory{
        [this](std::unique_ptr<platform::ZelkDeviceManager>& out) {
            out = std::make_unique<FakeManager>(component);
            return DWORD{0};
        }};
    platform::ScopedClock clock{std::make_shared<platform::ScaledClock>(100.0)};
};

TEST_F(ZelkTransportTest, OpenPowersTheLinkUpAndCloseDown) {
    RkSocketZelk transport(3, 1);
    EXPECT_EQ(transport.GetKind(), 2);
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunDone);
    EXPECT_TRUE(transport.IsState(RkSocket::kStateConnected));
    {
        std::lock_guard<std::mutex> guard(component->module->lock);
        EXPECT_EQ(component->module->linkValue, 7);
        EXPECT_EQ(component->module->control, (std::vector<Bytes>{{0, 3, 0}}));
        EXPECT_TRUE(component->module->eventsStarted);
        EXPECT_NE(component->module->sink, nullptr);
    }
    ASSERT_EQ(transport.RunCommand(RkSocket::kCommandClose), RkSocket::kRunDone);
    std::lock_guard<std::mutex> guard(component->module->lock);
    EXPECT_EQ(component->module->linkValue, 0);
}

TEST_F(ZelkTransportTest, UnitZeroOrNoModuleFailsTheOpen) {
    RkSocketZelk unitZero(0, 1);
    EXPECT_EQ(unitZero.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
    EXPECT_EQ(component->lookups, 0u) << "the device is not touched";
    RkSocketZelk elsewhere(4, 1);
    EXPECT_EQ(elsewhere.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
    EXPECT_EQ(component->lookups, 1u);
    component->module->linkValue = 5; // an invalid state
    RkSocketZelk invalid(3, 1);
    EXPECT_EQ(invalid.RunCommand(RkSocket::kCommandOpen), RkSocket::kRunFailed);
}

TEST_F(ZelkTransportTest, EepromAccessPutsTheProtectionBackOnEveryPath) {
    ModuleState& module = *component->module;
    module.protection = 0;
    ZelkEeprom eeprom;
    EXPECT_FALSE(eeprom.Open(3, 2));
    ASSERT_TRUE(eeprom.Open(3, 1));
    EXPECT_TRUE(eeprom.SetWord2(0x1234));
    EXPECT_TRUE(eeprom.SetText1("123456789"));
    EXPECT_FALSE(eeprom.SetText1("1234567890")) << "10 characters leave no room for the zero";
    EXPECT_TRUE(eeprom.SetText2(std::string(112, 'x').c_str()));
    EXPECT_FALSE(eeprom.SetText2(std::string(113, 'x').c_str()));
    {
        std::lock_guard<std::mutex> guard(module.lock);
        WORD word = 0;
        std::memcpy(&word, module.eeprom.data() + 2, 2);
        EXPECT_EQ(word, 0x1234);
        EXPECT_STREQ(reinterpret_cast<const char*>(module.eeprom.data() + 4), "123456789");
        EXPECT_TRUE(module.eepromWrittenUnprotected);
        EXPECT_EQ(module.protection, 0);
        module.failEepromWrite = true;
    }
    EXPECT_FALSE(eeprom.SetWord0(7));
    {
        std::lock_guard<std::mutex> guard(module.lock);
        EXPECT_EQ(module.protection, 0) << "restored after a failed write";
        module.failEepromWrite = false;
        module.failEepromRead = true;
    }
    BYTE record[127];
    EXPECT_FALSE(eeprom.Read(record));
    std::lock_guard<std::mutex> guard(module.lock);
    EXPECT_EQ(module.protection, 0) << "restored after a failed read";
    EXPECT_EQ(module.protectionWrites.back(), 0);
}

TEST_F(ZelkTransportTest, SlotStoreServesTheUnitCommandsModuleRecords) {
    ZelkEepromSlotStore store;
    BridgeSlotSettings settings;
    settings.flags = 0x1 | 0x4 | 0x8;
    settings.word0 = 0x0102;
    std::memcpy(settings.text0, "module", 6);
    std::memcpy(settings.text1, "serial 42", 9);
    ASSERT_TRUE(store.Write(3, 1, settings));
    BridgeSlotStatus status;
    ASSERT_TRUE(store.Read(3, 1, status));
    EXPECT_EQ(status.word0, 0x0102);
    EXPECT_EQ(status.word1, 0);
    EXPECT_STREQ(status.text0, "module");
    EXPECT_STREQ(status.text1, "serial 42");
    EXPECT_EQ(component->lookups, 1u) << "opened once for the same unit and slot";
    EXPECT_FALSE(store.Read(3, 2, status)) << "no module there";
    EXPECT_EQ(component->lookups, 2u);
    // A full first text (10 bytes, no terminator) does not fit the field.
    std::memcpy(settings.text0, "0123456789", 10);
    settings.flags = 0x4;
    EXPECT_FALSE(store.Write(3, 1, settings));
}

} // namespace zelk_link_test
