#pragma once
// The plain state of the test diagram that the Connection page holds and its rule, path, caption
// and chooser functions read: the slots, the columns, the column choices and the test copies. No
// widget here: the page copies its buttons' in-use and down states into `SlotStates` and applies
// what the functions answer.

#include "src/app/TestTypeCode.h"

#include <array>
#include <cstdint>

class StagedBlocks;

namespace diagram {

// Index of a diagram button (0-19); 255 none.
using DiagramSlot = std::uint8_t;
// The selected interface column (0-5), the layer a chosen test ends in, or 255.
using DiagramColumn = int;
// The page's wording: 2 SDH, 3 SONET (both rate families offered).
using RateFamilyMode = std::uint8_t;
// The electrical interface choice: 0 DS3 ref, 1 E3 ref, 2 STS-1/EC-1, 3 STM-0e, 4 STM-1e, 5 E4.
using ElectricalInterface = int;

inline constexpr int kSlotCount = 20;
inline constexpr DiagramSlot kNoSlot = 255;
inline constexpr DiagramColumn kNoColumn = 255;
inline constexpr RateFamilyMode kSdhWording = 2;
inline constexpr RateFamilyMode kSonetWording = 3;

enum Slot : int {
    kSlotDs1E1 = 0,
    kSlotDs3E3 = 1,
    kSlotElectrical = 2,
    kSlotOptical = 3,
    kSlotPort1 = 4,
    kSlotPort2 = 5,
    kSlotBits = 6,
    kSlotStsAu = 7,
    kSlotPdhMux = 8,
    kSlotTributary = 9,
    kSlotE34 = 10,
    kSlotLowRate = 11,
    kSlotDs3E3Analyzer = 12,
    kSlotOverhead = 13,
    kSlotPacketAnalyzer = 14,
    kSlotPacketEngine2 = 15,
    kSlotSignalMeasurement = 16,
    kSlotPacketEngine1 = 17,
    kSlotPacketEngine = 18,
    kSlotHighRate = 19,
};

// The button control id of each slot, in slot order.
inline constexpr std::array<int, kSlotCount> kSlotControlIds = {
    1056, 1059, 1859, 1064, 1197, 1203, 1939, 1094, 1089, 1090,
    1092, 1083, 1085, 1088, 1206, 1208, 2066, 1207, 1209, 1086};

enum Column : int {
    kColumnDs1E1 = 0,
    kColumnDs3E3 = 1,
    kColumnElectrical = 2,
    kColumnOptical = 3,
    kColumnPort1 = 4,
    kColumnPort2 = 5,
};

// Seven slots of one test's path, by position: 0 interface, 1 second interface (both Ethernet
// ports), 2 STS/AU multiplex, 3 PDH multiplex, tributary or E3-in-E4 multiplex, 4 the PDH
// multiplex under an E3-in-E4 multiplex, 5 generator or analyzer, 6 overhead processor.
using TestPathSlots = std::array<DiagramSlot, 7>;
inline constexpr TestPathSlots kNoPath = {kNoSlot, kNoSlot, kNoSlot, kNoSlot,
                                          kNoSlot, kNoSlot, kNoSlot};

// The in-use (belongs to a test's path) and down (selected) state of every diagram button.
struct SlotStates {
    std::array<bool, kSlotCount> inUse{};
    std::array<bool, kSlotCount> down{};
    bool InUse(int slot) const { return slot >= 0 && slot < kSlotCount && inUse[slot]; }
    bool Down(int slot) const { return slot >= 0 && slot < kSlotCount && down[slot]; }
};

// The column choices, as the setters of the page store them.
struct DiagramChoices {
    int opticalRate = 0;               // 0-3 OC-3..OC-192, 4 OC-768, 5-8 STM-1..STM-64
    int ds1e1 = 0;                     // 0 DS1, 1 E1
    int ds3e3 = 0;                     // 0 DS3, 1 E3
    int pdhMux = 0;                    // 0 M13, 1 E13, 2 M13 carrying E1
    int stsMux = 0;                    // STS level 0-4, 5 AU-3, 6 AU-4
    int tributary = 0;                 // 0 VT1.5, 1 VC-12, 2 VC-11, 3 VT2
    int lowRatePayload = 0;            // 0 DS0/DS1, 1 E0/E1, 2 DS1 ATM, 3 E1 ATM
    int ds3e3Analyzer = 0;             // 0 DS3, 1 E3, 2 DS3 ATM, 3 E3 ATM
    int highRateAnalyzer = 0;          // 0 analyzer, 1 ATM
    std::array<int, 2> portKind{};     // Ethernet port kinds (0 10/100 BT .. 3 10 Gig-E)
    std::array<int, 2> portAnalyzer{}; // Ethernet analyzer kinds (0, 1 packet, 2 BERT)
    ElectricalInterface electrical = 2;
    ElectricalInterface electricalDefault = 2;
    int e4Marker = -1;       // E4-mapping marker: -1 none, else the E4 path variant
    int sharedConnector = 0; // 1 when the electrical connector carries DS3 or E3
};

// Bits naming one choice in a "changed" mask, so that the page refreshes only those captions.
enum ChoiceBit : unsigned {
    kChangedOpticalRate = 1u << 0,
    kChangedDs1E1 = 1u << 1,
    kChangedDs3E3 = 1u << 2,
    kChangedPdhMux = 1u << 3,
    kChangedStsMux = 1u << 4,
    kChangedTributary = 1u << 5,
    kChangedLowRatePayload = 1u << 6,
    kChangedDs3E3Analyzer = 1u << 7,
    kChangedHighRateAnalyzer = 1u << 8,
    kChangedElectrical = 1u << 9,
    kChangedE4Marker = 1u << 10,
};

// Everything the choosers and the availability test read besides the choices.
struct DiagramView {
    SlotStates slots;
    std::array<TestTypeCode, 2> tests{}; // the page's copies of Test 1's and Test 2's types
    int testsInUse = 0;
    DiagramColumn column = kNoColumn;
    const StagedBlocks* staged = nullptr; // the wizard's staged blocks (null: all zero)
    bool HasTest(TestTypeCode code) const {
        return code != 0 && (tests[0] == code || tests[1] == code);
    }
};

// The defaults of the choices at the page's first set-up: the E-carrier ones in SDH naming
// (E1, E3, E13, AU-4, VC-12, 64K/2M, 34M analyzer, STM-0e), the SONET ones otherwise.
DiagramChoices DefaultChoices(bool sdhNaming);

// The page's wording for a naming mode (1 SDH).
inline constexpr RateFamilyMode RateFamilyModeFor(int namingMode) {
    return namingMode == 1 ? kSdhWording : kSonetWording;
}

// The module reports no optical rate list: every OC-n/STM-n rate up to OC-192/STM-64 is offered.
inline constexpr int kHighestOpticalRateIndex = 3;
// The optical rate the page starts on: OC-3, or STM-1 in SDH naming.
inline constexpr int DefaultOpticalRate(bool sdhNaming) {
    return sdhNaming ? 5 : 0;
}
// The Ethernet ports' capability words when the inventory gives none (demo): 10, 100 and 1000
// Mb/s in both modes.
inline constexpr std::uint32_t kDemoEthernetCapability = 0x0707;
// The options word of a Smart Mode start: no option.
inline constexpr std::uint16_t kScanOptionsWord = 0;

// The electrical interface bytes at first set-up: DS3 ref and E3 ref 0, the other four 1.
inline constexpr std::array<std::uint8_t, 6> kElectricalInterfaceBytes = {0, 0, 1, 1, 1, 1};

} // namespace diagram
