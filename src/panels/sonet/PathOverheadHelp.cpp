/*
 * Builds, at compile time, the tables that tie the controls of the two path overhead dialogs to
 * their help ids, and hands them out as spans. MakeTransmit and MakeReceive fill rows of three
 * ids; Column then reduces them to the two ids a dialog lookup takes, once per SDH wording. The
 * accessors only pick one of these constant arrays, so their spans stay valid for the whole run.
 */
#include "src/panels/sonet/PathOverheadHelp.h"

#include "src/panels/sonet/SonetPOHReceiveDlg.h"
#include "src/panels/sonet/SonetPOHTransmitDlg.h"

#include <array>

namespace path_overhead_help {

using sonet::PohHelpRow;
using Tx = CzvtSonetPOHTransmitDlg;
using Rx = CzvtSonetPOHReceiveDlg;

// The size is exact: 2 + 9 + 7 + 9 + 3 = 30 rows. One more row without a larger size fails to
// compile, since a write past the end is no constant expression; too large a size would leave
// zeroed rows at the end.
constexpr std::array<PohHelpRow, 30> MakeTransmit() {
    std::array<PohHelpRow, 30> rows{};
    std::size_t n = 0;
    rows[n++] = {Tx::IDC_TITLE, 0x53000, 0x5E000, 0x5E020};
    rows[n++] = {Tx::IDC_HO_GROUP, 0x53001, 0x5E001, 0x5E021};
    for (DWORD i = 0; i < 9; ++i) { // J1 to Z5
        rows[n++] = {Tx::HighOrderFieldId(static_cast<int>(i)), 0x53003 + i, 0x5E003 + i,
                     0x5E022 + i};
    }
    rows[n++] = {Tx::IDC_HO_FORMAT, 0x5300C, 0x5E00C, 0x5E02B};
    rows[n++] = {Tx::IDC_HO_TRACE, 0x5300D, 0x5E00D, 0x5E02C};
    // The first two id columns skip a number here (0x5300E, 0x5E00E) while the tributary column
    // runs on from 0x5E02C to 0x5E02D, so the tributary id cannot be worked out from the others by
    // a fixed offset.
    rows[n++] = {Tx::IDC_BINARY, 0x5300F, 0x5E00F, 0x5E02D};
    rows[n++] = {Tx::IDC_HEX, 0x53010, 0x5E010, 0x5E02E};
    rows[n++] = {Tx::IDC_DEFAULT, 0x53011, 0x5E011, 0x5E02F};
    rows[n++] = {Tx::IDC_UPDATE, 0x53012, 0x5E012, 0x5E030};
    rows[n++] = {Tx::IDC_CONFIG, 0x53013, 0x5E013, 0x5E031};
    for (DWORD i = 0; i < 9; ++i) {
        rows[n++] = {Tx::IDC_LO_FIELD + static_cast<int>(i), 0x53014 + i, 0x5E014 + i, 0x5E032 + i};
    }
    rows[n++] = {Tx::IDC_LO_FORMAT, 0x5301D, 0x5E01D, 0x5E03B};
    rows[n++] = {Tx::IDC_LO_TRACE, 0x5301E, 0x5E01E, 0x5E03C};
    rows[n++] = {Tx::IDC_LO_GROUP, 0x5301F, 0x5E01F, 0x5E03D};
    return rows;
}
constexpr std::array<PohHelpRow, 30> kTransmit = MakeTransmit();

constexpr std::array<PohHelpRow, 25> MakeReceive() {
    std::array<PohHelpRow, 25> rows{};
    std::size_t n = 0;
    rows[n++] = {Rx::IDC_TITLE, 0x54000, 0x5F000, 0x5F01C};
    rows[n++] = {Rx::IDC_HO_FIELD, 0x54003, 0x5F003, 0x5F01E};
    for (DWORD i = 0; i < 8; ++i) { // B3 to Z5
        // The + 1 steps over the field entered just above; i = 7 ends at IDC_HO_FIELD + 8 with the
        // ids 0x5400B, 0x5F00B and 0x5F026.
        rows[n++] = {Rx::IDC_HO_FIELD + 1 + static_cast<int>(i), 0x54004 + i, 0x5F004 + i,
                     0x5F01F + i};
    }
    rows[n++] = {Rx::IDC_HO_TRACE, 0x5400C, 0x5F00C, 0x5F027};
    rows[n++] = {Rx::IDC_BINARY, 0x5400E, 0x5F00E, 0x5F029};
    rows[n++] = {Rx::IDC_HEX, 0x5400F, 0x5F00F, 0x5F02A};
    rows[n++] = {Rx::IDC_CONFIG, 0x54010, 0x5F010, 0x5F02B};
    for (DWORD i = 0; i < 9; ++i) {
        rows[n++] = {Rx::IDC_LO_FIELD + static_cast<int>(i), 0x54011 + i, 0x5F011 + i, 0x5F02C + i};
    }
    rows[n++] = {Rx::IDC_LO_TRACE, 0x5401A, 0x5F01A, 0x5F035};
    rows[n++] = {Rx::IDC_LO_GROUP, 0x5401B, 0x5F01B, 0x5F036};
    return rows;
}
constexpr std::array<PohHelpRow, 25> kReceive = MakeReceive();

template <std::size_t N>
constexpr std::array<ui::HelpRow, N> Column(const std::array<PohHelpRow, N>& table, int column) {
    std::array<ui::HelpRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        // A column other than 3 gives the plain SDH id, the same fallback as in the accessors
        // below.
        rows[i] = {table[i].controlId, table[i].sonet,
                   column == 3 ? table[i].sdhTributary : table[i].sdh};
    }
    return rows;
}
constexpr auto kTransmitSdh = Column(kTransmit, 2);
constexpr auto kTransmitTributary = Column(kTransmit, 3);
constexpr auto kReceiveSdh = Column(kReceive, 2);
constexpr auto kReceiveTributary = Column(kReceive, 3);

} // namespace path_overhead_help

namespace sonet {

std::span<const PohHelpRow> PohTransmitHelpTable() {
    return path_overhead_help::kTransmit;
}

std::span<const PohHelpRow> PohReceiveHelpTable() {
    return path_overhead_help::kReceive;
}

std::span<const ui::HelpRow> PohTransmitHelp(int column) {
    return column == 3 ? std::span<const ui::HelpRow>(path_overhead_help::kTransmitTributary)
                       : std::span<const ui::HelpRow>(path_overhead_help::kTransmitSdh);
}

std::span<const ui::HelpRow> PohReceiveHelp(int column) {
    return column == 3 ? std::span<const ui::HelpRow>(path_overhead_help::kReceiveTributary)
                       : std::span<const ui::HelpRow>(path_overhead_help::kReceiveSdh);
}

} // namespace sonet
