#include "src/opcodes/CSMBusOpcode.h"

#include "src/link/COpcodeManager.h"

#include <algorithm>

namespace smbus_opcode {

// The bytes a transaction of `type` reads into its destination.
DWORD ReadLength(BYTE type, DWORD length) {
    switch (type) {
    case CSMBusOpcode::kReceiveByte:
    case CSMBusOpcode::kReadByte:
        return 1;
    case CSMBusOpcode::kReadWord:
        return 2;
    case CSMBusOpcode::kBlockRead:
        return length;
    default:
        return 0;
    }
}

} // namespace smbus_opcode

SMBUS_BATCH::~SMBUS_BATCH() {
    if (message != nullptr) {
        ReleaseMessageBuffer(message);
    }
}

CSMBusOpcode::CSMBusOpcode() : CSystemOpcode(kOpcode, Head::None, kNoRight, {}, nullptr, nullptr) {}

CSMBusOpcode::~CSMBusOpcode() = default;

bool CSMBusOpcode::Start(SMBUS_BATCH* batch) {
    batch->message = NewMessage();
    if (batch->message == nullptr) {
        return false;
    }
    batch->position = kBatchHead;
    batch->length = kBatchHead;
    batch->count = 0;
    batch->answerSize = kBatchHead;
    return true;
}

void CSMBusOpcode::Forget(SMBUS_BATCH* batch) {
    if (batch->message != nullptr) {
        ReleaseMessageBuffer(batch->message);
    }
    batch->message = nullptr;
    batch->position = 0;
    batch->length = 0;
    batch->count = 0;
    batch->answerSize = 0;
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_queues.erase(batch);
}

BYTE CSMBusOpcode::Add(SessionHandle* s, SMBUS_BATCH* batch, BYTE type, BYTE address, BYTE command,
                       DWORD length, const BYTE* write, BYTE* read, BYTE send) {
    if (batch == nullptr || length > kMaxBlockLength) {
        return 0;
    }
    if (!batch->Started() && !Start(batch)) {
        return opstatus::kNoResponse;
    }
    if (batch->length + kTransactionHead + length > kMaxBatchPayload) {
        const BYTE status = SMBusSendBatch(s, batch);
        if (status != opstatus::kSuccess) {
            return status;
        }
        if (!Start(batch)) {
            return opstatus::kNoResponse;
        }
    }
    BYTE* t = OpcodePayload(batch->message) + batch->position;
    platform::StoreBe32(t, kTransactionHead);
    t[4] = type;
    t[5] = send != 0 ? 1 : 0;
    t[6] = 0;
    t[7] = address;
    t[8] = command;
    t[9] = static_cast<BYTE>(length);
    if (write != nullptr) {
        std::memcpy(t + kTransactionHead, write, length);
    } else {
        std::memset(t + kTransactionHead, 0, length);
    }
    if (smbus_opcode::ReadLength(type, length) > 0) {
        batch->answerSize += kTransactionHead + length;
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_queues[batch].push_back({read, smbus_opcode::ReadLength(type, length)});
    }
    batch->position += kTransactionHead + length;
    batch->length += kTransactionHead + length;
    ++batch->count;
    return send != 0 ? SMBusSendBatch(s, batch) : opstatus::kSuccess;
}

