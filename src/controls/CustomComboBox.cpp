/*
 * Fills combo lists from text tables and finds entries again by the number stored with each item.
 * The public fill and add methods only choose a text lookup and a data source, then hand over to
 * Fill, Add or FillMasked, which put the text in the list and the id or value code in the item
 * data. The select methods search that data through FindData, and GetSelectedItemData turns it
 * back into a signed number. Drawing is separate: a static painter, installed once there is a
 * window, draws one item at a time.
 */
#include "src/controls/CustomComboBox.h"

#include "platform/ui/Color.h"
#include "platform/ui/ItemText.h"
#include "src/text/TextTable.h"

#include <QFont>
#include <QPainter>
#include <QRect>

// PreSubclassWindow is called directly so that an object made on an existing window gets its
// painter and item height at once. A virtual call in a constructor stops at this class, so a
// derived class's override is not reached from here.
CCustomComboBox::CCustomComboBox(QWidget* widget) : CComboBox(widget) {
    if (m_hWnd) {
        PreSubclassWindow();
    }
}

void CCustomComboBox::PreSubclassWindow() {
    SetItemPainter(&CCustomComboBox::DrawItem);
    SetItemHeight(0, kItemHeight);
}

// A bilingual table holds two neighbouring entries per id, the second for a non-zero g_nLanguage:
// id 5 reads entry 10 or 11. In a mono table id 5 reads entry 5.
const char* CCustomComboBox::TextOf(const TextTable& table, std::int32_t id, Lookup lookup) {
    // A negative id becomes an index far outside the table, which the table answers with "".
    const auto item = static_cast<std::size_t>(static_cast<std::uint32_t>(id));
    if (lookup == Lookup::Mono) {
        return table.Entry(item);
    }
    return table.Entry(item * 2 + static_cast<std::size_t>(g_nLanguage != 0 ? 1 : 0));
}

// Goes through 32 unsigned bits so that a negative value is not sign-extended into wider item
// data: -1 is stored as 0xFFFFFFFF. FindData and GetSelectedItemData cut back to the same 32 bits.
static std::uintptr_t AsItemData(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// With null data the id itself becomes the item data; otherwise data needs one element for each id
// before the end mark. A list that starts with the end mark leaves the combo empty. No item is
// selected here.
void CCustomComboBox::Fill(const std::int32_t* ids, const TextTable& table, Lookup lookup,
                           const std::int32_t* data) {
    ResetContent();
    for (int i = 0; ids[i] != kTextIdListEnd; ++i) {
        InsertString(i, TextOf(table, ids[i], lookup));
        SetItemData(i, AsItemData(data ? data[i] : ids[i]));
    }
}

// Keeps the items already in the list, unlike Fill. That is why the position from AddString
// matters: in an unsorted list of 3 items the first new one lands at 3 while i is still 0.
void CCustomComboBox::Add(const std::int32_t* ids, const TextTable& table, Lookup lookup,
                          const std::int32_t* data, bool dataAtAddIndex) {
    for (int i = 0; ids[i] != kTextIdListEnd; ++i) {
        const int added = AddString(TextOf(table, ids[i], lookup));
        // Without data the item data goes to position i, the id's place in the list: callers
        // add to a list they have just emptied.
        SetItemData(dataAtAddIndex ? added : i, AsItemData(data ? data[i] : ids[i]));
    }
}

// The answer is -1 whatever was filled, so it tells a caller nothing about the result.
int CCustomComboBox::FillFromTextIds(const std::int32_t* ids, const TextTable& table) {
    Fill(ids, table, Lookup::Bilingual, nullptr);
    return -1;
}

void CCustomComboBox::FillFromTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                              const std::int32_t* data) {
    Fill(ids, table, Lookup::Bilingual, data);
}

int CCustomComboBox::FillFromMonoTextIds(const std::int32_t* ids, const TextTable& table) {
    Fill(ids, table, Lookup::Mono, nullptr);
    return -1;
}

void CCustomComboBox::FillFromMonoTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                                  const std::int32_t* data) {
    Fill(ids, table, Lookup::Mono, data);
}

void CCustomComboBox::AddTextIds(const std::int32_t* ids, const TextTable& table) {
    Add(ids, table, Lookup::Bilingual, nullptr, false);
}

void CCustomComboBox::AddMonoTextIds(const std::int32_t* ids, const TextTable& table) {
    Add(ids, table, Lookup::Mono, nullptr, false);
}

