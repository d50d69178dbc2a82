#pragma once
// The telecom page's rule book as data: which availability groups each test type runs, the
// default layout of the six sub-pages (upper and lower panel per page) with its page titles in
// SONET and SDH wording, the record-dependent choices among them, and the title rule that drops
// the half of a "upper/lower" title whose panel is not available.

#include "platform/base/Types.h"
#include "src/app/TestTypeCode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

class TextTable;

namespace telecom {

inline constexpr int kPageCount = 6;
inline constexpr int kPanelTableSize = 71; // panel ids 0 to 70

struct PanelPair {
    BYTE upper = 0;
    BYTE lower = 0;
    friend constexpr bool operator==(const PanelPair&, const PanelPair&) = default;
};
using PagePairs = std::array<PanelPair, kPageCount>;

struct DefaultLayout {
    PagePairs pairs;
    std::array<const char*, kPageCount> sonetTitles;
    std::array<const char*, kPageCount> sdhTitles;
};

// Availability groups, in the order a test type runs them.
enum class PanelGroup : std::uint8_t {
    Ds0,
    E0,
    Ds1,
    E1,
    Ds3,
    E3,
    M13,
    E13,
    E4,
    E34,
    Feac,
    SpareBits,
    Power,
    SonetSdh,
};

// The record-dependent inputs of the layout choice.
struct LayoutChoice {
    bool ds1Esf = false;            // DS1 generator framing is ESF
    bool ds1TimingSlip = false;     // the page's DS1 timing-slip flag
    bool ds3CbitParity = false;     // DS3 generator framing is C-bit parity
    bool ds3TimingSlip = false;     // the page's DS3 timing-slip flag
    bool m13CbitParity = false;     // M13 generator's DS3 framing is C-bit parity
    bool e3TimingSlip = false;      // the page's E3 timing-slip flag
    bool opticalPowerPanel = false; // panel 45 is available
};

// Every default layout (several share their contents).
std::span<const DefaultLayout> DefaultLayouts();
// The page-title tables: two per layout (SONET and SDH wording), bilingual with equal English
// and French texts.
std::size_t PageTitleTableCount();
const TextTable& PageTitleTable(std::size_t layout, bool sdhNaming);

// The groups a test type runs; empty for a type outside the table.
std::span<const PanelGroup> GroupsOfType(TestTypeCode type);
// The index of the default layout of a type under the given choices; -1 for a type without one.
int LayoutOfType(TestTypeCode type, const LayoutChoice& choice);
// The layouts of the multiplex re-evaluations (OC-48/OC-192, STM-16/STM-64).
int SonetBulkLayout();
int SdhBulkLayout();

// The test's own ids of a layout id: 56, 64 and 66 name Test 1's panels, 57, 65, 67 Test 2's.
BYTE PanelForTest(BYTE id, int testIndex);

// One page of a default layout applied: the pair (ids of unavailable panels made 0) and the
// title (the part of an "upper/lower" title naming an unavailable panel dropped).
struct AppliedPage {
    PanelPair pair;
    std::string title;
};
AppliedPage ApplyLayoutPage(PanelPair layoutPair, const std::string& title, int testIndex,
                            const std::function<bool(BYTE)>& available);

} // namespace telecom
