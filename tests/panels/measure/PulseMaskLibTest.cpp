/*
 * Checks the pulse-mask library from raw samples to a verdict: a waveform is created, scaled to
 * its peak, shifted to fit a template, judged point by point and cropped to the template's window.
 * One code selects the template: multiples of three from 0 to 33 are masks, and the two codes
 * after each are its lower and upper outline for drawing. An owning pointer frees waveforms
 * through the library; Crop takes its argument over, so it gets release() and its result is freed
 * by hand. A code of the wrong kind gives 0, false, null or an unchanged waveform.
 */
#include "src/panels/measure/PulseMaskLib.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pulse_mask_lib_test {

struct Free {
    void operator()(PulseWaveform* w) const { PulseMaskFreeWaveform(w); }
};
using Owned = std::unique_ptr<PulseWaveform, Free>;

// A waveform of (time, amplitude) points taken as they are (gain 1, offset 0 on raw samples is
// not enough for negative values, so the points are written in).
Owned Points(const std::vector<std::pair<double, double>>& points) {
    // With step, gain and offsets of 0 the created points lie at (0, 0), and the box of a
    // non-empty waveform stays all zeros after the real points are written in. Tests on these
    // waveforms must not rely on the box until a call such as Crop rebuilds it.
    std::vector<std::uint16_t> samples(points.size(), 0);
    Owned w(PulseMaskCreateWaveform(samples.data(), static_cast<int>(samples.size()), 0, 0, 0, 0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        w->points[i].time = points[i].first;
        w->points[i].amplitude = points[i].second;
    }
    return w;
}

TEST(PulseMaskLibTest, CreateWaveformScalesSamplesAndWidensTheBox) {
    const std::uint16_t samples[] = {10, 30, 20};
    Owned w(PulseMaskCreateWaveform(samples, 3, 0.5, -1.0, 2.0, -5.0));
    ASSERT_EQ(w->count, 3u);
    // Time is index times step plus offset, amplitude is sample times gain plus offset: point 1
    // gives 1 * 0.5 - 1 = -0.5 and 30 * 2 - 5 = 55. The least amplitude, 15, comes from sample 10.
    EXPECT_DOUBLE_EQ(w->points[1].time, -0.5);
    EXPECT_DOUBLE_EQ(w->points[1].amplitude, 55.0);
    EXPECT_EQ(w->points[2].state, kPulseNotEvaluated);
    EXPECT_DOUBLE_EQ(w->minTime, -1.0);
    EXPECT_DOUBLE_EQ(w->maxTime, 0.0);
    EXPECT_DOUBLE_EQ(w->minAmplitude, 15.0);
    EXPECT_DOUBLE_EQ(w->maxAmplitude, 55.0);
    EXPECT_EQ(w->passCount + w->failCount + w->outsideCount, 0u);

    Owned empty(PulseMaskCreateWaveform(samples, 0, 1, 0, 1, 0));
    EXPECT_EQ(empty->count, 0u);
    // Without samples the box keeps its inverted start, minimum 1000000 and maximum -1000000, from
    // which a first ordinary point sets both ends.
    EXPECT_DOUBLE_EQ(empty->minTime, 1000000.0);
    EXPECT_DOUBLE_EQ(empty->maxAmplitude, -1000000.0);
}

TEST(PulseMaskLibTest, NormalizeScalesTimesAndDividesByThePeak) {
    const std::uint16_t samples[] = {1, 4, 2};
    Owned w(PulseMaskCreateWaveform(samples, 3, 1e-6, 0, 1, 0));
    PulseMaskNormalize(w.get(), 0, 1e6);
    EXPECT_DOUBLE_EQ(w->points[2].time, 2.0);
    EXPECT_DOUBLE_EQ(w->points[1].amplitude, 1.0);
    EXPECT_DOUBLE_EQ(w->points[0].amplitude, 0.25);
    EXPECT_DOUBLE_EQ(w->maxAmplitude, 4.0); // the box stays

    // A greatest amplitude of 0 keeps the amplitudes as they are.
    const std::uint16_t zeros[] = {0, 0};
    Owned z(PulseMaskCreateWaveform(zeros, 2, 1, 0, 1, -3));
    // Both points have amplitude -3 and so has the box maximum. Overwriting it with 0 makes the
    // divisor 0, and the unchanged -3 shows that the division is left out.
    z->maxAmplitude = 0;
    PulseMaskNormalize(z.get(), 0, 1);
    EXPECT_DOUBLE_EQ(z->points[0].amplitude, -3.0);
}

TEST(PulseMaskLibTest, NullWaveformGivesNullFalseAndZero) {
    EXPECT_EQ(PulseMaskNormalize(nullptr, 0, 1), nullptr);
    EXPECT_EQ(PulseMaskShift(nullptr, 1), nullptr);
    EXPECT_EQ(PulseMaskAlign(nullptr, 0), nullptr);
    EXPECT_EQ(PulseMaskCrop(nullptr, 0), nullptr);
    EXPECT_FALSE(PulseMaskEvaluate(nullptr, 0));
    // Called directly because unique_ptr skips its deleter for null, so Owned would not reach this
    // case.
    PulseMaskFreeWaveform(nullptr);
}

TEST(PulseMaskLibTest, BoundsFollowTheCodeTable) {
    struct Case {
        int code;
        int which;
        double value;
    };
    // The second number picks the bound: 0 and 1 are start and end time, 2 and 3 least and
    // greatest amplitude. Outline codes, 36, -3 and a selector outside 0 to 3 give 0; -3 divides
    // by three, so being a multiple of three is not enough for a mask code.
    const Case cases[] = {
        {0, 0, -0.77}, {6, 1, 1.16}, {9, 0, -0.85}, {21, 1, 1.4}, {18, 2, -1.2},
        {24, 2, -0.2}, {27, 1, 0.5}, {33, 3, 1.2},  {1, 0, 0},    {34, 1, 0},
        {36, 0, 0},    {-3, 0, 0},   {0, 4, 0},     {0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PulseMaskGetBound(c.code, c.which), c.value)
            << "code " << c.code << " which " << c.which;
    }
}

TEST(PulseMaskLibTest, CurveValuesAtBreakpointsAndFormulas) {
    struct Case {
        int code;
        bool upper;
        double t;
        double value;
    };
    // A segment includes its start and excludes its end. At the vertical edge -0.23 two
    // breakpoints share a time and the later segment wins with 0.5; at 1.16 no segment is left and
    // the value is 0. In the formula rows the tail has its full height where it starts: 0.05 +
    // 0.407 = 0.457 for code 9 at 0.36, and 0.1 + 0.61 = 0.71 for code 18 at 0.26.
    const Case cases[] = {
        {0, false, -0.23, 0.5},        // the sloped segment that starts at the vertical edge
        {0, false, -0.2300001, -0.05}, // just below it
        {0, false, 1.16, 0},           // the last breakpoint belongs to no segment
        {0, false, 1.2, 0},            // outside the table
        {0, true, 0.35, -0.07},        // DS1 upper A
        {27, true, 0.35, 0.05},        // DS1 upper B
        {27, false, 0.5, -0.4},        // inside the segment 0.46 to 0.66
        {27, true, 0.5, 0.05},
        {24, false, 0, 0.9},
        {24, true, -0.14, 1.15},
        {33, true, -0.46, 0.1},
        {9, false, -0.5, -0.03},
        {9, false, 0, 0.5 * (1 + 1.0) - 0.03},
        {9, true, 0.36, 0.05 + 0.407},
        {12, true, 0.36, 0.08 + 0.407},
        {18, true, 0.26, 0.1 + 0.61},
        {9, true, -0.7, 0.03},
        {9, true, 0, 0.5 * 2 + 0.03},
        {9, false, 1.4, 0},
        {1, false, 0, 0}, // an outline code is no mask code
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PulseMaskCurveValue(c.code, c.upper, c.t), c.value, 1e-12)
            << "code " << c.code << (c.upper ? " upper" : " lower") << " t " << c.t;
    }
    EXPECT_DOUBLE_EQ(PulseMaskCurveValue(6, false, 0), 0.95);
}

