#include "sim/UnitTarget.h"

#include "platform/base/ByteOrder.h"
#include <cstdint>
#include <cstring>

namespace sim {

UnitTarget::UnitTarget(TargetSimulator& simulator) : m_sim(simulator) {
    m_sim.SetUnitHandler([this](TargetSimulator&, const Bytes& frame) { OnFrame(frame); });
}

UnitTarget::~UnitTarget() {
    m_sim.SetUnitHandler(nullptr);
}

void UnitTarget::Set(const Settings& settings) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_settings = settings;
}

UnitTarget::Settings UnitTarget::Get() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_settings;
}

std::vector<BYTE> UnitTarget::Commands() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_commands;
}

WORD UnitTarget::LastLinkId() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_linkId;
}

std::vector<std::string> UnitTarget::Log() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_log;
}

void UnitTarget::ForgetLink() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_linkForgotten = true;
}

void UnitTarget::OnFrame(const Bytes& frame) {
    if (frame.size() < 8 || frame[0] != 7) {
        return;
    }
    Bytes reply(frame.begin(), frame.begin() + 8);
    const BYTE command = frame[2];
    reply[2] = static_cast<BYTE>(command + 1);
    reply[3] = 0;
    bool answer = true;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_commands.push_back(command);
        switch (command) {
        case 0:
            m_linkId = static_cast<WORD>((frame[4] << 8) | frame[5]);
            reply[1] = m_settings.unitByte;
            reply[3] = m_settings.openResult;
            answer = m_settings.answerOpen;
            if (answer && m_settings.openResult == 0) {
                m_linkForgotten = false;
            }
            break;
        case 19:
            reply[7] = m_settings.grant;
            answer = m_settings.answerPower && !m_linkForgotten;
            break;
        case 21:
            reply[7] = m_settings.linkState;
            answer = m_settings.answerLinkCheck && !m_linkForgotten;
            break;
        case 15: {
            if (frame.size() >= 13) {
                m_log.push_back("slot status: flags " + std::to_string((frame[7] << 8) | frame[8]) +
                                " shell " + std::to_string(frame[9]) + " query " +
                                std::to_string(frame[10]) + " unit " + std::to_string(frame[11]) +
                                " slot " + std::to_string(frame[12]));
            }
            reply.resize(134, 0);
            reply[7] = 0x00;
            reply[8] = 0x2A;
            std::memcpy(reply.data() + 11, "SLOT", 4);
            answer = m_settings.answerSlotStatus;
            break;
        }
        case 2:
            answer = m_settings.answerClose;
            break;
        case 14: // the host's time: no reply
            answer = false;
            if (frame.size() >= 16) {
                const auto flags = static_cast<unsigned>(platform::LoadBe16(&frame[7]));
                const auto time = static_cast<unsigned long>(platform::LoadBe32(&frame[9]));
                const auto bias = static_cast<std::int16_t>(platform::LoadBe16(&frame[13]));
                const auto daylight = static_cast<std::int8_t>(frame[15]);
                m_log.push_back("time message: mark " + std::to_string(frame[3]) + " link " +
                                std::to_string((frame[4] << 8) | frame[5]) + " flags " +
                                std::to_string(flags) + " time " + std::to_string(time) + " bias " +
                                std::to_string(bias) + " daylight " + std::to_string(daylight));
            }
            break;
        default:
            answer = false;
            break;
        }
    }
    if (answer) {
        m_sim.SendUnit(reply);
    }
}

} // namespace sim
