#include "src/panels/measure/PulseMaskLib.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace pulse_mask_lib {

enum class Rule : std::uint8_t {
    None,
    Linear,
    LowerSine,
    UpperSine,
    Ds3Tail005,
    Ds3Tail008,
    Sts1Tail
};

struct Breakpoint {
    double time;
    double amplitude;
    Rule rule; // of the segment from this breakpoint to the next
};

constexpr double kPi = 3.141592653589793;
constexpr Rule L = Rule::Linear;
constexpr Rule N = Rule::None;

// Table templates: every listed segment is linear; the last point starts none.
constexpr Breakpoint kDs1Lower[] = {{-0.77, -0.05, L}, {-0.23, -0.05, L}, {-0.23, 0.5, L},
                                    {-0.15, 0.95, L},  {0, 0.95, L},      {0.15, 0.9, L},
                                    {0.23, 0.5, L},    {0.23, -0.45, L},  {0.46, -0.45, L},
                                    {0.66, -0.2, L},   {0.93, -0.05, L},  {1.16, -0.05, N}};
constexpr Breakpoint kDs1UpperA[] = {
    {-0.77, 0.05, L}, {-0.39, 0.05, L}, {-0.27, 0.8, L},  {-0.27, 1.15, L}, {-0.12, 1.15, L},
    {0, 1.05, L},     {0.27, 1.05, L},  {0.35, -0.07, L}, {0.93, 0.05, L},  {1.16, 0.05, N}};
constexpr Breakpoint kDs1UpperB[] = {
    {-0.77, 0.05, L}, {-0.39, 0.05, L}, {-0.27, 0.8, L}, {-0.27, 1.15, L}, {-0.12, 1.15, L},
    {0, 1.05, L},     {0.27, 1.05, L},  {0.35, 0.05, L}, {0.93, 0.05, L},  {1.16, 0.05, N}};
constexpr Breakpoint kE1Lower[] = {{-0.5, -0.1, L}, {-0.22, -0.2, L}, {-0.22, 0.5, L},
                                   {-0.2, 0.8, L},  {0, 0.9, L},      {0.2, 0.8, L},
                                   {0.22, 0.5, L},  {0.22, -0.2, L},  {0.5, -0.1, N}};
constexpr Breakpoint kE1Upper[] = {{-0.5, 0.1, L}, {-0.28, 0.5, L}, {-0.28, 1.2, L}, {0, 1.1, L},
                                   {0.28, 1.2, L}, {0.28, 0.5, L},  {0.5, 0.1, N}};
constexpr Breakpoint kE3Lower[] = {{-0.5, -0.1, L}, {-0.21, -0.2, L}, {-0.21, 0.5, L},
                                   {-0.15, 0.8, L}, {0, 0.9, L},      {0.15, 0.8, L},
                                   {0.21, 0.5, L},  {0.21, -0.2, L},  {0.5, -0.1, N}};
constexpr Breakpoint kE3Upper[] = {{-0.5, 0.1, L},  {-0.42, 0.1, L}, {-0.29, 0.5, L},
                                   {-0.29, 1.2, L}, {0, 1.1, L},     {0.29, 1.2, L},
                                   {0.29, 0.5, L},  {0.42, 0.1, L},  {0.5, 0.1, N}};

// Equation templates: four breakpoints; the segment from 1.4 has no rule.
constexpr Breakpoint kEqLower036[] = {
    {-0.85, -0.03, L}, {-0.36, -0.03, Rule::LowerSine}, {0.36, -0.03, L}, {1.4, -0.03, N}};
constexpr Breakpoint kEqLower038[] = {
    {-0.85, -0.03, L}, {-0.38, -0.03, Rule::LowerSine}, {0.36, -0.03, L}, {1.4, -0.03, N}};
constexpr Breakpoint kDs3Upper005[] = {
    {-0.85, 0.03, L}, {-0.68, 0.03, Rule::UpperSine}, {0.36, 0, Rule::Ds3Tail005}, {1.4, 0, N}};
