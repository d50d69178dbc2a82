#pragma once
// A measurement family under test through the opcode manager, with the target's side of the
// family (a sim model) on the manager's send route: what the manager hands down is decoded,
// kept, and answered by the model, whose replies and pushes go back through the manager's
// receive path. Events reach a callback that keeps a host-order copy of each record.

#include "platform/base/Clock.h"
#include "sim/FamilyModel.h"
#include "sim/OpcodeHeaders.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Record.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <span>
#include <type_traits>
#include <vector>

namespace family_harness {

inline constexpr DWORD kRouteKey = 0x5152;

struct Delivered {
    DWORD structId;
    std::vector<BYTE> record; // empty when the callback got no record
    bool null;
};

// Calls a flat request function with a zeroed record behind every record pointer, 1 for every
// number (a wait flag then waits, a port or index is 1) and a zeroed record taken by value.
template <typename T> T ArgFor() {
    if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_void_v<Pointee>) {
            alignas(8) static BYTE buffer[512];
            return buffer;
        } else {
            static Pointee records[64];
            return records;
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        return T{1};
    } else {
        return T{};
    }
}
template <typename... Args>
BYTE CallWith(BYTE (*function)(SessionHandle*, Args...), SessionHandle* session) {
    return function(session, ArgFor<Args>()...);
}
template <auto Function> BYTE Call(SessionHandle* session) {
    return CallWith(Function, session);
}

// One request as the family defines it on the wire: the command byte and the payload length.
struct RequestCase {
    const char* name;
    BYTE (*call)(SessionHandle*);
    BYTE command;
    DWORD payloadLength;
};

class FamilyHarness : public testing::Test {
protected:
    FamilyHarness() {
        m_manager.SetConnection(&connection);
        m_routeHandle =
            m_manager.Register(&FamilyHarness::Route, this, CCallback::kSendDown, kRouteKey, 0, 0);
    }

    ~FamilyHarness() override {
        m_manager.Unregister(m_routeHandle);
        m_manager.SetConnection(nullptr);
        ShutdownOpcodeManager();
    }

    // The records the callback copies, by struct id; `extra` bytes behind each are copied too.
    void Records(std::span<const records::RecordDesc* const> descs, std::size_t extra = 0) {
        m_descs.assign(descs.begin(), descs.end());
        m_extra = extra;
    }

    // Sends a message to the host as the target would, unasked; answers the status byte the
    // family left in it.
    int Push(const OpcodeHeader& header, const std::vector<BYTE>& payload) {
        DWORD length = 0;
        OpcodeHeader* wire = opwire::Build(header, payload, length);
        CPermission permission;
        return m_manager.OnReceive(&session, wire, &permission, length);
    }
    int Push(const sim::ModelOut& message) { return Push(message.header, message.payload); }
    // Pushes unasked and answers the status byte the family left in the message (the buffer is
    // held for the look).
    BYTE PushForStatus(const OpcodeHeader& header, const std::vector<BYTE>& payload) {
        DWORD length = 0;
        OpcodeHeader* wire = opwire::Build(header, payload, length);
        MessageBufferPool::AddRef(wire);
        CPermission permission;
        m_manager.OnReceive(&session, wire, &permission, length);
        const BYTE status = wire->status;
        MessageBufferPool::Release(wire);
        return status;
    }
    BYTE PushForStatus(const sim::ModelOut& message) {
        return PushForStatus(message.header, message.payload);
    }

    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<FamilyHarness*>(context);
        const opwire::Message request = opwire::Decode(buffer, count & 0x3FFFFFFF);
        MessageBufferPool::Release(buffer);
        self->requests.push_back(request);
        if (self->target == nullptr) {
            return true;
        }
        for (const sim::ModelOut& out : self->target->Handle({request.header, request.payload})) {
            self->Push(out.header, out.payload);
        }
        return true;
    }

    static int OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
        auto* self = static_cast<FamilyHarness*>(owner);
        std::size_t size = self->m_extra; // a record of no declared layout: the extra bytes
        for (const records::RecordDesc* desc : self->m_descs) {
            if (desc->HasId(structId)) {
                size = desc->size + self->m_extra;
                break;
            }
        }
        const BYTE* bytes = static_cast<const BYTE*>(record);
        self->delivered.push_back(
            {structId,
             bytes != nullptr ? std::vector<BYTE>(bytes, bytes + size) : std::vector<BYTE>{},
             bytes == nullptr});
        return self->callbackAnswer;
    }

    // Runs each request and checks its command and payload length, and that the family's command
    // table says the same.
    void ExpectRequests(std::span<const RequestCase> cases,
                        std::span<const CMeasurementOpcode::CommandEntry> table) {
        for (const RequestCase& c : cases) {
            requests.clear();
            c.call(&session);
            ASSERT_FALSE(requests.empty()) << c.name;
            const opwire::Message& sent = requests.front();
            ASSERT_GE(sent.payload.size(), 5u) << c.name;
            EXPECT_EQ(sent.payload[4], c.command) << c.name;
            EXPECT_EQ(sent.payload.size(), c.payloadLength) << c.name;
            bool listed = false;
            for (const CMeasurementOpcode::CommandEntry& entry : table) {
                if (entry.command == c.command) {
                    listed = true;
                    EXPECT_EQ(entry.payloadLength, c.payloadLength) << c.name;
                }
            }
            EXPECT_TRUE(listed || table.empty()) << c.name << ": not in the command table";
        }
    }

    // The payload of the last request, and its body behind a head of `headSize` bytes.
    std::vector<BYTE> LastBody(std::size_t headSize = 5) const {
        const std::vector<BYTE>& payload = requests.back().payload;
        return {payload.begin() + static_cast<long>(std::min(headSize, payload.size())),
                payload.end()};
    }

    COpcodeManager& m_manager = COpcodeManager::Instance();
    DWORD m_routeHandle = 0;
    opwire::FakeConnection connection;
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    sim::FamilyModel* target = nullptr;
    int callbackAnswer = 1;
    std::vector<opwire::Message> requests;
    std::vector<Delivered> delivered;

private:
    std::vector<const records::RecordDesc*> m_descs;
    std::size_t m_extra = 0;
};

template <typename T> std::vector<BYTE> Bytes(const T& record) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&record);
    return {p, p + sizeof(T)};
}

} // namespace family_harness
