// Recording: the pending event of the last control the user acted on, recorded when another
// control is used or the recording stops, and the script menu the macro object owns.

#include "src/macro/EditMenu.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroFile.h"
#include "src/macro/MacroRecorder.h"
#include "src/macro/RecordPage.h"
#include "src/script_values/MessageSink.h"

#include <algorithm>
#include <cctype>

namespace macro_record {

// Pages that show one control id for different variables: the slot and id recorded per page.
struct SharedControl {
    std::int32_t page;
    std::int32_t slot; // 0 keeps the looked-up slot
    std::int32_t id;
};

struct SharedControlRow {
    std::initializer_list<std::int32_t> controls;
    std::initializer_list<SharedControl> pages;
    // The id recorded on any other page (0 keeps the control's own).
    std::int32_t otherId;
};

const SharedControlRow kSharedControls[] = {
    {{1373}, {{123, 403, 1373}, {128, 762, 1373}, {294, 5807, 2489}, {297, 5625, 2572}}, 0},
    {{1381}, {{123, 402, 1381}, {128, 761, 1381}, {294, 5806, 2488}, {297, 5624, 2571}}, 0},
    {{4595}, {{123, 429, 4597}, {128, 786, 4597}, {294, 5790, 4597}, {297, 5608, 4597}}, 4597},
    {{4235, 4272, 4809, 4812},
     {{112, 1312, 4809},
      {243, 1912, 4809},
      {246, 2648, 4809},
      {326, 6576, 4809},
      {340, 3423, 4809},
      {99995, 7518, 4809},
      {99996, 8490, 4809},
      {99997, 9552, 4809}},
     0},
    {{1131, 3036, 3271, 4271, 4808},
     {{112, 1311, 4807},
      {243, 1911, 4807},
      {246, 2647, 4807},
      {326, 6575, 4807},
      {340, 3422, 4807},
      {99995, 7517, 4807},
      {99996, 8489, 4807},
      {99997, 9551, 4807}},
     0},
    {{2388}, {{291, 843, 2408}}, 0},
    // The OC-n wizard step shows its loop-through as 4806 and its clock mode as 2150 at every
    // rate, where the dictionary files them under the rate's own ids: without these rows the
    // changes were never recorded.
    {{4806}, {{112, 1302, 1054}, {243, 1903, 1054}, {246, 2639, 1054}, {340, 3414, 3269}}, 0},
    {{2150}, {{243, 1902, 2193}, {246, 2638, 2194}, {340, 3413, 3268}}, 0},
};

void ApplySharedControls(std::int32_t page, std::int32_t& slot, std::int32_t& id) {
    for (const auto& row : kSharedControls) {
        if (std::find(row.controls.begin(), row.controls.end(), id) == row.controls.end()) {
            continue;
        }
        for (const auto& cell : row.pages) {
            if (cell.page == page) {
                slot = cell.slot;
                id = cell.id;
                return;
            }
        }
        if (row.otherId != 0) {
            id = row.otherId;
        }
        return;
    }
}

const char* KindWord(RecordedControlKind kind) {
    switch (kind) {
    case RecordedControlKind::Edit:
        return "cedit";
    case RecordedControlKind::ComboBox:
        return "ccombobox";
    case RecordedControlKind::Slider:
        return "csliderctrl";
    case RecordedControlKind::CellGrid:
        return "ccustomflexgrid";
    case RecordedControlKind::Button:
    case RecordedControlKind::Check:
        break;
    }
    return "";
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace macro_record

bool CMacro::StartRecording(IScriptDataLayer* dataLayer) {
    if (m_recording) {
        Show("Already recording");
        return true;
    }
    m_recordFile = std::make_unique<CMacroFile>(Dict(), m_messages, dataLayer);
    if (m_scriptPath.empty()) {
        m_recordFile.reset();
        return false;
    }
    m_recordFile->SetFileName(m_scriptPath);
    if (!m_recordFile->OpenForRecording()) {
        Show("Macro: Cannot record in file: <<" + m_scriptPath + ">>");
        m_recordFile.reset();
        m_recording = false;
        return false;
    }
    m_recording = true;
    m_recordingPaused = false;
    ClearPendingEvent();
    return true;
}

bool CMacro::StopRecording(IScriptDataLayer* dataLayer) {
    if (!m_recording) {
        return true;
    }
    if (m_recordFile != nullptr) {
        // A setup finished just before the stop still writes its test-case and held lines.
        m_recordFile->Recorder()->CompleteTestCase();
        if (m_pendingId != 0) {
            RecordPendingEvent(dataLayer);
        }
        const platform::FileWriteResult written = m_recordFile->CloseRecording();
        if (!written) {
            Show(platform::SaveFailedText("The script file " + m_scriptPath, written) + ".");
        }
    }
    m_recordFile.reset();
    m_recordingPaused = false;
    m_recording = false;
    ClearPendingEvent();
    return true;
}

void CMacro::ClearPendingEvent() {
    m_pendingId = 0;
    m_pendingControl = 0;
    m_pendingSlot = 0;
    m_pendingText.clear();
    m_pendingPage.reset();
}

void CMacro::RecordPendingEvent(IScriptDataLayer* dataLayer) {
    if (m_pendingPage == nullptr) {
        Show("wrong pointer to m_pPreviousControl");
        ClearPendingEvent();
        return;
    }
    IRecordPage& page = *m_pendingPage;
    std::string value;
    if (m_pendingText == "cedit" || m_pendingText == "ccombobox") {
        value = page.ControlText(m_pendingControl).value_or("");
    } else if (m_pendingText == "csliderctrl") {
        value = page.ControlValue(m_pendingControl);
    } else if (m_pendingText == "ccustomflexgrid") {
        value = macro_record::Lower(page.ControlValue(m_pendingControl));
        value.erase(std::remove_if(value.begin(), value.end(),
                                   [](char c) { return c == '\r' || c == '\n'; }),
                    value.end());
    } else {
        // A button or check box: the state its own click produced, read at that click.
        value = m_pendingText;
    }
    if (m_recordFile != nullptr) {
        m_recordFile->RecordLine(&page, value, m_pendingSlot, m_pendingId, dataLayer);
    }
    ClearPendingEvent();
}

std::int32_t CMacro::GetUniqueID(IRecordPage* page, std::int32_t controlId) {
    if (m_recordFile == nullptr || m_recordFile->Recorder()->RecordControl(page, controlId)) {
        return 0;
    }
    if (page == nullptr) {
        Show("GetUniqueID: Wronp window pointer to pControl");
        return 0;
    }
    const std::int32_t h = page->ContextHelpId();
    m_recordFile->SetPageHelpId(h);
    if (h == 0) {
        return 0;
    }
    const auto [from, to] = Dict().PageEntries().equal_range(h);
    for (auto it = from; it != to; ++it) {
        if (it->second.entry.GetId() == controlId) {
            return it->second.entry.GetSlot();
        }
    }
    return 0;
}

bool CMacro::RecordControlEvent(const std::shared_ptr<IRecordPage>& page, std::int32_t controlId,
                                IScriptDataLayer* dataLayer) {
    if (!m_recording) {
        return false;
    }
    if (controlId == 1100) {
        m_recordingPaused = !m_recordingPaused;
        return false;
    }
    if (m_recordingPaused) {
        return false;
    }
    // A further notice from a pending edit or combo box (typing, choosing in its own list) leaves
    // it pending: its value is read when another control is used. A second click on a button is
    // an action of its own (Start then Stop).
    const bool typing = m_pendingText == "cedit" || m_pendingText == "ccombobox";
    if (typing && m_pendingId != 0 && page != nullptr && m_pendingPage != nullptr &&
        m_pendingPage->Identity() == page->Identity() && m_pendingControl == controlId) {
        return false;
    }
    if (m_pendingId != 0) {
        RecordPendingEvent(dataLayer);
    }
    std::int32_t slot = GetUniqueID(page.get(), controlId);
    if (page == nullptr) {
        return false;
    }
    std::int32_t id = controlId;
    macro_record::ApplySharedControls(page->ContextHelpId(), slot, id);
    if (slot < 1) {
        return false;
    }
    const auto kind = page->ControlKind(controlId);
    const char* word = kind.has_value() ? macro_record::KindWord(*kind) : "";
    if (*word != '\0') {
        m_pendingText = word;
    } else {
        // A button's or check box's state is taken now: by the next click its page may have
        // changed it again.
        std::string state = page->StateWord(controlId);
        state.erase(std::remove(state.begin(), state.end(), ' '), state.end());
        m_pendingText = macro_record::Lower(state);
    }
    m_pendingPage = page;
    m_pendingId = id;
    m_pendingControl = controlId;
    m_pendingSlot = slot;
    return false;
}

bool CMacro::BuildMenu(IMenuBuilder* menu, std::int32_t menuType) {
    CEditMenu* tree = Menu();
    if (menu == nullptr || tree == nullptr) {
        return false;
    }
    tree->BuildMenu(menu, menuType);
    return true;
}

bool CMacro::GetMenuText(std::int32_t commandId, std::string& text) const {
    const CEditMenu* tree = Menu();
    return tree != nullptr && tree->GetItemText(commandId, text);
}

bool CMacro::GetVariableValues(const std::string& line,
                               CStringToStringDictionary* variables) const {
    const CEditMenu* tree = Menu();
    return tree != nullptr && tree->GetVariableValues(line, variables);
}
