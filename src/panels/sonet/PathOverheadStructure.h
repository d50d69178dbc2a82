#pragma once
// What the path overhead panels show for a test type: which high-order bytes the generator lets
// the user set, and how the low-order column is laid out on the transmit and the receive panel.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace sonet {

// A high-order byte as a structure row leaves it.
enum class HighOrderRule : std::uint8_t {
    Keep,     // the row does not say: the state stays as it was
    Editable, // state 1: the value, editable
    NotAvail, // state 0: "n/a", disabled
    ByLevel,  // H4 of the AU-4 rows: by the AU level of the rate's multiplex record
};

// Rows 3 and 4 of the low-order column in the "J2" captions.
enum class RowLabels34 : std::uint8_t {
    ByWording, // "N2", "K4" in SDH wording, "Z6", "Z7" in SONET wording
    Z6Z7,
    N2K4,
};

// One low-order column layout: the row states (0 hidden, 1 value shown and not editable, 2 "n/a",
// 3 value shown and editable), the captions and which labels are greyed.
struct LowOrderLayout {
    bool vc3Captions;     // "J1 Format", "J1 Trace", rows 1 to 4 "J1", "B3", "C2", "G1"
    RowLabels34 labels34; // with the "J2" captions
    std::array<std::uint8_t, 9> rows;
    std::uint8_t trace;
    bool rowLabelsGreyed;
    bool traceLabelsGreyed; // the format and trace labels
};

// How a structure row decides the low-order column.
enum class LowOrderKind : std::uint8_t {
    Keep,    // no path the panel handles: the column stays as it was
    Layout,  // the row's own layout
    ByLevel, // the VC-3 layout at AU level 1, else the VC-3-off layout
};

struct LowOrderRule {
    LowOrderKind kind = LowOrderKind::Keep;
    const LowOrderLayout* layout = nullptr; // with LowOrderKind::Layout
};

// The high-order bytes a row rules, in this order.
enum HighOrderByte : std::uint8_t { kC2, kG1, kF2, kH4, kZ3, kZ4, kRuledBytes };

struct PohStructureRow {
    std::array<HighOrderRule, kRuledBytes> highOrder; // transmit panel
    LowOrderRule transmit;
    LowOrderRule receive;
    std::uint32_t levelRecord; // the STM multiplex record of the AU level (0: none)
};

// The row of a test type code; empty for codes of no path the panels handle.
std::optional<PohStructureRow> PohStructureOf(int testTypeCode);

// The layouts the AU level chooses.
const LowOrderLayout& Vc3Layout();
const LowOrderLayout& Vc3OffLayout();

} // namespace sonet
