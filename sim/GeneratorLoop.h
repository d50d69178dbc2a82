#pragma once
// The unit's generator cabled back to its analyser, for the record families whose generator and
// analyser records follow one pattern (DS3, E1, E3, E4): a burst of manual errors adds to the
// analyser's counts of that kind and lights its history LED, an alarm switched on or off is
// received as such, and errors sent at a rate are received at that rate. What the analyser saw
// is told as the unit's logger records it.

#include "sim/AnalyserSeconds.h"
#include "sim/RecordFamilyModel.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace sim {

// An event of the logger's telecom layers (the event byte of a logger entry).
namespace logged_event {
inline constexpr BYTE kLos = 0;
inline constexpr BYTE kLof = 1;
inline constexpr BYTE kAis = 2;
inline constexpr BYTE kRdi = 3;
inline constexpr BYTE kBitError = 4;
inline constexpr BYTE kPatternLoss = 5;
inline constexpr BYTE kFrameError = 6;
inline constexpr BYTE kCodeError = 7;
inline constexpr BYTE kCrcError = 8;
inline constexpr BYTE kRei = 9;
} // namespace logged_event

// What an analyser received, as its logger records it.
struct LoopEvent {
    enum class Kind : BYTE { Errors, AlarmOn, AlarmOff };
    Kind kind;
    BYTE event;  // logged_event::
    DWORD count; // the errors of a burst
};
using LoopEventSink = std::function<void(BYTE layer, const LoopEvent& event)>;

struct GeneratorLoopSpec {
    // A run of history state bytes of the analyser record.
    struct History {
        std::size_t at;
        std::size_t count;
    };
    struct Error {
        BYTE type;      // the generator's manual error type
        int row;        // the analyser's error row (AnalyserLayout::errors) it adds to
        BYTE event;     // logged_event::
        DWORD each = 1; // errors received for each one of the burst's amount
    };
    struct Alarm {
        BYTE code;  // the generator's alarm code
        int row;    // the analyser's alarm row (AnalyserLayout::alarms)
        BYTE event; // logged_event::
    };
    WORD generatorId;
    WORD analyserId;
    BYTE layer; // the logger's layer byte
    std::size_t changeAt;
    // The changed-field bits that fire the manual burst (the send-error trigger, and the error
    // type where the record shares one bit between the two); a change of the amount alone only
    // stores the amount.
    DWORD sendBits;
    DWORD alarmBits;
    std::size_t manualAt;     // 1: send a burst
    std::size_t manualTypeAt; // its low byte
    std::size_t amountAt;
    std::size_t amountWidth; // 1 or 4
    std::size_t alarmOnAt;
    std::size_t alarmAt; // its low byte
    std::size_t alarmHistoryDistance;
    std::size_t rateOnAt;
    std::size_t rateKindAt;
    std::size_t ratesAt;           // one rate word per kind
    std::span<const int> rateRows; // the error row each rate kind is received on
    std::span<const Error> errors;
    std::span<const Alarm> alarms;
    const AnalyserLayout& layout;
    // The history reset command puts every history state out: these bytes.
    std::span<const History> history;
    BYTE historyReset = 9;
};

const GeneratorLoopSpec& Ds3Loop();
const GeneratorLoopSpec& E1Loop();
const GeneratorLoopSpec& E3Loop();
const GeneratorLoopSpec& E4Loop();
const GeneratorLoopSpec& M13Loop();

// Applies a generator record (host order) to the analyser record; answers whether the analyser
// changed and tells `sink` what it received. A stopped analyser (`counting` false) counts no
// errors; its alarm lamps still show what it receives.
bool LoopGenerator(const GeneratorLoopSpec& spec, const std::vector<BYTE>& generator,
                   std::vector<BYTE>& analyser, const LoopEventSink& sink, bool counting = true);
// The rates per error row the generator sends (AnalyserSeconds::errorRates).
std::vector<double> LoopedRates(const GeneratorLoopSpec& spec, const std::vector<BYTE>& generator);

// A record family whose generator is looped to its analyser, which counts as a unit's does; its
// history reset puts out the analyser's history states and pushes the record.
class LoopedFamilyModel : public RecordFamilyModel {
public:
    LoopedFamilyModel(const RecordFamilySpec& family, const GeneratorLoopSpec& loop,
                      BYTE resetCommand);
    std::vector<ModelOut> Handle(const OpcodeMessage& request) override;

    // Starts the analyser's counts again, as a test's start does.
    void RestartAnalyser();
    // Puts out every history state of the analyser, as the history reset does.
    void ClearHistory();
    const GeneratorLoopSpec& Loop() const { return m_loop; }

    LoopEventSink logged;

protected:
    // The generator record was set (and looped).
    virtual void GeneratorSet() {}

private:
    const GeneratorLoopSpec& m_loop;
};

} // namespace sim
