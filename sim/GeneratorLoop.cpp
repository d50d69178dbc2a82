#include "sim/GeneratorLoop.h"

#include "sim/OpcodeHeaders.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace sim {

namespace generator_loop {

using Error = GeneratorLoopSpec::Error;
using Alarm = GeneratorLoopSpec::Alarm;
namespace ev = logged_event;
// An alarm the logger has no event for.
constexpr BYTE kNotLogged = 0xFF;

// DS3_GENERATOR_CONFIG: manual types Bit Error, F-Bit, C-Bit, P-Bit, BPV, Bit Error + BPV,
// FEBE; alarms AIS, RAI, DS3 Idle; rate kinds Bit Error, BPV, C-Bit, P-Bit, F-Bit.
constexpr int kDs3RateRows[] = {0, 1, 2, 3, 4};
constexpr Error kDs3Errors[] = {
    {0, 0, ev::kBitError},  {1, 4, ev::kFrameError}, {2, 2, ev::kCrcError},  {3, 3, ev::kCrcError},
    {4, 1, ev::kCodeError}, {5, 0, ev::kBitError},   {5, 1, ev::kCodeError}, {6, 5, ev::kRei},
};
constexpr Alarm kDs3Alarms[] = {{0, 4, ev::kAis}, {1, 3, ev::kRdi}, {2, 6, kNotLogged}};

// E1_GENERATOR_CONFIG: manual types Bit Error, FAS, CV, Bit Error + CV, CRC-4, E-bit; alarms
// LOF, AIS, RAI; rate kinds Bit Error, CV, FAS, CRC-4, E-bit.
constexpr int kE1RateRows[] = {0, 1, 2, 3, 5};
constexpr Error kE1Errors[] = {
    {0, 0, ev::kBitError},  {1, 2, ev::kFrameError}, {2, 1, ev::kCodeError}, {3, 0, ev::kBitError},
    {3, 1, ev::kCodeError}, {4, 3, ev::kCrcError},   {5, 5, ev::kRei},
};
constexpr Alarm kE1Alarms[] = {{0, 4, ev::kLof}, {1, 5, ev::kAis}, {2, 7, ev::kRdi}};

// E3_GENERATOR_CONFIG (and the E4 generator, which begins with its layout but has manual types
// of its own): manual types Bit Error, CV, Bit Error + CV, FAS; alarms AIS, LOF, RAI, LOS; rate
// kinds Bit Error, CV, FAS.
constexpr int kE3RateRows[] = {0, 1, 2};
constexpr Error kE3Errors[] = {
    {0, 0, ev::kBitError},  {1, 1, ev::kCodeError},  {2, 0, ev::kBitError},
    {2, 1, ev::kCodeError}, {3, 2, ev::kFrameError},
};
// The E4 generator's own manual types: Bit Error, CV, FAS, 4 x FAS (four FAS errors in a row).
constexpr Error kE4Errors[] = {
    {0, 0, ev::kBitError},
    {1, 1, ev::kCodeError},
    {2, 2, ev::kFrameError},
    {3, 2, ev::kFrameError, 4},
};
constexpr Alarm kE3Alarms[] = {
    {0, 4, ev::kAis}, {1, 2, ev::kLof}, {2, 3, ev::kRdi}, {3, 0, ev::kLos}};

// DS3_M13_GENERATOR_CONFIG: manual types F-Bit, C-Bit, P-Bit, BPV, FEBE; alarms AIS, RAI, DS3
// Idle; rate kinds BPV, C-Bit, P-Bit, F-Bit (the analyser's error rows in that order, then FEBE).
constexpr int kM13RateRows[] = {0, 1, 2, 3};
constexpr Error kM13Errors[] = {
    {0, 3, ev::kFrameError}, {1, 1, ev::kCrcError}, {2, 2, ev::kCrcError},
    {3, 0, ev::kCodeError},  {4, 4, ev::kRei},
};
constexpr Alarm kM13Alarms[] = {{0, 4, ev::kAis}, {1, 3, ev::kRdi}, {2, 5, kNotLogged}};

// The history states of each analyser record: its alarm and error rows, and the frequency's.
using History = GeneratorLoopSpec::History;
constexpr History kDs3History[] = {{18, 14}, {169, 1}};
constexpr History kE1History[] = {{20, 16}, {185, 1}};
constexpr History kE3History[] = {{14, 10}, {121, 1}};
constexpr History kE4History[] = {{5, 1},  {13, 1}, {21, 1}, {29, 1},  {37, 1},  {45, 1},
                                  {53, 1}, {69, 1}, {89, 1}, {109, 1}, {129, 1}, {201, 1}};
constexpr History kM13History[] = {{15, 11}, {135, 1}};

DWORD WordAt(const std::vector<BYTE>& record, std::size_t at) {
    DWORD value = 0;
    std::memcpy(&value, record.data() + at, 4);
    return value;
}

} // namespace generator_loop