TEST(PulseMaskLibTest, EvaluateJudgesEachPoint) {
    struct Case {
        const char* name;
        int code;
        double t;
        double amplitude;
        std::uint8_t state;
    };
    // At time 0 the DS1 bounds are 0.95 and 1.05, so 1.0 passes while 0.9 and 1.1 fail. Where the
    // window ends together with the curve, both bounds are 0 and just amplitude 0 passes. Masks 27
    // and 30 stop at 0.5 although their curve goes on, so the curve still judges there: for 27
    // between -0.4 and 0.05, which lets 0 and -0.3 pass.
    const Case cases[] = {
        {"inside both bounds", 0, 0, 1.0, kPulsePassed},
        {"above the upper bound", 0, 0, 1.1, kPulseFailed},
        {"below the lower bound", 0, 0, 0.9, kPulseFailed},
        {"before the window", 0, -0.78, 1.0, kPulseNotEvaluated},
        {"after the window", 9, 1.41, 0, kPulseNotEvaluated},
        {"window start belongs to it", 24, -0.5, 0, kPulsePassed},
        {"DS1 window end: bounds 0, amplitude 0", 0, 1.16, 0, kPulsePassed},
        {"DS1 window end: bounds 0, amplitude not 0", 3, 1.16, 0.01, kPulseFailed},
        {"DS3 window end", 9, 1.4, -0.001, kPulseFailed},
        {"STS-1 window end", 21, 1.4, 0, kPulsePassed},
        {"E1 window end", 24, 0.5, 0.05, kPulseFailed},
        {"E3 window end", 33, 0.5, 0, kPulsePassed},
        {"E1 Telcordia end judged normally", 27, 0.5, 0.0, kPulsePassed},
        {"E1 ANSI end judged normally", 30, 0.5, 0.06, kPulseFailed},
        {"amplitude window plays no part", 27, 0.5, -0.3, kPulsePassed},
    };
    for (const Case& c : cases) {
        Owned w = Points({{c.t, c.amplitude}});
        const bool passed = PulseMaskEvaluate(w.get(), c.code);
        EXPECT_EQ(w->points[0].state, c.state) << c.name;
        EXPECT_EQ(passed, c.state != kPulseFailed) << c.name;
        EXPECT_EQ(w->passCount + w->failCount + w->outsideCount, 1u) << c.name;
    }
}

