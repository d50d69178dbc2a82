/*
 * Shows analyzer indicator rows on a page from their control ids, treating the look, the latched
 * LED state and the field texts as separate steps. An id of -1, or in most places one the page
 * does not have, is skipped, so the same calls serve rows with different sets of controls. A last
 * helper turns a detection result into a pause or resume decision.
 */
#include "src/panel_base/LedRows.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"

namespace led_rows {

// The casts pick the class whose own Enable changes the look; a control of another class is left
// alone. EnableWindow is not called here.
void Look(CDialog& page, int id, bool enabled) {
    if (id < 0 || page.GetDlgItem(id) == nullptr) {
        return;
    }
    if (auto* led = dynamic_cast<CTvkBttn*>(page.GetDlgItem(id))) {
        led->Enable(enabled);
    } else if (auto* label = dynamic_cast<CTvkStatic*>(page.GetDlgItem(id))) {
        label->Enable(enabled);
    }
}

void Field(CDialog& page, int id, bool enabled, const char* text) {
    CWnd* field = id >= 0 ? page.GetDlgItem(id) : nullptr;
    if (field == nullptr) {
        return;
    }
    field->EnableWindow(enabled);
    if (text != nullptr) {
        page.SetDlgItemText(id, text);
    }
}

} // namespace led_rows

namespace panels {

void ShowLedRowApplies(CDialog& page, const LedRow& row, bool applies, bool running) {
    led_rows::Look(page, row.history, applies);
    led_rows::Look(page, row.current, applies && running);
    if (row.label >= 0 && page.GetDlgItem(row.label) != nullptr) {
        page.Control<CTvkStatic>(row.label).Enable(applies);
    }
    // A null text makes Field leave the content alone, so a row that applies again keeps reading
    // "n/a" until ShowLedRowValues writes new values.
    const char* text = applies ? nullptr : kNotApplicable;
    for (int id : {row.seconds, row.count, row.rate}) {
        led_rows::Field(page, id, applies, text);
    }
}

void ShowLedRowRunning(CDialog& page, const LedRow& row, bool applies, bool running) {
    led_rows::Look(page, row.current, applies && running);
}

void ShowLedRowState(CDialog& page, const LedRow& row, std::uint8_t history, std::uint8_t current) {
    if (row.history >= 0 && page.GetDlgItem(row.history) != nullptr) {
        page.Control<CTvkBttn>(row.history).SetValue(history != 0 ? 1 : 0);
    }
    if (row.current >= 0 && page.GetDlgItem(row.current) != nullptr) {
        page.Control<CTvkBttn>(row.current).SetValue(current != 0 ? 1 : 0);
    }
}

// Count and rate default to empty strings, so leaving them out blanks those fields where the row
// has them.
void ShowLedRowValues(CDialog& page, const LedRow& row, const std::string& seconds,
                      const std::string& count, const std::string& rate) {
    const std::pair<int, const std::string*> fields[] = {
        {row.seconds, &seconds}, {row.count, &count}, {row.rate, &rate}};
    for (const auto& [id, text] : fields) {
        if (id >= 0 && page.GetDlgItem(id) != nullptr) {
            page.SetDlgItemText(id, *text);
        }
    }
}

DetectionPause DetectionPauseOf(std::uint8_t state, std::uint32_t interfaceWord,
                                std::uint32_t pageWord) {
    // The interface word matters only for state 1: a scan of another interface gives Unchanged,
    // while states 2 and 3 resume whatever the word is.
    if (state == 1 && interfaceWord == pageWord) {
        return DetectionPause::Paused;
    }
    if (state == 2 || state == 3) {
        return DetectionPause::Resumed;
    }
    return DetectionPause::Unchanged;
}

} // namespace panels
