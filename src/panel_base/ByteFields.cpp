/*
 * Shows single record bytes in masked edit controls as hexadecimal or binary text and turns the
 * text back into bytes. A table of specs ties a control to a byte offset, and one shared mode
 * decides the mask, the format and the parse, so all three must change together. Showing and
 * applying go through the caller's list of controls, while a mode switch remasks the whole table
 * and converts just the listed texts.
 */
#include "src/panel_base/ByteFields.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/EditFields.h"

#include <cstdio>
#include <string>
#include <vector>

namespace panels {

ByteFieldSet::ByteFieldSet(CDialog& page, std::span<const ByteFieldSpec> fields)
    : m_page(page), m_fields(fields) {}

const ByteFieldSpec* ByteFieldSet::Find(int controlId) const {
    for (const ByteFieldSpec& field : m_fields) {
        if (field.controlId == controlId) {
            return &field;
        }
    }
    return nullptr;
}

void ByteFieldSet::SetText(int controlId, const std::string& text) {
    // The masked edit takes the text as the one it shows, so it does not rework it as typing.
    m_page.Control<CMaskEdit>(controlId).SetDisplayText(text);
    m_page.SetDlgItemText(controlId, text);
}

void ByteFieldSet::ApplyMasks() {
    const std::string mask(ByteFieldMask(m_mode));
    for (const ByteFieldSpec& field : m_fields) {
        m_page.Control<CMaskEdit>(field.controlId)
            .SetMask(mask, '0', ByteFieldInputKind(m_mode), "");
    }
}

void ByteFieldSet::Show(int controlId, std::uint8_t value) {
    SetText(controlId,
            m_mode == ByteDisplayMode::Hex ? FormatByteHex(value) : FormatByteBinary(value));
}

std::uint8_t ByteFieldSet::Read(int controlId) const {
    return ParseByteField(m_page.GetDlgItemText(controlId), m_mode);
}

void ByteFieldSet::ShowAll(std::span<const std::uint8_t> record, std::span<const int> controlIds) {
    for (int id : controlIds) {
        const ByteFieldSpec* field = Find(id);
        // An id outside the table or an offset past the end is skipped, so a short record is never
        // overrun: with 38 bytes, offset 37 is shown and offset 38 leaves its control as it was.
        if (field != nullptr && field->offset < record.size()) {
            Show(id, record[field->offset]);
        }
    }
}

void ByteFieldSet::ApplyAll(std::span<std::uint8_t> record, std::span<const int> controlIds) const {
    for (int id : controlIds) {
        const ByteFieldSpec* field = Find(id);
        if (field != nullptr && field->offset < record.size()) {
            record[field->offset] = Read(id);
        }
    }
}

bool ByteFieldSet::SwitchMode(ByteDisplayMode mode, std::span<const int> controlIds) {
    if (mode == m_mode) {
        return false;
    }
    // The texts are taken before the new masks cut them to the new length.
    std::vector<std::string> texts;
    for (int id : controlIds) {
        texts.push_back(m_page.GetDlgItemText(id));
    }
    // The mode is set before the masks because ApplyMasks goes by m_mode. texts[i] belongs to
    // controlIds[i], so both loops must walk the ids in the same order.
    m_mode = mode;
    ApplyMasks();
    for (std::size_t i = 0; i < controlIds.size(); ++i) {
        SetText(controlIds[i], mode == ByteDisplayMode::Binary ? HexTextToBinary(texts[i])
                                                               : BinaryTextToHex(texts[i]));
    }
    return true;
}

void LatchDisplayButtons(CTvkBttn& hexButton, CTvkBttn& binaryButton, ByteDisplayMode mode) {
    hexButton.SetValue(mode == ByteDisplayMode::Hex ? 1 : 0);
    binaryButton.SetValue(mode == ByteDisplayMode::Binary ? 1 : 0);
}

} // namespace panels