TEST(PulseMaskLibTest, EvaluateCountsAndRejectsOtherCodes) {
    // Pass, fail, outside the window, pass: one failed point is enough for false, while the
    // counters still cover the four points.
    Owned w = Points({{0, 1.0}, {0, 2.0}, {2.0, 0}, {-0.1, 1.0}});
    EXPECT_FALSE(PulseMaskEvaluate(w.get(), 0));
    EXPECT_EQ(w->passCount, 2u);
    EXPECT_EQ(w->failCount, 1u);
    EXPECT_EQ(w->outsideCount, 1u);

    // An outline code: false, states and counters as they were.
    EXPECT_FALSE(PulseMaskEvaluate(w.get(), 1));
    EXPECT_EQ(w->passCount, 2u);
    EXPECT_EQ(w->points[1].state, kPulseFailed);

    Owned empty = Points({});
    // No point means no failure, so Evaluate says true, whereas Crop returns null when nothing is
    // left.
    EXPECT_TRUE(PulseMaskEvaluate(empty.get(), 24));
    EXPECT_EQ(empty->passCount + empty->failCount + empty->outsideCount, 0u);
    EXPECT_EQ(PulseMaskCrop(empty.release(), 24), nullptr);
}

TEST(PulseMaskLibTest, CropKeepsThePointsInsideTheWindow) {
    // E1: below -0.2 removed; DS1: only below -1.2.
    Owned e1 = Points({{-0.6, 0}, {-0.4, -0.3}, {-0.1, 0.5}, {0.2, -0.2}, {0.3, 1.3}});
    // The window of mask 24 runs from -0.5 to 0.5 in time. The first point is too early, the
    // second lies below -0.2 and the last above the greatest amplitude; the fourth sits exactly on
    // -0.2 and stays.
    PulseWaveform* cropped = PulseMaskCrop(e1.release(), 24);
    ASSERT_NE(cropped, nullptr);
    ASSERT_EQ(cropped->count, 2u);
    EXPECT_DOUBLE_EQ(cropped->points[0].time, -0.1);
    EXPECT_DOUBLE_EQ(cropped->points[1].amplitude, -0.2);
    // Evaluate was not called here: Crop sets the states itself, and 0.5 at time -0.1 fails. It
    // also rebuilds the box from the two points kept.
    EXPECT_EQ(cropped->points[0].state, kPulseFailed);
    EXPECT_DOUBLE_EQ(cropped->minTime, -0.1);
    EXPECT_DOUBLE_EQ(cropped->maxTime, 0.2);
    EXPECT_DOUBLE_EQ(cropped->minAmplitude, -0.2);
    EXPECT_DOUBLE_EQ(cropped->maxAmplitude, 0.5);
    PulseMaskFreeWaveform(cropped);

    Owned ds1 = Points({{0, -0.3}, {0.1, -1.3}});
    cropped = PulseMaskCrop(ds1.release(), 0);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->count, 1u);
    PulseMaskFreeWaveform(cropped);

    Owned none = Points({{5, 0}});
    EXPECT_EQ(PulseMaskCrop(none.release(), 0), nullptr);
}

