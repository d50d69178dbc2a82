#include "sim/OpcodeTarget.h"

#include "platform/base/ByteOrder.h"
#include "sim/TransportFamilyModels.h"

#include "sim/FamilyModels.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace opcode_target {

constexpr BYTE kProtocolOpcode = 2;

// The header read field by field from the wire, apart from the host's own swap routine.
bool DecodeHeader(const std::vector<BYTE>& bytes, OpcodeHeader& h) {
    if (bytes.size() < kOpcodeHeaderLength) {
        return false;
    }
    h.length = platform::LoadBe16(bytes.data());
    h.status = bytes[2];
    h.bEncrypted = bytes[3];
    h.Ack = bytes[4];
    h.opc_n = platform::LoadBe32(bytes.data() + 5);
    h.index = platform::LoadBe16(bytes.data() + 9);
    h.id = platform::LoadBe16(bytes.data() + 11);
    h.word13 = platform::LoadBe32(bytes.data() + 13);
    h.hostWaiting = bytes[17];
    return h.length >= kOpcodeHeaderLength && h.length <= bytes.size();
}

} // namespace opcode_target

OpcodeTarget::OpcodeTarget(TargetSimulator& simulator) : m_sim(simulator) {
    RegisterFamilyModels(*this);
    // The detection finds what the scanned interface's generator sends (host-order records).
    static_cast<AutoDetectionModel&>(*m_models.at(65)).generatorCodes =
        [this](DWORD word) -> std::array<BYTE, 3> {
        if (word == 0x4000) {
            const std::vector<BYTE>& ds1 = m_ds1.state[1];
            return {ds1[5], ds1[4], ds1[6]};
        }
        if (word == 0x400) {
            const std::vector<BYTE>& ds3 =
                static_cast<RecordFamilyModel&>(*m_models.at(4)).Record(3);
            return {ds3[4], 0, ds3[8]};
        }
        return {0, 0, 0};
    };
    m_sim.SetProtocolHandler(2,
                             [this](TargetSimulator&, const ReceivedData& data) { OnData(data); });
}

void OpcodeTarget::AddModel(DWORD opcode, std::unique_ptr<FamilyModel> model) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_models[opcode] = std::move(model);
}

OpcodeTarget::~OpcodeTarget() {
    m_sim.SetProtocolHandler(2, nullptr);
}

void OpcodeTarget::SetKey(std::optional<cipher::Key> key) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_key = key;
}

void OpcodeTarget::SetAnswering(bool answering) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_answering = answering;
}

void OpcodeTarget::HoldReplies(DWORD count) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_holdSkip = 0;
    m_hold = count;
}

void OpcodeTarget::HoldRepliesAfter(DWORD skip, DWORD count) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_holdSkip = skip;
    m_hold = count;
}

void OpcodeTarget::ReleaseHeld() {
    std::vector<std::vector<BYTE>> held;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        held.swap(m_held);
    }
    // Newest first, so that the replies arrive in another order than the requests went.
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        m_sim.SendSessionData(opcode_target::kProtocolOpcode, *it, true);
    }
}

void OpcodeTarget::SetJournal(Journal journal) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_journal = std::move(journal);
}

DWORD OpcodeTarget::Repeats() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_repeats;
}

void OpcodeTarget::SetReplyCache(bool on) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_replyCache = on;
    m_answered.clear();
}

void OpcodeTarget::KeepHistory(bool keep) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_keepHistory = keep;
}

DWORD OpcodeTarget::Requests() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

std::vector<OpcodeMessage> OpcodeTarget::Received() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_received;
}

