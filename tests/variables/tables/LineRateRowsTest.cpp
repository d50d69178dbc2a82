/*
 * Checks the telecom part of a slot-indexed variable dictionary, from the number of entries its
 * registrations make down to single names, value codes, handlers and page pairs. The tables of
 * expected figures come first and serve two tests: one passes them to ExpectFigures, the other
 * looks for their names among the registrations still waiting. The remaining tests build a
 * dictionary from the list of registration steps and read it back by slot, by name or through the
 * page map, where PageSlots cuts out a slot range in filing order. No dictionary is shared between
 * tests. Slots and orders are literals, so moving a block or reordering registrations means
 * changing them here too.
 */
#include "src/variables/tables/RegistrationOrder.h"
#include "tests/variables/tables/RowFigures.h"

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace line_rate_rows_test {

using row_figures::ExpectFigures;
using row_figures::Figure;

// The registrations of the STM-1 tributaries, the SONET line rates, STM-0e and STS-1, family by
// family, with the variables each registers.
constexpr Figure kStm1Tributary[] = {
    {"RegisterSdhPmStm1xAu4Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm1xAu4Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu4Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au4Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au4Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm1xAu4Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm1xAu4Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu4Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au4Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au4Vc12E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm1xAu3G821Variables", 14},
    {"RegisterSdhPmStm1xAu3G828IsmVariables", 19},
    {"RegisterSdhPmStm1xAu3G828OosmVariables", 19},
    {"RegisterSdhPmStm1Au3M2101IsmVariables", 14},
    {"RegisterSdhPmStm1Au3M2101OosmVariables", 14},
    {"RegisterSdhPmStm1xAu3Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm1xAu3Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu3Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au3Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au3Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm1xAu3Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm1xAu3Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu3Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au3Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au3Vc12E1M2100OosmVariables", 10},
};

// The five loop-through rows stand for 192 + 48 + 16 + 3 + 1 = 260 channels. Add 40 for the first
// four rows, 2 for start and stop, 48 for the three G.829 and M.2101 rows before the STS-1 path,
// 80 for that path and 3 * 68 for the DS3 and DS1 paths below it, and the table comes to 634.
constexpr Figure kOc192[] = {
    {"RegisterOC192DisruptionTimeVariables", 2},
    {"RegisterSonetStatusDisruptionTimeOC192Variables", 4},
    {"RegisterOC192InterfaceConfigurationVariables", 7},
    {"RegisterOC192MuxInterfaceConfigurationVariables", 27},
    {"RegisterOC192MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables", 192},
    {"RegisterOC192MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables", 48},
    {"RegisterOC192MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables", 16},
    {"RegisterOC192MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariables", 3},
    {"RegisterOC192MuxInterfaceConfigurationSTS192CIndividualLevelLoopThroughVariables", 1},
    {"RegisterOC192StartStopVariables", 2},
    {"RegisterSonetPmOc192SG829IsmVariables", 17},
    {"RegisterSonetPmOc192LG829IsmVariables", 17},
    {"RegisterSonetPmOc192LM2101IsmVariables", 14},
    {"RegisterSonetPmOc192Sts1G821Variables", 14},
    {"RegisterSonetPmOc192Sts1G828IsmVariables", 19},
    {"RegisterSonetPmOc192Sts1G828OosmVariables", 19},
    {"RegisterSonetPmOc192Sts1M2101IsmVariables", 14},
    {"RegisterSonetPmOc192Sts1M2101OosmVariables", 14},
    {"RegisterSonetPmOc192Sts1Ds3G821Variables", 14},
    {"RegisterSonetPmOc192Sts1Ds3G826IsmVariables", 17},
    {"RegisterSonetPmOc192Sts1Ds3G826OosmVariables", 17},
    {"RegisterSonetPmOc192Sts1Ds3M2100IsmVariables", 10},
    {"RegisterSonetPmOc192Sts1Ds3M2100OosmVariables", 10},
    {"RegisterSonetPmOc192Sts1Ds3Ds1G821Variables", 14},
    {"RegisterSonetPmOc192Sts1Ds3Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc192Sts1Ds3Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc192Sts1Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc192Sts1Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmOc192Sts1Vt15Ds1G821Variables", 14},
    {"RegisterSonetPmOc192Sts1Vt15Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc192Sts1Vt15Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc192Sts1Vt15Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc192Sts1Vt15Ds1M2100OosmVariables", 10},
};

// Four path sizes with the same five rows: 14 + 19 + 19 + 14 + 14 = 80 variables a size, 320 in
// all. Their slots run from 4154 to 4473, a range the page order test counts again.
constexpr Figure kOc192Concatenated[] = {
    {"RegisterSonetPmOc192Sts3cG821Variables", 14},
    {"RegisterSonetPmOc192Sts3cG828IsmVariables", 19},
    {"RegisterSonetPmOc192Sts3cG828OosmVariables", 19},
    {"RegisterSonetPmOc192Sts3cM2101IsmVariables", 14},
    {"RegisterSonetPmOc192Sts3cM2101OosmVariables", 14},
    {"RegisterSonetPmOc192Sts12cG821Variables", 14},
    {"RegisterSonetPmOc192Sts12cG828IsmVariables", 19},
    {"RegisterSonetPmOc192Sts12cG828OosmVariables", 19},
    {"RegisterSonetPmOc192Sts12cM2101IsmVariables", 14},
    {"RegisterSonetPmOc192Sts12cM2101OosmVariables", 14},
    {"RegisterSonetPmOc192Sts48cG821Variables", 14},
    {"RegisterSonetPmOc192Sts48cG828IsmVariables", 19},
    {"RegisterSonetPmOc192Sts48cG828OosmVariables", 19},
    {"RegisterSonetPmOc192Sts48cM2101IsmVariables", 14},
    {"RegisterSonetPmOc192Sts48cM2101OosmVariables", 14},
    {"RegisterSonetPmOc192Sts192cG821Variables", 14},
    {"RegisterSonetPmOc192Sts192cG828IsmVariables", 19},
    {"RegisterSonetPmOc192Sts192cG828OosmVariables", 19},
    {"RegisterSonetPmOc192Sts192cM2101IsmVariables", 14},
    {"RegisterSonetPmOc192Sts192cM2101OosmVariables", 14},
};

// Built like the OC-192 table with one loop-through level fewer. The channels are 48 + 16 + 4 + 1
// = 69, a sum the OC-48 configuration test needs again for its page. Start/stop is spelled Oc48
// here and the rows around it OC48; the names are compared with letter case, so the spelling has
// to match the registration's.
constexpr Figure kOc48[] = {
    {"RegisterOC48DisruptionTimeVariables", 2},
    {"RegisterSonetStatusDisruptionTimeOC48Variables", 4},
    {"RegisterOC48InterfaceConfigurationVariables", 7},
    {"RegisterOC48MuxInterfaceConfigurationVariables", 22},
    {"RegisterOC48MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables", 48},
    {"RegisterOC48MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables", 16},
    {"RegisterOC48MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables", 4},
    {"RegisterOC48MuxInterfaceConfigurationSTS48CIndividualLevelLoopThroughVariables", 1},
    {"RegisterOc48StartStopVariables", 2},
    {"RegisterSonetPmOc48SG829IsmVariables", 17},
    {"RegisterSonetPmOc48LG829IsmVariables", 17},
    {"RegisterSonetPmOc48LM2101IsmVariables", 14},
    {"RegisterSonetPmOc48Sts1G821Variables", 14},
    {"RegisterSonetPmOc48Sts1G828IsmVariables", 19},
    {"RegisterSonetPmOc48Sts1G828OosmVariables", 19},
    {"RegisterSonetPmOc48Sts1M2101IsmVariables", 14},
    {"RegisterSonetPmOc48Sts1M2101OosmVariables", 14},
    {"RegisterSonetPmOc48Sts1Ds3G821Variables", 14},
    {"RegisterSonetPmOc48Sts1Ds3G826IsmVariables", 17},
    {"RegisterSonetPmOc48Sts1Ds3G826OosmVariables", 17},
    {"RegisterSonetPmOc48Sts1Ds3M2100IsmVariables", 10},
    {"RegisterSonetPmOc48Sts1Ds3M2100OosmVariables", 10},
    {"RegisterSonetPmOc48Sts1Ds3Ds1G821Variables", 14},
    {"RegisterSonetPmOc48Sts1Ds3Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc48Sts1Ds3Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc48Sts1Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc48Sts1Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmOc48Sts1Vt15Ds1G821Variables", 14},
    {"RegisterSonetPmOc48Sts1Vt15Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc48Sts1Vt15Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc48Sts1Vt15Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc48Sts1Vt15Ds1M2100OosmVariables", 10},
};

// Three blocks of 80, for STS-3c, STS-12c and STS-48c, give 240.
constexpr Figure kOc48Concatenated[] = {
    {"RegisterSonetPmOc48Sts3cG821Variables", 14},
    {"RegisterSonetPmOc48Sts3cG828IsmVariables", 19},
    {"RegisterSonetPmOc48Sts3cG828OosmVariables", 19},
    {"RegisterSonetPmOc48Sts3cM2101IsmVariables", 14},
    {"RegisterSonetPmOc48Sts3cM2101OosmVariables", 14},
    {"RegisterSonetPmOc48Sts12cG821Variables", 14},
    {"RegisterSonetPmOc48Sts12cG828IsmVariables", 19},
    {"RegisterSonetPmOc48Sts12cG828OosmVariables", 19},
    {"RegisterSonetPmOc48Sts12cM2101IsmVariables", 14},
    {"RegisterSonetPmOc48Sts12cM2101OosmVariables", 14},
    {"RegisterSonetPmOc48Sts48cG821Variables", 14},
    {"RegisterSonetPmOc48Sts48cG828IsmVariables", 19},
    {"RegisterSonetPmOc48Sts48cG828OosmVariables", 19},
    {"RegisterSonetPmOc48Sts48cM2101IsmVariables", 14},
    {"RegisterSonetPmOc48Sts48cM2101OosmVariables", 14},
};

// The concatenated paths are in the same table here, which makes 41 rows. The sum is 30 for the
// first four, 17 channels, 2 for start and stop, 48 + 80 + 3 * 68 for the line and STS-1 paths and
// 2 * 80 for STS-3c and STS-12c: 541.
constexpr Figure kOc12[] = {
    {"RegisterOC12DisruptionTimeVariables", 2},
    {"RegisterSonetStatusDisruptionTimeOC12Variables", 4},
    {"RegisterOC12InterfaceConfigurationVariables", 7},
    {"RegisterOC12MuxInterfaceConfigurationVariables", 17},
    {"RegisterOC12MuxInterfaceConfigurationSTS1IndividualLevelLoopThroughVariables", 12},
    {"RegisterOC12MuxInterfaceConfigurationSTS3CIndividualLevelLoopThroughVariables", 4},
    {"RegisterOC12MuxInterfaceConfigurationSTS12CIndividualLevelLoopThroughVariables", 1},
    {"RegisterOc12StartStopVariables", 2},
    {"RegisterSonetPmOc12SG829IsmVariables", 17},
    {"RegisterSonetPmOc12LG829IsmVariables", 17},
    {"RegisterSonetPmOc12LM2101IsmVariables", 14},
    {"RegisterSonetPmOc12Sts1G821Variables", 14},
    {"RegisterSonetPmOc12Sts1G828IsmVariables", 19},
    {"RegisterSonetPmOc12Sts1G828OosmVariables", 19},
    {"RegisterSonetPmOc12Sts1M2101IsmVariables", 14},
    {"RegisterSonetPmOc12Sts1M2101OosmVariables", 14},
    {"RegisterSonetPmOc12Sts1Ds3G821Variables", 14},
    {"RegisterSonetPmOc12Sts1Ds3G826IsmVariables", 17},
    {"RegisterSonetPmOc12Sts1Ds3G826OosmVariables", 17},
    {"RegisterSonetPmOc12Sts1Ds3M2100IsmVariables", 10},
    {"RegisterSonetPmOc12Sts1Ds3M2100OosmVariables", 10},
    {"RegisterSonetPmOc12Sts1Ds3Ds1G821Variables", 14},
    {"RegisterSonetPmOc12Sts1Ds3Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc12Sts1Ds3Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc12Sts1Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc12Sts1Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmOc12Sts1Vt15Ds1G821Variables", 14},
    {"RegisterSonetPmOc12Sts1Vt15Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc12Sts1Vt15Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc12Sts1Vt15Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc12Sts1Vt15Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmOc12Sts3cG821Variables", 14},
    {"RegisterSonetPmOc12Sts3cG828IsmVariables", 19},
    {"RegisterSonetPmOc12Sts3cG828OosmVariables", 19},
    {"RegisterSonetPmOc12Sts3cM2101IsmVariables", 14},
    {"RegisterSonetPmOc12Sts3cM2101OosmVariables", 14},
    {"RegisterSonetPmOc12Sts12cG821Variables", 14},
    {"RegisterSonetPmOc12Sts12cG828IsmVariables", 19},
    {"RegisterSonetPmOc12Sts12cG828OosmVariables", 19},
    {"RegisterSonetPmOc12Sts12cM2101IsmVariables", 14},
    {"RegisterSonetPmOc12Sts12cM2101OosmVariables", 14},
};

// This table has no loop-through rows: 24 + 2 + 48 + 80 + 3 * 68 + 80 = 438. OC-48 reaches the
// same total with other rows and one row less, so the total alone does not tell the two tables
// apart.
constexpr Figure kOc3[] = {
    {"RegisterOC3DisruptionTimeVariables", 2},
    {"RegisterSonetStatusDisruptionTimeOC3Variables", 4},
    {"RegisterOC3InterfaceConfigurationVariables", 7},
    {"RegisterOC3MuxInterfaceConfigurationVariables", 11},
    {"RegisterOc3StartStopVariables", 2},
    {"RegisterSonetPmOc3SG829IsmVariables", 17},
    {"RegisterSonetPmOc3LG829IsmVariables", 17},
    {"RegisterSonetPmOc3LM2101IsmVariables", 14},
    {"RegisterSonetPmOc3Sts1G821Variables", 14},
    {"RegisterSonetPmOc3Sts1G828IsmVariables", 19},
    {"RegisterSonetPmOc3Sts1G828OosmVariables", 19},
    {"RegisterSonetPmOc3Sts1M2101IsmVariables", 14},
    {"RegisterSonetPmOc3Sts1M2101OosmVariables", 14},
    {"RegisterSonetPmOc3Sts1Ds3G821Variables", 14},
    {"RegisterSonetPmOc3Sts1Ds3G826IsmVariables", 17},
    {"RegisterSonetPmOc3Sts1Ds3G826OosmVariables", 17},
    {"RegisterSonetPmOc3Sts1Ds3M2100IsmVariables", 10},
    {"RegisterSonetPmOc3Sts1Ds3M2100OosmVariables", 10},
    {"RegisterSonetPmOc3Sts1Ds3Ds1G821Variables", 14},
    {"RegisterSonetPmOc3Sts1Ds3Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc3Sts1Ds3Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc3Sts1Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc3Sts1Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmOc3Sts1Vt15Ds1G821Variables", 14},
    {"RegisterSonetPmOc3Sts1Vt15Ds1G826IsmVariables", 17},
    {"RegisterSonetPmOc3Sts1Vt15Ds1G826OosmVariables", 17},
    {"RegisterSonetPmOc3Sts1Vt15Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmOc3Sts1Vt15Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmOc3Sts3cG821Variables", 14},
    {"RegisterSonetPmOc3Sts3cG828IsmVariables", 19},
    {"RegisterSonetPmOc3Sts3cG828OosmVariables", 19},
    {"RegisterSonetPmOc3Sts3cM2101IsmVariables", 14},
    {"RegisterSonetPmOc3Sts3cM2101OosmVariables", 14},
};

// The first five rows give 17, then come paths of 80, 68, 68, 80 and 68, together 381. The two 80s
// are the STM-0e path and the VT1.5 path, the latter without a counterpart in the SONET tables
// here. A function that is called twice still has one row, so its variables count once.
constexpr Figure kStm0e[] = {
    {"RegisterSTM0EDisruptionTimeVariables", 2},
    {"RegisterSdhStatusDisruptionTimeSTM0EVariables", 4},
    {"RegisterSTM0EInterfaceConfigurationVariables", 5},
    {"RegisterStm0eStartStopVariables", 3},
    {"RegisterStm0ePowerVariables", 3},
    {"RegisterSdhPmStm0eG821Variables", 14},
    {"RegisterSdhPmStm0eG828IsmVariables", 19},
    {"RegisterSdhPmStm0eG828OosmVariables", 19},
    {"RegisterSdhPmStm0eM2101IsmVariables", 14},
    {"RegisterSdhPmStm0eM2101OosmVariables", 14},
    {"RegisterSdhPmStm0eDs3G821Variables", 14},
    {"RegisterSdhPmStm0eDs3G826IsmVariables", 17},
    {"RegisterSdhPmStm0eDs3G826OosmVariables", 17},
    {"RegisterSdhPmStm0eDs3M2100IsmVariables", 10},
    {"RegisterSdhPmStm0eDs3M2100OosmVariables", 10},
    {"RegisterSdhPmStm0eDs3Ds1G821Variables", 14},
    {"RegisterSdhPmStm0eDs3Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm0eDs3Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm0eDs3Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm0eDs3Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm0eVt15G821Variables", 14},
    {"RegisterSdhPmStm0eVt15G828IsmVariables", 19},
    {"RegisterSdhPmStm0eVt15G828OosmVariables", 19},
    {"RegisterSdhPmStm0eVt15M2101IsmVariables", 14},
    {"RegisterSdhPmStm0eVt15M2101OosmVariables", 14},
    {"RegisterSdhPmStm0eVt15Ds1G821Variables", 14},
    {"RegisterSdhPmStm0eVt15Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm0eVt15Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm0eVt15Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm0eVt15Ds1M2100OosmVariables", 10},
};

// 17 for the first five rows, 80 for the STS-1 path and 3 * 68 for the DS3 and DS1 paths give 301.
// There are no rows for a VT1.5 path; the 80 slots between the two DS1 paths are checked as empty
// further down.
constexpr Figure kSts1[] = {
    {"RegisterSTS1InterfaceConfigurationVariables", 5},
    {"RegisterSts1StartStopVariables", 3},
    {"RegisterSts1PowerVariables", 3},
    {"RegisterSTS1DisruptionTimeVariables", 2},
    {"RegisterSonetStatusDisruptionTimeSTS1Variables", 4},
    {"RegisterSonetPmSts1G821Variables", 14},
    {"RegisterSonetPmSts1G828IsmVariables", 19},
    {"RegisterSonetPmSts1G828OosmVariables", 19},
    {"RegisterSonetPmSts1M2101IsmVariables", 14},
    {"RegisterSonetPmSts1M2101OosmVariables", 14},
    {"RegisterSonetPmSts1Ds3G821Variables", 14},
    {"RegisterSonetPmSts1Ds3G826IsmVariables", 17},
    {"RegisterSonetPmSts1Ds3G826OosmVariables", 17},
    {"RegisterSonetPmSts1Ds3M2100IsmVariables", 10},
    {"RegisterSonetPmSts1Ds3M2100OosmVariables", 10},
    {"RegisterSonetPmSts1Ds3Ds1G821Variables", 14},
    {"RegisterSonetPmSts1Ds3Ds1G826IsmVariables", 17},
    {"RegisterSonetPmSts1Ds3Ds1G826OosmVariables", 17},
    {"RegisterSonetPmSts1Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmSts1Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSonetPmSts1Vt15Ds1G821Variables", 14},
    {"RegisterSonetPmSts1Vt15Ds1G826IsmVariables", 17},
    {"RegisterSonetPmSts1Vt15Ds1G826OosmVariables", 17},
    {"RegisterSonetPmSts1Vt15Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmSts1Vt15Ds1M2100OosmVariables", 10},
};

TEST(LineRateRowsTest, EveryFamilyRegistersItsVariables) {
    // The second argument is the number of rows and the third the sum of their figures, so a new
    // or changed row needs both adjusted. For this table the rows are four tributary paths of 14 +
    // 17 + 17 + 10 + 10 = 68 and the AU-3 path of 80: 4 * 68 + 80 = 352.
    ExpectFigures(kStm1Tributary, 25, 352);
    ExpectFigures(kOc192, 33, 634);
    ExpectFigures(kOc192Concatenated, 20, 320);
    ExpectFigures(kOc48, 32, 438);
    ExpectFigures(kOc48Concatenated, 15, 240);
    ExpectFigures(kOc12, 41, 541);
    ExpectFigures(kOc3, 33, 438);
    // Thirty functions, five of them called twice.
    ExpectFigures(kStm0e, 30, 381);
    ExpectFigures(kSts1, 25, 301);
}

// Returns the slot fields of the entries filed under one page key, in the order the map yields
// them, limited to from..to with both ends included. Nothing is sorted or made unique, because the
// callers check the filing order and repeated pairs. A key without entries gives an empty vector.
// The value compared is the entry's own slot field, which for most loop-through channels is one
// less than the slot they are stored at.
std::vector<std::int32_t> PageSlots(const CVariableDictionary& dictionary, int key, int from,
                                    int to) {
    std::vector<std::int32_t> slots;
    // All pairs of the key lie in one half-open range; when the key is missing, first equals last
    // and the loop does not run.
    const auto [first, last] = dictionary.PageEntries().equal_range(key);
    for (auto it = first; it != last; ++it) {
        const std::int32_t slot = it->second.entry.GetSlot();
        if (slot >= from && slot <= to) {
            slots.push_back(slot);
        }
    }
    // An entry whose slot field is 0 gets in only when from is 0 or below, so such entries fall
    // out of the narrower ranges without notice.
    return slots;
}

// Ties the tables to the real step list: a function named in a table must not be among the steps
// that still wait to be wired in.
TEST(LineRateRowsTest, TheWholeListWiresTheseFamilies) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
    // Spans let arrays of different lengths sit in one list; they only view the constant tables
    // and copy no row.
    const std::span<const Figure> families[] = {
        kStm1Tributary, kOc192, kOc192Concatenated, kOc48, kOc48Concatenated, kOc12, kOc3,
        kStm0e,         kSts1};
    for (const auto family : families) {
        for (const auto& figure : family) {
            for (const auto& step : dictionary.WaitingRegistrations()) {
                // Compares the characters, since the two names are pointers to separate literals.
                // A failure means that the named function is still listed as waiting.
                EXPECT_STRNE(step.name, figure.name);
            }
        }
    }
}

