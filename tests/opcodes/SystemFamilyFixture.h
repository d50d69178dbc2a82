#pragma once
// A fixture for the system families on the opcode manager's send route: each request is recorded
// and answered by the test's responder (or not at all), and unsolicited messages are handed to a
// family as the receive path hands them, with the status byte left readable afterwards.

#include "platform/base/Clock.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/SystemRequestApi.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace system_family_fixture {

// An answer of the target: status and payload (wire order).
struct Answer {
    BYTE status = 1;
    std::vector<BYTE> payload;
};

struct Delivered {
    DWORD structId;
    const BYTE* record;
    std::vector<BYTE> bytes; // the first bytes of the record, as many as the test asked for
};

inline void Be32(std::vector<BYTE>& v, DWORD x) {
    sim::AppendBe32(v, x);
}
inline void Be16(std::vector<BYTE>& v, WORD x) {
    v.push_back(static_cast<BYTE>(x >> 8));
    v.push_back(static_cast<BYTE>(x));
}

// A payload: body offset, head bytes from byte 4, body.
inline std::vector<BYTE> Payload(const std::vector<BYTE>& head, const std::vector<BYTE>& body) {
    std::vector<BYTE> p;
    Be32(p, static_cast<DWORD>(4 + head.size()));
    p.insert(p.end(), head.begin(), head.end());
    p.insert(p.end(), body.begin(), body.end());
    return p;
}

// A host-order record in wire order.
template <typename T> std::vector<BYTE> Wire(T record) {
    std::vector<BYTE> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    records::SwapRecord(records::DescOf<T>(), bytes.data(), bytes.size(),
                        records::Direction::ToWire);
    return bytes;
}

template <typename T> std::vector<BYTE> Bytes(const T& record) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&record);
    return {p, p + sizeof(T)};
}

template <typename T> T Filled(BYTE value) {
    T record;
    std::memset(&record, value, sizeof record);
    return record;
}

template <typename T> T Stamped() {
    T record{};
    records::StampRecord(records::DescOf<T>(), reinterpret_cast<BYTE*>(&record));
    return record;
}

constexpr DWORD kRouteKey = 0x5353;

class SystemFamilyTest : public testing::Test {
protected:
    SystemFamilyTest() {
        m_manager.SetConnection(&connection);
        m_routeHandle = m_manager.Register(&SystemFamilyTest::Route, this, CCallback::kSendDown,
                                           kRouteKey, 0, 0);
        m_freeBefore = MessageBufferPool::Global().FreeCount(0);
    }

    ~SystemFamilyTest() override {
        m_manager.Unregister(m_routeHandle);
        m_manager.SetConnection(nullptr);
        m_manager.SetSilent(0);
        ShutdownOpcodeManager();
    }

    // Every request goes unanswered; time runs fast so that the wait ends soon.
    void NoAnswer() {
        responder = [](const opwire::Message&) { return std::optional<Answer>(); };
        m_manager.SetSilent(1);
        m_fast.emplace(std::make_shared<platform::ScaledClock>(2000.0));
    }
    // Every request is answered with this.
    void AnswerWith(BYTE status, std::vector<BYTE> payload) {
        responder = [status, payload](const opwire::Message&) {
            return std::optional<Answer>(Answer{status, payload});
        };
    }

    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<SystemFamilyTest*>(context);
        const opwire::Message request = opwire::Decode(buffer, count & 0x3FFFFFFF);
        MessageBufferPool::Release(buffer);
        self->requests.push_back(request);
        if (request.header.Ack == 1 || !self->responder) {
            return true;
        }
        if (std::optional<Answer> answer = self->responder(request)) {
            DWORD length = 0;
            OpcodeHeader* wire = opwire::Build(sim::ReplyHeaderTo(request.header, answer->status),
                                               answer->payload, length);
            CPermission permission;
            self->m_manager.OnReceive(&self->session, wire, &permission, length);
        }
        return true;
    }

    static int OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
        auto* self = static_cast<SystemFamilyTest*>(owner);
        const BYTE* bytes = static_cast<const BYTE*>(record);
        self->delivered.push_back(
            {structId, bytes, std::vector<BYTE>(bytes, bytes + self->keepBytes)});
        return self->callbackAnswer;
    }

    // Hands an unsolicited message to the family registered under `opcode`, as the receive path
    // does; answers the status byte the family left in the header.
    BYTE Deliver(DWORD opcode, const std::vector<BYTE>& payload, BYTE statusBefore = 0) {
        BYTE* buffer = MessageBufferPool::Alloc(0);
        auto* header = reinterpret_cast<OpcodeHeader*>(buffer + m_manager.LowerHeaderRoom());
        *header = sim::EventHeaderOf(opcode);
        header->status = statusBefore;
        std::memcpy(OpcodePayload(header), payload.data(), payload.size());
        MessageBufferPool::AddRef(buffer);
        CPermission permission;
        CBaseOpcode* family = m_manager.GetOpcode(opcode);
        EXPECT_NE(family, nullptr);
        if (family != nullptr) {
            family->HandleEvent(&session, header, &permission,
                                static_cast<DWORD>(kOpcodeHeaderLength + payload.size()));
        }
        const BYTE status = header->status;
        MessageBufferPool::Release(buffer);
        return status;
    }

    // The record of the last request, behind a head of `headSize` bytes.
    std::vector<BYTE> LastBody(std::size_t headSize) const {
        const std::vector<BYTE>& p = requests.back().payload;
        return std::vector<BYTE>(p.begin() + static_cast<long>(headSize), p.end());
    }

    bool BuffersAllReturned() const {
        return MessageBufferPool::Global().FreeCount(0) == m_freeBefore;
    }

    COpcodeManager& m_manager = COpcodeManager::Instance();
    DWORD m_routeHandle = 0;
    DWORD m_freeBefore = 0;
    std::optional<platform::ScopedClock> m_fast;
    opwire::FakeConnection connection;
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    std::function<std::optional<Answer>(const opwire::Message&)> responder;
    std::vector<opwire::Message> requests;
    std::vector<Delivered> delivered;
    std::size_t keepBytes = 0;
    int callbackAnswer = 1;
};

} // namespace system_family_fixture