std::vector<BYTE> OpcodeTarget::Encode(const OpcodeHeader& h, const std::vector<BYTE>& payload) {
    std::vector<BYTE> bytes(kOpcodeHeaderLength + payload.size() + 16, 0);
    platform::StoreBe16(bytes.data(), kOpcodeHeaderLength);
    bytes[2] = h.status;
    bytes[4] = h.Ack;
    platform::StoreBe32(bytes.data() + 5, h.opc_n);
    platform::StoreBe16(bytes.data() + 9, h.index);
    platform::StoreBe16(bytes.data() + 11, h.id);
    platform::StoreBe32(bytes.data() + 13, h.word13);
    bytes[17] = h.hostWaiting;
    if (!payload.empty()) {
        std::memcpy(bytes.data() + kOpcodeHeaderLength, payload.data(), payload.size());
    }
    std::size_t length = kOpcodeHeaderLength + payload.size();
    if (m_key) {
        bytes[3] = 1;
        BYTE* body = bytes.data() + kOpcodeHeaderLength;
        const std::size_t padded = cipher::PadPayload(body, payload.size());
        cipher::EncipherBlocks(body, padded, *m_key);
        length = kOpcodeHeaderLength + padded + cipher::kChecksumSize;
    }
    bytes.resize(length);
    return bytes;
}

OpcodeTarget::Pushed OpcodeTarget::Push(const ModelOut& message) {
    if (message.record != 0) {
        m_periodicSent.erase(message.record);
    }
    return Pushed{Encode(message.header, message.payload), message.record};
}

bool OpcodeTarget::SendPushed(const std::vector<Pushed>& frames) {
    bool sent = true;
    for (const Pushed& frame : frames) {
        sent = m_sim.SendSessionData(opcode_target::kProtocolOpcode, frame.bytes, false,
                                     frame.record) &&
               sent;
    }
    return sent;
}

bool OpcodeTarget::SendMessage(const OpcodeHeader& header, const std::vector<BYTE>& payload) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SendPushed({Push(ModelOut{header, payload})});
}

bool OpcodeTarget::PushPeriodic() {
    std::vector<Pushed> frames;
    const BYTE session = m_sim.SessionId();
    const DWORD givenUp = m_sim.GivenUp();
    // Built and queued under the lock: a push built before a change another thread makes (a
    // results reset) is queued before that change's echo, so it can never take the newer echo's
    // place in the queue, nor reach the host after it.
    std::lock_guard<std::mutex> lock(m_lock);
    {
        if (session != m_periodicSession || givenUp != m_periodicGivenUp) {
            // The host of a new session holds nothing yet, and a frame given up may have
            // carried a record the host never got: everything goes again.
            m_periodicSent.clear();
            m_ds1.PushAnalyserAgain();
            m_periodicSession = session;
            m_periodicGivenUp = givenUp;
        }
        std::vector<ModelOut> messages = m_ds1.Periodic();
        for (auto& [opcode, model] : m_models) {
            for (ModelOut& message : model->Periodic()) {
                messages.push_back(std::move(message));
            }
        }
        for (const ModelOut& message : messages) {
            if (message.record != 0) {
                // A result that has not changed since its last push is not pushed again: the
                // host holds it, and on a lossy link every frame more delays the ones that
                // did change.
                const auto sent = m_periodicSent.find(message.record);
                if (sent != m_periodicSent.end() && sent->second == message.payload) {
                    continue;
                }
            }
            frames.push_back(Push(message));
            if (message.record != 0) {
                m_periodicSent[message.record] = message.payload;
            }
        }
    }
    bool all = true;
    for (const Pushed& frame : frames) {
        if (!SendPushed({frame})) {
            all = false;
            m_periodicSent.erase(frame.record);
        }
    }
    return all;
}

bool OpcodeTarget::PushDs1(BYTE eventCommand, WORD structId) {
    std::lock_guard<std::mutex> lock(m_lock);
    return SendPushed({Push(m_ds1.KeptPush(eventCommand, structId))});
}