// A slot with the full lower-case name expected there.
struct NameCase {
    int slot;
    const char* name;
};

TEST(LineRateRowsTest, PerformanceNamesAsTheListingsGiveThem) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // A slot is the block's first slot plus the position of the figure. The STM-1 AU-4 VC-11 DS1
    // path starts at 7075 with G.821 (14 slots), so the two G.826 blocks start at 7089 and 7106
    // and M.2100 in service at 7123. Its far-end UAS, eighth, is therefore 7130, and 7140 is the
    // eighth of the block that starts at 7133.
    const NameCase cases[] = {
        {4472, "advancedfeature.sonetstatus.pm.oc192.sts192c.m2101oosm.fe_sesr"},
        {922, "advancedfeature.sonetstatus.pm.sts-1.g821.degmin"},
        {7273, "advancedfeature.sdhstatus.pm.stm1.au3.m2101ism.fe_uas"},
        // M.2100: the far-end UAS takes the eighth slot, after the far-end ES and SES.
        {7130, "advancedfeature.sdhstatus.pm.stm1.au4.vc11.ds1.m2100ism.fe_uas"},
        {7128, "advancedfeature.sdhstatus.pm.stm1.au4.vc11.ds1.m2100ism.fe_es"},
        {7140, "advancedfeature.sdhstatus.pm.stm1.au4.vc11.ds1.m2100oosm.fe_uas"},
        // The fifth slot: DegMin in G.821, BBE in G.826; the sixth of a G.828 block: SEP.
        {7079, "advancedfeature.sdhstatus.pm.stm1.au4.vc11.ds1.g821.degmin"},
        {7093, "advancedfeature.sdhstatus.pm.stm1.au4.vc11.ds1.g826ism.bbe"},
        {7230, "advancedfeature.sdhstatus.pm.stm1.au3.g828ism.sep"},
        {4376, "advancedfeature.sonetstatus.pm.oc192.sts48c.m2101ism.fe_uas"},
        {4375, "advancedfeature.sonetstatus.pm.oc192.sts48c.m2101ism.fe_bbe"},
        {4377, "advancedfeature.sonetstatus.pm.oc192.sts48c.m2101ism.fe_esr"},
        {4398, "advancedfeature.sonetstatus.pm.oc192.sts192c.g821.degmin"},
        {4090, "advancedfeature.sonetstatus.pm.oc192.sts1.vt15.ds1.g821.degmin"},
        {4141, "advancedfeature.sonetstatus.pm.oc192.sts1.vt15.ds1.m2100ism.fe_uas"},
        {1070, "advancedfeature.sonetstatus.pm.sts-1.ds3.ds1.g821.degmin"},
        {1133, "advancedfeature.sonetstatus.pm.sts-1.ds3.ds1.m2100oosm.fe_sesr"},
        {1262, "advancedfeature.sonetstatus.pm.sts-1.vt15.ds1.m2100ism.es"},
        {1488, "advancedfeature.sonetstatus.pm.oc3.sts1.m2101oosm.fe_uas"},
        {6188, "advancedfeature.sdhstatus.pm.stm0e.g821.efs"},
        {2012, "advancedfeature.sonetstatus.pm.oc12.sts1.g821.efs"},
        {2656, "advancedfeature.sonetstatus.pm.oc48s.g829ism.efs"},
    };
    // Goes through both directions, slot to entry and name to slot, so an entry written to the
    // wrong slot or a name used earlier in the dictionary shows up. Performance entries carry the
    // same text as first and second name and their own slot as id; the configuration entries
    // further down do not keep to that.
    for (const auto& c : cases) {
        const CVariableEntry& entry = *dictionary.GetEntry(c.slot);
        EXPECT_EQ(entry.GetName(), c.name) << c.slot;
        EXPECT_EQ(entry.GetSecondName(), c.name) << c.slot;
        EXPECT_EQ(entry.GetId(), c.slot);
        EXPECT_EQ(dictionary.FindSlot(c.name), c.slot);
        // One pair, "[variable]" with code 0, is the whole value list of a measured figure. The
        // assertion ends the test at the first list of another size.
        ASSERT_EQ(entry.GetValueList()->Pairs().size(), 1u) << c.slot;
        EXPECT_EQ(entry.GetValueList()->FindCode("[variable]"), 0);
    }
    // Both sides' status handlers.
    EXPECT_EQ(dictionary.GetHandlerId(7273), handler_ids::kSDHStatusVariable);
    EXPECT_EQ(dictionary.GetHandlerId(6188), handler_ids::kSDHStatusVariable);
    EXPECT_EQ(dictionary.GetHandlerId(4472), handler_ids::kSonetStatusVariable);
    EXPECT_EQ(dictionary.GetHandlerId(922), handler_ids::kSonetStatusVariable);
}