// DS3_GENERATOR_CONFIG to DS3_ANALYSER_CONFIG; the logger's DS3 layer.
const GeneratorLoopSpec& Ds3Loop() {
    static const GeneratorLoopSpec spec{
        .generatorId = 3,
        .analyserId = 4,
        .layer = 2,
        .changeAt = 82,
        // Bit 5 names the send alone: the error type (0x40) and the amount (0x80) have bits of
        // their own, and a framing change that corrects the error type writes 0x40.
        .sendBits = 0x20,
        .alarmBits = 0x3000,
        .manualAt = 57,
        .manualTypeAt = 58,
        .amountAt = 62,
        .amountWidth = 4,
        .alarmOnAt = 76,
        .alarmAt = 77,
        .alarmHistoryDistance = 14,
        .rateOnAt = 89,
        .rateKindAt = 90,
        .ratesAt = 91,
        .rateRows = generator_loop::kDs3RateRows,
        .errors = generator_loop::kDs3Errors,
        .alarms = generator_loop::kDs3Alarms,
        .layout = Ds3AnalyserLayout(),
        .history = generator_loop::kDs3History,
    };
    return spec;
}

// E1_GENERATOR_CONFIG to E1_ANALYSER_CONFIG; the logger's E1 layer.
const GeneratorLoopSpec& E1Loop() {
    static const GeneratorLoopSpec spec{
        .generatorId = 72,
        .analyserId = 73,
        .layer = 4,
        .changeAt = 81,
        .sendBits = 0x80,
        .alarmBits = 0x3000,
        .manualAt = 54,
        .manualTypeAt = 55,
        .amountAt = 56,
        .amountWidth = 1,
        .alarmOnAt = 79,
        .alarmAt = 80,
        .alarmHistoryDistance = 16,
        .rateOnAt = 57,
        .rateKindAt = 58,
        .ratesAt = 59,
        .rateRows = generator_loop::kE1RateRows,
        .errors = generator_loop::kE1Errors,
        .alarms = generator_loop::kE1Alarms,
        .layout = E1AnalyserLayout(),
        .history = generator_loop::kE1History,
    };
    return spec;
}

// E3_GENERATOR_CONFIG to E3_ANALYSER_CONFIG; the logger's E3 layer.
const GeneratorLoopSpec& E3Loop() {
    static const GeneratorLoopSpec spec{
        .generatorId = 68,
        .analyserId = 69,
        .layer = 5,
        .changeAt = 79,
        // The page's Send Error writes 0xE0, a script's send-error line 0x40 alone, its amount
        // line 0x80; 0x20 comes with the page's correction of its lists (0x1021).
        .sendBits = 0x40,
        .alarmBits = 0x1800,
        .manualAt = 48,
        .manualTypeAt = 49,
        .amountAt = 50,
        .amountWidth = 4,
        .alarmOnAt = 76,
        .alarmAt = 77,
        .alarmHistoryDistance = 10,
        .rateOnAt = 54,
        .rateKindAt = 55,
        .ratesAt = 56,
        .rateRows = generator_loop::kE3RateRows,
        .errors = generator_loop::kE3Errors,
        .alarms = generator_loop::kE3Alarms,
        .layout = E3AnalyserLayout(),
        .history = generator_loop::kE3History,
    };
    return spec;
}