void OpcodeTarget::OnData(const ReceivedData& data) {
    if (data.protocol != opcode_target::kProtocolOpcode) {
        return;
    }
    OpcodeMessage message;
    if (!opcode_target::DecodeHeader(data.payload, message.header)) {
        return;
    }
    std::vector<Pushed> replies;
    std::vector<Pushed> pushed;
    bool repeat = false;
    const BYTE session = m_sim.SessionId();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A session begins at sequence 0; the one that began replaces the replies of the last.
        if (session != m_answeredSession || data.sequence == 0) {
            m_answered.clear();
            m_answeredSession = session;
        }
        if (message.header.hostWaiting == 1) {
            // A repeat carries the same id, slot and bytes as the request it repeats. It is
            // counted whether or not replies are kept: without them it is handled again, as a
            // unit would, and that is what a test of the host must see.
            const auto answered =
                std::find_if(m_answered.begin(), m_answered.end(),
                             [&](const Answered& entry) { return entry.request == data.payload; });
            if (answered != m_answered.end()) {
                ++m_repeats;
                if (m_replyCache) {
                    repeat = true;
                    for (const std::vector<BYTE>& reply : answered->replies) {
                        replies.push_back({reply, 0});
                    }
                }
            }
        }
    }
    if (repeat) {
        for (const Pushed& reply : replies) {
            m_sim.SendSessionData(opcode_target::kProtocolOpcode, reply.bytes, true);
        }
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        message.payload.assign(data.payload.begin() + message.header.length, data.payload.end());
        BYTE mismatch = 0;
        if ((message.header.bEncrypted != 0) != m_key.has_value()) {
            mismatch = opstatus::kModeMismatch;
        } else if (m_key && !cipher::DecipherPayload(message.payload.data(), message.payload.size(),
                                                     *m_key)) {
            mismatch = opstatus::kKeyMismatch;
        }
        ++m_requests;
        if (m_keepHistory) {
            m_received.push_back(message);
        }
        std::vector<ModelOut> answers;
        if (mismatch != 0) {
            if (message.header.hostWaiting == 1) {
                answers.push_back({ReplyHeaderTo(message.header, mismatch), {}});
            }
        } else if (message.header.opc_n == CDS1Opcode::kOpcode) {
            answers = m_ds1.Handle(message);
        } else if (auto model = m_models.find(message.header.opc_n); model != m_models.end()) {
            answers = model->second->Handle(message);
        } else if (message.header.hostWaiting == 1) {
            answers.push_back({ReplyHeaderTo(message.header, opstatus::kUnknownCommand), {}});
        }
        if (m_journal) {
            m_journal(message, answers);
        }
        // A request may have told the host a record of its family (a Get's reply) or changed
        // one: that family's results go with the next period whatever they were before.
        std::erase_if(m_periodicSent, [&](const auto& sent) {
            return ((sent.first >> 32) & 0x7FFFFFFF) == message.header.opc_n;
        });
        for (const ModelOut& answer : answers) {
            const bool reply = answer.header.Ack == 1;
            if (reply && !m_answering) {
                continue;
            }
            Pushed frame = Push(answer);
            if (!reply) {
                pushed.push_back(std::move(frame));
            } else if (m_hold > 0 && m_holdSkip > 0) {
                --m_holdSkip;
                replies.push_back(std::move(frame));
            } else if (m_hold > 0) {
                --m_hold;
                m_held.push_back(std::move(frame.bytes));
            } else {
                replies.push_back(std::move(frame));
            }
        }
        if (message.header.hostWaiting == 1) {
            if (m_answered.size() == kAnsweredKept) {
                m_answered.pop_front();
            }
            Answered& entry = m_answered.emplace_back();
            entry.request = data.payload;
            if (m_replyCache) {
                for (const Pushed& reply : replies) {
                    entry.replies.push_back(reply.bytes);
                }
            }
        }
        // Queued under the lock, as every push is: in the order they were built. A reply that
        // carries a record as it now is names it, so the older pushes of it still waiting go.
        for (const Pushed& reply : replies) {
            m_sim.SendSessionData(opcode_target::kProtocolOpcode, reply.bytes, true, reply.record);
        }
        SendPushed(pushed);
    }
}

} // namespace sim