TEST(LineRateRowsTest, PagePairsFollowTheLiteralOrder) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // M.2101: the far-end UAS is filed directly after BBER, before the far-end ES.
    const auto au3 = PageSlots(dictionary, 153, 7263, 7276);
    // The slots are numbered by position in the block but filed in another order. Of the block
    // 7263 to 7276 the eleventh slot, 7273, is filed eighth, straight after 7269. Sorting the
    // result would hide just what is tested.
    EXPECT_EQ(au3, (std::vector<std::int32_t>{7263, 7264, 7265, 7266, 7267, 7268, 7269, 7273, 7270,
                                              7271, 7272, 7274, 7275, 7276}));
    // The same shift in an M.2100 block of ten: 7130, eighth by slot, is filed sixth, ahead of
    // 7128 and 7129.
    EXPECT_EQ(
        PageSlots(dictionary, 153, 7123, 7132),
        (std::vector<std::int32_t>{7123, 7124, 7125, 7126, 7127, 7130, 7128, 7129, 7131, 7132}));
    // The OC-3 blocks go under the OC-3 page, the others under the analyzer page.
    EXPECT_EQ(PageSlots(dictionary, 97012, 1316, 1855).size(), 412u);
    // The 412 pairs match the performance rows of kOc3: 17 + 17 + 14 = 48, then 80 for STS-1, 3 *
    // 68 for the paths below it and 80 for STS-3c. The range spans 540 slots, so a good part of it
    // has no pair under the page.
    EXPECT_TRUE(PageSlots(dictionary, 153, 1316, 1855).empty());
    // From 4154 to 4473 are 320 slots, as many as the concatenated OC-192 rows register, so here
    // the pairs equal the width of the range.
    EXPECT_EQ(PageSlots(dictionary, 153, 4154, 4473).size(), 320u);
}

