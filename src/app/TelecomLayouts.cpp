// Default layouts, page titles and availability groups of the telecom page.

#include "src/app/TelecomLayouts.h"

#include "src/text/TextTable.h"

#include <memory>
#include <vector>

namespace telecom_layouts {

using telecom::DefaultLayout;
using telecom::PanelGroup;

// Layout indices.
enum Layout : int {
    // Each value is a row number in kLayouts, counted from 0. A new entry needs its row at the
    // same place in the table, or each later name picks a neighbour's panels and titles.
    kSts1Ds3,    // type 4
    kSonetM13,   // 5, 9, 14, 18, 22
    kSonetDs1,   // 6, 8, 13, 17, 21
    kSonetDs3,   // 7, 12, 16, 20
    // Row 4, which SonetBulkLayout hands out to code that cannot see this enum.
    kSonetBulk,  // 10, 11, 15, 19, 23
    kSonetE1Vt2, // 28 to 33
    kSonetE1M13, // 34 to 39
    // The six power layouts must stay together and in this order, because LayoutOfType adds the
    // type's position to this value: position 3 gives 7 + 3 = 10, kPowerE1.
    kPowerDs1,   // 50
    kPowerDs3,
    kPowerSts1,
    kPowerE1,
    kPowerE3,
    kPowerStm0,  // 55
    kE1,         // 70
    kE3Slips,    // 71, E3 timing slips on
    kE3,         // 71
    kE13,        // 72
    kM13E1Feac,  // 73, C-bit parity
    kM13E1,      // 73
    kSdhDs3,     // STM offset 0
    // Absent from the offset table in LayoutOfType, which picks it by a separate test. Its last
    // page pairs panels 56 and 66 where kSdhE3 has 66 and 48.
    kSdhE3Power, // STM offset 1, optical power panel available
    kSdhE3,
    kSdhM13Ds1, // offset 2
    kSdhM13E1,  // offset 3
    kSdhE13,    // offset 4
    kSdhDs1,    // offsets 5 and 7
    kSdhE1,     // offset 6
    kSdhBulk,   // offset 8
    // The E4, E34 and E134 families each have three rows: the plain interface, over SDH and over
    // SONET. LayoutOfType chooses by position within the test group.
    kE4,        // 191
    kSdhE4,     // 192, 198 to 202
    kSonetE4,   // 193 to 197
    kE34,       // 203
    kSdhE34,    // 204, 210 to 214
    kSonetE34,  // 205 to 209
    kE134,      // 215
    kSdhE134,   // 216, 222 to 226
    kSonetE134, // 217 to 221
    // From here on the rows depend on LayoutChoice flags rather than on the type alone.
    kDs1Esf,    // DS1 choice
    kDs1Slips,
    kDs1,
    // Four rows for two independent flags, C-bit parity and timing slips. Panel 38 appears only in
    // the two Feac rows and panel 53 only in the two Slips rows.
    kDs3FeacSlips, // DS3 choice
    kDs3Slips,
    kDs3Feac,
    kDs3,
    // The same scheme with C-bit parity and ESF. Timing slips play no part in these rows.
    kM13FeacEsf, // M13 choice
    kM13Feac,
    kM13Esf,
    kM13,
    // Equals 48, the number of real layouts. It sizes kLayouts and bounds the index in
    // PageTitleTable, so it must stay last.
    kLayoutCount
};

// Builds one page's pair, upper panel id first. The short name is needed only for the table and is
// undefined right after it.
#define P(u, l)                                                                                    \
    telecom::PanelPair {                                                                           \
        u, l                                                                                       \
    }
// One row per Layout value, in the same order: the page pairs, the SONET titles, then the SDH
// titles. The array bound rejects an extra row but not a missing one. Id 0 marks an empty half,
// and a row with fewer than six pairs leaves the others at their defaults. A slash in a title
// matters, since ApplyLayoutPage cuts there when a half is withdrawn. For test index 1 only the
// first three pairs are used, so the leading pages should hold the panels that matter most.
constexpr DefaultLayout kLayouts[kLayoutCount] = {
    {{P(5, 6), P(7, 8), P(23, 24), P(1, 2), P(3, 4), P(56, 66)},
     {"SONET TX/RX", "DS3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "PM/SDT"},
     {"SONET TX/RX", "DS3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "PM/SDT"}},
    {{P(5, 6), P(11, 12), P(15, 16), P(19, 20), P(23, 24), P(1, 2)},
     {"SONET TX/RX", "DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "TOH TX/RX"},
     {"SONET TX/RX", "DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "TOH TX/RX"}},
    {{P(5, 6), P(15, 16), P(19, 20), P(23, 24), P(1, 2), P(3, 4)},
     {"SONET TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"},
     {"SONET TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"}},
    {{P(5, 6), P(7, 8), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SONET TX/RX", "DS3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SONET TX/RX", "DS3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(5, 6), P(26, 56), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SONET TX/RX", "BER/PM", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SONET TX/RX", "BER/PM", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(5, 6), P(17, 18), P(21, 22), P(23, 24), P(1, 2), P(3, 4)},
     {"SONET TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"},
     {"SONET TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"}},
    {{P(5, 6), P(11, 12), P(17, 18), P(21, 22), P(23, 24), P(1, 2)},
     {"SONET TX/RX", "DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "TOH TX/RX"},
     {"SONET TX/RX", "DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "TOH TX/RX"}},
    {{P(40, 0), P(46, 46)},
     {"DS1 Power", "Pulse Mask", "", "", "", ""},
     {"1.5M Power", "Pulse Mask", "", "", "", ""}},
    {{P(41, 0), P(46, 46)},
     {"DS3 Power", "Pulse Mask", "", "", "", ""},
     {"45M Power", "Pulse Mask", "", "", "", ""}},
    {{P(42, 0), P(46, 46)},
     {"STS-1 Power", "Pulse Mask", "", "", "", ""},
     {"STS-1 Power", "Pulse Mask", "", "", "", ""}},
    {{P(43, 0), P(46, 46)},
     {"E1 Power", "Pulse Mask", "", "", "", ""},
     {"2M Power", "Pulse Mask", "", "", "", ""}},
    {{P(44, 0), P(46, 46)},
     {"E3 Power", "Pulse Mask", "", "", "", ""},
     {"34M Power", "Pulse Mask", "", "", "", ""}},
    {{P(68, 0), P(46, 46)},
     {"STM-0 Power", "Pulse Mask", "", "", "", ""},
     {"STM-0 Power", "Pulse Mask", "", "", "", ""}},
    {{P(17, 18), P(21, 22), P(35, 36), P(37, 66), P(39, 0), P(56, 64)},
     {"E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PDH Spare", "PM/Freq."},
     {"2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PDH Spare", "PM/Freq."}},
    {{P(9, 10), P(56, 66), P(39, 0), P(55, 0), P(64, 0), P(0, 0)},
     {"E3 TX/RX", "PM/SDT", "PDH Spare", "Timing Slips", "Freq.", ""},
     {"34M TX/RX", "PM/SDT", "PDH Spare", "Timing Slips", "Freq.", ""}},
    {{P(9, 10), P(56, 66), P(39, 0), P(64, 0), P(0, 0), P(0, 0)},
     {"E3 TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""},
     {"34M TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""}},
    {{P(13, 14), P(17, 18), P(21, 22), P(35, 36), P(37, 66), P(39, 56)},
     {"E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "Spare/PM"},
     {"34M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "Spare/PM"}},
    {{P(11, 12), P(17, 18), P(21, 22), P(35, 36), P(37, 66), P(56, 38)},
     {"DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PM/FEAC"},
     {"45M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/FEAC"}},
    {{P(11, 12), P(17, 18), P(21, 22), P(35, 36), P(37, 66), P(56, 64)},
     {"DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/SDT", "PM/Freq."},
     {"45M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/Freq."}},
    {{P(5, 6), P(7, 8), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SDH TX/RX", "DS3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SDH TX/RX", "45M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(5, 6), P(9, 10), P(23, 24), P(1, 2), P(3, 4), P(56, 66)},
     {"SDH TX/RX", "E3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "PM/SDT"},
     {"SDH TX/RX", "34M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "PM/SDT"}},
    {{P(5, 6), P(9, 10), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SDH TX/RX", "E3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SDH TX/RX", "34M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(5, 6), P(11, 12), P(15, 16), P(19, 20), P(23, 24), P(1, 2)},
     {"SDH TX/RX", "DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "SOH TX/RX"},
     {"SDH TX/RX", "45M TX/RX", "1.5M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX"}},
    {{P(5, 6), P(11, 12), P(17, 18), P(21, 22), P(23, 24), P(1, 2)},
     {"SDH TX/RX", "DS3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "SOH TX/RX"},
     {"SDH TX/RX", "45M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX"}},
    {{P(5, 6), P(13, 14), P(17, 18), P(21, 22), P(23, 24), P(1, 2)},
     {"SDH TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "SOH TX/RX"},
     {"SDH TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX"}},
    {{P(5, 6), P(15, 16), P(19, 20), P(23, 24), P(1, 2), P(3, 4)},
     {"SDH TX/RX", "DS1 TX/RX", "DS0 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"},
     {"SDH TX/RX", "1.5M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"}},
    {{P(5, 6), P(17, 18), P(21, 22), P(23, 24), P(1, 2), P(3, 4)},
     {"SDH TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"},
     {"SDH TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"}},
    {{P(5, 6), P(26, 56), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SDH TX/RX", "BER/PM", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SDH TX/RX", "BER/PM", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(58, 59), P(56, 66), P(39, 0), P(64, 0), P(0, 0), P(0, 0)},
     {"E4 TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""},
     {"140M TX/RX", "PM/SDT", "PDH Spare", "Freq.", "", ""}},
    {{P(5, 6), P(58, 59), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SDH TX/RX", "E4 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SDH TX/RX", "140M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(5, 6), P(58, 59), P(23, 24), P(1, 2), P(3, 4), P(66, 48)},
     {"SONET TX/RX", "E4 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."},
     {"SONET TX/RX", "E4 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX", "SDT/OH Capt."}},
    {{P(60, 61), P(9, 10), P(39, 56), P(66, 64), P(0, 0), P(0, 0)},
     {"E4 TX/RX", "E3 TX/RX", "PM/Spare", "SDT/Freq.", "", ""},
     {"140M TX/RX", "34M TX/RX", "PM/Spare", "SDT/Freq.", "", ""}},
    {{P(5, 6), P(60, 61), P(9, 10), P(23, 24), P(1, 2), P(3, 4)},
     {"SDH TX/RX", "E4 TX/RX", "E3 TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"},
     {"SDH TX/RX", "140M TX/RX", "34M TX/RX", "OH CMD", "SOH TX/RX", "POH TX/RX"}},
    {{P(5, 6), P(60, 61), P(9, 10), P(23, 24), P(1, 2), P(3, 4)},
     {"SONET TX/RX", "E4 TX/RX", "E3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"},
     {"SONET TX/RX", "E4 TX/RX", "E3 TX/RX", "OH CMD", "TOH TX/RX", "POH TX/RX"}},
    {{P(60, 61), P(13, 14), P(17, 18), P(21, 22), P(35, 36), P(37, 56)},
     {"E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "E0 Signal.", "E0 Data/PM"},
     {"140M TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/PM"}},
    {{P(5, 6), P(60, 61), P(13, 14), P(17, 18), P(21, 22), P(23, 24)},
     {"SDH TX/RX", "E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD"},
     {"SDH TX/RX", "140M TX/RX", "34M TX/RX", "2M TX/RX", "64K TX/RX", "OH CMD"}},
    {{P(5, 6), P(60, 61), P(13, 14), P(17, 18), P(21, 22), P(23, 24)},
     {"SONET TX/RX", "E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD"},
     {"SONET TX/RX", "E4 TX/RX", "E3 TX/RX", "E1 TX/RX", "E0 TX/RX", "OH CMD"}},
    {{P(15, 16), P(19, 20), P(27, 28), P(29, 66), P(31, 32), P(30, 56)},
     {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "FDL TX/RX", "PRM/PM"},
     {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "FDL TX/RX", "PRM/PM"}},
    {{P(15, 16), P(19, 20), P(27, 28), P(29, 66), P(56, 64), P(52, 0)},
     {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM/Freq.", "Timing Slips"},
     {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM/Freq.", "Timing Slips"}},
    {{P(15, 16), P(19, 20), P(27, 28), P(29, 66), P(56, 0), P(64, 0)},
     {"DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM", "Freq."},
     {"1.5M TX/RX", "64K TX/RX", "64K Signal.", "64K Data/SDT", "PM", "Freq."}},
    {{P(7, 8), P(56, 66), P(38, 64), P(53, 0)},
     {"DS3 TX/RX", "PM/SDT", "FEAC/Freq.", "Timing Slips", "", ""},
     {"45M TX/RX", "PM/SDT", "FEAC/Freq.", "Timing Slips", "", ""}},
    {{P(7, 8), P(56, 66), P(53, 0), P(64, 0)},
     {"DS3 TX/RX", "PM/SDT", "Timing Slips", "Freq.", "", ""},
     {"45M TX/RX", "PM/SDT", "Timing Slips", "Freq.", "", ""}},
    {{P(7, 8), P(56, 66), P(38, 64)},
     {"DS3 TX/RX", "PM/SDT", "FEAC/Freq.", "", "", ""},
     {"45M TX/RX", "PM/SDT", "FEAC/Freq.", "", "", ""}},
    {{P(7, 8), P(56, 66), P(64, 0)},
     {"DS3 TX/RX", "PM/SDT", "Freq.", "", "", ""},
     {"45M TX/RX", "PM/SDT", "Freq.", "", "", ""}},
    {{P(11, 12), P(15, 16), P(19, 20), P(27, 28), P(31, 32), P(56, 38)},
     {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "FDL TX/RX", "PM/FEAC"},
     {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "FDL TX/RX", "PM/FEAC"}},
    {{P(11, 12), P(15, 16), P(19, 20), P(27, 28), P(29, 66), P(56, 38)},
     {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM/FEAC"},
     {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "DS0 Data/SDT", "PM/FEAC"}},
    {{P(11, 12), P(15, 16), P(19, 20), P(27, 28), P(31, 32), P(30, 56)},
     {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "FDL TX/RX", "PRM/PM"},
     {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "FDL TX/RX", "PRM/PM"}},
    {{P(11, 12), P(15, 16), P(19, 20), P(27, 28), P(29, 66), P(56, 64)},
     {"DS3 TX/RX", "DS1 TX/RX", "DS0 TX/RX", "DS0 Signal.", "DS0 Data/SDT", "PM/Freq."},
     {"45M TX/RX", "1.5M TX/RX", "64K TX/RX", "64K Signal.", "DS0 Data/SDT", "PM/Freq."}},
};
#undef P

using G = PanelGroup;
// GroupsOfType returns spans over these arrays without copying, so they must keep static storage.
constexpr G kDs1Groups[] = {G::Ds1, G::Ds0};
// Feac belongs to the type itself here, whatever the framing; the C-bit parity flag only
// influences which layout LayoutOfType picks.
constexpr G kDs3Groups[] = {G::Ds3, G::Feac};
constexpr G kM13Groups[] = {G::Ds1, G::M13, G::Ds0, G::Feac};
// Shared by the SONET types and by offset 0 of the SDH types, as SonetSdh covers both namings.
constexpr G kDs3SonetGroups[] = {G::Ds3, G::Feac, G::SonetSdh};
constexpr G kM13SonetGroups[] = {G::M13, G::Feac, G::Ds0, G::Ds1, G::SonetSdh};
constexpr G kDs1SonetGroups[] = {G::Ds0, G::Ds1, G::SonetSdh};
constexpr G kSonetGroups[] = {G::SonetSdh};
constexpr G kE1SonetGroups[] = {G::E0, G::E1, G::SonetSdh};
// The SDH counterpart, kSdhM13E1Groups, holds the same groups plus SpareBits.
constexpr G kE1M13SonetGroups[] = {G::M13, G::Feac, G::E0, G::E1, G::SonetSdh};
// Serves the power types up to 55; the signal measurement types above that get an empty span
// instead.
constexpr G kPowerGroups[] = {G::Power};
constexpr G kE1Groups[] = {G::E1, G::E0, G::SpareBits};
constexpr G kE3Groups[] = {G::E3, G::SpareBits};
constexpr G kE13Groups[] = {G::E1, G::E0, G::E13, G::SpareBits};
constexpr G kM13E1Groups[] = {G::E1, G::E0, G::Feac, G::M13, G::SpareBits};
// Over SDH or SONET, the E-rate lists keep the groups of the plain interface and add SonetSdh.
// Compare kE3Groups, which has E3 and SpareBits only.
constexpr G kSdhE3Groups[] = {G::E3, G::SonetSdh, G::SpareBits};
constexpr G kSdhM13E1Groups[] = {G::M13, G::Feac, G::E1, G::E0, G::SonetSdh, G::SpareBits};
constexpr G kSdhE13Groups[] = {G::E13, G::E1, G::E0, G::SpareBits, G::SonetSdh};
constexpr G kSdhE1Groups[] = {G::E1, G::E0, G::SpareBits, G::SonetSdh};
constexpr G kE4Groups[] = {G::E4, G::SpareBits};
constexpr G kE4SonetGroups[] = {G::E4, G::SonetSdh, G::SpareBits};
// E34 types use the E3 group, while the E134 types below use E13 in its place and add E1 and E0.
constexpr G kE34Groups[] = {G::E3, G::E34, G::SpareBits};
constexpr G kE34SonetGroups[] = {G::E3, G::E34, G::SonetSdh, G::SpareBits};
constexpr G kE134Groups[] = {G::E0, G::E1, G::E13, G::E34, G::SpareBits};
constexpr G kE134SonetGroups[] = {G::E0, G::E1, G::E13, G::E34, G::SonetSdh, G::SpareBits};

// The page-title tables, built once from the layouts: SONET then SDH wording per layout.
const std::vector<std::unique_ptr<TextTable>>& TitleTables() {
    // Built on the first call by a lambda that runs once, even if several threads arrive together.
    // Holding each table through a unique_ptr keeps its address fixed while the vector grows, and
    // the static lifetime keeps references from PageTitleTable valid.
    static const std::vector<std::unique_ptr<TextTable>> tables = [] {
        std::vector<std::unique_ptr<TextTable>> built;
        for (const DefaultLayout& layout : kLayouts) {
            // SONET has to come first: PageTitleTable computes 2 * layout for SONET and adds 1 for
            // SDH.
            for (const auto* titles : {&layout.sonetTitles, &layout.sdhTitles}) {
                std::vector<std::string> entries;
                // Bilingual tables take their entries in language pairs, so each title goes in
                // twice and six titles make 12 entries.
                for (const char* title : *titles) {
                    entries.emplace_back(title); // English
                    entries.emplace_back(title); // French: the same
                }
                built.push_back(std::make_unique<TextTable>(
                    "g_strTelecomPageTitles", std::move(entries), TextLayout::Bilingual));
            }
        }
        return built;
    }();
    return tables;
}

} // namespace telecom_layouts

namespace telecom {

// The span covers the static table, so it stays valid and an index from LayoutOfType can be used
// on it directly.
std::span<const DefaultLayout> DefaultLayouts() {
    return telecom_layouts::kLayouts;
}

// Two tables per layout, so 2 * 48 = 96. The call builds the tables if they do not exist yet.
std::size_t PageTitleTableCount() {
    return telecom_layouts::TitleTables().size();
}

const TextTable& PageTitleTable(std::size_t layout, bool sdhNaming) {
    const auto& tables = telecom_layouts::TitleTables();
    // Layout 2 with SDH naming gives 2 * 2 + 1 = 5. A layout outside the table falls back to
    // layout 0 but still follows the naming flag, so the index stays within the 96 tables.
    const std::size_t index =
        2 * (layout < telecom_layouts::kLayoutCount ? layout : 0) + (sdhNaming ? 1 : 0);
    return *tables[index];
}

int SonetBulkLayout() {
    return telecom_layouts::kSonetBulk;
}

// Gives row 27. Like SonetBulkLayout, it keeps the enum private to this source, so reordering the
// rows does not disturb callers.
int SdhBulkLayout() {
    return telecom_layouts::kSdhBulk;
}

// Picks the list from the type's test group and, where a group mixes several payloads, from its
// position inside the group. The position orders must agree with those in LayoutOfType, otherwise
// a type would get a layout whose panels belong to groups it does not have. Groups without a case
// give an empty span.
std::span<const PanelGroup> GroupsOfType(TestTypeCode type) {
    const TestTypeInfo& info = TestTypeOf(type);
    switch (info.group) {
    case TestGroup::Ds1:
        return telecom_layouts::kDs1Groups;
    case TestGroup::Ds3:
        return telecom_layouts::kDs3Groups;
    case TestGroup::Ds3M13:
        return telecom_layouts::kM13Groups;
    case TestGroup::Sts1:
        // Position order here is DS3, M13, DS1, then bulk, which differs from the OC groups below,
        // where DS1 comes before M13. A position above 2 counts as bulk.
        return info.position == 0   ? std::span<const PanelGroup>(telecom_layouts::kDs3SonetGroups)
               : info.position == 1 ? std::span<const PanelGroup>(telecom_layouts::kM13SonetGroups)
               : info.position == 2 ? std::span<const PanelGroup>(telecom_layouts::kDs1SonetGroups)
                                    : std::span<const PanelGroup>(telecom_layouts::kSonetGroups);
    case TestGroup::Oc3:
    case TestGroup::Oc12:
    case TestGroup::Oc48:
    case TestGroup::Oc192: {
        // Indexed without a check, so the position of a type in these groups must be 0 to 3.
        constexpr std::span<const PanelGroup> byPosition[] = {
            telecom_layouts::kDs3SonetGroups, telecom_layouts::kDs1SonetGroups,
            telecom_layouts::kM13SonetGroups, telecom_layouts::kSonetGroups};
        return byPosition[info.position];
    }
    case TestGroup::E1OverVt2:
        return telecom_layouts::kE1SonetGroups;
    case TestGroup::E1OverM13:
        return telecom_layouts::kE1M13SonetGroups;
    case TestGroup::SignalMeasurement:
        // The bound separates the six power types from later members of the same group, which have
        // no panel groups.
        return type <= 55 ? std::span<const PanelGroup>(telecom_layouts::kPowerGroups)
                          : std::span<const PanelGroup>();
    case TestGroup::E1:
        return telecom_layouts::kE1Groups;
    case TestGroup::E3:
        return telecom_layouts::kE3Groups;
    case TestGroup::E3E13:
        return telecom_layouts::kE13Groups;
    case TestGroup::Ds3M13E1:
        return telecom_layouts::kM13E1Groups;
    case TestGroup::Stm0e:
    case TestGroup::SdhAu3:
    case TestGroup::SdhAu4: {
        // Nine payload offsets, 0 to 8, common to the three SDH groups. Offsets 5 and 7 both carry
        // DS1 and share a list. The position is used unchecked, so a new SDH payload needs an
        // entry here and in LayoutOfType.
        constexpr std::span<const PanelGroup> byOffset[] = {
            telecom_layouts::kDs3SonetGroups, telecom_layouts::kSdhE3Groups,
            telecom_layouts::kM13SonetGroups, telecom_layouts::kSdhM13E1Groups,
            telecom_layouts::kSdhE13Groups,   telecom_layouts::kDs1SonetGroups,
            telecom_layouts::kSdhE1Groups,    telecom_layouts::kDs1SonetGroups,
            telecom_layouts::kSonetGroups};
        return byOffset[info.position];
    }
    case TestGroup::E4:
        // Only position 0 is the plain interface. SONET and SDH positions share one list here,
        // though LayoutOfType gives them different rows.
        return info.position == 0 ? std::span<const PanelGroup>(telecom_layouts::kE4Groups)
                                  : std::span<const PanelGroup>(telecom_layouts::kE4SonetGroups);
    case TestGroup::E34:
        return info.position == 0 ? std::span<const PanelGroup>(telecom_layouts::kE34Groups)
                                  : std::span<const PanelGroup>(telecom_layouts::kE34SonetGroups);
    case TestGroup::E134:
        return info.position == 0 ? std::span<const PanelGroup>(telecom_layouts::kE134Groups)
                                  : std::span<const PanelGroup>(telecom_layouts::kE134SonetGroups);
    default:
        return {};
    }
}

// Turns a type and the current framing and timing choices into a row of kLayouts. The result is -1
// when the type has no default layout, and LayoutState::ApplyDefaultLayout then leaves the pages
// alone.
int LayoutOfType(TestTypeCode type, const LayoutChoice& c) {
    const TestTypeInfo& info = TestTypeOf(type);
    // The E4 groups: 0 the interface, 2 to 6 the SONET positions, the rest SDH.
    const bool e4Sonet = info.position >= 2 && info.position <= 6;
    switch (info.group) {
    case TestGroup::Ds1:
        // ESF wins over timing slips. With both flags set the result is kDs1Esf, whose six pages
        // are already full and do not include panel 52.
        return c.ds1Esf          ? telecom_layouts::kDs1Esf
               : c.ds1TimingSlip ? telecom_layouts::kDs1Slips
                                 : telecom_layouts::kDs1;
    case TestGroup::Ds3:
        // Timing slips are tested first, then C-bit parity, which covers the four DS3 rows. Slips
        // without parity, for example, gives kDs3Slips.
        if (c.ds3TimingSlip) {
            return c.ds3CbitParity ? telecom_layouts::kDs3FeacSlips : telecom_layouts::kDs3Slips;
        }
        return c.ds3CbitParity ? telecom_layouts::kDs3Feac : telecom_layouts::kDs3;
    case TestGroup::Ds3M13:
        // Parity picks between the rows with panel 38 and those without; ESF then picks the rows
        // with the FDL panels 31 and 32.
        if (c.m13CbitParity) {
            return c.ds1Esf ? telecom_layouts::kM13FeacEsf : telecom_layouts::kM13Feac;
        }
        return c.ds1Esf ? telecom_layouts::kM13Esf : telecom_layouts::kM13;
    case TestGroup::Sts1: {
        // Same position order as the Sts1 case of GroupsOfType; change both together.
        constexpr int byPosition[] = {telecom_layouts::kSts1Ds3, telecom_layouts::kSonetM13,
                                      telecom_layouts::kSonetDs1, telecom_layouts::kSonetBulk};
        return byPosition[info.position];
    }
    case TestGroup::Oc3:
    case TestGroup::Oc12:
    case TestGroup::Oc48:
    case TestGroup::Oc192: {
        // DS1 is at position 1 and M13 at position 2, the reverse of the STS-1 table above, so the
        // two tables cannot be merged.
        constexpr int byPosition[] = {telecom_layouts::kSonetDs3, telecom_layouts::kSonetDs1,
                                      telecom_layouts::kSonetM13, telecom_layouts::kSonetBulk};
        return byPosition[info.position];
    }
    case TestGroup::E1OverVt2:
        return telecom_layouts::kSonetE1Vt2;
    case TestGroup::E1OverM13:
        return telecom_layouts::kSonetE1M13;
    case TestGroup::SignalMeasurement:
        // Relies on the power rows following the type order: position 0 is kPowerDs1 and position
        // 5 is kPowerStm0. Beyond type 55 the sum would run into the E1 and E3 rows, hence the -1.
        return type <= 55 ? telecom_layouts::kPowerDs1 + info.position : -1;
    case TestGroup::E1:
        return telecom_layouts::kE1;
    case TestGroup::E3:
        return c.e3TimingSlip ? telecom_layouts::kE3Slips : telecom_layouts::kE3;
    case TestGroup::E3E13:
        return telecom_layouts::kE13;
    case TestGroup::Ds3M13E1:
        return c.m13CbitParity ? telecom_layouts::kM13E1Feac : telecom_layouts::kM13E1;
    case TestGroup::Stm0e:
    case TestGroup::SdhAu3:
    case TestGroup::SdhAu4: {
        // Offsets 5 and 7 both lead to kSdhDs1, so the table has nine entries for eight different
        // layouts.
        constexpr int byOffset[] = {
            telecom_layouts::kSdhDs3,   telecom_layouts::kSdhE3,  telecom_layouts::kSdhM13Ds1,
            telecom_layouts::kSdhM13E1, telecom_layouts::kSdhE13, telecom_layouts::kSdhDs1,
            telecom_layouts::kSdhE1,    telecom_layouts::kSdhDs1, telecom_layouts::kSdhBulk};
        // Has to come before the table lookup, which knows only kSdhE3 for offset 1. The flag
        // changes nothing at other offsets.
        if (info.position == 1 && c.opticalPowerPanel) {
            return telecom_layouts::kSdhE3Power;
        }
        return byOffset[info.position];
    }
    case TestGroup::E4:
        // Position 0 has to be tested first, because e4Sonet is false for it and it would
        // otherwise be taken for SDH. Position 3 gives kSonetE4, while 1 and 7 give kSdhE4. The
        // E34 and E134 cases work the same way.
        return info.position == 0 ? telecom_layouts::kE4
               : e4Sonet          ? telecom_layouts::kSonetE4
                                  : telecom_layouts::kSdhE4;
    case TestGroup::E34:
        return info.position == 0 ? telecom_layouts::kE34
               : e4Sonet          ? telecom_layouts::kSonetE34
                                  : telecom_layouts::kSdhE34;
    case TestGroup::E134:
        return info.position == 0 ? telecom_layouts::kE134
               : e4Sonet          ? telecom_layouts::kSonetE134
                                  : telecom_layouts::kSdhE134;
    default:
        return -1;
    }
}

// Panels 56, 64 and 66 have a twin one id higher for test index 1, so the layout table lists only
// the first test's ids. Panel 64 becomes 65 for index 1 and stays 64 for index 0; other ids are
// the same for both tests.
BYTE PanelForTest(BYTE id, int testIndex) {
    if (testIndex == 1 && (id == 56 || id == 64 || id == 66)) {
        return static_cast<BYTE>(id + 1);
    }
    return id;
}

// Fits one layout pair to a test: ids are mapped first, then each half whose panel is unavailable
// is emptied and its part of the title removed. The pair (56, 66) titled "PM/SDT" becomes (0, 66)
// with "SDT" when 56 is unavailable, and (56, 0) with "PM" when 66 is.
AppliedPage ApplyLayoutPage(PanelPair layoutPair, const std::string& title, int testIndex,
                            const std::function<bool(BYTE)>& available) {
    // The mapping has to precede the checks, so that for test index 1 `available` is asked about
    // 57 rather than 56.
    AppliedPage page{
        {PanelForTest(layoutPair.upper, testIndex), PanelForTest(layoutPair.lower, testIndex)},
        title};
    // Id 0 is the empty half: nothing to withdraw.
    if (page.pair.upper != 0 && !available(page.pair.upper)) {
        page.pair.upper = 0;
        const std::size_t slash = page.title.find('/');
        // Keeps the text after the first slash. Without a slash the title is cleared, as for "DS1
        // Power", where the upper panel is the only one.
        page.title = slash == std::string::npos ? std::string() : page.title.substr(slash + 1);
    }
    // Works on the title the upper step has left. If both halves of "PM/SDT" are unavailable, the
    // first step leaves "SDT", which has no slash, so this one clears it and the page ends up
    // empty and untitled.
    if (page.pair.lower != 0 && !available(page.pair.lower)) {
        page.pair.lower = 0;
        const std::size_t slash = page.title.find('/');
        page.title = slash == std::string::npos ? std::string() : page.title.substr(0, slash);
    }
    return page;
}

} // namespace telecom