// Can extend a list that already has items, because the data follows the position AddString gives.
int CCustomComboBox::AddTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                        const std::int32_t* data) {
    Add(ids, table, Lookup::Bilingual, data, true);
    return -1;
}

void CCustomComboBox::AddMonoTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                             const std::int32_t* data) {
    Add(ids, table, Lookup::Mono, data, true);
}

BOOL CCustomComboBox::FillMasked(const TextIdMaskEntry* entries, const TextTable& table,
                                 Lookup lookup, std::uint64_t capabilities) {
    ResetContent();
    const auto low = static_cast<std::uint32_t>(capabilities);
    const auto high = static_cast<std::uint32_t>(capabilities >> 32);
    // Counts accepted entries only, so the items stay without gaps. With low masks 1, 2 and 4 and
    // capabilities 5, the first and third entries become items 0 and 1.
    int next = 0;
    // The end entry is the one whose two mask words are zero, whatever its id.
    for (const TextIdMaskEntry* e = entries; e->maskLow != 0 || e->maskHigh != 0; ++e) {
        if ((e->maskLow & low) != 0 || (e->maskHigh & high) != 0) {
            InsertString(next, TextOf(table, e->item, lookup));
            SetItemData(next, AsItemData(e->item));
            ++next;
        }
    }
    return EnableWindow(GetCount() > 0 ? TRUE : FALSE);
}

BOOL CCustomComboBox::FillFromMaskedTable(const TextIdMaskEntry* entries, const TextTable& table,
                                          std::uint64_t capabilities) {
    return FillMasked(entries, table, Lookup::Bilingual, capabilities);
}

BOOL CCustomComboBox::FillFromMaskedTable(const TextIdMaskEntry* entries, const TextTable& table,
                                          std::uint32_t capabilitiesLow,
                                          std::uint32_t capabilitiesHigh) {
    // The high word is widened before the shift; shifting a 32-bit value by 32 is undefined.
    return FillMasked(entries, table, Lookup::Bilingual,
                      (static_cast<std::uint64_t>(capabilitiesHigh) << 32) | capabilitiesLow);
}

BOOL CCustomComboBox::FillFromMaskedTableMono(const TextIdMaskEntry* entries,
                                              const TextTable& table, std::uint64_t capabilities) {
    return FillMasked(entries, table, Lookup::Mono, capabilities);
}

// The first match wins when several items carry the same value.
int CCustomComboBox::FindData(std::int32_t value) const {
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::uint32_t>(GetItemData(i)) == static_cast<std::uint32_t>(value)) {
            return i;
        }
    }
    return -1;
}

// A miss and a hit on item 0 leave the same selection, so only the answer tells them apart.
int CCustomComboBox::SelectByItemData(std::int32_t value) {
    const int found = FindData(value);
    if (found >= 0) {
        SetCurSel(found);
        return 1;
    }
    SetCurSel(0); // an empty list keeps no selection
    return 0;
}

int CCustomComboBox::SelectByItemDataOr(std::int32_t value, std::int32_t fallback) {
    const int found = FindData(value);
    if (found >= 0) {
        SetCurSel(found);
        return 1;
    }
    // An answer of 0 does not show whether the fallback was found.
    const int other = FindData(fallback);
    if (other >= 0) {
        SetCurSel(other);
    }
    return 0;
}

// Stored 0xFFFFFFFF comes back as -1, so an item with that value reads the same as no selection.
std::int32_t CCustomComboBox::GetSelectedItemData() const {
    const int selection = GetCurSel();
    if (selection == CB_ERR) {
        return -1;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetItemData(selection)));
}

void CCustomComboBox::DrawItem(QPainter& painter, const ui::DrawItemInfo& item) {
    const QRect area(item.left, item.top, item.width, item.height);
    const QRect textArea = area.translated(3, 1);
    // The closed combo's own field shows the selected item in normal colours unless it has the
    // focus. Highlighting also overrides the grey text of a disabled item.
    const bool highlighted = (item.selected && !item.comboEdit) || item.focus;
    COLORREF fill = ui::kFieldColor;
    COLORREF text = item.disabled ? ui::kDisabledTextColor : ui::kBlack;
    if (highlighted) {
        fill = ui::kSelectionColor;
        text = ui::kWhite;
    }
    painter.fillRect(area, ui::ToQColor(fill));
    painter.setPen(ui::ToQColor(text));
    // An itemId of -1 means there is no item to show; the background is still painted.
    if (item.itemId != -1) {
        ui::DrawItemText(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}
