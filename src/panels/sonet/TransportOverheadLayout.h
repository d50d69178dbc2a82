#pragma once
// The 27 section and line overhead byte fields that the transport overhead pages (transmit and
// receive) share: their record offsets, template labels, places on the page and control ids, and
// the label each takes for the timeslot in use.

#include "platform/ui/DialogTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace panels::toh {

// In template and help order: the section fields, then the line fields.
enum Field : std::uint8_t {
    A1,
    A2,
    J0,
    B1,
    E1,
    F1,
    D1,
    D2,
    D3,
    H1,
    H2,
    H3,
    B2,
    K1,
    K2,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    D10,
    D11,
    D12,
    S1,
    Z2,
    E2,
    kFieldCount
};
inline constexpr std::size_t kSectionFields = 9;

struct FieldInfo {
    const char* label;    // the template's label
    std::uint16_t offset; // the record byte (K1, K2, S1: the one of timeslots other than 1)
    int editId;           // the byte field's control id
};

// The fields the user edits carry the ids that the script dictionary files the transmit section
// and line variables under, so a click on them is recorded; A1, A2, K1, K2 and the bytes the
// target makes have no script variable and keep ids of their own.
inline constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {"A1", 4, 1201},     {"A2", 5, 1202},     {"J0/Z0", 6, 1448}, {"B1", 7, 1204},
    {"E1", 8, 1444},     {"F1", 9, 1449},     {"D1", 10, 1442},   {"D2", 11, 1446},
    {"D3", 12, 1451},    {"H1", 13, 1210},    {"H2", 14, 1211},   {"H3", 15, 1212},
    {"B2", 16, 1213},    {"K1", 17, 1214},    {"K2", 18, 1215},   {"D4", 19, 1460},
    {"D5", 20, 1461},    {"D6", 21, 1463},    {"D7", 22, 1465},   {"D8", 23, 1467},
    {"D9", 24, 1469},    {"D10", 25, 1472},   {"D11", 26, 1474},  {"D12", 27, 1476},
    {"S1/Z1", 28, 1478}, {"Z2/M1", 29, 1480}, {"E2", 30, 1482},
}};

// Timeslot 1 keeps its own K1, K2 and S1 bytes.
inline constexpr std::uint16_t kK1Timeslot1 = 31;
inline constexpr std::uint16_t kK2Timeslot1 = 32;
inline constexpr std::uint16_t kS1Timeslot1 = 33;

// The record byte a field shows at a 0-based timeslot.
constexpr std::uint16_t ShownOffset(Field field, unsigned timeslot) {
    if (timeslot == 0) {
        switch (field) {
        case K1:
            return kK1Timeslot1;
        case K2:
            return kK2Timeslot1;
        case S1:
            return kS1Timeslot1;
        default:
            break;
        }
    }
    return kFields[field].offset;
}

// Record fields both pages read.
inline constexpr std::size_t kRecordSize = 343;
inline constexpr std::size_t kJ0Trace = 146;
inline constexpr std::size_t kRxTimeslot = 211;
inline constexpr std::size_t kChangeCode = 213;
inline constexpr std::size_t kJ0Format = 217;
inline constexpr std::size_t kTxTimeslot = 219;
inline constexpr std::size_t kCapabilityMask = 297;
inline constexpr std::size_t kEnableMask = 301;
inline constexpr unsigned kBitOverheadValid = 2;
inline constexpr unsigned kBitTrace = 8;
inline constexpr unsigned kBitTraceFormat = 9;

// Host-order words of the record buffer.
inline std::uint16_t ReadWord16(const std::uint8_t* record, std::size_t offset) {
    std::uint16_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}
inline std::uint32_t ReadWord32(const std::uint8_t* record, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}
inline void WriteWord16(std::uint8_t* record, std::size_t offset, std::uint16_t value) {
    std::memcpy(record + offset, &value, sizeof value);
}
inline void WriteWord32(std::uint8_t* record, std::size_t offset, std::uint32_t value) {
    std::memcpy(record + offset, &value, sizeof value);
}

// Control ids shared by both pages' templates. The J0 trace and format, "Default" and
// "Update Tx" carry the ids of their script variables.
inline constexpr int kTitle = 1200;
inline constexpr int kFirstLabel = 1301; // 1301 to 1327, field order
inline constexpr int kSectionTitle = 1230;
inline constexpr int kLineTitle = 1231;
inline constexpr int kTimeslotLabel = 1232;
inline constexpr int kTimeslotCombo = 1233;
inline constexpr int kTraceLabel = 1234;
inline constexpr int kTraceEdit = 3000;
inline constexpr int kBinaryDisplay = 1236;
inline constexpr int kHexDisplay = 1237;
inline constexpr int kPanelConfig = 1238;
inline constexpr int kFormatLabel = 1239;
inline constexpr int kFormatCombo = 3156;
inline constexpr int kDefault = 1221;
inline constexpr int kUpdateTx = 1219;

constexpr int EditId(std::size_t field) {
    return kFields[field].editId;
}
constexpr int LabelId(std::size_t field) {
    return kFirstLabel + static_cast<int>(field);
}

