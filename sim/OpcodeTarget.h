#pragma once
// The target's opcode layer on the simulator: reads the opcode messages that reach it (protocol
// 2), deciphers them when it has a key, answers them from its models (the DS1 family so far) and
// pushes the records the models push, enciphered when it has a key. A message that does not
// match its key or mode is answered with status 10 or 11.

#include "sim/Ds1Model.h"
#include "sim/TargetSimulator.h"
#include "src/link/PayloadCipher.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sim {

class OpcodeTarget {
public:
    // Installs itself as the simulator's data handler.
    explicit OpcodeTarget(TargetSimulator& simulator);
    ~OpcodeTarget();
    OpcodeTarget(const OpcodeTarget&) = delete;
    OpcodeTarget& operator=(const OpcodeTarget&) = delete;

    // With a key, the target enciphers what it sends and expects enciphered messages.
    void SetKey(std::optional<cipher::Key> key);
    // Replies to waited requests are held back (not sent) while set.
    void SetAnswering(bool answering);
    // The next `count` replies are held and sent only with ReleaseHeld, newest first.
    void HoldReplies(DWORD count);
    // The same after the next `skip` replies have gone as usual.
    void HoldRepliesAfter(DWORD skip, DWORD count);
    void ReleaseHeld();

    // Sends an unsolicited message of the DS1 family with the record of `structId`.
    bool PushDs1(BYTE eventCommand, WORD structId);
    // Sends an arbitrary message (host-order header).
    bool SendMessage(const OpcodeHeader& header, const std::vector<BYTE>& payload);

    // Runs `change` on the DS1 model under the target's lock.
    template <typename F> void WithDs1(F change) {
        std::lock_guard<std::mutex> lock(m_lock);
        change(m_ds1);
    }

    // Adds the target's side of another family; its messages go to `model` from then on.
    void AddModel(DWORD opcode, std::unique_ptr<FamilyModel> model);
    // Runs `change` on the model of `opcode` (of type M) under the target's lock.
    template <typename M, typename F> void WithModel(DWORD opcode, F change) {
        std::lock_guard<std::mutex> lock(m_lock);
        change(static_cast<M&>(*m_models.at(opcode)));
    }

    // Called under the target's lock for each message a model handled, in the order handled,
    // with what the model answered (before any reply is held or dropped); null removes it.
    using Journal =
        std::function<void(const OpcodeMessage& request, const std::vector<ModelOut>& answers)>;
    void SetJournal(Journal journal);

    // Sends what `make` (run on the model of `opcode`, of type M, under the target's lock) gives:
    // the pushes a test asks of a family on demand.
    template <typename M, typename F> bool SendFrom(DWORD opcode, F make) {
        std::vector<Pushed> frames;
        std::lock_guard<std::mutex> lock(m_lock);
        for (const ModelOut& message : make(static_cast<M&>(*m_models.at(opcode)))) {
            frames.push_back(Push(message));
        }
        return SendPushed(frames);
    }

    // Sends what every model pushes on its own once a period (its results), each record only
    // when it changed since it last went.
    bool PushPeriodic();

    // Whether the requests handled are kept for Received (they are by default); see
    // TargetSimulator::KeepHistory. Requests counts them either way.
    void KeepHistory(bool keep);
    DWORD Requests();
    // Requests the host repeated: waited requests that came again with the same id, slot and
    // bytes as one of the latest, whether the cache answered them or they were handled again.
    DWORD Repeats();
    // With the cache on (the default) a request that comes again with the same id, slot and
    // bytes is answered with the replies it drew, not handled again; off, every request is
    // handled, as by a unit that keeps no replies (a repeat is still counted).
    void SetReplyCache(bool on);
    std::vector<OpcodeMessage> Received();

private:
    // A pushed message on its way: its bytes and the kept record it carries as it now is (0:
    // none, never replaced).
    struct Pushed {
        std::vector<BYTE> bytes;
        std::uint64_t record = 0;
    };
    Pushed Push(const ModelOut& message);
    // Queues the frames with the session; called under the lock they were built under, so that
    // frames reach the queue in the order they were built.
    bool SendPushed(const std::vector<Pushed>& frames);
    void OnData(const ReceivedData& data);
    std::vector<BYTE> Encode(const OpcodeHeader& header, const std::vector<BYTE>& payload);

    TargetSimulator& m_sim;
    std::mutex m_lock;
    Ds1Model m_ds1;
    std::map<DWORD, std::unique_ptr<FamilyModel>> m_models;
    std::optional<cipher::Key> m_key;
    bool m_answering = true;
    DWORD m_hold = 0;
    DWORD m_holdSkip = 0;
    std::vector<std::vector<BYTE>> m_held;
    bool m_keepHistory = true;
    DWORD m_requests = 0;
    std::vector<OpcodeMessage> m_received;
    Journal m_journal;
    DWORD m_repeats = 0;
    bool m_replyCache = true;
    // The latest waited requests handled, as they came, with the replies sent to them (none
    // kept while the cache is off): a request the host repeats because its reply was lost is
    // answered again, not handled again, and is counted either way.
    struct Answered {
        std::vector<BYTE> request;
        std::vector<std::vector<BYTE>> replies;
    };
    static constexpr std::size_t kAnsweredKept = 64;
    std::deque<Answered> m_answered;
    // The session the kept replies were given in. A host that opens a new session (a program
    // started again) numbers its messages from 0 once more, so a request of the new session that
    // matches one of the old is a new request, never a repeat.
    BYTE m_answeredSession = 0;
    // The payload of each kept record's latest periodic push, while nothing else may have told
    // the host otherwise (no push of it by another way, no request of its family, the same
    // session, no frame given up since): a periodic push that would carry the same is not sent.
    std::map<std::uint64_t, std::vector<BYTE>> m_periodicSent;
    BYTE m_periodicSession = 0xFF;
    DWORD m_periodicGivenUp = 0;
};

} // namespace sim
