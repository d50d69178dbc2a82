#pragma once
// The target's side of the DS1 family, driven by the record declarations: it keeps the DS1
// records as its state, answers Gets with them (or pushes them when the host does not wait),
// stores Sets and pushes the record back as the family's event, and runs the commands. It works
// on host-order opcode headers and plain payloads; the caller handles the wire.

#include "sim/AnalyserSeconds.h"
#include "sim/FamilyModel.h"
#include "sim/GeneratorLoop.h"
#include "sim/OpcodeHeaders.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/records/Ds1Records.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace sim {

class Ds1Model : public FamilyModel {
public:
    using Out = ModelOut;

    Ds1Model() {
        for (const records::RecordDesc* desc : records::kDs1Records) {
            for (WORD id : desc->structIds) {
                std::vector<BYTE> bytes(desc->size, 0);
                records::StampRecord(*desc, bytes.data());
                state[id] = bytes;
            }
        }
        // The generator's rate generation sends its kind of error at its rate.
        analyserSeconds.errorRates = [this] {
            std::vector<double> rates;
            const std::vector<BYTE>& generator = state[kGeneratorId];
            if (generator.size() < 94 || generator[76] == 0 || generator[77] > 3) {
                return rates;
            }
            DWORD word = 0;
            std::memcpy(&word, generator.data() + 78 + 4 * std::size_t{generator[77]}, 4);
            rates.resize(std::size_t{generator[77]} + 1, 0.0);
            rates.back() = RateOfWord(word);
            return rates;
        };
        // Errors at a rate are logged as the manual errors of their row are.
        analyserSeconds.errorsAtRate = [this](std::size_t row, DWORD errors) {
            const std::span<const AnalyserLayout::Error> rows = Ds1AnalyserLayout().errors;
            if (!logged || row >= rows.size()) {
                return;
            }
            for (const LoopedError& e : kLoopedErrors) {
                if (e.countAt == rows[row].countAt) {
                    logged(kLayer, {LoopEvent::Kind::Errors, e.event, errors});
                    return;
                }
            }
        };
    }

    static const records::RecordDesc* DescFor(WORD structId) {
        for (const records::RecordDesc* desc : records::kDs1Records) {
            for (WORD id : desc->structIds) {
                if (id == structId) {
                    return desc;
                }
            }
        }
        return nullptr;
    }

    // The wire payload of an event or Get answer carrying the record of `structId`.
    std::vector<BYTE> RecordPayload(BYTE command, WORD structId) {
        const records::RecordDesc& desc = *DescFor(structId);
        std::vector<BYTE> record = state[structId];
        if (answerSize) {
            std::memcpy(record.data(), &*answerSize, 4);
            record.resize(std::min<std::size_t>(record.size(), *answerSize));
        }
        if (answerVersion && desc.versionOffset + 2u <= record.size()) {
            std::memcpy(record.data() + desc.versionOffset, &*answerVersion, 2);
        }
        records::SwapRecord(desc, record.data(), record.size(), records::Direction::ToWire);
        std::vector<BYTE> payload;
        AppendBe32(payload, 5);
        payload.push_back(command);
        payload.insert(payload.end(), record.begin(), record.end());
        return payload;
    }

    // The event pushing the record of `structId` as it now is.
    Out KeptPush(BYTE command, WORD structId) {
        return {EventHeaderOf(CDS1Opcode::kOpcode), RecordPayload(command, structId),
                KeptRecordOf(CDS1Opcode::kOpcode, command, structId, 0)};
    }