// No two controls of the templates share an id.
constexpr bool ControlIdsAreUnique() {
    constexpr int kOthers[] = {kTitle,         kSectionTitle, kLineTitle,   kTimeslotLabel,
                               kTimeslotCombo, kTraceLabel,   kTraceEdit,   kBinaryDisplay,
                               kHexDisplay,    kPanelConfig,  kFormatLabel, kFormatCombo,
                               kDefault,       kUpdateTx};
    std::array<int, 2 * kFieldCount + std::size(kOthers)> ids{};
    std::size_t n = 0;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        ids[n++] = EditId(f);
        ids[n++] = LabelId(f);
    }
    for (int id : kOthers) {
        ids[n++] = id;
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (ids[i] == ids[j]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(ControlIdsAreUnique());

// Places, in dialog units of a 516 x 153 half page (774 x 249 pixels): the section fields in
// three rows of three at the left, the line fields in six rows of three in the middle, the
// timeslot and display controls at the right, the trace across the bottom left and the page's
// buttons at the bottom right.
inline constexpr int kPageWidth = 516;
inline constexpr int kPageHeight = 153;
inline constexpr int kFieldTop = 26;
inline constexpr int kRowPitch = 14;
inline constexpr int kCellPitch = 66;
inline constexpr int kSectionLeft = 4;
inline constexpr int kLineLeft = 208;
inline constexpr int kRightLeft = 412;

constexpr ui::DlgRect LabelRect(std::size_t field) {
    const bool section = field < kSectionFields;
    const std::size_t index = section ? field : field - kSectionFields;
    const int left = section ? kSectionLeft : kLineLeft;
    return {left + static_cast<int>(index % 3) * kCellPitch,
            kFieldTop + 1 + static_cast<int>(index / 3) * kRowPitch, 24, 10};
}
constexpr ui::DlgRect EditRect(std::size_t field) {
    const ui::DlgRect label = LabelRect(field);
    return {label.x + 25, label.y - 1, 38, 12};
}

inline constexpr ui::DlgRect kTitleRect{158, 2, 200, 11};
inline constexpr ui::DlgRect kSectionTitleRect{kSectionLeft, 14, 195, 10};
inline constexpr ui::DlgRect kLineTitleRect{kLineLeft, 14, 195, 10};
inline constexpr ui::DlgRect kTimeslotLabelRect{kRightLeft, 26, 100, 10};
inline constexpr ui::DlgRect kTimeslotComboRect{kRightLeft, 38, 60, 13};
inline constexpr ui::DlgRect kBinaryRect{kRightLeft, 58, 100, 15};
inline constexpr ui::DlgRect kHexRect{kRightLeft, 76, 100, 15};
inline constexpr ui::DlgRect kFormatLabelRect{kSectionLeft, 70, 40, 10};
inline constexpr ui::DlgRect kFormatComboRect{kSectionLeft + 42, 68, 70, 13};
inline constexpr ui::DlgRect kTraceLabelRect{kSectionLeft, 112, 80, 10};
inline constexpr ui::DlgRect kTraceEditRect{kSectionLeft, 123, 402, 12};
inline constexpr ui::DlgRect kDefaultRect{kRightLeft, 116, 48, 15};
inline constexpr ui::DlgRect kUpdateTxRect{kRightLeft + 52, 116, 48, 15};
inline constexpr ui::DlgRect kPanelConfigRect{kRightLeft + 28, 134, 72, 15};

// A template's controls, collected at compile time.
template <std::size_t N> struct ControlList {
    std::array<ui::ControlTemplate, N> items{};
    std::size_t count = 0;
    constexpr void Add(const ui::ControlTemplate& control) { items[count++] = control; }
};

// The fields whose bytes the target makes: the transmit page shows "-----" in them.
constexpr bool IsGenerated(std::size_t field) {
    return field == B1 || field == H1 || field == H2 || field == H3 || field == B2;
}

// The 27 labels and edits; `generatedStyle` and `generatedText` are those of the fields whose
// bytes the target makes (B1, H1, H2, H3, B2), `fieldStyle` the others'.
template <std::size_t N>
constexpr void AddByteFields(ControlList<N>& list, UINT fieldStyle, UINT generatedStyle,
                             const char* generatedText) {
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        list.Add({LabelId(f), ui::Ctl::TvkLabel, kFields[f].label, 0, false, LabelRect(f)});
        const bool generated = IsGenerated(f);
        list.Add({EditId(f), ui::Ctl::Edit, generated ? generatedText : "",
                  generated ? generatedStyle : fieldStyle, false, EditRect(f)});
    }
}

// The label of a field for a 0-based timeslot (labels not named keep the template's).
struct LabelContext {
    unsigned timeslot = 0;
    bool sdh = false;
    bool singleTimeslot = false;
    bool highRate = false;
};
// Answers the label text, or null when the field keeps its template label.
const char* TimeslotLabel(Field field, const LabelContext& context);
// The index of the timeslot that carries M1.
bool IsM1Timeslot(const LabelContext& context);

// "1" to "N" with item data 0 to N - 1.
std::string TimeslotText(int index);

} // namespace panels::toh