TEST(PulseMaskLibTest, AlignPutsThePeakAtTheBestOffset) {
    // A single point of amplitude 1 at time 3: for DS1 lower/upper A it passes from -0.12 to
    // 0.15 (lower 0.95 at most... upper 1.05 from 0): the peak ends at -e of the first passing
    // offset, i.e. at the latest passing time.
    Owned w = Points({{3.0, 0.95}});
    PulseMaskAlign(w.get(), 0);
    const double t = w->points[0].time;
    // Lower bound at t must not exceed 0.95 and upper must be above: every passing e gives
    // the same count 1, the earliest (most negative) e wins, so the time is the latest one.
    EXPECT_GE(PulseMaskCurveValue(0, true, t), 0.95);
    EXPECT_LE(PulseMaskCurveValue(0, false, t), 0.95);
    // A position 0.01 later has to break a bound or lie past 0.5, otherwise Align missed a later
    // passing place.
    EXPECT_FALSE(PulseMaskCurveValue(0, false, t + 0.01) <= 0.95 &&
                 PulseMaskCurveValue(0, true, t + 0.01) >= 0.95 && t + 0.01 <= 0.5);

    // Two points: only offsets that put both inside the E1 template pass both.
    Owned pair = Points({{10.0, 1.0}, {10.3, 0.0}});
    PulseMaskAlign(pair.get(), 24);
    EXPECT_TRUE(PulseMaskEvaluate(pair.get(), 24));

    // No offset passes: the peak is put at time 0.
    Owned hopeless = Points({{7.0, 5.0}, {7.1, 6.0}});
    PulseMaskAlign(hopeless.get(), 24);
    EXPECT_NEAR(hopeless->points[1].time, 0.0, 1e-12);
    EXPECT_NEAR(hopeless->points[0].time, -0.1, 1e-12);

    // Another code than a mask code leaves the waveform as it was.
    Owned other = Points({{7.0, 1.0}});
    PulseMaskAlign(other.get(), 2);
    EXPECT_DOUBLE_EQ(other->points[0].time, 7.0);
}

TEST(PulseMaskLibTest, ShiftMovesEveryTime) {
    Owned w = Points({{1.0, 0}, {2.0, 0}});
    // Shift subtracts its argument: 1.0 becomes 0.5.
    PulseMaskShift(w.get(), 0.5);
    EXPECT_DOUBLE_EQ(w->points[0].time, 0.5);
    EXPECT_DOUBLE_EQ(w->points[1].time, 1.5);
}