    std::vector<Out> Handle(const OpcodeMessage& request) override {
        std::vector<Out> out;
        ++handled;
        if (request.payload.size() < 5) {
            out.push_back({ReplyHeaderTo(request.header, opstatus::kTargetError), {}});
            return out;
        }
        const BYTE command = request.payload[4];
        AdvanceAnalyser();
        const bool waits = request.header.hostWaiting == 1;
        struct GetEntry {
            BYTE command;
            WORD structId;
            BYTE event;
        };
        static const GetEntry kGets[] = {
            {CDS1Opcode::kGetConnector, 25, 1},         {CDS1Opcode::kGetGenerator, 1, 4},
            {CDS1Opcode::kGetAnalyser, 2, 7},           {CDS1Opcode::kGetSignalAnalyser, 57, 11},
            {CDS1Opcode::kGetPrmInfo, 103, 19},         {CDS1Opcode::kGetPrmSetting, 101, 18},
            {CDS1Opcode::kGetSendPrmInfo, 100, 17},     {CDS1Opcode::kGetLastBomSent, 102, 21},
            {CDS1Opcode::kGetLastBomReceived, 105, 22},
        };
        struct SetEntry {
            BYTE command;
            WORD structId;
        };
        static const SetEntry kSets[] = {
            {CDS1Opcode::kSetConnector, 25},      {CDS1Opcode::kSetGenerator, 1},
            {CDS1Opcode::kSetSignalAnalyser, 57}, {CDS1Opcode::kSetSendPrmInfo, 100},
            {CDS1Opcode::kSetPrmSetting, 101},    {CDS1Opcode::kSetLastBomSent, 102},
        };
        for (const GetEntry& g : kGets) {
            if (g.command == command) {
                if (waits) {
                    out.push_back({ReplyHeaderTo(request.header, replyStatus),
                                   RecordPayload(command, g.structId),
                                   KeptRecordOf(CDS1Opcode::kOpcode, command, g.structId, 0)});
                } else {
                    out.push_back(KeptPush(g.event, g.structId));
                }
                return out;
            }
        }
        for (const SetEntry& s : kSets) {
            if (s.command == command) {
                const records::RecordDesc& desc = *DescFor(s.structId);
                std::vector<BYTE> record(request.payload.begin() + 5, request.payload.end());
                record.resize(desc.size);
                lastSetWire = record;
                records::SwapRecord(desc, record.data(), record.size(), records::Direction::ToHost);
                state[s.structId] = record;
                out.push_back({ReplyHeaderTo(request.header, replyStatus), {}});
                out.push_back(KeptPush(command, s.structId));
                if (s.structId == kGeneratorId && LoopGenerator()) {
                    out.push_back(KeptPush(kAnalyserEvent, kAnalyserId));
                }
                return out;
            }
        }
        lastCommand = command;
        out.push_back({ReplyHeaderTo(request.header, replyStatus), {}});
        if (command == CDS1Opcode::kResetResults) {
            analyserSeconds.Restart(state[kAnalyserId]);
            out.push_back(KeptPush(kAnalyserEvent, kAnalyserId));
        } else if (command == CDS1Opcode::kResetHistory) {
            ClearHistory();
            out.push_back(KeptPush(kAnalyserEvent, kAnalyserId));
        } else if (command == CDS1Opcode::kRequestPrmInfo) {
            out.push_back(KeptPush(CDS1Opcode::kEventPrmInfo, 103));
        } else if (command == CDS1Opcode::kRequestLastBomReceived) {
            out.push_back(KeptPush(CDS1Opcode::kEventLastBomReceived, 105));
        }
        return out;
    }

    // The analyser's results are brought up to the clock's time before a request is handled and
    // pushed once a period when they changed.
    std::vector<Out> Periodic() override {
        AdvanceAnalyser();
        if (!m_analyserChanged) {
            return {};
        }
        m_analyserChanged = false;
        return {KeptPush(kAnalyserEvent, kAnalyserId)};
    }

    // The next period pushes the analyser's results whether or not they changed (the host may
    // not hold them: a new session, or a frame that carried them was given up).
    void PushAnalyserAgain() { m_analyserChanged = true; }

    // Starts the analyser's counts again, as a test's start does.
    void RestartAnalyser() {
        analyserSeconds.Start(state[kAnalyserId]);
        m_analyserChanged = true;
    }

    // Stops the analyser's counts at now, as a test's stop does.
    void HoldAnalyser() {
        analyserSeconds.Hold(state[kAnalyserId]);
        m_analyserChanged = true;
    }

    void AdvanceAnalyser() {
        if (analyserSeconds.Advance(state[kAnalyserId])) {
            m_analyserChanged = true;
        }
    }

    // The analyser's history indicators: the alarms and errors present since the last history
    // reset (bytes 18 to 31) and the frequency indicator's history (byte 149).
    void ClearHistory() {
        std::vector<BYTE>& analyser = state[kAnalyserId];
        if (analyser.size() < 150) {
            return; // no analyser record held yet: nothing to clear
        }
        std::fill(analyser.begin() + 18, analyser.begin() + 32, BYTE{0});
        analyser[149] = 0;
    }

