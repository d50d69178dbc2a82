#pragma once
// The robbed-bit signalling pages' naming of ABCD states: the "Circuit Signaling:" type and
// "Circuit:" direction combos, the framing's display form and the state names a type, direction
// and framing give a value.

#include "src/panel_base/ChannelSignaling.h"

class CDialog;

#include <optional>

namespace panels {

struct CircuitStateIds {
    int typeId = 0;
    int circuitId = 0;
};

class CircuitStateNames {
public:
    explicit CircuitStateNames(const CircuitStateIds& ids) : m_ids(ids) {}

    // Refills both combos (every type, both directions), selects their first items and takes
    // them as the choice.
    void Fill(CDialog& page);
    // Empties both combos and forgets the framing.
    void Clear(CDialog& page);
    // Takes both combos' item data as the choice.
    void ReadChoice(CDialog& page);
    // The display form of a framing; false (and no form) for a framing other than SF or ESF.
    bool SetFraming(int framing);

    // Fills a channel's state list with the states of the choice under the framing (nothing
    // without a test, an SF or ESF framing or a known direction) and selects `value`, else the
    // last entry.
    void FillStateList(CDialog& page, bool hasTest, int comboId, int value) const;
    // The name of a received value under the choice and framing; nullptr leaves the text as it is.
    const char* StateText(int value) const;
    // The value a signalling byte holds under the form, and its binary digits.
    int ValueOf(BYTE signaling) const { return SignalingValue(signaling, *m_form); }
    std::string Digits(int value) const { return BinaryDigits(value, m_form->digits); }
    // The byte a chosen state writes, and the value the edit shows for it.
    BYTE ByteFor(BYTE old, int state) const { return SignalingByte(old, state, m_framing); }
    int ShownOf(int state) const { return m_framing == kFramingSf ? state & 3 : state; }

    const std::optional<SignalingForm>& Form() const { return m_form; }
    int Framing() const { return m_framing; }
    const CircuitStateIds& Ids() const { return m_ids; }

private:
    CircuitStateIds m_ids;
    int m_type = 0;
    int m_direction = 0;
    int m_framing = kNoFramingMode;
    std::optional<SignalingForm> m_form;
};

} // namespace panels