constexpr Breakpoint kDs3Upper008[] = {
    {-0.85, 0.03, L}, {-0.68, 0.03, Rule::UpperSine}, {0.36, 0, Rule::Ds3Tail008}, {1.4, 0, N}};
constexpr Breakpoint kSts1Upper[] = {
    {-0.85, 0.03, L}, {-0.68, 0.03, Rule::UpperSine}, {0.26, 0, Rule::Sts1Tail}, {1.4, 0, N}};

struct Mask {
    double minTime, maxTime, minAmplitude, maxAmplitude;
    std::span<const Breakpoint> lower;
    std::span<const Breakpoint> upper;
};

// Indexed by code / 3. Masks of equal values share one constant table.
const Mask kMasks[kPulseMaskCount] = {
    {-0.77, 1.16, -1.2, 1.2, kDs1Lower, kDs1UpperA},    // 0 DS1 ANSI T1.102
    {-0.77, 1.16, -1.2, 1.2, kDs1Lower, kDs1UpperA},    // 3 DS1 Telcordia GR-499
    {-0.77, 1.16, -1.2, 1.2, kDs1Lower, kDs1UpperA},    // 6 DS1 ITU-T G.703
    {-0.85, 1.4, -1.2, 1.2, kEqLower036, kDs3Upper005}, // 9 DS3 ANSI T1.102
    {-0.85, 1.4, -1.2, 1.2, kEqLower036, kDs3Upper008}, // 12 DS3 Telcordia GR-499
    {-0.85, 1.4, -1.2, 1.2, kEqLower036, kDs3Upper008}, // 15 DS3 ITU-T G.703
    {-0.85, 1.4, -1.2, 1.2, kEqLower038, kSts1Upper},   // 18 STS-1 ANSI T1.102
    {-0.85, 1.4, -1.2, 1.2, kEqLower036, kSts1Upper},   // 21 STS-1 Telcordia GR-253
    {-0.5, 0.5, -0.2, 1.2, kE1Lower, kE1Upper},         // 24 E1 ITU-T G.703
    {-0.5, 0.5, -0.2, 1.2, kDs1Lower, kDs1UpperB},      // 27 E1 Telcordia GR-499
    {-0.5, 0.5, -0.2, 1.2, kDs1Lower, kDs1UpperB},      // 30 E1 ANSI T1.102
    {-0.5, 0.5, -0.2, 1.2, kE3Lower, kE3Upper},         // 33 E3 ITU-T G.703
};

const Mask* MaskOf(PulseMaskCode code) {
    if (code < 0 || code % 3 != 0 || code / 3 >= kPulseMaskCount) {
        return nullptr;
    }
    return &kMasks[code / 3];
}

double LowerSine(double t) {
    return 0.5 * (1 + std::sin(kPi / 2 * (1 + t / 0.18))) - 0.03;
}
double UpperSine(double t) {
    return 0.5 * (1 + std::sin(kPi / 2 * (1 + t / 0.34))) + 0.03;
}
double Ds3Tail(double offset, double t) {
    return offset + 0.407 * std::exp(-1.84 * (t - 0.36));
}
double Sts1Tail(double t) {
    return 0.1 + 0.61 * std::exp(-2.4 * (t - 0.26));
}

double SegmentValue(const Breakpoint& from, const Breakpoint& to, double t) {
    switch (from.rule) {
    case Rule::Linear:
        return from.amplitude +
               (to.amplitude - from.amplitude) * (t - from.time) / (to.time - from.time);
    case Rule::LowerSine:
        return LowerSine(t);
    case Rule::UpperSine:
        return UpperSine(t);
    case Rule::Ds3Tail005:
        return Ds3Tail(0.05, t);
    case Rule::Ds3Tail008:
        return Ds3Tail(0.08, t);
    case Rule::Sts1Tail:
        return Sts1Tail(t);
    case Rule::None:
        break;
    }
    return 0;
}

