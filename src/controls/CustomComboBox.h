#pragma once
// The application's one combo box: draws its items in the application's colours and fills its
// list from text tables, with the value code of each entry as item data.

#include "platform/ui/Controls.h"

#include <cstdint>

class TextTable;
struct TextIdMaskEntry;

class CCustomComboBox : public CComboBox {
public:
    explicit CCustomComboBox(QWidget* widget = nullptr);

    // Id lists end with -1; `data` arrays run parallel to them.
    int FillFromTextIds(const std::int32_t* ids, const TextTable& table);
    void FillFromTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                 const std::int32_t* data);
    int FillFromMonoTextIds(const std::int32_t* ids, const TextTable& table);
    void FillFromMonoTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                     const std::int32_t* data);
    void AddTextIds(const std::int32_t* ids, const TextTable& table);
    void AddMonoTextIds(const std::int32_t* ids, const TextTable& table);
    int AddTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                           const std::int32_t* data);
    void AddMonoTextIdsWithData(const std::int32_t* ids, const TextTable& table,
                                const std::int32_t* data);

    // Entries whose mask shares a bit with `capabilities`; the list is enabled exactly when it
    // has items. Answers non-zero when the window was disabled before.
    BOOL FillFromMaskedTable(const TextIdMaskEntry* entries, const TextTable& table,
                             std::uint64_t capabilities);
    BOOL FillFromMaskedTable(const TextIdMaskEntry* entries, const TextTable& table,
                             std::uint32_t capabilitiesLow, std::uint32_t capabilitiesHigh);
    BOOL FillFromMaskedTableMono(const TextIdMaskEntry* entries, const TextTable& table,
                                 std::uint64_t capabilities);
    BOOL FillFromMaskedList(const TextIdMaskEntry* entries, const TextTable& table,
                            std::uint64_t capabilities) {
        return FillFromMaskedTableMono(entries, table, capabilities);
    }

    // 1 when found; otherwise item 0 is selected and the answer is 0.
    int SelectByItemData(std::int32_t value);
    // 1 when found; else the fallback's item (answer 0); else the selection stays (answer 0).
    int SelectByItemDataOr(std::int32_t value, std::int32_t fallback);
    // -1 when nothing is selected.
    std::int32_t GetSelectedItemData() const;

    // The owner-draw of one item: fill, then the text 3 pixels right and 1 down.
    static void DrawItem(QPainter& painter, const ui::DrawItemInfo& item);
    static constexpr int kItemHeight = 21;

protected:
    // Bound by a dialog's data exchange: the same owner drawing as a handle made on the window.
    void PreSubclassWindow() override;

private:
    enum class Lookup { Bilingual, Mono };
    void Fill(const std::int32_t* ids, const TextTable& table, Lookup lookup,
              const std::int32_t* data);
    void Add(const std::int32_t* ids, const TextTable& table, Lookup lookup,
             const std::int32_t* data, bool dataAtAddIndex);
    BOOL FillMasked(const TextIdMaskEntry* entries, const TextTable& table, Lookup lookup,
                    std::uint64_t capabilities);
    static const char* TextOf(const TextTable& table, std::int32_t id, Lookup lookup);
    int FindData(std::int32_t value) const;
};