    // The unit's generator is cabled back to its analyser: a burst of manual errors adds to the
    // analyser's counts of that kind and lights its history LED; an alarm switched on or off is
    // received as such. Answers whether the analyser record changed.
    bool LoopGenerator() {
        // The send-error bit (shared with the error type) fires the burst; a change of the
        // amount alone (0x100) only stores it, as the trigger stays 1 in every later record.
        constexpr DWORD kSendBits = 0x80;
        std::vector<BYTE>& generator = state[kGeneratorId];
        std::vector<BYTE>& analyser = state[kAnalyserId];
        if (generator.size() < 73 || analyser.size() < 100) {
            return false;
        }
        DWORD mask = 0;
        std::memcpy(&mask, generator.data() + 69, 4);
        bool changed = false;
        // A stopped analyser counts no errors.
        if (!analyserSeconds.Held() && (mask & kSendBits) != 0 && generator[54] == 1) {
            const DWORD amount = std::max<DWORD>(generator[56], 1);
            for (const LoopedError& e : kLoopedErrors) {
                if (e.type == generator[55] || (generator[55] == kBitAndBpv && e.withBitAndBpv)) {
                    DWORD count = 0;
                    std::memcpy(&count, analyser.data() + e.countAt, 4);
                    count += amount;
                    std::memcpy(analyser.data() + e.countAt, &count, 4);
                    analyser[e.ledAt + kHistoryDistance] = 1;
                    changed = true;
                    if (logged) {
                        logged(kLayer, {LoopEvent::Kind::Errors, e.event, amount});
                    }
                }
            }
        }
        if ((mask & 0x6000) != 0) {
            for (const LoopedAlarm& a : kLoopedAlarms) {
                const BYTE on = generator[67] != 0 && generator[68] == a.alarm ? 1 : 0;
                const BYTE was = analyser[a.ledAt] != 0 ? 1 : 0;
                analyser[a.ledAt] = on;
                if (logged && on != was) {
                    logged(kLayer, {on != 0 ? LoopEvent::Kind::AlarmOn : LoopEvent::Kind::AlarmOff,
                                    a.event, 0});
                }
                if (on != 0) {
                    analyser[a.ledAt + kHistoryDistance] = 1;
                }
            }
            changed = true;
        }
        return changed;
    }

    static constexpr WORD kGeneratorId = 1;
    static constexpr WORD kAnalyserId = 2;
    static constexpr BYTE kAnalyserEvent = 7;
    // DS1_ANALYSER_CONFIG: a row's history LED lies this far after its current LED.
    static constexpr std::size_t kHistoryDistance = 14;
    static constexpr BYTE kBitAndBpv = 5;
    // The logger's layer of a DS1.
    static constexpr BYTE kLayer = 1;
    struct LoopedError {
        BYTE type;           // the generator's manual error type
        std::size_t countAt; // the analyser's 32-bit count
        std::size_t ledAt;   // the analyser's current LED byte
        bool withBitAndBpv;  // also counted by "Bit Error + BPV"
        BYTE event;          // the logger's event
    };
    static constexpr LoopedError kLoopedErrors[] = {
        {0, 36, 11, true, logged_event::kBitError},    // Bit Error
        {1, 44, 15, false, logged_event::kCrcError},   // CRC-6
        {2, 40, 14, false, logged_event::kFrameError}, // Framing Bit
        {3, 48, 16, false, logged_event::kFrameError}, // OOF
        {4, 32, 13, true, logged_event::kCodeError},   // BPV
    };
    struct LoopedAlarm {
        BYTE alarm;        // the generator's alarm code
        std::size_t ledAt; // the analyser's current LED byte
        BYTE event;        // the logger's event
    };
    static constexpr LoopedAlarm kLoopedAlarms[] = {{0, 12, logged_event::kAis},
                                                    {1, 9, logged_event::kRdi}}; // AIS, RAI

    std::map<WORD, std::vector<BYTE>> state; // host order, by struct id
    std::optional<WORD> answerVersion;       // answers carry this version word instead
    std::optional<DWORD> answerSize;         // answers carry this size word and as many bytes
    BYTE replyStatus = opstatus::kSuccess;
    std::vector<BYTE> lastSetWire;
    int lastCommand = -1;
    int handled = 0;
    AnalyserSeconds analyserSeconds{Ds1AnalyserLayout()};
    // Told what the analyser received, as the unit's logger records it.
    LoopEventSink logged;

private:
    bool m_analyserChanged = false;
};

} // namespace sim
