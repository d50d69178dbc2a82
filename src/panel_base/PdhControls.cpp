/*
 * Helpers that move values between raw result records and the controls of a page, and that fill
 * and style its combos. They keep no state: the caller passes the page, the control ids and the
 * byte offsets. The record readers do not check lengths, so the offsets must lie inside the record
 * given.
 */
#include "src/panel_base/PdhControls.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageBase.h"
#include "src/controls/CustomComboBox.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"

#include <cstring>
#include <string>
#include <vector>

namespace pdh_controls {

// Copying the bytes lets a value start at an unaligned offset of a packed record; it is taken in
// the host's byte order.
std::int32_t Int32At(const BYTE* record, int offset) {
    std::int32_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

double DoubleAt(const BYTE* record, int offset) {
    double value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

void ShowRowFromRecord(CDialog& page, const panels::LedRow& leds, const RowOffsets& at,
                       int historyDistance, const BYTE* record) {
    // A row without a current byte is left untouched, even if other offsets are set.
    if (at.current < 0) {
        return;
    }
    // With current at 10 and a history distance of 20, the history lamp takes byte 30. Values the
    // row lacks are passed on below as empty strings.
    panels::ShowLedRowState(page, leds, record[at.current + historyDistance], record[at.current]);
    std::string seconds;
    std::string count;
    std::string rate;
    if (at.seconds >= 0) {
        CzvtHalfPageBase::FormatCount(Int32At(record, at.seconds), seconds);
    }
    if (at.count >= 0) {
        CzvtHalfPageBase::FormatCount(Int32At(record, at.count), count);
    }
    if (at.rate >= 0) {
        CzvtHalfPageBase::FormatRate(DoubleAt(record, at.rate), rate);
    }
    panels::ShowLedRowValues(page, leds, seconds, count, rate);
}

void ShowFrequency(CDialog& page, const panels::LedRow& leds, const FrequencyOffsets& at,
                   const FrequencyFields& fields, const BYTE* record) {
    panels::ShowLedRowState(page, leds, record[at.history], record[at.current]);
    // Loss of signal replaces only the frequency itself; the lowest and highest offsets are still
    // shown from the record.
    page.SetDlgItemText(fields.value, record[at.los] != 0
                                          ? std::string(panels::kNotApplicable)
                                          : std::to_string(Int32At(record, at.value)));
    page.SetDlgItemText(fields.lowest, std::to_string(Int32At(record, at.lowest)));
    page.SetDlgItemText(fields.highest, std::to_string(Int32At(record, at.highest)));
}

std::vector<std::int32_t> Terminated(std::span<const int> codes) {
    std::vector<std::int32_t> ids(codes.begin(), codes.end());
    ids.push_back(-1);
    return ids;
}

void StyleCombos(CDialog& page, std::span<const int> ids) {
    for (int id : ids) {
        auto& combo = page.Control<CCustomComboBox>(id);
        combo.SetItemHeight(-1, 16);
        combo.SetItemHeight(0, CCustomComboBox::kItemHeight);
    }
}

// Pairs each code with its own bit and leaves the selection to the combo. For mask 5 and count 3,
// codes 0 and 2 are offered and code 1 is left out.
void FillOfferedCodes(CCustomComboBox& combo, std::uint32_t mask, int count,
                      const TextTable& table) {
    std::vector<TextIdMaskEntry> entries;
    // The limit of 32 keeps the shift within the width of the mask; shifting a 32-bit value by 32
    // is undefined.
    for (int code = 0; code < count && code < 32; ++code) {
        entries.push_back({code, 1u << code, 0});
    }
    // The fill gets a bare pointer without a length, so the list has to carry its own end mark.
    entries.push_back({kTextIdListEnd, 0, 0});
    combo.FillFromMaskedTable(entries.data(), table, std::uint64_t{mask});
}

BYTE LatchedOf(CDialog& page, int buttonId) {
    return page.Control<CTvkBttn>(buttonId).GetValue() != 0 ? 1 : 0;
}

// The panel id is used directly as the index into the title table, so it must not be negative: the
// cast would turn it into a huge index.
void ApplyTitleCaptions(CDialog& page, bool sdh, int panelId, int titleId, int panelConfigId) {
    const TextTable& titles = sdh ? g_strPanelTitlesSdh : g_strPanelTitles;
    page.Control<CTvkStatic>(titleId).SetCaption(titles.Text(static_cast<std::size_t>(panelId)));
    page.Control<CTvkBttn>(panelConfigId).SetCaption(g_strAnalyzerPanelCaptions.Text(20));
}

} // namespace pdh_controls