// Blocks that nothing calls, and the slots between blocks, stay empty.
TEST(LineRateRowsTest, UncalledBlocksAndGapsStayEmpty) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // Both ends belong to the range.
    struct Range {
        int from;
        int to;
    };
    // The widths follow the blocks: 80 slots for a path with G.821, two G.828 and two M.2101
    // blocks (2968 to 3047), 17 for a G.829 block (1333 to 1349) and 14 for an M.2101 block (3776
    // to 3789). Wiring up one of these blocks later means taking its range out of this list.
    const Range empty[] = {
        {2968, 3047}, // OC-48 VT1.5 path
        {1628, 1707}, // OC-3 VT1.5 path
        {4006, 4085}, // OC-192 VT1.5 path
        {1333, 1349}, // OC-3 section out of service
        {3711, 3727}, // OC-192 section out of service
        {3776, 3789}, // OC-192 line M.2101 out of service
        {1134, 1213}, // between the two STS-1 DS1 paths
    };
    for (const auto& range : empty) {
        // An unregistered slot still has an entry to look at; it is recognised by its empty name
        // and by having no handler.
        for (int slot = range.from; slot <= range.to; ++slot) {
            EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
            EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
        }
    }
    // FindSlot answers -1 for a name it does not know. The capitals are not the reason, as
    // mixed-case names are found in the configuration tests.
    EXPECT_EQ(dictionary.FindSlot("AdvancedFeature.SonetStatus.PM.Oc48.Sts1.Vt15.G821.EFS"), -1);
}