// E4_GENERATOR_CONFIG (the E3 generator's layout first) to E4_ANALYSER_CONFIG; the logger's
// E4 layer.
const GeneratorLoopSpec& E4Loop() {
    static const GeneratorLoopSpec spec{
        .generatorId = 184,
        .analyserId = 185,
        .layer = 9,
        .changeAt = 79,
        // The page's Send Error writes 0xE0, a script's send-error line 0x40 alone, its amount
        // line 0x80; 0x20 comes with the page's correction of its lists (0x1021).
        .sendBits = 0x40,
        .alarmBits = 0x1800,
        .manualAt = 48,
        .manualTypeAt = 49,
        .amountAt = 50,
        .amountWidth = 4,
        .alarmOnAt = 76,
        .alarmAt = 77,
        .alarmHistoryDistance = 1,
        .rateOnAt = 54,
        .rateKindAt = 55,
        .ratesAt = 56,
        .rateRows = generator_loop::kE3RateRows,
        .errors = generator_loop::kE4Errors,
        .alarms = generator_loop::kE3Alarms,
        .layout = E4AnalyserLayout(),
        .history = generator_loop::kE4History,
    };
    return spec;
}

// DS3_M13_GENERATOR_CONFIG to M13_MUX_ANALYSER_CONFIG, the DS3 layer of an M13 test; the
// logger's DS3 layer.
const GeneratorLoopSpec& M13Loop() {
    static const GeneratorLoopSpec spec{
        .generatorId = 19,
        .analyserId = 20,
        .layer = 2,
        .changeAt = 27,
        .sendBits = 0x2,
        .alarmBits = 0xC0,
        .manualAt = 8,
        .manualTypeAt = 9,
        .amountAt = 13,
        .amountWidth = 4,
        .alarmOnAt = 22,
        .alarmAt = 23,
        .alarmHistoryDistance = 11,
        .rateOnAt = 33,
        .rateKindAt = 34,
        .ratesAt = 35,
        .rateRows = generator_loop::kM13RateRows,
        .errors = generator_loop::kM13Errors,
        .alarms = generator_loop::kM13Alarms,
        .layout = M13AnalyserLayout(),
        .history = generator_loop::kM13History,
    };
    return spec;
}

bool LoopGenerator(const GeneratorLoopSpec& spec, const std::vector<BYTE>& generator,
                   std::vector<BYTE>& analyser, const LoopEventSink& sink, bool counting) {
    const AnalyserLayout& layout = spec.layout;
    if (generator.size() < spec.changeAt + 4 || analyser.size() < layout.recordSize) {
        return false;
    }
    const auto tell = [&](LoopEvent::Kind kind, BYTE event, DWORD count) {
        if (sink && event != generator_loop::kNotLogged) {
            sink(spec.layer, {kind, event, count});
        }
    };
    const DWORD change = generator_loop::WordAt(generator, spec.changeAt);
    bool changed = false;
    if (counting && (change & spec.sendBits) != 0 && generator[spec.manualAt] == 1) {
        const DWORD amount =
            std::max<DWORD>(spec.amountWidth == 4 ? generator_loop::WordAt(generator, spec.amountAt)
                                                  : generator[spec.amountAt],
                            1);
        for (const GeneratorLoopSpec::Error& e : spec.errors) {
            if (e.type != generator[spec.manualTypeAt]) {
                continue;
            }
            const AnalyserLayout::Error& row = layout.errors[static_cast<std::size_t>(e.row)];
            const DWORD count = generator_loop::WordAt(analyser, row.countAt);
            // A 32-bit count stops at its largest value.
            const DWORD most = std::numeric_limits<DWORD>::max();
            const DWORD received =
                static_cast<DWORD>(std::min<std::uint64_t>(std::uint64_t{amount} * e.each, most));
            const DWORD added = count + std::min(received, most - count);
            std::memcpy(analyser.data() + row.countAt, &added, 4);
            analyser[row.historyAt] = 1;
            changed = true;
            tell(LoopEvent::Kind::Errors, e.event, received);
        }
    }
    if ((change & spec.alarmBits) != 0) {
        for (const GeneratorLoopSpec::Alarm& a : spec.alarms) {
            const AnalyserLayout::Alarm& row = layout.alarms[static_cast<std::size_t>(a.row)];
            const BYTE on =
                generator[spec.alarmOnAt] != 0 && generator[spec.alarmAt] == a.code ? 1 : 0;
            const BYTE was = analyser[row.currentAt] != 0 ? 1 : 0;
            analyser[row.currentAt] = on;
            if (on != 0) {
                analyser[row.currentAt + spec.alarmHistoryDistance] = 1;
            }
            if (on != was) {
                tell(on != 0 ? LoopEvent::Kind::AlarmOn : LoopEvent::Kind::AlarmOff, a.event, 0);
            }
        }
        changed = true;
    }
    return changed;
}