// The first segment that holds t decides; zero-width segments hold no time, and the last
// breakpoint's time belongs to no segment.
double CurveValue(std::span<const Breakpoint> curve, double t) {
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        if (curve[i].time <= t && curve[i + 1].time > t) {
            return SegmentValue(curve[i], curve[i + 1], t);
        }
    }
    return 0;
}

// Judges every point at its time minus `shift`.
bool Judge(PulseWaveform& w, const Mask& mask, double shift) {
    w.passCount = 0;
    w.failCount = 0;
    w.outsideCount = 0;
    bool passed = true;
    for (PulsePoint& p : w.points) {
        const double t = p.time - shift;
        if (t < mask.minTime || t > mask.maxTime) {
            p.state = kPulseNotEvaluated;
            ++w.outsideCount;
            continue;
        }
        const double low = CurveValue(mask.lower, t);
        const double high = CurveValue(mask.upper, t);
        if (low > p.amplitude || high < p.amplitude) {
            p.state = kPulseFailed;
            ++w.failCount;
            passed = false;
        } else {
            p.state = kPulsePassed;
            ++w.passCount;
        }
    }
    return passed;
}

// Outlines of the table templates: the curve, its closing points and a fixed box.
struct TableOutline {
    int code;
    std::span<const Breakpoint> curve;
    double edge; // amplitude of the closing points
    double minTime, maxTime, minAmplitude, maxAmplitude;
};

constexpr std::array<PulsePoint, 3> Closing(double endTime, double startTime, double edge,
                                            double startAmplitude) {
    return {{{endTime, edge, kPulsePassed},
             {startTime, edge, kPulsePassed},
             {startTime, startAmplitude, kPulsePassed}}};
}

const TableOutline kTableOutlines[] = {
    {1, kDs1Lower, -1.5, -1.0, 1.5, -1.5, 1.5},  {2, kDs1UpperA, 1.5, -1.0, 1.5, -1.5, 1.5},
    {4, kDs1Lower, -1.5, -1.0, 1.5, -1.5, 1.5},  {5, kDs1UpperA, 1.5, -1.0, 1.5, -1.5, 1.5},
    {7, kDs1Lower, -1.5, -1.0, 1.5, -1.5, 1.5},  {8, kDs1UpperA, 1.5, -1.0, 1.5, -1.5, 1.5},
    {25, kE1Lower, -1.0, -1.0, 1.0, -1.0, 1.5},  {26, kE1Upper, 1.5, -1.0, 1.0, -1.0, 1.5},
    {28, kDs1Lower, -1.5, -1.0, 1.5, -1.5, 1.5}, {29, kDs1UpperB, 1.5, -1.0, 1.5, -1.5, 1.5},
    {31, kDs1Lower, -1.5, -1.0, 1.5, -1.5, 1.5}, {32, kDs1UpperB, 1.5, -1.0, 1.5, -1.5, 1.5},
    {34, kE3Lower, -1.0, -1.0, 1.0, -1.0, 1.5},  {35, kE3Upper, 1.5, -1.0, 1.0, -1.0, 1.5},
};

// The room of a computed outline.
constexpr std::size_t kOutlineRoom = 257;

void Add(PulseWaveform& w, double t, double a) {
    if (w.points.size() < kOutlineRoom) {
        w.points.push_back({t, a, kPulsePassed});
    }
}

void ComputedLower(PulseWaveform& w, double knee) {
    const double step = (0.36 - knee) / 249;
    Add(w, -0.85, -0.03);
    Add(w, knee, -0.03);
    for (double t = knee; t <= 0.36; t += step) {
        Add(w, t, LowerSine(t));
    }
    Add(w, 0.36, -0.03);
    Add(w, 1.4, -0.03);
    Add(w, 1.4, -1.2);
    Add(w, -0.85, -1.2);
    Add(w, -0.85, -0.03);
}

void ComputedUpper(PulseWaveform& w, double knee, double (*tail)(double)) {
    const double step = 2.08 / 251;
    Add(w, -0.85, 0.03);
    Add(w, -0.68, 0.03);
    for (double t = -0.68; t <= knee; t += step) {
        Add(w, t, UpperSine(t));
    }
    for (double t = knee; t <= 1.4; t += step) {
        Add(w, t, tail(t));
    }
    Add(w, 1.4, 1.2);
    Add(w, -0.85, 1.2);
    Add(w, -0.85, 0.03);
}