// The STM-0e VT1.5 DS1 blocks are called twice: the second call writes the same entries, reports
// nothing and files every page pair again.
TEST(LineRateRowsTest, RepeatedBlocksFileTheirPagePairsTwice) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // Writing a slot a second time with the same entry does not count as a registration problem.
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
    // 6484 to 6551 are 68 slots, the size of one DS1 path, so two rounds of filing give 136 pairs.
    const auto pairs = PageSlots(dictionary, 153, 6484, 6551);
    // Must hold before the next check, which steps 68 elements into the vector and would otherwise
    // run past its end.
    ASSERT_EQ(pairs.size(), 136u);
    // The first 68 pairs equal the second 68 in order as well as in content: the path is filed as
    // a whole and then filed as a whole again, not slot by slot in doubles.
    EXPECT_EQ(std::vector<std::int32_t>(pairs.begin(), pairs.begin() + 68),
              std::vector<std::int32_t>(pairs.begin() + 68, pairs.end()));
    // Between the two copies the VT1.5 path blocks are filed.
    EXPECT_EQ(PageSlots(dictionary, 153, 6404, 6483).size(), 80u);
}

// The French literals with two dots are never taken: the dictionary is built in English.
TEST(LineRateRowsTest, AFrenchBuildKeepsTheOneDotNames) {
    // The first constructor argument is 1 here and 0 in the other tests. It must change neither
    // the performance names nor the result of the registration.
    const CVariableDictionary french(1, DictionaryRegistrationSteps(), {});
    EXPECT_EQ(french.GetEntry(4472)->GetName(),
              "advancedfeature.sonetstatus.pm.oc192.sts192c.m2101oosm.fe_sesr");
    // The spelling with two dots must not have become a name, so looking it up finds nothing.
    EXPECT_EQ(french.FindSlot("AdvancedFeature.SonetStatus.PM.Oc192.Sts3c..M2101OOSM.FE_BBER"), -1);
    EXPECT_TRUE(french.RegistrationProblems().empty());
}

// The STM-0e and STS-1 configuration: twins with their own slots, lists and page keys.
TEST(LineRateRowsTest, ElectricalInterfaceConfigurationTwins) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // A reference into the dictionary, so the dictionary has to outlive it, as it does here.
    const CVariableEntry& clock = *dictionary.GetEntry(6168);
    EXPECT_EQ(clock.GetName(), "zuduvevarov.telecom.stm0e.interfaceconfiguration.clockmode");
    EXPECT_EQ(clock.GetValueList()->FindCode("internal"), 0);
    EXPECT_EQ(clock.GetValueList()->FindCode("looptimed"), 1);
    EXPECT_EQ(clock.GetValueList()->FindCode("Ext.Clock"), 2);
    // A dot or a comma and capitals or small letters all lead to code 2. Blanks are another
    // matter: the OC-48 test shows "STS Unequipped" refused where "stsunequipped" is taken.
    EXPECT_EQ(clock.GetValueList()->FindCode("ext,clock"), 2);
    EXPECT_EQ(dictionary.GetEntry(6164)->GetName(),
              "zuduvevarov.telecom.stm0e.disruptiontime.onoff");
    EXPECT_EQ(dictionary.GetEntry(6164)->GetValueList()->FindCode("off"), 1);
    // A value text put to the list of one slot; code -1 means that the list does not know the
    // text.
    struct CodeCase {
        int slot;
        const char* value;
        int code;
    };
    // The twins do not accept the same words. STS-1 takes "MON" at 899 and refuses "Monitor",
    // while STM-0e takes "Monitor" at 6172. Likewise AU-AIS is 14 in the STM-0e criteria and AIS-P
    // is 13 in the STS-1 ones. Copying a list from one twin to the other would break these rows.
    const CodeCase codes[] = {
        {6163, "AU-AIS", 14}, {6163, "E3PatternLoss", 8}, {902, "AIS-P", 13},    {902, "E3AIS", -1},
        {899, "MON", 1},      {899, "Monitor", -1},       {6172, "Monitor", 1},  {896, "DSX", 1},
        {6169, "NORMAL", 1},  {911, "STSX1-MON", 1},      {904, "Power1111", 1},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(dictionary.GetEntry(c.slot)->GetValueList()->FindCode(c.value), c.code)
            << c.slot << " " << c.value;
    }
    // The position in a list is not the code: the first of the four criteria has 13 and the last
    // has 6.
    const auto criteria = dictionary.GetEntry(902)->GetValueList()->Pairs();
    // Guards the access to element 3 below.
    ASSERT_EQ(criteria.size(), 4u);
    EXPECT_EQ(criteria[0].GetCode(), 13);
    EXPECT_EQ(criteria[3].GetCode(), 6);
    // Control-only entries: an id and a page pair, no name and no handler.
    for (int slot : {916, 917, 6186, 6187}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    // Ids are separate from slots here: 6187 has the id 1330, whereas performance entries use
    // their slot number.
    EXPECT_EQ(dictionary.GetEntry(6187)->GetId(), 1330);
    // The start/stop entries share a name: a line reaches the first of them.
    EXPECT_EQ(dictionary.FindSlot("Zuduvevarov.Telecom.stm0e.StartStop"), 6165);
    EXPECT_EQ(dictionary.FindSlot("Zuduvevarov.Telecom.sts-1.StartStop"), 892);
    // The second name tells the later entries apart: 6166 has the general one without an
    // interface, 6167 the one with stm0e.
    EXPECT_EQ(dictionary.GetEntry(6166)->GetSecondName(), "zuduvevarov.telecom.startstop");
    EXPECT_EQ(dictionary.GetEntry(6167)->GetSecondName(), "zuduvevarov.telecom.stm0e.startstop");
    // The status figures take the SONET side's handler although their names say SDH.
    EXPECT_EQ(dictionary.GetHandlerId(6603), handler_ids::kSonetStatusVariable);
    EXPECT_EQ(dictionary.GetHandlerId(3360), handler_ids::kSonetStatusVariable);
    // Page pairs in insertion order.
    EXPECT_EQ(PageSlots(dictionary, 97013, 6163, 6187),
              (std::vector<std::int32_t>{6168, 6172, 6169, 6170, 6185, 6186, 6187}));
    // Compare this with the STM-0e list above position by position: 895 goes with 6168 and 899
    // with 6172, 5273 apart, but 915 goes with 6185, 5270 apart. A twin's slot therefore can't be
    // worked out by adding a fixed offset.
    EXPECT_EQ(PageSlots(dictionary, 110, 892, 917),
              (std::vector<std::int32_t>{895, 899, 896, 897, 915, 916, 917}));
    // The two disruption time entries are filed first, then the four status figures, whose slots
    // lie in another block.
    EXPECT_EQ(PageSlots(dictionary, 97021, 6163, 6606),
              (std::vector<std::int32_t>{6163, 6164, 6603, 6604, 6605, 6606}));
    // With the limits 0 and 11335 the list also takes in pairs far from the interface's own slots,
    // so an extra pair filed under this key by another family makes the check fail.
    EXPECT_EQ(PageSlots(dictionary, 97016, 0, 11335),
              (std::vector<std::int32_t>{902, 903, 3360, 3361, 3362, 3363}));
    // One page takes entries of both interfaces, the three of STS-1 before the three of STM-0e.
    // Swapping the order of their registrations would turn this list round.
    EXPECT_EQ(PageSlots(dictionary, 282, 0, 11335),
              (std::vector<std::int32_t>{911, 901, 904, 6182, 6174, 6175}));
    // The STS-1 start/stop buttons are filed under the connection page before the STM-0e ones.
    const auto connection = PageSlots(dictionary, 136, 0, 11335);
    // Gives the position of a slot's first pair on the page. Comparing positions leaves room for
    // the pairs of other families in between, which a fixed list would have to spell out.
    const auto at = [&connection](int slot) {
        return std::find(connection.begin(), connection.end(), slot) - connection.begin();
    };
    // The three comparisons chain into one order: 892, 893, 6165, 6166.
    EXPECT_LT(at(892), at(893));
    EXPECT_LT(at(893), at(6165));
    EXPECT_LT(at(6165), at(6166));
}

