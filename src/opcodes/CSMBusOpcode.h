#pragma once
// The SMBus family (opcode 16): batches of SMBus transactions run on the target. The caller keeps
// the batch being built; the family keeps, per batch, the queue of the destinations of its read
// transactions. This program never registers it.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/DeviceRecords.h"

#include <deque>
#include <map>
#include <mutex>

// A batch being built: the message, the write position and the payload length so far. A batch
// dropped unsent gives its message back.
class SMBUS_BATCH {
public:
    SMBUS_BATCH() = default;
    SMBUS_BATCH(const SMBUS_BATCH&) = delete;
    SMBUS_BATCH& operator=(const SMBUS_BATCH&) = delete;
    ~SMBUS_BATCH();

    bool Started() const { return message != nullptr; }
    DWORD Length() const { return length; }
    DWORD Count() const { return count; }
    DWORD AnswerSize() const { return answerSize; }

private:
    friend class CSMBusOpcode;
    OpcodeHeader* message = nullptr;
    DWORD position = 0;
    DWORD length = 0;
    DWORD count = 0;
    DWORD answerSize = 0;
};

class CSMBusOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 16;
    static constexpr const char* kName = "SMBusOpcode";
    static constexpr DWORD kMaxBatchPayload = 1048;
    static constexpr DWORD kBatchHead = 12;
    static constexpr DWORD kTransactionHead = 10;
    static constexpr DWORD kMaxBlockLength = 255;
    enum : BYTE {
        kCommand0 = 0,
        kCommand1 = 1,
        kReceiveByte = 2,
        kReadByte = 3,
        kWriteByte = 4,
        kReadWord = 5,
        kWriteWord = 6,
        kBlockRead = 7,
        kBlockWrite = 8,
    };

    CSMBusOpcode();
    ~CSMBusOpcode() override;

    // Each adds one transaction to `batch` (starting it when needed, sending it first when the
    // transaction does not fit) and, with `send` set, sends the batch. 1 added; otherwise the
    // status of a send, or 0 when refused (a block longer than 255 bytes).
    BYTE SMBusCommandType0(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                           BYTE send);
    BYTE SMBusCommandType1(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                           BYTE send);
    BYTE SMBusReceiveByte(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE* destination,
                          BYTE send);
    BYTE SMBusReadByte(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                       BYTE* destination, BYTE send);
    BYTE SMBusWriteByte(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                        BYTE value, BYTE send);
    BYTE SMBusReadWord(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                       BYTE* destination, BYTE send);
    BYTE SMBusWriteWord(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                        WORD value, BYTE send);
    BYTE SMBusBlockRead(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                        BYTE* destination, DWORD length, BYTE send);
    BYTE SMBusBlockWrite(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                         const BYTE* source, DWORD length, BYTE send);
    // Sends the batch and hands each read transaction's bytes to its destination, at most the
    // length queued with it. 0 without a started batch; 9 when a transaction of the answer lies
    // beyond the message. The batch is then forgotten.
    BYTE SMBusSendBatch(SessionHandle* s, SMBUS_BATCH* batch);

private:
    struct Destination {
        BYTE* bytes;
        DWORD length;
    };
    BYTE Add(SessionHandle* s, SMBUS_BATCH* batch, BYTE type, BYTE address, BYTE command,
             DWORD length, const BYTE* write, BYTE* read, BYTE send);
    bool Start(SMBUS_BATCH* batch);
    void Forget(SMBUS_BATCH* batch);

    std::mutex m_queueLock;
    std::map<const SMBUS_BATCH*, std::deque<Destination>> m_queues;
};
