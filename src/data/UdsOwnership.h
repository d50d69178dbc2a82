#pragma once
// The resource-ownership table and what the test types decide in it: which test owns each
// interface, multiplexer, line and Ethernet port, the kind of each test, and, for the offline
// answers, the signal masks of the PM information records and the E4 defaults.

#include "platform/base/Types.h"
#include "src/data/UdsTypes.h"

#include <array>

namespace uds {

// The slots of the table (kOwnershipSlots, ResourceOwnership) are in UdsTypes.h.
inline constexpr int kSlotLineStandard = 9;
inline constexpr int kSlotMapping = 10;
inline constexpr int kSlotKind = 13;

// What one test type claims.
struct OwnershipRow {
    bool listed = false;
    BYTE kind = 0;
    signed char standard = -1; // -1: slot 9 untouched
    signed char mapping = -1;  // -1: slot 10 untouched
    BYTE slotCount = 0;
    std::array<BYTE, 4> claimed{}; // the slots the type owns
    bool ownPort = false;          // the test's own Ethernet port (11 for Test 1, 12 for Test 2)
    bool ethernet = false;         // releasing ends after the ports and the kind
    bool e4 = false;               // the E4 defaults follow (offline)
};

const OwnershipRow& OwnershipRowOf(DWORD type);

// Whether a test type analyses a DS3 without demultiplexing its DS1 channels (the DS3 analyzer
// paths of every interface).
bool IsDs3AnalysisType(DWORD type);
// The test (0 or 1) that analyses a DS3 without DS1 demultiplexing after one change of a test's
// type, from the one before (-1: none).
int NextDs3AnalysisTest(int current, DWORD newType, int test);

// Applies one change of a test's type to the table. Answers whether the row asks for the E4
// defaults. A change from one type to another first gives back what the old type held for this
// test, so that no slot keeps a test that no longer uses it.
bool ApplyOwnership(ResourceOwnership& table, DWORD newType, int test, DWORD oldType);

// The low and high signal masks of a test type; types without masks are not listed.
struct SignalMasks {
    bool listed = false;
    DWORD low = 0;
    DWORD high = 0;
};
SignalMasks SignalMasksOf(DWORD type);

// The offline E4 defaults written into the cached E4 generator and analyser (their bytes, as
// many as the records hold); `ownerTypes` are the test types of Test 1 and Test 2. Answers
// false when no test uses the E4 path (nothing written).
bool ApplyE4Defaults(const ResourceOwnership& table, const std::array<DWORD, 2>& ownerTypes,
                     BYTE* generator, DWORD generatorSize, BYTE* analyser, DWORD analyserSize);

} // namespace uds