// The OC-3 configuration, as a script and the recorder reach it.
TEST(LineRateRowsTest, Oc3Configuration) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // Here the name is the starting point: it must lead to the slot, and the value must then give
    // the code.
    struct CodeCase {
        const char* name;
        const char* value;
        int slot;
        int code;
    };
    // The codes of on and off are not uniform: "on" is 1 for the laser check at 1311 but 0 for the
    // physical loop-through at 1302, and "off" is 1 at 1285. Start is 1 and stop 0. The STS-3c
    // timeslot knows "1" as code 0 and refuses "2". The French clock text "horlogeext." is refused
    // in this dictionary, built with 0.
    const CodeCase cases[] = {
        {"zuduvevarov.telecom.oc3.disruptiontime.criteria", "ais-p", 1284, 13},
        {"zuduvevarov.telecom.oc3.disruptiontime.criteria", "sonetpatternloss", 1284, 17},
        {"zuduvevarov.telecom.oc3.disruptiontime.onoff", "off", 1285, 1},
        {"zuduvevarov.telecom.oc3.interfaceconfiguration.clockmode", "ext.clock", 1303, 2},
        {"zuduvevarov.telecom.oc3.interfaceconfiguration.clockmode", "horlogeext.", 1303, -1},
        {"zuduvevarov.telecom.oc3.interfaceconfiguration.1310lasercheck", "on", 1311, 1},
        {"zuduvevarov.telecom.oc3.interfaceconfiguration.physicalloopthrough", "on", 1302, 0},
        {"zuduvevarov.telecom.oc3.muxinterfaceconfiguration.sts1.usedcontent", "ais", 1292, 2},
        {"zuduvevarov.telecom.oc3.muxinterfaceconfiguration.sts3c.timeslot", "1", 1297, 0},
        {"zuduvevarov.telecom.oc3.muxinterfaceconfiguration.sts3c.timeslot", "2", 1297, -1},
        {"zuduvevarov.telecom.oc3.muxinterfaceconfiguration.mode", "sts-3c", 1290, 1},
        {"zuduvevarov.telecom.oc3.startstop", "start", 1286, 1},
        {"zuduvevarov.telecom.oc3.startstop", "stop", 1286, 0},
    };
    // Follows the two lookups a line of the form name=value needs, and prints the line in that
    // form on failure.
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary.FindSlot(c.name), c.slot) << c.name;
        EXPECT_EQ(dictionary.GetEntry(c.slot)->GetValueList()->FindCode(c.value), c.code)
            << c.name << "=" << c.value;
    }
    // AIS-L is second in this list with code 11, although AIS-P has the higher code 13.
    const auto criteria = dictionary.GetEntry(1284)->GetValueList()->Pairs();
    ASSERT_EQ(criteria.size(), 5u);
    EXPECT_EQ(criteria[1].GetText(), "ais-l");
    EXPECT_EQ(criteria[1].GetCode(), 11);
    EXPECT_EQ(dictionary.GetEntry(1292)->GetValueList()->Pairs().size(), 3u);
    // 1287 carries 1286's name and is never reached by name; it keeps its entry all the same.
    EXPECT_EQ(dictionary.GetEntry(1287)->GetName(), "zuduvevarov.telecom.oc3.startstop");
    // The id differs from the slot, and the entry has a working handler even though a lookup by
    // name stops at 1286.
    EXPECT_EQ(dictionary.GetEntry(1287)->GetId(), 1685);
    EXPECT_EQ(dictionary.GetHandlerId(1287), handler_ids::kStartStopClearVariable);
    EXPECT_EQ(dictionary.FindSlot(
                  "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.STS1.LoopThroughTimeSlot"),
              -1);
    // This is the text that was just looked up without success, in lower case. FindSlot goes by
    // the first name, so a text that is only a second name is not found.
    EXPECT_EQ(dictionary.GetEntry(1295)->GetSecondName(),
              "zuduvevarov.telecom.oc3.muxinterfaceconfiguration.sts1.loopthroughtimeslot");
    // Being nameless does not keep an entry off a page: 1300 and 1301 are filed under 114 and 1314
    // and 1315 under 112 below, while 1293 is on neither.
    for (int slot : {1293, 1300, 1301, 1314, 1315}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
    }
    // An entry may be filed on a page and yet offer no value texts; 1304 and 1305 both appear in
    // the list that follows.
    EXPECT_TRUE(dictionary.GetEntry(1304)->GetValueList()->IsEmpty());
    EXPECT_TRUE(dictionary.GetEntry(1305)->GetValueList()->IsEmpty());
    EXPECT_EQ(PageSlots(dictionary, 112, 0, 11335),
              (std::vector<std::int32_t>{1303, 1302, 1304, 1305, 1311, 1312, 1313, 1314, 1315}));
    // Filing order again differs from slot order: 1288, the lowest slot, comes after 1298. There
    // are 13 pairs against a figure of 11 in kOc3, a difference equal to the two nameless slots
    // 1300 and 1301.
    EXPECT_EQ(PageSlots(dictionary, 114, 0, 11335),
              (std::vector<std::int32_t>{1289, 1290, 1291, 1292, 1294, 1295, 1296, 1297, 1298, 1288,
                                         1299, 1300, 1301}));
    // The status figures come in fours, interface after interface: STS-1 from 3360, OC-3 from
    // 3364, OC-12 from 3368, OC-48 from 3372 and OC-192 from 3376. Hence the upper limit 3367
    // here.
    EXPECT_EQ(PageSlots(dictionary, 97017, 1284, 3367),
              (std::vector<std::int32_t>{1284, 1285, 3364, 3365, 3366, 3367}));
}