TEST(PulseMaskLibTest, TableOutlinesAreTheCurveClosedToTheEdge) {
    struct Case {
        int code;
        std::uint32_t count;
        double firstTime, firstAmplitude;
        double edge;
        double minTime, maxTime, minAmplitude, maxAmplitude;
    };
    // The last three points close the shape: two on the edge and one back on the first point. The
    // edge is the bottom of the box for lower outlines and the top for upper ones. The box is a
    // fixed range, not the extent of the points: code 1 starts at -0.77 while its box begins at
    // -1.0.
    const Case cases[] = {
        {1, 15, -0.77, -0.05, -1.5, -1.0, 1.5, -1.5, 1.5},
        {5, 13, -0.77, 0.05, 1.5, -1.0, 1.5, -1.5, 1.5},
        {25, 12, -0.5, -0.1, -1.0, -1.0, 1.0, -1.0, 1.5},
        {26, 10, -0.5, 0.1, 1.5, -1.0, 1.0, -1.0, 1.5},
        {29, 13, -0.77, 0.05, 1.5, -1.0, 1.5, -1.5, 1.5},
        {31, 15, -0.77, -0.05, -1.5, -1.0, 1.5, -1.5, 1.5},
        {34, 12, -0.5, -0.1, -1.0, -1.0, 1.0, -1.0, 1.5},
        {35, 12, -0.5, 0.1, 1.5, -1.0, 1.0, -1.0, 1.5},
    };
    for (const Case& c : cases) {
        Owned w(PulseMaskCreateOutline(c.code));
        ASSERT_NE(w, nullptr) << c.code;
        ASSERT_EQ(w->count, c.count) << c.code;
        ASSERT_EQ(w->points.size(), c.count) << c.code;
        EXPECT_DOUBLE_EQ(w->points[0].time, c.firstTime) << c.code;
        const PulsePoint& last = w->points[c.count - 1];
        EXPECT_DOUBLE_EQ(last.time, c.firstTime) << c.code;
        EXPECT_DOUBLE_EQ(last.amplitude, c.firstAmplitude) << c.code;
        EXPECT_DOUBLE_EQ(w->points[c.count - 2].amplitude, c.edge) << c.code;
        EXPECT_DOUBLE_EQ(w->points[c.count - 3].amplitude, c.edge) << c.code;
        EXPECT_DOUBLE_EQ(w->minTime, c.minTime) << c.code;
        EXPECT_DOUBLE_EQ(w->maxTime, c.maxTime) << c.code;
        EXPECT_DOUBLE_EQ(w->minAmplitude, c.minAmplitude) << c.code;
        EXPECT_DOUBLE_EQ(w->maxAmplitude, c.maxAmplitude) << c.code;
        for (const PulsePoint& p : w->points) {
            EXPECT_EQ(p.state, kPulsePassed);
        }
    }
    // Upper B differs from A only at 0.35.
    Owned a(PulseMaskCreateOutline(2));
    Owned b(PulseMaskCreateOutline(32));
    EXPECT_DOUBLE_EQ(a->points[7].amplitude, -0.07);
    EXPECT_DOUBLE_EQ(b->points[7].amplitude, 0.05);
}

TEST(PulseMaskLibTest, ComputedOutlinesHaveTheirSampleCounts) {
    struct Case {
        int code;
        std::uint32_t count;
    };
    const Case cases[] = {
        {10, 256}, {13, 256}, {16, 256}, {22, 256}, {19, 257},
        {11, 257}, {14, 257}, {17, 257}, {20, 257}, {23, 257},
    };
    for (const Case& c : cases) {
        Owned w(PulseMaskCreateOutline(c.code));
        ASSERT_NE(w, nullptr) << c.code;
        EXPECT_EQ(w->count, c.count) << c.code;
        EXPECT_DOUBLE_EQ(w->minTime, -1.0);
        EXPECT_DOUBLE_EQ(w->maxTime, 1.5);
        EXPECT_DOUBLE_EQ(w->minAmplitude, -1.2);
        EXPECT_DOUBLE_EQ(w->maxAmplitude, 1.2);
        EXPECT_DOUBLE_EQ(w->points.back().time, -0.85) << c.code;
    }
    // Lower, knee -0.36: the knee twice, then the sine from the knee.
    Owned lower(PulseMaskCreateOutline(10));
    EXPECT_DOUBLE_EQ(lower->points[1].time, -0.36);
    EXPECT_DOUBLE_EQ(lower->points[2].time, -0.36);
    EXPECT_NEAR(lower->points[2].amplitude, -0.03, 1e-12);
    EXPECT_DOUBLE_EQ(lower->points[251].time, 0.36);
    EXPECT_DOUBLE_EQ(lower->points[251].amplitude, -0.03);
    // Upper DS3, tail 0.05: the tail starts again at exactly 0.36.
    Owned upper(PulseMaskCreateOutline(11));
    // Two leading points come first, then 126 samples up to the tail, which puts its start at
    // index 128. Code 20 has 114 samples there and starts its tail at index 116, at time 0.26.
    EXPECT_DOUBLE_EQ(upper->points[2 + 126].time, 0.36);
    EXPECT_NEAR(upper->points[2 + 126].amplitude, 0.05 + 0.407, 1e-12);
    Owned sts(PulseMaskCreateOutline(20));
    EXPECT_DOUBLE_EQ(sts->points[2 + 114].time, 0.26);
    EXPECT_NEAR(sts->points[2 + 114].amplitude, 0.71, 1e-12);
}

TEST(PulseMaskLibTest, CodesThatNameNoOutlineGiveNull) {
    // The first five are mask codes; the others lie beyond the last outline, 35, or below 0.
    for (int code : {0, 3, 9, 24, 33, 36, 37, -1, 100}) {
        EXPECT_EQ(PulseMaskCreateOutline(code), nullptr) << code;
    }
}

} // namespace pulse_mask_lib_test