std::vector<double> LoopedRates(const GeneratorLoopSpec& spec, const std::vector<BYTE>& generator) {
    std::vector<double> rates;
    if (generator.size() < spec.ratesAt + 4 * spec.rateRows.size() ||
        generator[spec.rateOnAt] == 0 || generator[spec.rateKindAt] >= spec.rateRows.size()) {
        return rates;
    }
    const std::size_t kind = generator[spec.rateKindAt];
    const auto row = static_cast<std::size_t>(spec.rateRows[kind]);
    rates.resize(row + 1, 0.0);
    rates[row] = RateOfWord(generator_loop::WordAt(generator, spec.ratesAt + 4 * kind));
    return rates;
}

LoopedFamilyModel::LoopedFamilyModel(const RecordFamilySpec& family, const GeneratorLoopSpec& loop,
                                     BYTE resetCommand)
    : RecordFamilyModel(family), m_loop(loop) {
    AnalyserSeconds& analyser = TrackAnalyser(loop.analyserId, loop.layout, resetCommand);
    analyser.errorRates = [this] { return LoopedRates(m_loop, Record(m_loop.generatorId)); };
    analyser.errorsAtRate = [this](std::size_t row, DWORD errors) {
        if (!logged) {
            return;
        }
        // The row's event is the one its manual errors are logged with.
        for (const GeneratorLoopSpec::Error& e : m_loop.errors) {
            if (static_cast<std::size_t>(e.row) == row) {
                logged(m_loop.layer, {LoopEvent::Kind::Errors, e.event, errors});
                return;
            }
        }
    };
}

void LoopedFamilyModel::RestartAnalyser() {
    Analyser()->Start(Record(m_loop.analyserId));
}

void LoopedFamilyModel::ClearHistory() {
    std::vector<BYTE>& analyser = Record(m_loop.analyserId);
    for (const GeneratorLoopSpec::History& bytes : m_loop.history) {
        if (analyser.size() >= bytes.at + bytes.count) {
            std::fill_n(analyser.begin() + static_cast<std::ptrdiff_t>(bytes.at), bytes.count,
                        BYTE{0});
        }
    }
}

std::vector<ModelOut> LoopedFamilyModel::Handle(const OpcodeMessage& request) {
    std::vector<ModelOut> out = RecordFamilyModel::Handle(request);
    if (lastCommand == m_loop.historyReset && replyStatus == opstatus::kSuccess &&
        !m_loop.history.empty()) {
        ClearHistory();
        if (std::optional<ModelOut> push = PushOf(m_loop.analyserId)) {
            out.push_back(*push);
        }
        return out;
    }
    bool generatorSet = false;
    for (const CMeasurementOpcode::CommandEntry& c : Spec().commands) {
        generatorSet =
            generatorSet || (c.command == lastCommand && c.structId == m_loop.generatorId &&
                             c.shape == CMeasurementOpcode::Shape::Set);
    }
    // A refused set is not made, so the analyser receives nothing new either.
    if (!generatorSet || replyStatus != opstatus::kSuccess ||
        faults.count(m_loop.generatorId) != 0) {
        return out;
    }
    GeneratorSet();
    if (LoopGenerator(m_loop, Record(m_loop.generatorId), Record(m_loop.analyserId), logged,
                      !Analyser()->Held())) {
        if (std::optional<ModelOut> push = PushOf(m_loop.analyserId)) {
            out.push_back(*push);
        }
    }
    return out;
}

} // namespace sim