// The OC-48 configuration: level-specific second names, loop-through series, start/stop.
TEST(LineRateRowsTest, Oc48Configuration) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // A plain pointer, so it has to be turned into a std::string before a suffix can be added.
    const char* mux = "zuduvevarov.telecom.oc48.muxinterfaceconfiguration.";
    EXPECT_EQ(dictionary.FindSlot(std::string(mux) + "sts3c.selectedtimeslot"), 2545);
    EXPECT_EQ(dictionary.GetEntry(2545)->GetId(), 1068);
    // The second name drops the level: the STS-3c entry gives the STS-1 text, as do its
    // counterparts in the OC-192 and OC-12 tests. The first name is thus the only one of the two
    // that says which level is meant.
    EXPECT_EQ(dictionary.GetEntry(2545)->GetSecondName(),
              std::string(mux) + "sts1.selectedtimeslot");
    EXPECT_EQ(dictionary.GetEntry(2543)->GetSecondName(), std::string(mux) + "mode");
    struct CodeCase {
        int slot;
        const char* value;
        int code;
    };
    // Timeslot texts count from 1 and their codes from 0, so "48" is 47 and "[variable]" takes the
    // next code, 48. Letter case does not matter ("AIS-P" and "ais-p" are both 13), but an inner
    // blank does. "on" is 1 at 2647 and 0 at 2639.
    const CodeCase codes[] = {
        {2548, "STS Unequipped", -1},
        {2548, "stsunequipped", 0},
        {2548, "AIS", 2},
        {2548, "DuplicateofUsedSTS", 3},
        {2548, "RandomNoise", -1},
        {2544, "48", 47},
        {2544, "[variable]", 48},
        {2547, "1", 0},
        {2538, "AIS-P", 13},
        {2538, "ais-p", 13},
        {2538, "AIS-V", -1},
        {2638, "Ext.Clock", 2},
        {2647, "on", 1},
        {2639, "on", 0},
        {2540, "start", 1},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(dictionary.GetEntry(c.slot)->GetValueList()->FindCode(c.value), c.code)
            << c.slot << " " << c.value;
    }
    // Loop-through channels: numbered names, the slot field of the entry before, a base entry
    // that holds only the plain prefix as its second name.
    const std::string loop = std::string(mux) + "sts1.individuallevelloopthrough";
    // Channel n is stored n slots after the base entry 2552, so channel 48 is at 2552 + 48 = 2600.
    EXPECT_EQ(dictionary.FindSlot(loop + "48"), 2600);
    EXPECT_EQ(dictionary.GetEntry(2600)->GetSlot(), 2599);
    EXPECT_EQ(dictionary.GetEntry(2553)->GetId(), 1788);
    // The numbering runs from 1 to 48; neither 0 nor 49 nor the prefix without a number is a name.
    EXPECT_EQ(dictionary.FindSlot(loop + "49"), -1);
    EXPECT_EQ(dictionary.FindSlot(loop + "0"), -1);
    EXPECT_EQ(dictionary.FindSlot(loop), -1);
    EXPECT_TRUE(dictionary.GetEntry(2552)->GetName().empty());
    EXPECT_EQ(dictionary.GetEntry(2552)->GetSecondName(), loop);
    // 2617 and 2622 share the id 1792, so an id does not single out an entry.
    EXPECT_EQ(dictionary.GetEntry(2617)->GetId(), 1792);
    EXPECT_EQ(dictionary.GetEntry(2622)->GetId(), 1792);
    // The one STS-48c channel departs from the longer series: its slot field is its own slot,
    // 2623, not the one before. Its name still ends in the number 1, which the second name leaves
    // out.
    const CVariableEntry& sts48c = *dictionary.GetEntry(2623);
    EXPECT_EQ(sts48c.GetName(), std::string(mux) + "sts48c.individuallevelloopthrough1");
    EXPECT_EQ(sts48c.GetSecondName(), std::string(mux) + "sts48c.individuallevelloopthrough");
    EXPECT_EQ(sts48c.GetSlot(), 2623);
    EXPECT_EQ(sts48c.GetId(), 1794);
    // Both start/stop entries carry one name: a line reaches 2540.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.oc48.startstop"), 2540);
    EXPECT_EQ(dictionary.GetEntry(2541)->GetSecondName(), "zuduvevarov.telecom.startstop");
    // Slots 2642 to 2646 lie inside the limits but are not filed under this page.
    EXPECT_EQ(PageSlots(dictionary, 246, 2638, 2651),
              (std::vector<std::int32_t>{2638, 2639, 2640, 2641, 2647, 2648, 2649, 2650, 2651}));
    // 22 multiplex entries and the 48 + 16 + 4 + 1 = 69 loop-through channels. The channels are
    // counted by their slot fields, which also lie within the limits although most of them are one
    // lower than the slot.
    EXPECT_EQ(PageSlots(dictionary, 245, 2542, 2655).size(), 22u + 69u);
    EXPECT_EQ(PageSlots(dictionary, 97019, 2538, 3375),
              (std::vector<std::int32_t>{2538, 2539, 3372, 3373, 3374, 3375}));
}

// The OC-192 configuration: the multiplex's level groups, the loop-through families, the two
// interface entries without a name and the empty copies filed under the multiplex page.
TEST(LineRateRowsTest, Oc192Configuration) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    const std::string mux = "zuduvevarov.telecom.oc192.muxinterfaceconfiguration.";
    const std::string loop = mux + "sts1.individuallevelloopthrough";
    // The base entry is 3427, so channel 1 is at 3428 and channel 192 at 3427 + 192 = 3619.
    EXPECT_EQ(dictionary.GetEntry(3428)->GetName(), loop + "1");
    EXPECT_EQ(dictionary.GetEntry(3619)->GetName(), loop + "192");
    EXPECT_TRUE(dictionary.GetEntry(3427)->GetName().empty());
    EXPECT_EQ(dictionary.GetEntry(3427)->GetSecondName(), loop);
    // The rule for slot fields as in OC-48: a channel of a longer series points one slot back,
    // 3621 to 3620, and the single STS-192c channel points to itself.
    EXPECT_EQ(dictionary.GetEntry(3621)->GetSlot(), 3620);
    EXPECT_EQ(dictionary.GetEntry(3690)->GetSlot(), 3690);
    EXPECT_EQ(dictionary.GetEntry(3690)->GetSecondName(),
              mux + "sts192c.individuallevelloopthrough");
    // The series end where the figures in kOc192 say, at 48 channels for STS-3c and 3 for STS-48c,
    // so the next number is not a name.
    EXPECT_EQ(dictionary.FindSlot(mux + "sts3c.individuallevelloopthrough49"), -1);
    EXPECT_EQ(dictionary.FindSlot(mux + "sts48c.individuallevelloopthrough4"), -1);
    EXPECT_EQ(dictionary.GetEntry(3387)->GetName(), mux + "sts3c.selectedtimeslot");
    EXPECT_EQ(dictionary.GetEntry(3387)->GetSecondName(), mux + "sts1.selectedtimeslot");
    EXPECT_EQ(dictionary.GetEntry(3383)->GetName(),
              "zuduvevarov.telecom.oc192.disruptiontime.onoff");
    struct CodeCase {
        int slot;
        const char* value;
        int code;
    };
    const CodeCase codes[] = {
        {3382, "SONETPatternLoss", 17}, {3382, "AIS-L", 11}, {3387, "48", 47},
        {3387, "[variable]", 48},       {3387, "49", -1},    {3390, "1", 0},
        {3391, "RandomNoise", -1},      {3391, "AIS", 2},    {3391, "DuplicateofUsedSTS", 3},
        {3413, "Ext.Clock", 2},         {3423, "off", 1},    {3692, "start", 1},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(dictionary.GetEntry(c.slot)->GetValueList()->FindCode(c.value), c.code)
            << c.slot << " " << c.value;
    }
    // "1" is the only text here; unlike the 48-slot list at 3387 it has no "[variable]" next to
    // it.
    EXPECT_EQ(dictionary.GetEntry(3390)->GetValueList()->Pairs().size(), 1u);
    // Kept as registered: the 1310 nm laser, the signal power and frequency carry no values.
    for (int slot : {3415, 3416, 3422}) {
        // An empty value list and a missing handler are two different things: these three entries
        // have the first and not the second.
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetValueList()->IsEmpty()) << slot;
        EXPECT_NE(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    // 3425 keeps an id without having a handler, and 3426 has neither. Both are still expected at
    // the end of the page list below.
    EXPECT_EQ(dictionary.GetEntry(3425)->GetId(), 3273);
    EXPECT_EQ(dictionary.GetEntry(3426)->GetId(), 0);
    EXPECT_EQ(dictionary.GetHandlerId(3425), handler_ids::kNone);
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.oc192.startstop"), 3692);
    EXPECT_EQ(PageSlots(dictionary, 340, 0, 11335),
              (std::vector<std::int32_t>{3413, 3414, 3415, 3416, 3422, 3423, 3424, 3425, 3426}));
    // Under the multiplex page: the 29 copies in slot order (3411 and 3412 empty, id and slot
    // field 0), then the channels level by level.
    const auto [from, to] = dictionary.PageEntries().equal_range(352);
    // Ids and slot fields are gathered side by side, so that one index means the same pair in
    // both. PageSlots would give the fields alone.
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> fields;
    for (auto it = from; it != to; ++it) {
        ids.push_back(it->second.entry.GetId());
        fields.push_back(it->second.entry.GetSlot());
    }
    // 289 pairs. The assertion comes first because the checks below index up to 29 and read the
    // last element.
    ASSERT_EQ(ids.size(), 29u + 192u + 48u + 16u + 3u + 1u);
    EXPECT_EQ(ids[0], 4910);
    // With the copies in slot order from 3384, index 26 is 3384 + 26 = 3410, the last one that is
    // not empty.
    EXPECT_EQ(fields[26], 3410);
    EXPECT_EQ(ids[27], 0);
    EXPECT_EQ(fields[28], 0);
    // Index 29 is the first channel, STS-1 number 1. It is stored at 3428, and its slot field is
    // the 3427 checked next.
    EXPECT_EQ(ids[29], 1788);
    EXPECT_EQ(fields[29], 3427);
    // The single STS-192c channel ends the page. It has the same id, 1794, as the single STS-48c
    // channel of OC-48.
    EXPECT_EQ(ids.back(), 1794);
    // The status figures have lower slots than the two disruption time entries and are still filed
    // after them, so the lower limit has to be 3376 and not 3382.
    EXPECT_EQ(PageSlots(dictionary, 97020, 3376, 3383),
              (std::vector<std::int32_t>{3382, 3383, 3376, 3377, 3378, 3379}));
}

