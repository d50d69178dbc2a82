/*
 * Moves the diagram's choices when the optical rate or the electrical interface changes, without
 * touching a control. The functions alter the DiagramChoices passed in and report through a bit
 * mask or a result struct what the caller has to update. Slot states and the running tests are
 * inputs only. The elapsed-time formatter stands apart from this.
 */
#include "src/setup/ChoiceSetters.h"

#include <cinttypes>
#include <cstdio>

namespace diagram {

bool UsesElectricalInterface(TestTypeCode code) {
    switch (code) {
    case 4:
    case 5:
    case 6:
    case 11:
    case 28:
    case 34:
    case 52:
    case 55:
    case 56:
    case 203:
    case 204:
    case 215:
    case 216:
        return true;
    default:
        return (code >= 74 && code <= 82) || (code >= 173 && code <= 192);
    }
}

int FindTestWithType(const std::array<TestTypeCode, 2>& tests, TestTypeCode code) {
    if (tests[0] == code)
        return 1;
    if (tests[1] == code)
        return 2;
    return 0;
}

unsigned SetOpticalRateChoices(DiagramChoices& c, int rate, bool sdhWording,
                               const SlotStates& slots,
                               const std::array<int, kSlotCount>& available) {
    // The rate's own bit is set even when the rate is unchanged; the other bits appear only when
    // set() really alters a field.
    unsigned changed = kChangedOpticalRate;
    c.opticalRate = rate;
    const bool muxFree = !slots.InUse(kSlotPdhMux) && available[kSlotPdhMux] != 0;
    const bool tribFree = !slots.InUse(kSlotTributary) && available[kSlotTributary] != 0;
    const auto set = [&changed](int& field, int value, unsigned bit) {
        if (field != value) {
            field = value;
            changed |= bit;
        }
    };
    // SDH wording outweighs the rate: rate 2 with that wording lands here, and an stsMux of 2
    // becomes 6. Rate 4 without it matches neither branch and moves nothing else.
    if (sdhWording || (rate >= 5 && rate <= 8)) {
        if (muxFree)
            set(c.pdhMux, 1, kChangedPdhMux);
        if (tribFree && c.tributary != 1 && c.tributary != 2)
            set(c.tributary, 1, kChangedTributary);
        if (c.stsMux != 5 && c.stsMux != 6)
            set(c.stsMux, 6, kChangedStsMux);
    } else if (rate >= 0 && rate <= 3) {
        if (muxFree && c.pdhMux != 0 && c.pdhMux != 2)
            set(c.pdhMux, 0, kChangedPdhMux);
        if (tribFree && c.tributary != 0 && c.tributary != 3)
            set(c.tributary, 0, kChangedTributary);
        // The level equals the rate number, but a pressed button keeps its present level.
        if (!slots.Down(kSlotStsAu))
            set(c.stsMux, rate, kChangedStsMux);
    }
    return changed;
}

InterfaceChoiceResult SetInterfaceChoice(DiagramChoices& c, ElectricalInterface value,
                                         const std::array<TestTypeCode, 2>& tests, int testsInUse,
                                         const SlotStates& slots) {
    InterfaceChoiceResult r;
    // Saved before the overwrite: going from 4 to 0 keeps 4 as the default, and going from 0 to 3
    // leaves the default alone.
    if (c.electrical != 0 && c.electrical != 1)
        c.electricalDefault = c.electrical;
    c.electrical = value;
    c.sharedConnector = (value == 0 || value == 1) ? 1 : 0;
    if (value == 0 || value == 1) {
        r.copyPathTag = true;
        r.enableAndMarkAvailable = true;
        return r;
    }
    r.releaseElectrical = !UsesElectricalInterface(tests[0]) && !UsesElectricalInterface(tests[1]);
    // With two tests in use, the answer is true only while the optical button is up and the
    // electrical one is down.
    r.enableAndMarkAvailable =
        !(slots.Down(kSlotOptical) ||
          (testsInUse > 1 && !slots.Down(kSlotElectrical) && c.sharedConnector == 0));
    return r;
}

std::string FormatElapsedTime(std::uint64_t milliseconds) {
    // Fractions of a second are cut off: 93784000 ms is 93784 s and reads "1d:02:03:04". Days are
    // neither padded nor wrapped.
    const std::uint64_t s = milliseconds / 1000;
    char text[48];
    std::snprintf(text, sizeof(text), "%" PRIu64 "d:%02u:%02u:%02u", s / 86400,
                  static_cast<unsigned>((s / 3600) % 24), static_cast<unsigned>((s / 60) % 60),
                  static_cast<unsigned>(s % 60));
    return text;
}

} // namespace diagram
