#pragma once
// Fakes of the devices this host does not have: the parallel-link card (ports, shared buffers,
// the driver's event) and a COM-device module (registers, events, EEPROM, protection byte). Each
// can bridge its frames over UDP to the target simulator, so the whole link runs in one process.

#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/UdpSocket.h"
#include "platform/base/Unavailable.h"

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fake_devices {

using Bytes = std::vector<BYTE>;

// Carries frames between a fake device and the simulator as datagrams on loopback.
class UdpBridge {
public:
    using Deliver = std::function<void(const Bytes&)>;
    UdpBridge(WORD simulatorPort, Deliver deliver) : m_port(simulatorPort) {
        m_socket.Open(0, platform::kIpv4Loopback);
        m_thread.Start([this, deliver](platform::Thread& thread) {
            while (!thread.StopRequested()) {
                if (m_socket.WaitReadable(20) != platform::SocketWait::Readable) {
                    continue;
                }
                Bytes bytes(4096);
                std::size_t received = 0;
                std::uint32_t from = 0;
                std::uint16_t port = 0;
                if (m_socket.ReceiveFrom(bytes.data(), bytes.size(), received, from, port) == 0) {
                    bytes.resize(received);
                    deliver(bytes);
                }
            }
        });
    }
    ~UdpBridge() {
        m_thread.RequestStop();
        m_socket.Wake();
        m_thread.StopAndJoin();
    }
    void Send(const Bytes& frame) {
        m_socket.SendTo(frame.data(), frame.size(), platform::kIpv4Loopback, m_port);
    }

private:
    WORD m_port;
    platform::UdpSocket m_socket;
    platform::Thread m_thread;
};

// The parallel-link card and its configuration file.
struct CardState {
    std::mutex lock;
    std::map<std::string, int> config;
    bool driverHandleAvailable = true;
    DWORD status = 0;    // bits 24 and 25: buffers unavailable
    DWORD busyReads = 0; // status reads that still show transmit busy; ~0u: for ever
    std::vector<WORD> commands;
    std::vector<std::pair<WORD, WORD>> portWrites; // port, word
    std::vector<DWORD> dwords;
    std::vector<Bytes> sent; // frames as the card took them (rounded length)
    BYTE receive[2048] = {};
    BYTE transmit[2048] = {};
    WORD pending = 0;
    DWORD receiveLength = 0;
    std::deque<Bytes> incoming;
    DWORD taken = 0;
    platform::Event* event = nullptr;
    WORD lastCommand = 0xFFFF;
    std::function<void(const Bytes&)> onSent;

    // Puts the next incoming frame into the receive buffer (lock held).
    void LoadNext() {
        if (incoming.empty()) {
            // The driver reads this word as card memory, without the card's lock.
            __atomic_store_n(&pending, WORD{0}, __ATOMIC_RELEASE);
            receiveLength = 0;
            return;
        }
        const Bytes& frame = incoming.front();
        std::memcpy(receive, frame.data(), std::min<std::size_t>(frame.size(), sizeof receive));
        receiveLength = static_cast<DWORD>(frame.size());
        __atomic_store_n(&pending, WORD{1}, __ATOMIC_RELEASE);
    }
    // A frame arrives from the target.
    void Arrive(const Bytes& frame) {
        platform::Event* toSet = nullptr;
        {
            std::lock_guard<std::mutex> guard(lock);
            incoming.push_back(frame);
            if (pending == 0) {
                LoadNext();
            }
            toSet = event;
        }
        if (toSet != nullptr) {
            toSet->Set();
        }
    }
};

class FakeCard final : public platform::ParallelLinkDriver {
public:
    explicit FakeCard(std::shared_ptr<CardState> state) : m_state(std::move(state)) {}
    int ReadSystemConfigInt(const std::string& section, const std::string& key,
                            int fallback) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        auto it = m_state->config.find(section + "/" + key);
        return it == m_state->config.end() ? fallback : it->second;
    }
    DWORD OpenVxDHandle(platform::Event& event, DWORD& handle) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->event = &event;
        handle = m_state->driverHandleAvailable ? 0x77 : 0;
        return m_state->driverHandleAvailable ? 0 : 1;
    }
    DWORD WritePortWord(WORD port, WORD value) override {
        {
            std::lock_guard<std::mutex> guard(m_state->lock);
            m_state->portWrites.emplace_back(port, value);
            m_state->commands.push_back(value);
            m_state->lastCommand = value;
            if (value == 0x0020) {
                ++m_state->taken;
                if (!m_state->incoming.empty()) {
                    m_state->incoming.pop_front();
                }
                m_state->LoadNext();
            }
        }
        return 0;
    }
    DWORD WritePortDword(WORD, DWORD value) override {
        std::function<void(const Bytes&)> onSent;
        Bytes frame;
        {
            std::lock_guard<std::mutex> guard(m_state->lock);
            m_state->dwords.push_back(value);
            if (m_state->lastCommand == 0x0002) {
                frame.assign(m_state->transmit, m_state->transmit + std::min<DWORD>(value, 2048));
                m_state->sent.push_back(frame);
                onSent = m_state->onSent;
            }
        }
        if (onSent) {
            onSent(frame);
        }
        return 0;
    }
    DWORD ReadPortDword(WORD, DWORD& value) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        switch (m_state->lastCommand) {
        case 0x0100:
            value = 0x1000;
            break;
        case 0x0200:
            value = 0x2000;
            break;
        case 0x0400:
            value = 0x3000;
            break;
        case 0x0004:
            value = m_state->status;
            if (m_state->busyReads > 0) {
                value |= 1u << 9;
                if (m_state->busyReads != ~0u) {
                    --m_state->busyReads;
                }
            }
            break;
        case 0x0080:
            value = m_state->receiveLength;
            break;
        default:
            value = 0;
        }
        return 0;
    }
    BYTE* MapCardMemory(DWORD address, std::size_t) override {
        switch (address) {
        case 0x1000:
            return m_state->receive;
        case 0x2000:
            return m_state->transmit;
        case 0x3000:
            return reinterpret_cast<BYTE*>(&m_state->pending);
        default:
            return nullptr;
        }
    }