BYTE CSMBusOpcode::SMBusSendBatch(SessionHandle* s, SMBUS_BATCH* batch) {
    if (batch == nullptr || !batch->Started()) {
        return 0;
    }
    OpcodeHeader* message = batch->message;
    batch->message = nullptr;
    BYTE* payload = OpcodePayload(message);
    platform::StoreBe32(payload, kBatchHead);
    platform::StoreBe32(payload + 4, batch->count);
    platform::StoreBe32(payload + 8, batch->answerSize);
    std::deque<Destination> queue;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        queue = std::move(m_queues[batch]);
    }
    DWORD replyLength = 0;
    BYTE failure = opstatus::kNoResponse;
    OpcodeHeader* reply = COpcodeManager::Instance().SendAndWaitForResponse(
        s, message, batch->length, 0, &replyLength, &failure);
    Forget(batch);
    if (reply == nullptr) {
        return failure;
    }
    SystemAnswer answer;
    answer.Take(reply, replyLength);
    if (reply->status != opstatus::kSuccess) {
        return reply->status;
    }
    const BYTE* bytes = answer.Payload();
    const DWORD total = answer.PayloadBytes();
    if (total < kBatchHead) {
        return opstatus::kShortAnswer;
    }
    const DWORD transactions = platform::LoadBe32(bytes + 4);
    std::size_t offset = platform::LoadBe32(bytes);
    for (DWORD i = 0; i < transactions; ++i) {
        if (offset > total || total - offset < kTransactionHead) {
            return opstatus::kShortAnswer;
        }
        const BYTE* t = bytes + offset;
        const std::size_t dataOffset = platform::LoadBe32(t);
        const DWORD length = t[9];
        const DWORD read = smbus_opcode::ReadLength(t[4], length);
        // Each transaction's data lies behind its head, within the message; a transaction that
        // does not move the walk on ends it.
        if (dataOffset < kTransactionHead || dataOffset > total - offset ||
            length > total - offset - dataOffset) {
            return opstatus::kShortAnswer;
        }
        if (read > 0 && !queue.empty()) {
            const Destination destination = queue.front();
            queue.pop_front();
            if (destination.bytes != nullptr) {
                std::memcpy(destination.bytes, t + dataOffset, std::min(read, destination.length));
            }
        }
        offset += dataOffset + length;
    }
    return opstatus::kSuccess;
}

BYTE CSMBusOpcode::SMBusCommandType0(SessionHandle* s, SMBUS_BATCH* batch, BYTE address,
                                     BYTE command, BYTE send) {
    return Add(s, batch, kCommand0, address, command, 0, nullptr, nullptr, send);
}
BYTE CSMBusOpcode::SMBusCommandType1(SessionHandle* s, SMBUS_BATCH* batch, BYTE address,
                                     BYTE command, BYTE send) {
    return Add(s, batch, kCommand1, address, command, 0, nullptr, nullptr, send);
}
BYTE CSMBusOpcode::SMBusReceiveByte(SessionHandle* s, SMBUS_BATCH* batch, BYTE address,
                                    BYTE* destination, BYTE send) {
    return Add(s, batch, kReceiveByte, address, 0, 1, nullptr, destination, send);
}
BYTE CSMBusOpcode::SMBusReadByte(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                                 BYTE* destination, BYTE send) {
    return Add(s, batch, kReadByte, address, command, 1, nullptr, destination, send);
}
BYTE CSMBusOpcode::SMBusWriteByte(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                                  BYTE value, BYTE send) {
    return Add(s, batch, kWriteByte, address, command, 1, &value, nullptr, send);
}
BYTE CSMBusOpcode::SMBusReadWord(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                                 BYTE* destination, BYTE send) {
    return Add(s, batch, kReadWord, address, command, 2, nullptr, destination, send);
}
BYTE CSMBusOpcode::SMBusWriteWord(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                                  WORD value, BYTE send) {
    const BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
    return Add(s, batch, kWriteWord, address, command, 2, bytes, nullptr, send);
}
BYTE CSMBusOpcode::SMBusBlockRead(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                                  BYTE* destination, DWORD length, BYTE send) {
    return Add(s, batch, kBlockRead, address, command, length, nullptr, destination, send);
}
BYTE CSMBusOpcode::SMBusBlockWrite(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                                   const BYTE* source, DWORD length, BYTE send) {
    if (source == nullptr && length != 0) {
        return 0;
    }
    return Add(s, batch, kBlockWrite, address, command, length, source, nullptr, send);
}
