// The unit-command layer's answers to a peer's device requests: the device control made from the
// unit's module record, output level and words, the default words, and the module record itself.

#include "src/link/UDPBridgeCommand.h"

#include "tests/link/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace unit_peer_device_test {

using linktest::Bytes;

// The output-switching device: records every call.
class RecordingSwitch : public BridgeOutputSwitch {
public:
    bool SetLevel(BYTE level) override {
        calls.push_back("level " + std::to_string(level));
        return acceptLevel;
    }
    bool Switch(WORD parameter, const std::array<DWORD, 4>& words, bool on) override {
        calls.push_back(std::string(on ? "on " : "off ") + std::to_string(parameter) + " " +
                        std::to_string(words[0]) + "," + std::to_string(words[1]) + "," +
                        std::to_string(words[2]) + "," + std::to_string(words[3]));
        return acceptSwitch;
    }
    bool SwitchExtended(WORD parameter, DWORD value, bool on) override {
        calls.push_back(std::string(on ? "ext on " : "ext off ") + std::to_string(parameter) + " " +
                        std::to_string(value));
        return true;
    }
    std::vector<std::string> calls;
    bool acceptLevel = true;
    bool acceptSwitch = true;
};

// The module EEPROM: one record per unit and slot.
class MemoryStore : public BridgeSlotStore {
public:
    bool Read(BYTE unit, BYTE slot, BridgeSlotStatus& out) override {
        if (unit != 1 || slot != 2) {
            return false;
        }
        out = record;
        return true;
    }
    bool Write(BYTE unit, BYTE slot, const BridgeSlotSettings& settings) override {
        written.push_back(settings);
        return unit == 1 && slot == 2;
    }
    BridgeSlotStatus record;
    std::vector<BridgeSlotSettings> written;
};

class UnitPeerDeviceTest : public testing::Test {
protected:
    UnitPeerDeviceTest() {
        linktest::Bind(layer, CCallback::kSendDown, 1, answersOne, CCallback::kOfferSend, 0);
        linktest::Bind(layer, CCallback::kSendDown, 2, answersTwo, CCallback::kOfferSend, 0);
        layer.SetUnitAndSlot(1, 2);
        store->record.word0 = 0x0102;
        layer.SetSlotStore(store);
        layer.SetOutputSwitch(device);
    }

    // A peer's request; answers the host's answer (route 1 or 2).
    Bytes Ask(BYTE command, Bytes params = {}, std::size_t length = 8) {
        Bytes frame = {7, 3, command, 1, 0, 1, 7};
        frame.insert(frame.end(), params.begin(), params.end());
        frame.resize(std::max(frame.size(), length), 0);
        const std::size_t before = answersOne.SentCount() + answersTwo.SentCount();
        EXPECT_TRUE(UDPBridgeCommand::OnReceive(&layer, linktest::ToBuffer(frame, 4),
                                                static_cast<DWORD>(frame.size())));
        EXPECT_EQ(answersOne.SentCount() + answersTwo.SentCount(), before + 1);
        Bytes last;
        for (const Bytes& b : answersOne.Sent()) {
            if (b[2] == command + 1 || (command == UDPBridgeCommand::kSlotStatus &&
                                        b[2] == UDPBridgeCommand::kSlotStatusReply)) {
                last = b;
            }
        }
        for (const Bytes& b : answersTwo.Sent()) {
            if (b[2] == command + 1) {
                last = b;
            }
        }
        return last;
    }

    static Bytes Words(std::array<DWORD, 5> words) {
        Bytes out;
        for (DWORD w : words) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                out.push_back(static_cast<BYTE>(w >> shift));
            }
        }
        return out;
    }

    linktest::FakeTransport answersOne;
    linktest::FakeTransport answersTwo;
    UDPBridgeCommand layer;
    std::shared_ptr<RecordingSwitch> device = std::make_shared<RecordingSwitch>();
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