double Ds3Tail005(double t) {
    return Ds3Tail(0.05, t);
}
double Ds3Tail008(double t) {
    return Ds3Tail(0.08, t);
}

} // namespace pulse_mask_lib

PulseWaveform* PulseMaskCreateWaveform(const std::uint16_t* samples, int count, double timeStep,
                                       double timeOrigin, double amplitudeGain,
                                       double amplitudeOffset) {
    auto* w = new PulseWaveform;
    w->minTime = 1000000.0;
    w->minAmplitude = 1000000.0;
    w->maxTime = -1000000.0;
    w->maxAmplitude = -1000000.0;
    if (samples == nullptr || count <= 0) {
        return w;
    }
    w->points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PulsePoint p{timeOrigin + timeStep * i, amplitudeOffset + amplitudeGain * samples[i],
                     kPulseNotEvaluated};
        w->minTime = std::min(w->minTime, p.time);
        w->maxTime = std::max(w->maxTime, p.time);
        w->minAmplitude = std::min(w->minAmplitude, p.amplitude);
        w->maxAmplitude = std::max(w->maxAmplitude, p.amplitude);
        w->points.push_back(p);
    }
    w->count = static_cast<std::uint32_t>(count);
    return w;
}

PulseWaveform* PulseMaskNormalize(PulseWaveform* waveform, PulseMaskCode code, double factor) {
    (void)code; // every template is in the same units
    if (waveform == nullptr) {
        return nullptr;
    }
    const double peak = waveform->maxAmplitude;
    for (PulsePoint& p : waveform->points) {
        p.time *= factor;
        if (peak != 0) {
            p.amplitude /= peak;
        }
    }
    return waveform;
}

PulseWaveform* PulseMaskShift(PulseWaveform* waveform, double delta) {
    if (waveform == nullptr) {
        return nullptr;
    }
    for (PulsePoint& p : waveform->points) {
        p.time -= delta;
    }
    return waveform;
}

PulseWaveform* PulseMaskAlign(PulseWaveform* waveform, PulseMaskCode code) {
    const pulse_mask_lib::Mask* mask = pulse_mask_lib::MaskOf(code);
    if (waveform == nullptr || mask == nullptr) {
        return waveform;
    }
    double peakTime = 0;
    double peak = -1000000.0;
    for (const PulsePoint& p : waveform->points) {
        if (p.amplitude > peak) {
            peak = p.amplitude;
            peakTime = p.time;
        }
    }
    // When no offset lets any point pass, the peak is put at time 0.
    double bestOffset = 0;
    std::uint32_t bestCount = 0;
    for (double e = -0.5; e <= 0.5; e += 0.01) {
        pulse_mask_lib::Judge(*waveform, *mask, peakTime + e);
        if (waveform->passCount > bestCount) {
            bestCount = waveform->passCount;
            bestOffset = e;
        }
    }
    return PulseMaskShift(waveform, peakTime + bestOffset);
}

PulseWaveform* PulseMaskCrop(PulseWaveform* waveform, PulseMaskCode code) {
    if (waveform == nullptr) {
        return nullptr;
    }
    const pulse_mask_lib::Mask* mask = pulse_mask_lib::MaskOf(code);
    PulseWaveform* out = nullptr;
    if (mask != nullptr) {
        for (const PulsePoint& p : waveform->points) {
            if (p.time < mask->minTime || p.time > mask->maxTime ||
                p.amplitude < mask->minAmplitude || p.amplitude > mask->maxAmplitude) {
                continue;
            }
            if (out == nullptr) {
                out = new PulseWaveform;
                out->minTime = out->maxTime = p.time;
                out->minAmplitude = out->maxAmplitude = p.amplitude;
            }
            out->minTime = std::min(out->minTime, p.time);
            out->maxTime = std::max(out->maxTime, p.time);
            out->minAmplitude = std::min(out->minAmplitude, p.amplitude);
            out->maxAmplitude = std::max(out->maxAmplitude, p.amplitude);
            out->points.push_back({p.time, p.amplitude, kPulseFailed});
        }
        if (out != nullptr) {
            out->count = static_cast<std::uint32_t>(out->points.size());
        }
    }
    PulseMaskFreeWaveform(waveform);
    return out;
}