// The OC-12 configuration: one row of the listing for three levels, the loop-through families,
// the entries with a second name alone or nothing, and the start/stop entries.
TEST(LineRateRowsTest, Oc12Configuration) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    const std::string mux = "zuduvevarov.telecom.oc12.muxinterfaceconfiguration.";
    EXPECT_EQ(dictionary.GetEntry(1865)->GetName(), mux + "sts3c.selectedtimeslot");
    EXPECT_EQ(dictionary.GetEntry(1865)->GetSecondName(), mux + "sts1.selectedtimeslot");
    // The default entry of this level is at 914, among slots otherwise checked as STS-1 entries,
    // while its neighbour for switching all off is at 1894. A search limited to the range from
    // 1858 would miss it.
    EXPECT_EQ(dictionary.GetEntry(914)->GetName(), mux + "sts12c.default");
    EXPECT_EQ(dictionary.GetEntry(1894)->GetName(), mux + "sts12c.setalloff");
    // Twelve timeslots and "[variable]" make 13 pairs. Text n has the code n - 1, so "12" at index
    // 11 is 11, and "[variable]" follows with 12.
    const auto timeslots = dictionary.GetEntry(1864)->GetValueList()->Pairs();
    ASSERT_EQ(timeslots.size(), 13u);
    EXPECT_EQ(timeslots[11].GetText(), "12");
    EXPECT_EQ(timeslots[11].GetCode(), 11);
    EXPECT_EQ(timeslots[12].GetText(), "[variable]");
    EXPECT_EQ(timeslots[12].GetCode(), 12);
    EXPECT_EQ(dictionary.GetEntry(1866)->GetValueList()->Pairs().size(), 1u);
    EXPECT_EQ(dictionary.GetEntry(1867)->GetValueList()->FindCode("RandomNoise"), -1);
    EXPECT_EQ(dictionary.GetEntry(1858)->GetValueList()->FindCode("DS3PatternLoss"), 6);
    EXPECT_EQ(dictionary.GetEntry(1911)->GetValueList()->FindCode("on"), 0);
    // The handlers by level.
    EXPECT_EQ(dictionary.GetHandlerId(1865), dictionary.GetHandlerId(1868));
    // The handler depends on the level of an entry, so 1864, 1865 and 1866 must not be given a
    // common one when rows are merged or copied.
    EXPECT_NE(dictionary.GetHandlerId(1865), dictionary.GetHandlerId(1864));
    EXPECT_NE(dictionary.GetHandlerId(1866), dictionary.GetHandlerId(1865));
    // Loop-through: the STS-1 channel 12 points at the entry before it; no channel 13.
    const std::string loop = mux + "sts1.individuallevelloopthrough";
    // Channel 12 is 12 slots after the base entry 1870.
    EXPECT_EQ(dictionary.FindSlot(loop + "12"), 1882);
    EXPECT_EQ(dictionary.GetEntry(1882)->GetSlot(), 1881);
    EXPECT_EQ(dictionary.FindSlot(loop + "13"), -1);
    EXPECT_EQ(dictionary.FindSlot(loop), -1);
    EXPECT_EQ(dictionary.GetEntry(1888)->GetSecondName(),
              mux + "sts12c.individuallevelloopthrough");
    // Kept as registered: 1870 and 1883 carry a second name alone, 1914 and 1915 nothing.
    for (int slot : {1870, 1883}) {
        // 1870 comes right before the twelve STS-1 channels, as 2552 and 3427 do in the other
        // interfaces. It holds the series prefix as a second name, which is why looking up the
        // prefix fails above.
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_FALSE(dictionary.GetEntry(slot)->GetSecondName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    for (int slot : {1914, 1915}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetSecondName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    // The start/stop entries go to the routine that starts or stops the named test with 1 or 0.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.oc12.startstop"), 1860);
    EXPECT_EQ(dictionary.GetHandlerId(1860), handler_ids::kStartStopClearVariable);
    // The second entry of the pair gets the same handler, just as 1286 and 1287 do not differ in
    // purpose by name for OC-3.
    EXPECT_EQ(dictionary.GetHandlerId(1861), handler_ids::kStartStopClearVariable);
    EXPECT_EQ(dictionary.GetEntry(1860)->GetValueList()->FindCode("start"), 1);
    const auto multiplex = PageSlots(dictionary, 244, 0, 11335);
    // 17 multiplex entries and 12 + 4 + 1 = 17 loop-through channels. The check must pass before
    // the first 17 are cut out of the vector.
    ASSERT_EQ(multiplex.size(), 34u);
    // The multiplex entries come as one run before any channel. Within it 912 to 914 are last
    // although their slots are the lowest, so the page follows the order of filing.
    EXPECT_EQ(std::vector<std::int32_t>(multiplex.begin(), multiplex.begin() + 17),
              (std::vector<std::int32_t>{1862, 1863, 1864, 1865, 1866, 1867, 1868, 1869, 1889, 1890,
                                         1891, 1892, 1893, 1894, 912, 913, 914}));
    // The last pair is the single STS-12c channel, whose slot field is its own slot.
    EXPECT_EQ(multiplex.back(), 1888);
    EXPECT_EQ(PageSlots(dictionary, 243, 0, 11335).size(), 9u);
    // Two disruption time entries and then the four status figures from 3368, the same arrangement
    // as for the other interfaces.
    EXPECT_EQ(PageSlots(dictionary, 97018, 1858, 3371),
              (std::vector<std::int32_t>{1858, 1859, 3368, 3369, 3370, 3371}));
}

} // namespace line_rate_rows_test
