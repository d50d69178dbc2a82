#pragma once
// The overhead byte fields of a panel: masked edits that show record bytes in hexadecimal or
// binary, switch between the two keeping their values, apply their texts to record bytes, and
// the pair of display buttons that latch the mode.

#include "src/panel_base/PanelConventions.h"

#include <cstddef>
#include <cstdint>
#include <span>

class CDialog;
class CTvkBttn;

namespace panels {

struct ByteFieldSpec {
    int controlId;
    std::size_t offset; // the record byte the field shows and applies
};

class ByteFieldSet {
public:
    ByteFieldSet(CDialog& page, std::span<const ByteFieldSpec> fields);

    ByteDisplayMode Mode() const { return m_mode; }
    std::span<const ByteFieldSpec> Fields() const { return m_fields; }

    // Every field takes the mask of the current mode.
    void ApplyMasks();
    // Shows a byte in the current mode.
    void Show(int controlId, std::uint8_t value);
    // The byte a field's text applies (an empty text gives 0).
    std::uint8_t Read(int controlId) const;
    // Shows each listed field's record byte / writes each listed field into the record.
    void ShowAll(std::span<const std::uint8_t> record, std::span<const int> controlIds);
    void ApplyAll(std::span<std::uint8_t> record, std::span<const int> controlIds) const;
    // Switches the mode and converts the texts of `controlIds`; false (nothing done) when the
    // mode is already the one asked for.
    bool SwitchMode(ByteDisplayMode mode, std::span<const int> controlIds);

private:
    const ByteFieldSpec* Find(int controlId) const;
    void SetText(int controlId, const std::string& text);

    CDialog& m_page;
    std::span<const ByteFieldSpec> m_fields;
    ByteDisplayMode m_mode = ByteDisplayMode::Hex;
};

// "Hex Display" and "Binary Display" as a latched pair: the button of the mode reads pressed,
// the other released, whichever was clicked.
void LatchDisplayButtons(CTvkBttn& hexButton, CTvkBttn& binaryButton, ByteDisplayMode mode);

} // namespace panels