private:
    std::shared_ptr<CardState> m_state;
};

// One module: registers, events, EEPROM and protection byte.
struct ModuleState {
    std::mutex lock;
    BYTE linkValue = 0;                                      // register 0
    BYTE status = 0;                                         // register 2
    std::vector<std::pair<BYTE, std::uint64_t>> stateWrites; // value, clock time
    Bytes frameOut;                // register 4 writes since the last end of frame
    std::vector<Bytes> framesOut;  // whole frames (register 4 bytes) at each end of frame
    std::vector<Bytes> endOfFrame; // register 6 writes
    std::vector<Bytes> control;    // register 7 writes
    DWORD eventAcks = 0;           // register 1 writes
    std::deque<BYTE> frameIn;      // what register 4 reads give
    bool failReads = false;
    bool eventsStarted = false;
    std::shared_ptr<platform::ZelkDeviceEventSink> sink;
    Bytes eeprom = Bytes(127, 0);
    BYTE protection = 0;
    std::vector<BYTE> protectionWrites;
    bool failEepromRead = false;
    bool failEepromWrite = false;
    bool eepromWrittenUnprotected = false;
    std::function<void(const Bytes&)> onFrame; // the data of each frame the host sends

    // A frame from the target: header, data, checksum, then an event.
    void Arrive(const Bytes& data, BYTE flags = 1, bool goodChecksum = true) {
        Bytes frame = {5, 0, static_cast<BYTE>(data.size() >> 8), static_cast<BYTE>(data.size()),
                       flags};
        frame.insert(frame.end(), data.begin(), data.end());
        WORD sum = 0;
        for (BYTE b : frame) {
            sum = static_cast<WORD>(sum + b);
        }
        if ((flags & 1) != 0) {
            frame.push_back(static_cast<BYTE>(sum));
            frame.push_back(static_cast<BYTE>((sum >> 8) ^ (goodChecksum ? 0 : 1)));
        }
        ArriveRaw(frame);
    }
    void ArriveRaw(const Bytes& bytes) {
        std::shared_ptr<platform::ZelkDeviceEventSink> target;
        {
            std::lock_guard<std::mutex> guard(lock);
            frameIn.insert(frameIn.end(), bytes.begin(), bytes.end());
            target = sink;
        }
        if (target != nullptr) {
            target->OnEvent(0);
        }
    }
};