TEST_F(UnitPeerDeviceTest, TheDeviceControlNeedsTheModuleRecordsParameter) {
    const struct {
        bool withDevice;
        bool withStore;
        WORD parameter;
        BYTE result;
    } cases[] = {
        {false, true, 0x0102, 255}, // no device component
        {true, false, 0x0102, 255}, // the module record cannot be read
        {true, true, 0, 255},       // a record without a device parameter
        {true, true, 0x0102, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        UDPBridgeCommand fresh;
        linktest::FakeTransport answers;
        linktest::Bind(fresh, CCallback::kSendDown, 2, answers, CCallback::kOfferSend, 0);
        fresh.SetUnitAndSlot(1, 2);
        store->record.word0 = c.parameter;
        fresh.SetOutputSwitch(c.withDevice ? device : nullptr);
        fresh.SetSlotStore(c.withStore ? store : nullptr);
        const Bytes frame = {7, 3, UDPBridgeCommand::kReadLevel, 1, 0, 1, 7, 0};
        EXPECT_TRUE(UDPBridgeCommand::OnReceive(&fresh, linktest::ToBuffer(frame, 4), 8));
        ASSERT_EQ(answers.SentCount(), 1u);
        EXPECT_EQ(answers.Sent()[0][3], c.result);
        EXPECT_EQ(fresh.CreateDeviceControl(), c.result == 0);
    }
}

TEST_F(UnitPeerDeviceTest, LevelAndWordsGoToTheDeviceWithItsParameter) {
    // The level: set when it changes, remembered, read back.
    Bytes answer = Ask(UDPBridgeCommand::kSetLevel, {4});
    EXPECT_EQ(answer[3], 0);
    answer = Ask(UDPBridgeCommand::kSetLevel, {4});
    EXPECT_EQ(answer[3], 0);
    answer = Ask(UDPBridgeCommand::kReadLevel);
    EXPECT_EQ(answer[7], 4);
    device->acceptLevel = false;
    EXPECT_EQ(Ask(UDPBridgeCommand::kSetLevel, {5})[3], 7);

    // Words: the old set off, the new one on, its fifth word through the extended interface.
    answer = Ask(UDPBridgeCommand::kSetWords, Words({1, 2, 3, 4, 2}), 27);
    EXPECT_EQ(answer[3], 0);
    answer = Ask(UDPBridgeCommand::kReadWords);
    EXPECT_EQ(Bytes(answer.begin() + 7, answer.begin() + 27), Words({1, 2, 3, 4, 2}));
    device->acceptSwitch = false;
    EXPECT_EQ(Ask(UDPBridgeCommand::kSetWords, Words({9, 9, 9, 9, 0}), 27)[3], 5);
    EXPECT_EQ(device->calls,
              (std::vector<std::string>{"level 4", "level 5", "off 258 0,0,0,0", "on 258 1,2,3,4",
                                        "ext on 258 48", "off 258 1,2,3,4", "ext off 258 48",
                                        "on 258 9,9,9,9", "on 258 1,2,3,4", "ext on 258 48"}));
    // The refused set left the former words in place.
    answer = Ask(UDPBridgeCommand::kReadWords);
    EXPECT_EQ(Bytes(answer.begin() + 7, answer.begin() + 27), Words({1, 2, 3, 4, 2}));
}

TEST_F(UnitPeerDeviceTest, PowerRequestAppliesTheDefaultWords) {
    layer.SetDeviceControlParameters({5, 6, 7, 8, 0});
    Bytes answer = Ask(UDPBridgeCommand::kPowerRequest);
    EXPECT_EQ(answer[2], UDPBridgeCommand::kPowerReply);
    EXPECT_EQ(answer[3], 0);
    EXPECT_EQ(answer[7], 1);
    EXPECT_EQ(device->calls, (std::vector<std::string>{"on 258 5,6,7,8"}));
    device->acceptSwitch = false;
    EXPECT_EQ(Ask(UDPBridgeCommand::kPowerRequest)[7], 0);
}

TEST_F(UnitPeerDeviceTest, TheLastClientClosingSwitchesEverythingOff) {
    const Bytes open = {0, 0, 0, 0, 0, 0};
    Ask(UDPBridgeCommand::kOpen, open, 13);
    Ask(UDPBridgeCommand::kSetLevel, {3});
    Ask(UDPBridgeCommand::kSetWords, Words({1, 0, 0, 0, 0}), 27);
    device->calls.clear();
    Bytes close = {7, 0, UDPBridgeCommand::kClose, 1, 0, 1, 7, 0};
    EXPECT_TRUE(UDPBridgeCommand::OnReceive(&layer, linktest::ToBuffer(close, 4), 8));
    EXPECT_EQ(device->calls, (std::vector<std::string>{"level 0", "off 258 1,0,0,0"}));
    EXPECT_EQ(Ask(UDPBridgeCommand::kReadLevel)[7], 0);
}

TEST_F(UnitPeerDeviceTest, ModuleRecordReadAndWritten) {
    store->record.word1 = 0x0304;
    std::memcpy(store->record.text0, "MODULE", 6);
    Bytes answer = Ask(UDPBridgeCommand::kSlotStatus, {0, 0, 0, 0, 1, 2}, 13);
    ASSERT_EQ(answer.size(), UDPBridgeCommand::kSlotStatusReplyLength);
    EXPECT_EQ(answer[3], 0);
    EXPECT_EQ(answer[7], 0x01);
    EXPECT_EQ(answer[8], 0x02);
    EXPECT_EQ(answer[9], 0x03);
    EXPECT_EQ(answer[10], 0x04);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&answer[11]), 6), "MODULE");
    EXPECT_EQ(Ask(UDPBridgeCommand::kSlotStatus, {0, 0, 0, 0, 1, 3}, 13)[3], 9);

    // Flags bit 4 clear: the layer's own unit and slot, whatever the frame says.
    Bytes settings(133, 0);
    settings[0] = 0x00;
    settings[1] = 0x01;
    settings[4] = 7;
    settings[5] = 7;
    answer = Ask(UDPBridgeCommand::kSlotSettings, settings, 140);
    EXPECT_EQ(answer[3], 0);
    settings[1] = 0x11; // bit 4: the frame's unit and slot
    answer = Ask(UDPBridgeCommand::kSlotSettings, settings, 140);
    EXPECT_EQ(answer[3], 10);
    ASSERT_EQ(store->written.size(), 2u);
    EXPECT_EQ(store->written[0].unit, 1);
    EXPECT_EQ(store->written[0].slot, 2);
    EXPECT_EQ(store->written[1].unit, 7);
}

} // namespace unit_peer_device_test
