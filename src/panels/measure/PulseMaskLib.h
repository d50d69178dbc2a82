#pragma once
// Pulse-mask analysis: turns one captured line pulse into a waveform in unit intervals and
// peak-relative amplitude, slides it to its best fit on a standard template, crops it to the
// template's window and judges each point against the template's lower and upper bound. Also
// builds the outlines of each template for display. No state is kept between calls.

#include <cstdint>
#include <vector>

struct PulsePoint {
    double time = 0;
    double amplitude = 0;
    // 0 failed (also a point copied by the crop until it is judged), 1 passed (also every
    // outline point), 2 not evaluated (fresh from samples, or outside the time window).
    std::uint8_t state = 2;
};

inline constexpr std::uint8_t kPulseFailed = 0;
inline constexpr std::uint8_t kPulsePassed = 1;
inline constexpr std::uint8_t kPulseNotEvaluated = 2;

struct PulseWaveform {
    std::uint32_t count = 0;
    double minTime = 0;
    double minAmplitude = 0;
    double maxTime = 0;
    double maxAmplitude = 0;
    std::uint32_t passCount = 0;
    std::uint32_t failCount = 0;
    std::uint32_t outsideCount = 0;
    std::vector<PulsePoint> points; // `count` of them
};

// Mask m (0 to 11) is judged with code 3m; 3m + 1 and 3m + 2 name its lower and upper outline.
using PulseMaskCode = int;

inline constexpr int kPulseMaskCount = 12;

enum class PulseMaskBound : int { MinTime = 0, MaxTime = 1, MinAmplitude = 2, MaxAmplitude = 3 };

// A new waveform of `count` points: time = origin + step * i, amplitude = offset + gain * sample.
// A count of 0 or less (or no samples) gives a waveform without points.
PulseWaveform* PulseMaskCreateWaveform(const std::uint16_t* samples, int count, double timeStep,
                                       double timeOrigin, double amplitudeGain,
                                       double amplitudeOffset);
// Times times `factor`; amplitudes divided by the box's maxAmplitude unless it is 0.
PulseWaveform* PulseMaskNormalize(PulseWaveform* waveform, PulseMaskCode code, double factor);
// Every time decreases by `delta`.
PulseWaveform* PulseMaskShift(PulseWaveform* waveform, double delta);
// Slides the waveform so that its peak sits where the most points pass.
PulseWaveform* PulseMaskAlign(PulseWaveform* waveform, PulseMaskCode code);
// A new waveform of the points inside the mask's window (null when none); frees `waveform`.
PulseWaveform* PulseMaskCrop(PulseWaveform* waveform, PulseMaskCode code);
// Judges every point; true when none failed.
bool PulseMaskEvaluate(PulseWaveform* waveform, PulseMaskCode code);
// The mask's window value (`which` 0 to 3, PulseMaskBound); 0 for any other code or which.
double PulseMaskGetBound(PulseMaskCode code, int which);
// The outline of one template curve; null for a code that names no outline.
PulseWaveform* PulseMaskCreateOutline(PulseMaskCode outlineCode);
void PulseMaskFreeWaveform(PulseWaveform* waveform);

// The value of the lower (`upper` false) or upper bound curve of a mask at time t; 0 where no
// segment applies or for a code that is no mask code.
double PulseMaskCurveValue(PulseMaskCode code, bool upper, double t);