class FakeModule final : public platform::ZelkDevice {
public:
    explicit FakeModule(std::shared_ptr<ModuleState> state) : m_state(std::move(state)) {}
    DWORD ReadRegister(DWORD reg, BYTE* buffer, DWORD count) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        if (m_state->failReads) {
            return 1;
        }
        switch (reg) {
        case 0:
            buffer[0] = m_state->linkValue;
            return 0;
        case 2:
            buffer[0] = m_state->status;
            return 0;
        case 4:
            if (m_state->frameIn.size() < count) {
                return 1;
            }
            for (DWORD i = 0; i < count; ++i) {
                buffer[i] = m_state->frameIn.front();
                m_state->frameIn.pop_front();
            }
            return 0;
        default:
            return 1;
        }
    }
    DWORD WriteRegister(DWORD reg, const BYTE* data, DWORD count) override {
        std::function<void(const Bytes&)> onFrame;
        Bytes payload;
        {
            std::lock_guard<std::mutex> guard(m_state->lock);
            switch (reg) {
            case 0:
                m_state->linkValue = data[0];
                m_state->stateWrites.emplace_back(data[0], platform::CurrentClock().NowMs());
                break;
            case 1:
                ++m_state->eventAcks;
                break;
            case 4:
                m_state->frameOut.insert(m_state->frameOut.end(), data, data + count);
                break;
            case 6: {
                m_state->endOfFrame.emplace_back(data, data + count);
                const Bytes frame = m_state->frameOut;
                m_state->framesOut.push_back(frame);
                m_state->frameOut.clear();
                if (frame.size() >= 7) {
                    payload.assign(frame.begin() + 5, frame.end() - 2);
                }
                onFrame = m_state->onFrame;
                break;
            }
            case 7:
                m_state->control.emplace_back(data, data + count);
                break;
            default:
                return 1;
            }
        }
        if (onFrame) {
            onFrame(payload);
        }
        return 0;
    }
    DWORD StartEvents() override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->eventsStarted = true;
        return 0;
    }
    DWORD AttachEventSink(std::shared_ptr<platform::ZelkDeviceEventSink> sink) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->sink = std::move(sink);
        return 0;
    }
    DWORD ReadEeprom(BYTE* record) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        if (m_state->failEepromRead) {
            return 1;
        }
        std::memcpy(record, m_state->eeprom.data(), 127);
        return 0;
    }
    DWORD WriteEeprom(const BYTE* record) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        if (m_state->failEepromWrite) {
            return 1;
        }
        m_state->eepromWrittenUnprotected = m_state->protection == 1;
        m_state->eeprom.assign(record, record + 127);
        return 0;
    }
    DWORD ReadProtection(BYTE& value) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        value = m_state->protection;
        return 0;
    }
    DWORD WriteProtection(BYTE value) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->protection = value;
        m_state->protectionWrites.push_back(value);
        return 0;
    }

private:
    std::shared_ptr<ModuleState> m_state;
};

// The device component with one module at (unit, slot).
struct ComponentState {
    BYTE unit = 3;
    BYTE slot = 1;
    std::shared_ptr<ModuleState> module = std::make_shared<ModuleState>();
    std::mutex lock;
    DWORD lookups = 0;
};

class FakeManager final : public platform::ZelkDeviceManager {
public:
    explicit FakeManager(std::shared_ptr<ComponentState> state) : m_state(std::move(state)) {}
    DWORD DeviceForAddress(DWORD address, std::shared_ptr<platform::ZelkDevice>& device) override {
        std::lock_guard<std::mutex> guard(m_state->lock);
        ++m_state->lookups;
        if (address != platform::ZelkDeviceAddress(m_state->unit, m_state->slot)) {
            device.reset();
            return 1;
        }
        device = std::make_shared<FakeModule>(m_state->module);
        return 0;
    }

private:
    std::shared_ptr<ComponentState> m_state;
};

} // namespace fake_devices