bool PulseMaskEvaluate(PulseWaveform* waveform, PulseMaskCode code) {
    const pulse_mask_lib::Mask* mask = pulse_mask_lib::MaskOf(code);
    if (waveform == nullptr || mask == nullptr) {
        return false;
    }
    return pulse_mask_lib::Judge(*waveform, *mask, 0);
}

double PulseMaskGetBound(PulseMaskCode code, int which) {
    const pulse_mask_lib::Mask* mask = pulse_mask_lib::MaskOf(code);
    if (mask == nullptr) {
        return 0;
    }
    switch (static_cast<PulseMaskBound>(which)) {
    case PulseMaskBound::MinTime:
        return mask->minTime;
    case PulseMaskBound::MaxTime:
        return mask->maxTime;
    case PulseMaskBound::MinAmplitude:
        return mask->minAmplitude;
    case PulseMaskBound::MaxAmplitude:
        return mask->maxAmplitude;
    }
    return 0;
}

double PulseMaskCurveValue(PulseMaskCode code, bool upper, double t) {
    const pulse_mask_lib::Mask* mask = pulse_mask_lib::MaskOf(code);
    if (mask == nullptr) {
        return 0;
    }
    return pulse_mask_lib::CurveValue(upper ? mask->upper : mask->lower, t);
}

PulseWaveform* PulseMaskCreateOutline(PulseMaskCode outlineCode) {
    for (const pulse_mask_lib::TableOutline& o : pulse_mask_lib::kTableOutlines) {
        if (o.code != outlineCode) {
            continue;
        }
        auto* w = new PulseWaveform;
        for (const pulse_mask_lib::Breakpoint& b : o.curve) {
            w->points.push_back({b.time, b.amplitude, kPulsePassed});
        }
        const pulse_mask_lib::Breakpoint& first = o.curve.front();
        const pulse_mask_lib::Breakpoint& last = o.curve.back();
        for (const PulsePoint& p :
             pulse_mask_lib::Closing(last.time, first.time, o.edge, first.amplitude)) {
            w->points.push_back(p);
        }
        w->count = static_cast<std::uint32_t>(w->points.size());
        w->minTime = o.minTime;
        w->maxTime = o.maxTime;
        w->minAmplitude = o.minAmplitude;
        w->maxAmplitude = o.maxAmplitude;
        return w;
    }
    const bool lower = outlineCode % 3 == 1;
    if (outlineCode < 10 || outlineCode > 23 || outlineCode % 3 == 0) {
        return nullptr;
    }
    auto* w = new PulseWaveform;
    w->points.reserve(pulse_mask_lib::kOutlineRoom);
    if (lower) {
        pulse_mask_lib::ComputedLower(*w, outlineCode == 19 ? -0.38 : -0.36);
    } else if (outlineCode == 11) {
        pulse_mask_lib::ComputedUpper(*w, 0.36, pulse_mask_lib::Ds3Tail005);
    } else if (outlineCode == 14 || outlineCode == 17) {
        pulse_mask_lib::ComputedUpper(*w, 0.36, pulse_mask_lib::Ds3Tail008);
    } else {
        pulse_mask_lib::ComputedUpper(*w, 0.26, pulse_mask_lib::Sts1Tail);
    }
    w->count = static_cast<std::uint32_t>(w->points.size());
    w->minTime = -1.0;
    w->maxTime = 1.5;
    w->minAmplitude = -1.2;
    w->maxAmplitude = 1.2;
    return w;
}

void PulseMaskFreeWaveform(PulseWaveform* waveform) {
    delete waveform;
}
