/*
 * Checks the variable dictionary that the T-carrier and STM-n registrations build: how many
 * variables each call adds, which slot, name, id, handler and value codes they end up with, and in
 * what order they are filed under page keys. The Figure tables hold the expected count for each
 * registration name and drive the counting, waiting-list and page-pair tests. Alone builds a
 * dictionary from a single registration, which isolates one block, while the spot checks build the
 * whole list because they look at slots from many registrations. Language 0 is the English build
 * and 1 the French one.
 */
#include "src/variables/tables/RegistrationOrder.h"
#include "tests/variables/tables/RowFigures.h"

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace carrier_rows_test {

// Registrations of the T-carrier and STM-n families as the call list names them, with the number
// of variables each registers as its one-line summary gives it.
using row_figures::ExpectFigures;
using row_figures::Figure;
using row_figures::FindStep;
using row_figures::NamedWithHandler;

// A T-carrier performance block comes as five calls: G.821 with 14 variables, G.826 in and out of
// service with 17 each, and M.2100 in and out of service with 10 each, 68 together. DS1, DS3 and
// DS3 carrying DS1 give 3 x 68 = 204 of the 544 here. The names are keys for FindStep, so they
// must match the registered spelling exactly, and a changed count has to be carried over to the
// totals in EverySubsystemRegistersItsVariables.
constexpr Figure kSubsystem24[] = {
    {"RegisterM13MuxInterfaceConfigurationVariables", 10},
    {"RegisterM13MuxInterfaceConfigurationIndividualDS1LevelLoopThroughVariables", 28},
    {"RegisterM13GeneratorErrorGenerationVariables", 5},
    {"RegisterM13GeneratorVariables", 3},
    {"RegisterM13GeneratorFramingVariables", 2},
    {"RegisterM13Variables", 5},
    {"RegisterM13SDHMuxInterfaceConfigurationVariables", 10},
    {"RegisterM13SDHMuxInterfaceConfigurationIndividualE1LevelLoopThroughVariables", 21},
    {"RegisterDs1InterfaceConfigurationVariables", 8},
    {"RegisterDs1GeneratorFramingVariables", 1},
    {"RegisterDs1GeneratorTestPatternVariables", 1},
    {"RegisterDs1GeneratorUserPatternVariables", 3},
    {"RegisterDs1GeneratorLineCodingVariables", 1},
    {"RegisterDs1Variables", 5},
    {"RegisterDs1GeneratorErrorGenerationVariables", 9},
    {"RegisterDs1GeneratorErrorRateGenerationVariables", 3},
    {"RegisterDs1StartStopVariables", 7},
    {"RegisterDs1PowerVariables", 3},
    {"RegisterDs1AnalyzerAutoDetectVariables", 3},
    {"RegisterDs1AnalyzerClockSlipsEnableVariables", 1},
    {"RegisterSonetStatusDs1StatusSlipVariables", 29},
    {"RegisterSonetPmDs1G821Variables", 14},
    {"RegisterSonetPmDs1G826IsmVariables", 17},
    {"RegisterSonetPmDs1G826OosmVariables", 17},
    {"RegisterSonetPmDs1M2100IsmVariables", 10},
    {"RegisterSonetPmDs1M2100OosmVariables", 10},
    {"RegisterDs3InterfaceConfigurationVariables", 10},
    {"RegisterDs3GeneratorFramingVariables", 1},
    {"RegisterDs3GeneratorTestPatternVariables", 1},
    {"RegisterDs3GeneratorUserPatternVariables", 3},
    {"RegisterDs3Variables", 3},
    {"RegisterDs3GeneratorErrorGenerationVariables", 9},
    {"RegisterDs3GeneratorErrorRateGenerationVariables", 3},
    {"RegisterDs3StartStopVariables", 6},
    {"RegisterDs3PowerVariables", 3},
    {"RegisterDs3AnalyzerAutoDetectVariables", 3},
    {"RegisterDs3FeacVariables", 37},
    {"RegisterDs3AnalyzerClockSlipsEnableVariables", 1},
    {"RegisterSonetStatusDs3StatusSlipVariables", 29},
    {"RegisterSonetPmDs3G821Variables", 14},
    {"RegisterSonetPmDs3G826IsmVariables", 17},
    {"RegisterSonetPmDs3G826OosmVariables", 17},
    {"RegisterSonetPmDs3M2100IsmVariables", 10},
    {"RegisterSonetPmDs3M2100OosmVariables", 10},
    {"RegisterSonetPmDs3Ds1G821Variables", 14},
    {"RegisterSonetPmDs3Ds1G826IsmVariables", 17},
    {"RegisterSonetPmDs3Ds1G826OosmVariables", 17},
    {"RegisterSonetPmDs3Ds1M2100IsmVariables", 10},
    {"RegisterSonetPmDs3Ds1M2100OosmVariables", 10},
    {"RegisterDS3DisruptionTimeVariables", 2},
    {"RegisterSonetStatusDisruptionTimeDS3Variables", 4},
    {"RegisterVT15MuxInterfaceConfigurationVariables", 9},
    {"RegisterVT15MuxInterfaceConfigurationIndividualLevelLoopThroughVariables", 28},
    {"RegisterVT2MuxInterfaceConfigurationVariables", 9},
    {"RegisterVT2MuxInterfaceConfigurationIndividualLevelLoopThroughVariables", 21},
};

// The sum is built from four parts: 35 for the ten disruption and configuration calls, 48 for the
// three section blocks (17 + 17 + 14), 80 for the AU-4 path (14 + 19 + 19 + 14 + 14) and 6 x 68 =
// 408 for the six signals carried in it. That makes 571.
constexpr Figure kSubsystem25[] = {
    {"RegisterSTM64DisruptionTimeVariables", 2},
    {"RegisterSdhStatusDisruptionTimeSTM64Variables", 4},
    {"RegisterSTM64InterfaceConfigurationVariables", 5},
    {"RegisterSTM64AU3MuxConfigurationVariables", 6},
    {"RegisterSTM64AU4MuxConfigurationVariables", 2},
    {"RegisterSTM64AU4MuxConfigurationModeAU4Variables", 4},
    {"RegisterSTM64AU4MuxConfigurationModeAU41CVariables", 3},
    {"RegisterSTM64AU4MuxConfigurationModeAU44CVariables", 3},
    {"RegisterSTM64AU4MuxConfigurationModeAU416CVariables", 3},
    {"RegisterSTM64AU4MuxConfigurationModeAU464CVariables", 3},
    {"RegisterSdhPmStm64RG829IsmVariables", 17},
    {"RegisterSdhPmStm64MG829IsmVariables", 17},
    {"RegisterSdhPmStm64MM2101IsmVariables", 14},
    {"RegisterSdhPmStm64Au4G821Variables", 14},
    {"RegisterSdhPmStm64Au4G828IsmVariables", 19},
    {"RegisterSdhPmStm64Au4G828OosmVariables", 19},
    {"RegisterSdhPmStm64Au4M2101IsmVariables", 14},
    {"RegisterSdhPmStm64Au4M2101OosmVariables", 14},
    {"RegisterSdhPmStm64Au4Ds3G821Variables", 14},
    {"RegisterSdhPmStm64Au4Ds3G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au4Ds3G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au4Ds3M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au4Ds3M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au4Ds3Ds1G821Variables", 14},
    {"RegisterSdhPmStm64Au4Ds3Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au4Ds3Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au4Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au4Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au4E3G821Variables", 14},
    {"RegisterSdhPmStm64Au4E3G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au4E3G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au4E3M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au4E3M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au4E3E1G821Variables", 14},
    {"RegisterSdhPmStm64Au4E3E1G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au4E3E1G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au4E3E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au4E3E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au4Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm64Au4Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au4Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au4Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au4Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au4Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm64Au4Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au4Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au4Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au4Vc12E1M2100OosmVariables", 10},
};

// The AU-3 path and its two tributary signals take 80 + 68 + 68 = 216 variables, and the three
// concatenated AU-4 sizes take 80 each, 456 in all. This matches the slots checked further down:
// AU-3 starts at 10138, the 4c block ends at 10138 + 216 + 79 = 10433, and the 64c block ends at
// 10593.
constexpr Figure kSubsystem26[] = {
    {"RegisterSdhPmStm64Au3G821Variables", 14},
    {"RegisterSdhPmStm64Au3G828IsmVariables", 19},
    {"RegisterSdhPmStm64Au3G828OosmVariables", 19},
    {"RegisterSdhPmStm64Au3M2101IsmVariables", 14},
    {"RegisterSdhPmStm64Au3M2101OosmVariables", 14},
    {"RegisterSdhPmStm64Au3Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm64Au3Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au3Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au3Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au3Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au3Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm64Au3Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm64Au3Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm64Au3Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm64Au3Vc12E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm64Au4x4cG821Variables", 14},
    {"RegisterSdhPmStm64Au4x4cG828IsmVariables", 19},
    {"RegisterSdhPmStm64Au4x4cG828OosmVariables", 19},
    {"RegisterSdhPmStm64Au4x4cM2101IsmVariables", 14},
    {"RegisterSdhPmStm64Au4x4cM2101OosmVariables", 14},
    {"RegisterSdhPmStm64Au4x16cG821Variables", 14},
    {"RegisterSdhPmStm64Au4x16cG828IsmVariables", 19},
    {"RegisterSdhPmStm64Au4x16cG828OosmVariables", 19},
    {"RegisterSdhPmStm64Au4x16cM2101IsmVariables", 14},
    {"RegisterSdhPmStm64Au4x16cM2101OosmVariables", 14},
    {"RegisterSdhPmStm64Au4x64cG821Variables", 14},
    {"RegisterSdhPmStm64Au4x64cG828IsmVariables", 19},
    {"RegisterSdhPmStm64Au4x64cG828OosmVariables", 19},
    {"RegisterSdhPmStm64Au4x64cM2101IsmVariables", 14},
    {"RegisterSdhPmStm64Au4x64cM2101OosmVariables", 14},
};

// The performance part has the same shape as for STM-64: 48 + 80 + 408 = 536. The other 80 come
// from the first ten calls, 48 of them from the individual loop-through family, whose slots
// StmConfigurationSpotChecks walks one by one.
constexpr Figure kSubsystem27[] = {
    {"RegisterSTM16Variables", 2},
    {"RegisterSdhStatusDisruptionTimeSTM16Variables", 4},
    {"RegisterSTM16InterfaceConfigurationVariables", 5},
    {"RegisterSTM16AU3MuxConfigurationVariables", 6},
    {"RegisterSTM16AU3MuxConfigurationIndividualLevelLoopThroughVariables", 48},
    {"RegisterSTM16AU4MuxConfigurationVariables", 3},
    {"RegisterSTM16AU4MuxConfigurationModeAU4Variables", 3},
    {"RegisterSTM16AU4MuxConfigurationModeAU41CVariables", 3},
    {"RegisterSTM16AU4MuxConfigurationModeAU44CVariables", 3},
    {"RegisterSTM16AU4MuxConfigurationModeAU416CVariables", 3},
    {"RegisterSdhPmStm16RG829IsmVariables", 17},
    {"RegisterSdhPmStm16MG829IsmVariables", 17},
    {"RegisterSdhPmStm16MM2101IsmVariables", 14},
    {"RegisterSdhPmStm16Au4G821Variables", 14},
    {"RegisterSdhPmStm16Au4G828IsmVariables", 19},
    {"RegisterSdhPmStm16Au4G828OosmVariables", 19},
    {"RegisterSdhPmStm16Au4M2101IsmVariables", 14},
    {"RegisterSdhPmStm16Au4M2101OosmVariables", 14},
    {"RegisterSdhPmStm16Au4Ds3G821Variables", 14},
    {"RegisterSdhPmStm16Au4Ds3G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au4Ds3G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au4Ds3M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au4Ds3M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au4Ds3Ds1G821Variables", 14},
    {"RegisterSdhPmStm16Au4Ds3Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au4Ds3Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au4Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au4Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au4E3G821Variables", 14},
    {"RegisterSdhPmStm16Au4E3G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au4E3G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au4E3M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au4E3M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au4E3E1G821Variables", 14},
    {"RegisterSdhPmStm16Au4E3E1G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au4E3E1G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au4E3E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au4E3E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au4Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm16Au4Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au4Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au4Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au4Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au4Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm16Au4Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au4Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au4Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au4Vc12E1M2100OosmVariables", 10},
};

// Again 216 for the AU-3 side, then 80 for 4c and 80 for 16c, which gives 376. There is no 64c
// group at this rate, hence 25 calls where the STM-64 table has 30.
constexpr Figure kSubsystem28[] = {
    {"RegisterSdhPmStm16Au3G821Variables", 14},
    {"RegisterSdhPmStm16Au3G828IsmVariables", 19},
    {"RegisterSdhPmStm16Au3G828OosmVariables", 19},
    {"RegisterSdhPmStm16Au3M2101IsmVariables", 14},
    {"RegisterSdhPmStm16Au3M2101OosmVariables", 14},
    {"RegisterSdhPmStm16Au3Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm16Au3Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au3Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au3Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au3Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au3Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm16Au3Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm16Au3Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm16Au3Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm16Au3Vc12E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm16Au4x4cG821Variables", 14},
    {"RegisterSdhPmStm16Au4x4cG828IsmVariables", 19},
    {"RegisterSdhPmStm16Au4x4cG828OosmVariables", 19},
    {"RegisterSdhPmStm16Au4x4cM2101IsmVariables", 14},
    {"RegisterSdhPmStm16Au4x4cM2101OosmVariables", 14},
    {"RegisterSdhPmStm16Au4x16cG821Variables", 14},
    {"RegisterSdhPmStm16Au4x16cG828IsmVariables", 19},
    {"RegisterSdhPmStm16Au4x16cG828OosmVariables", 19},
    {"RegisterSdhPmStm16Au4x16cM2101IsmVariables", 14},
    {"RegisterSdhPmStm16Au4x16cM2101OosmVariables", 14},
};

// Four carried signals stand here, not six: 41 + 48 + 80 + 4 x 68 = 441. The VC-11 and VC-12
// blocks of the AU-4 path open the next table, so moving a row between the two changes the totals
// of both subsystems.
constexpr Figure kSubsystem29[] = {
    {"RegisterSTM4DisruptionTimeVariables", 2},
    {"RegisterSdhStatusDisruptionTimeSTM4Variables", 4},
    {"RegisterSTM4InterfaceConfigurationVariables", 5},
    {"RegisterSTM4AU3MuxConfigurationVariables", 6},
    {"RegisterSTM4AU3MuxConfigurationIndividualLevelLoopThroughVariables", 12},
    {"RegisterSTM4AU4MuxConfigurationVariables", 2},
    {"RegisterSTM4AU4MuxConfigurationModeAU4Variables", 4},
    {"RegisterSTM4AU4MuxConfigurationModeAU41CVariables", 3},
    {"RegisterSTM4AU4MuxConfigurationModeAU44CVariables", 3},
    {"RegisterSdhPmStm4RG829IsmVariables", 17},
    {"RegisterSdhPmStm4MG829IsmVariables", 17},
    {"RegisterSdhPmStm4MM2101IsmVariables", 14},
    {"RegisterSdhPmStm4Au4G821Variables", 14},
    {"RegisterSdhPmStm4Au4G828IsmVariables", 19},
    {"RegisterSdhPmStm4Au4G828OosmVariables", 19},
    {"RegisterSdhPmStm4Au4M2101IsmVariables", 14},
    {"RegisterSdhPmStm4Au4M2101OosmVariables", 14},
    {"RegisterSdhPmStm4Au4Ds3G821Variables", 14},
    {"RegisterSdhPmStm4Au4Ds3G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au4Ds3G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au4Ds3M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au4Ds3M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au4Ds3Ds1G821Variables", 14},
    {"RegisterSdhPmStm4Au4Ds3Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au4Ds3Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au4Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au4Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au4E3G821Variables", 14},
    {"RegisterSdhPmStm4Au4E3G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au4E3G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au4E3M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au4E3M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au4E3E1G821Variables", 14},
    {"RegisterSdhPmStm4Au4E3E1G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au4E3E1G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au4E3E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au4E3E1M2100OosmVariables", 10},
};

// Two carried signals of the AU-4 path (136), the AU-3 side (216) and the 4c path (80) add up to
// 432 over 30 calls.
constexpr Figure kSubsystem30[] = {
    {"RegisterSdhPmStm4Au4Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm4Au4Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au4Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au4Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au4Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au4Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm4Au4Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au4Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au4Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au4Vc12E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au3G821Variables", 14},
    {"RegisterSdhPmStm4Au3G828IsmVariables", 19},
    {"RegisterSdhPmStm4Au3G828OosmVariables", 19},
    {"RegisterSdhPmStm4Au3M2101IsmVariables", 14},
    {"RegisterSdhPmStm4Au3M2101OosmVariables", 14},
    {"RegisterSdhPmStm4Au3Vc11Ds1G821Variables", 14},
    {"RegisterSdhPmStm4Au3Vc11Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au3Vc11Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au3Vc11Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au3Vc11Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au3Vc12E1G821Variables", 14},
    {"RegisterSdhPmStm4Au3Vc12E1G826IsmVariables", 17},
    {"RegisterSdhPmStm4Au3Vc12E1G826OosmVariables", 17},
    {"RegisterSdhPmStm4Au3Vc12E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm4Au3Vc12E1M2100OosmVariables", 10},
    {"RegisterSdhPmStm4Au4x4cG821Variables", 14},
    {"RegisterSdhPmStm4Au4x4cG828IsmVariables", 19},
    {"RegisterSdhPmStm4Au4x4cG828OosmVariables", 19},
    {"RegisterSdhPmStm4Au4x4cM2101IsmVariables", 14},
    {"RegisterSdhPmStm4Au4x4cM2101OosmVariables", 14},
};

// Some calls are spelled with "Stm1x" and others of the same path with "Stm1"; the M.2101 and
// M.2100 rows use the short form. Both spellings have to stay as they are, since they are looked
// up by text. The STM-1E calls at the end add 20 variables, which brings the sum to 449.
constexpr Figure kSubsystem31[] = {
    {"RegisterSTM1DisruptionTimeVariables", 2},
    {"RegisterSdhStatusDisruptionTimeSTM1Variables", 4},
    {"RegisterSTM1InterfaceConfigurationVariables", 5},
    {"RegisterSTM1AU3MuxConfigurationVariables", 4},
    {"RegisterSTM1AU3MuxConfigurationIndividualLevelLoopThroughVariables", 3},
    {"RegisterSTM1AU4MuxConfigurationVariables", 3},
    {"RegisterSTM1AU4MuxConfigurationModeAU4Variables", 3},
    {"RegisterSTM1AU4MuxConfigurationModeAU41CVariables", 3},
    {"RegisterSTM1AU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariables", 1},
    {"RegisterSTM1AU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariables", 1},
    {"RegisterSdhPmStm1RG829IsmVariables", 17},
    {"RegisterSdhPmStm1MG829IsmVariables", 17},
    {"RegisterSdhPmStm1MM2101IsmVariables", 14},
    {"RegisterSdhPmStm1xAu4G821Variables", 14},
    {"RegisterSdhPmStm1xAu4G828IsmVariables", 19},
    {"RegisterSdhPmStm1xAu4G828OosmVariables", 19},
    {"RegisterSdhPmStm1Au4M2101IsmVariables", 14},
    {"RegisterSdhPmStm1Au4M2101OosmVariables", 14},
    {"RegisterSdhPmStm1xAu4Ds3G821Variables", 14},
    {"RegisterSdhPmStm1xAu4Ds3G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu4Ds3G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au4Ds3M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au4Ds3M2100OosmVariables", 10},
    {"RegisterSdhPmStm1xAu4Ds3Ds1G821Variables", 14},
    {"RegisterSdhPmStm1xAu4Ds3Ds1G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu4Ds3Ds1G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au4Ds3Ds1M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au4Ds3Ds1M2100OosmVariables", 10},
    {"RegisterSdhPmStm1xAu4E3G821Variables", 14},
    {"RegisterSdhPmStm1xAu4E3G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu4E3G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au4E3M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au4E3M2100OosmVariables", 10},
    {"RegisterSdhPmStm1xAu4E3E1G821Variables", 14},
    {"RegisterSdhPmStm1xAu4E3E1G826IsmVariables", 17},
    {"RegisterSdhPmStm1xAu4E3E1G826OosmVariables", 17},
    {"RegisterSdhPmStm1Au4E3E1M2100IsmVariables", 10},
    {"RegisterSdhPmStm1Au4E3E1M2100OosmVariables", 10},
    {"RegisterSTM1EInterfaceConfigurationVariables", 3},
    {"RegisterSTM1EAU3MuxConfigurationVariables", 4},
    {"RegisterSTM1EAU3MuxConfigurationIndividualLevelLoopThroughVariables", 3},
    {"RegisterSTM1EAU4MuxConfigurationVariables", 2},
    {"RegisterSTM1EAU4MuxConfigurationModeAU4Variables", 3},
    {"RegisterSTM1EAU4MuxConfigurationModeAU41CVariables", 3},
    {"RegisterSTM1EAU4MuxConfigurationModeAU4IndividualLevelLoopThroughVariables", 1},
    {"RegisterSTM1EAU4MuxConfigurationModeAU41CIndividualLevelLoopThroughVariables", 1},
};
// Builds a language-0 dictionary holding one registration, so that its page entries are not mixed
// with those of other blocks. A name FindStep does not know is reported but does not stop the
// test, because a fatal gtest assertion needs a function returning void. The null call passed in
// that case keeps the missing step from being dereferenced here.
CVariableDictionary Alone(const char* name) {
    const RegistrationStep* step = FindStep(name);
    EXPECT_NE(step, nullptr) << name;
    const RegistrationStep steps[] = {{1, name, step != nullptr ? step->call : nullptr}};
    return CVariableDictionary(0, steps, {});
}

// Collects the slots filed under one page key, in the order the dictionary keeps them, which
// several tests compare directly. The value comes from the entry's own GetSlot, and that is not
// always its position in the dictionary: the entry at position 221 answers 220. An unknown key
// gives an empty vector, so callers check the size before they index or call front().
std::vector<std::int32_t> PageSlots(const CVariableDictionary& dictionary, int key) {
    std::vector<std::int32_t> slots;
    const auto [from, to] = dictionary.PageEntries().equal_range(key);
    for (auto it = from; it != to; ++it) {
        slots.push_back(it->second.entry.GetSlot());
    }
    return slots;
}

// Pairs one table with the totals it has to reach. The span only refers to the table, which is a
// namespace-level constant and therefore outlives it.
struct Family {
    std::span<const Figure> figures;
    int calls;
    int variables;
};

// Each subsystem: its calls and variables as the summaries count them.
TEST(CarrierRowsTest, EverySubsystemRegistersItsVariables) {
    const Family subsystems[] = {
        {kSubsystem24, 55, 544}, {kSubsystem25, 48, 571}, {kSubsystem26, 30, 456},
        {kSubsystem27, 48, 616}, {kSubsystem28, 25, 376}, {kSubsystem29, 37, 441},
        {kSubsystem30, 30, 432}, {kSubsystem31, 46, 449},
    };
    // Both sums are taken from the table above, not from a dictionary, so the two checks after the
    // loop tie the eight rows together: 55 + 48 + 30 + 48 + 25 + 37 + 30 + 46 = 319 calls.
    // Changing a row means changing the grand total too.
    int calls = 0;
    int variables = 0;
    for (const auto& subsystem : subsystems) {
        // The first registration name of the table labels failures raised inside ExpectFigures,
        // which would otherwise not tell which of the eight subsystems was being counted.
        SCOPED_TRACE(subsystem.figures.front().name);
        ExpectFigures(subsystem.figures, subsystem.calls, subsystem.variables);
        calls += subsystem.calls;
        variables += subsystem.variables;
    }
    EXPECT_EQ(calls, 319);
    EXPECT_EQ(variables, 3885);
}

// A registration can end up in the waiting list without counting as a problem, so both are looked
// at. Other families may still wait; the test fails only if a waiting step carries a name from one
// of the eight tables.
TEST(CarrierRowsTest, TheWholeListBuildsWithoutProblemsAndWaitsForNoneOfThem) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    EXPECT_TRUE(dictionary.RegistrationProblems().empty());
    const std::span<const Figure> families[] = {kSubsystem24, kSubsystem25, kSubsystem26,
                                                kSubsystem27, kSubsystem28, kSubsystem29,
                                                kSubsystem30, kSubsystem31};
    for (const auto& step : dictionary.WaitingRegistrations()) {
        for (const auto& family : families) {
            for (const auto& figure : family) {
                // The names are C strings, so the text is compared; a plain inequality would
                // compare addresses and could pass for equal names.
                EXPECT_STRNE(step.name, figure.name);
            }
        }
    }
}

// Picks slots from inside and at the ends of the performance blocks, where one variable too many
// or too few earlier in a run would shift the name that is found there.
TEST(CarrierRowsTest, PerformanceSpotChecks) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    struct Spot {
        int slot;
        const char* name;
    };
    // The numbers follow from the block sizes. The 16c M.2101 in-service block starts at 10486;
    // the 64c one lies a whole path of 80 further on, at 10566, and its fe_uas is the eleventh
    // variable, so it is expected at 10566 + 10 = 10576. In a G.821 block fe_uas is the tenth, as
    // in 543 + 9 = 552.
    const Spot spots[] = {
        {543, "advancedfeature.sonetstatus.pm.ds1.g821.efs"},
        {552, "advancedfeature.sonetstatus.pm.ds1.g821.fe_uas"},
        {600, "advancedfeature.sonetstatus.pm.ds1.m2100ism.fe_uas"},
        {751, "advancedfeature.sonetstatus.pm.ds3.ds1.g826oosm.fe_bber"},
        {889, "advancedfeature.sonetstatus.pm.ds3.ds1.m2100oosm.fe_sesr"},
        {9554, "advancedfeature.sdhstatus.pm.stm64r.g829ism.efs"},
        {9632, "advancedfeature.sdhstatus.pm.stm64m.m2101ism.fe_uas"},
        {9739, "advancedfeature.sdhstatus.pm.stm64.au4.ds3.g821.fe_uas"},
        {9884, "advancedfeature.sdhstatus.pm.stm64.au4.e3.g826ism.bbe"},
        {10138, "advancedfeature.sdhstatus.pm.stm64.au3.g821.efs"},
        {10433, "advancedfeature.sdhstatus.pm.stm64.au4_4c.m2101oosm.fe_bber"},
        {10438, "advancedfeature.sdhstatus.pm.stm64.au4_16c.g821.degmin"},
        {10576, "advancedfeature.sdhstatus.pm.stm64.au4_64c.m2101ism.fe_uas"},
        {8574, "advancedfeature.sdhstatus.pm.stm16m.m2101ism.fe_uas"},
        {8962, "advancedfeature.sdhstatus.pm.stm16.au4.vc11.ds1.g826ism.bbe"},
        {9142, "advancedfeature.sdhstatus.pm.stm16.au3.m2101ism.fe_uas"},
        {9455, "advancedfeature.sdhstatus.pm.stm16.au4_16c.m2101oosm.fe_bber"},
        {7602, "advancedfeature.sdhstatus.pm.stm4m.m2101ism.fe_uas"},
        {7755, "advancedfeature.sdhstatus.pm.stm4.au4.ds3.m2100ism.fe_uas"},
        {8087, "advancedfeature.sdhstatus.pm.stm4.au4.vc12.e1.g826oosm.fe_bber"},
        {8323, "advancedfeature.sdhstatus.pm.stm4.au3.vc12.e1.m2100oosm.fe_sesr"},
        {8403, "advancedfeature.sdhstatus.pm.stm4.au4_4c.m2101oosm.fe_bber"},
        {6627, "advancedfeature.sdhstatus.pm.stm1r.g829ism.efs"},
        {6723, "advancedfeature.sdhstatus.pm.stm1.au4.g821.efs"},
        {7074, "advancedfeature.sdhstatus.pm.stm1.au4.e3.e1.m2100oosm.fe_sesr"},
    };
    for (const auto& spot : spots) {
        const CVariableEntry& entry = *dictionary.GetEntry(spot.slot);
        EXPECT_EQ(entry.GetName(), spot.name) << spot.slot;
        // Performance variables carry the same text as first and second name and use the slot
        // number as their id. Configuration entries do neither as a rule: slot 765 has id 2146,
        // and the loop-through channels share one second name.
        EXPECT_EQ(entry.GetSecondName(), spot.name) << spot.slot;
        EXPECT_EQ(entry.GetId(), spot.slot);
        EXPECT_EQ(entry.GetValueList()->FindCode("[variable]"), 0) << spot.slot;
    }
    // Slots no registration writes stay empty.
    std::vector<int> empty = {10594, 10595, 8493, 8494, 8495};
    // These are 14 slots, the size of one M.2101 block. They follow the STM-16 multiplex section
    // block, which has fe_uas at 8574 and so runs from 8564 to 8577. The slots 10594 and 10595
    // likewise come directly after the last 64c variable at 10593.
    for (int slot = 8578; slot <= 8591; ++slot) {
        empty.push_back(slot);
    }
    // An empty slot still has an entry that can be read; it is recognised by its empty name
    // together with the handler id kNone.
    for (int slot : empty) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    // The STM-1 names are written "STM1" for some blocks and "Stm1" for others; a script line
    // reaches the slot whichever it writes.
    EXPECT_EQ(dictionary.FindSlot("AdvancedFeature.SDHStatus.PM.STM1.Au4.G821.ES"), 6725);
    // The stored names are lower case, so these lookups also show that case is ignored. The slot
    // fits the layout: 6723 is the first of the path, and 14 + 19 + 19 variables of G.821 and the
    // two G.828 blocks lead to 6775.
    EXPECT_EQ(dictionary.FindSlot("AdvancedFeature.SDHStatus.PM.Stm1.Au4.M2101ISM.ES"), 6775);
    // The handlers: the SONET side reads the T-carrier blocks, the SDH side the STM blocks.
    EXPECT_EQ(dictionary.GetHandlerId(543), handler_ids::kSonetStatusVariable);
    EXPECT_EQ(dictionary.GetHandlerId(889), handler_ids::kSonetStatusVariable);
    // Slots from all four STM rates, among them the last one of the STM-64 range, so that a block
    // filed with the SONET handler by mistake would show up.
    for (int slot : {9554, 10593, 8944, 9295, 7524, 8403, 6627, 7074}) {
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kSDHStatusVariable) << slot;
    }
}

// Page pairs are what a page key leads to, and their order is independent of slot order. The
// blocks are built one at a time with Alone, since in the full dictionary a key such as 153 would
// gather the pairs of many blocks and neither size nor position could be checked.
TEST(CarrierRowsTest, PagePairsOfTheBlocks) {
    // The DS1 G.821 block files its 14 pairs under the detection dialog's DS1 key.
    const CVariableDictionary ds1 = Alone("RegisterSonetPmDs1G821Variables");
    const auto pairs = PageSlots(ds1, 125);
    ASSERT_EQ(pairs.size(), 14u);
    EXPECT_EQ(pairs.front(), 543);
    // The temporary dictionary may go away at the end of this statement because PageSlots hands
    // back a vector of its own.
    EXPECT_EQ(PageSlots(Alone("RegisterSonetPmDs3Ds1M2100OosmVariables"), 132).size(), 10u);
    // Under key 153 the AU-4-16c M.2101 in-service pairs stand FE_UAS eighth.
    const CVariableDictionary au4x16c = Alone("RegisterSdhPmStm64Au4x16cM2101IsmVariables");
    // The vector is compared in order. Seven slots run on from 10486 to 10492, then 10496 is drawn
    // forward, and 10493 to 10495 follow before the sequence resumes at 10497. Sorting either side
    // would hide exactly what is being tested.
    EXPECT_EQ(PageSlots(au4x16c, 153),
              (std::vector<std::int32_t>{10486, 10487, 10488, 10489, 10490, 10491, 10492, 10496,
                                         10493, 10494, 10495, 10497, 10498, 10499}));
    // FE_UAS is filed eighth in every M.2101 block, and sixth in every M.2100 block.
    const std::span<const Figure> families[] = {kSubsystem24, kSubsystem25, kSubsystem26,
                                                kSubsystem27, kSubsystem28, kSubsystem29,
                                                kSubsystem30, kSubsystem31};
    // Counts the M.2101 blocks that were really checked, so that the test cannot pass because the
    // name filter below matched none of them.
    int m2101 = 0;
    for (const auto& family : families) {
        for (const auto& figure : family) {
            const std::string name = figure.name;
            const bool isM2101 = name.find("M2101") != std::string::npos;
            // G.821, G.826, G.828, G.829 and configuration calls are passed over; they have their
            // own sizes and the fixed positions below do not apply to them.
            if (!isM2101 && name.find("M2100") == std::string::npos) {
                continue;
            }
            const CVariableDictionary dictionary = Alone(figure.name);
            // The order of the two searches matters, since "SonetPm" is also part of "SonetPmDs1".
            // RegisterSonetPmDs1M2100IsmVariables gets 125. RegisterSonetPmDs3Ds1M2100IsmVariables
            // does not contain "SonetPmDs1" and falls through to 132, and the names with "SdhPm"
            // get 153.
            const int key = name.find("SonetPmDs1") != std::string::npos ? 125
                            : name.find("SonetPm") != std::string::npos  ? 132
                                                                         : 153;
            const auto slots = PageSlots(dictionary, key);
            // Stops the test on a wrong size, because the lines after it index the vector. The
            // size has to equal the variable count, so each variable of such a block has exactly
            // one pair under this key.
            ASSERT_EQ(static_cast<int>(slots.size()), figure.variables) << name;
            // Positions count from zero, while the slot distance is larger because fe_uas is filed
            // ahead of its turn. In an M.2101 block position 7 holds first + 10, as with 10486 and
            // 10496; in an M.2100 block position 5 holds first + 7.
            const std::size_t place = isM2101 ? 7 : 5;
            const int first = slots.front();
            EXPECT_EQ(slots[place], first + (isM2101 ? 10 : 7)) << name;
            // Confirms by name that the slot moved forward is the right one: the text after the
            // last dot has to be "fe_uas". Position and slot distance alone would also fit another
            // variable if the block were rearranged.
            EXPECT_EQ(dictionary.GetEntry(slots[place])
                          ->GetName()
                          .substr(dictionary.GetEntry(slots[place])->GetName().rfind('.') + 1),
                      "fe_uas")
                << name;
            m2101 += isM2101 ? 1 : 0;
        }
    }
    EXPECT_GT(m2101, 0);
}

// Configuration entries follow no common layout, so ids, names, page order and value codes are
// pinned one by one. FindCode answers -1 for a text that is not in the list, and FindSlot answers
// -1 for a name that no slot carries as its first name.
TEST(CarrierRowsTest, ConfigurationSpotChecks) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // The DS3 clock mode: its control id and the three texts, "." stored as ",".
    const CVariableEntry& clock = *dictionary.GetEntry(765);
    EXPECT_EQ(clock.GetName(), "zuduvevarov.telecom.ds3.interfaceconfiguration.clockmode");
    EXPECT_EQ(clock.GetId(), 2146);
    EXPECT_EQ(clock.GetValueList()->FindCode("internal"), 0);
    EXPECT_EQ(clock.GetValueList()->FindCode("looptimed"), 1);
    // The comma belongs to this slot alone among those tested here: slots 406 and 7508 are asked
    // for "ext.clock" with a dot and also answer 2. Evening out the spelling would change which
    // script text matches.
    EXPECT_EQ(clock.GetValueList()->FindCode("ext,clock"), 2);
    // Start and stop: the name reaches the lowest of its slots; the connection page's entries
    // carry the common name only as their second name.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.ds3.startstop"), 754);
    EXPECT_EQ(dictionary.GetEntry(754)->GetId(), 1730);
    EXPECT_EQ(dictionary.GetEntry(754)->GetValueList()->FindCode("start"), 1);
    EXPECT_EQ(dictionary.GetEntry(754)->GetValueList()->FindCode("stop"), 0);
    EXPECT_EQ(dictionary.GetHandlerId(754), handler_ids::kStartStopClearVariable);
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.ds1.startstop"), 396);
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.m13.startstop"), 75);
    for (int slot : {398, 399, 755, 756}) {
        EXPECT_EQ(dictionary.GetEntry(slot)->GetSecondName(), "zuduvevarov.telecom.startstop")
            << slot;
        // The common name may lead somewhere else or nowhere, but not to these four, since second
        // names take no part in the lookup.
        EXPECT_NE(dictionary.FindSlot("zuduvevarov.telecom.startstop"), slot);
    }
    // Names at two slots: the lookup finds the lower one.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.ds1.generator.fractionnalt1"), 426);
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.m13.generator.framing"), 64);
    // Nameless positions: id, slot and page pair, no name and no handler.
    for (int slot : {763, 764, 404, 405}) {
        // These positions take up a slot and a page pair but can't be reached from a script by
        // name. They must not be mistaken for free slots, which is why their ids are checked as
        // well.
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    EXPECT_EQ(dictionary.GetEntry(763)->GetId(), 1322);
    EXPECT_EQ(dictionary.GetEntry(405)->GetId(), 1330);
    const auto ds3Dialog = PageSlots(dictionary, 118);
    // Guards the end() - 2 below. The two nameless slots are expected as the last pairs filed
    // under key 118, after the ones that carry names.
    ASSERT_GE(ds3Dialog.size(), 2u);
    EXPECT_EQ(std::vector<std::int32_t>(ds3Dialog.end() - 2, ds3Dialog.end()),
              (std::vector<std::int32_t>{763, 764}));
    // Code lists that are not positions.
    const auto& ds1Pattern = *dictionary.GetEntry(419)->GetValueList();
    EXPECT_EQ(ds1Pattern.FindCode("livetraffic"), -1);
    EXPECT_EQ(ds1Pattern.FindCode("prbs2e11-1"), 15);
    EXPECT_EQ(ds1Pattern.FindCode("[variable]"), 19);
    // A code has to be taken from the list of the slot in question. The same text "50" is code 50
    // in slot 431 and code 49 in slot 788, and further down "3-2" is 37 in slot 168 but 30 in slot
    // 211.
    EXPECT_EQ(dictionary.GetEntry(431)->GetValueList()->FindCode("50"), 50);
    EXPECT_EQ(dictionary.GetEntry(788)->GetValueList()->FindCode("50"), 49);
    // The code is a large number and no list position, so a code must not be used as an index into
    // Pairs().
    EXPECT_EQ(dictionary.GetEntry(789)->GetValueList()->FindCode("1x10e-13"), 16777229);
    EXPECT_EQ(dictionary.GetEntry(790)->GetValueList()->FindCode("1x10e-10"), -1);
    EXPECT_EQ(dictionary.GetEntry(792)->GetValueList()->FindCode("on"), 1);
    EXPECT_EQ(dictionary.GetEntry(615)->GetValueList()->FindCode("ds3ais"), 5);
    EXPECT_EQ(dictionary.GetEntry(212)->GetValueList()->FindCode("timeslot#22"), -1);
    // The code of "[variable]" stays 28 although "timeslot#22" is refused, so it can't be derived
    // from the number of timeslots on offer.
    EXPECT_EQ(dictionary.GetEntry(212)->GetValueList()->FindCode("[variable]"), 28);
    EXPECT_EQ(dictionary.GetEntry(168)->GetValueList()->FindCode("3-2"), 37);
    EXPECT_EQ(dictionary.GetEntry(211)->GetValueList()->FindCode("3-2"), 30);
    EXPECT_EQ(dictionary.GetEntry(83)->GetValueList()->FindCode("2-1"), 32);
    EXPECT_EQ(dictionary.GetEntry(172)->GetValueList()->FindCode("ais"), 2);
    // FEAC: the codes listed twice answer the first text's code; burst cycles 1 to 15.
    const auto& messages = *dictionary.GetEntry(844)->GetValueList();
    EXPECT_EQ(messages.Pairs().size(), 36u);
    // Two different texts lead to the same code 3. Going from text to code is therefore well
    // defined, while going back from the code could give either text.
    EXPECT_EQ(messages.FindCode("userdefined000011"), 3);
    EXPECT_EQ(messages.FindCode("ds1equipmentfailurensa000011"), 3);
    // The code is the cycle number less one, so 15 gives 14, and 16 lies just past the end of the
    // list.
    EXPECT_EQ(dictionary.GetEntry(847)->GetValueList()->FindCode("15"), 14);
    EXPECT_EQ(dictionary.GetEntry(847)->GetValueList()->FindCode("16"), -1);
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.ds3.feac.loopback.ds1channel28"), 840);
    // The shared text is stored as second name only, as the next check on slot 842 shows, so a
    // script has to name a channel such as ds1channel28.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.ds3.feac.loopback.dsxchannelx"), -1);
    EXPECT_EQ(dictionary.GetEntry(842)->GetSecondName(),
              "zuduvevarov.telecom.ds3.feac.loopback.dsxchannelx");
    // Loop-through families: a base entry with the second name only, channels one slot back.
    EXPECT_TRUE(dictionary.GetEntry(216)->GetName().empty());
    EXPECT_EQ(dictionary.FindSlot(
                  "Zuduvevarov.Telecom.VT2.MuxInterfaceConfiguration.IndividualLevelLoopThrough5"),
              221);
    // Position and stored slot differ by one for these channels: the entry is found at 221 but
    // calls itself 220. Code that takes a number from GetSlot or from PageSlots and passes it to
    // GetEntry would land on the neighbouring entry here.
    EXPECT_EQ(dictionary.GetEntry(221)->GetSlot(), 220);
    EXPECT_EQ(dictionary.GetEntry(116)->GetSlot(), 115);
    // The M13-over-SDH loop-through keeps id 1788, which no control carries.
    EXPECT_EQ(dictionary.GetEntry(131)->GetId(), 1788);
    // STM-64: the 1310 nm laser check has no values; the mode groups share second names.
    EXPECT_TRUE(dictionary.GetEntry(9551)->GetValueList()->Pairs().empty());
    // The texts run up to "16" with the number less one as code, and "17" is already refused.
    EXPECT_EQ(dictionary.GetEntry(9540)->GetValueList()->FindCode("16"), 15);
    EXPECT_EQ(dictionary.GetEntry(9540)->GetValueList()->FindCode("17"), -1);
    EXPECT_EQ(dictionary.GetEntry(9540)->GetSecondName(),
              "zuduvevarov.telecom.stm64.au4muxconfiguration.mode.stmn");
    EXPECT_EQ(dictionary.GetEntry(9532)->GetValueList()->FindCode("au-3"), -1);
    EXPECT_EQ(dictionary.GetEntry(9532)->GetValueList()->FindCode("au-4"), 1);
    EXPECT_EQ(dictionary.GetEntry(9458)->GetValueList()->FindCode("ms-ais"), 12);
    // This is the second name that slot 9540 was just shown to carry. As several mode groups share
    // it, it is no key for the lookup and answers -1.
    EXPECT_EQ(dictionary.FindSlot("Zuduvevarov.Telecom.STM64.AU4MuxConfiguration.Mode.STMN"), -1);
    // A click on the AU-4 page's STM-N control finds the AU-4 group's entry first.
    const auto au4Page = PageSlots(dictionary, 354);
    // Compares positions in the page list and not slot numbers, since the first match wins. If
    // 9534 were not filed under this key, find would return end() and the check would fail.
    EXPECT_LT(std::find(au4Page.begin(), au4Page.end(), 9534),
              std::find(au4Page.begin(), au4Page.end(), 9540));
}

// Does for STM-16, STM-4, STM-1 and STM-1E what the test before does for the T-carrier side and
// STM-64, with the weight on irregular spellings, handlers and nameless buttons.
TEST(CarrierRowsTest, StmConfigurationSpotChecks) {
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    // The STM-16 AU-3 loop-through names end in 1 to 48 and share their second name.
    for (int k = 1; k <= 48; ++k) {
        const std::string name =
            "zuduvevarov.telecom.stm16.au3muxconfiguration.individuallevelloopthrough" +
            std::to_string(k);
        // Channel 1 is expected at 8414 and channel 48 at 8461. Here the number in the name is the
        // distance from 8413, with no gap in between.
        EXPECT_EQ(dictionary.FindSlot(name), 8413 + k) << name;
    }
    EXPECT_EQ(dictionary.FindSlot(
                  "zuduvevarov.telecom.stm16.au3muxconfiguration.individuallevelloopthrough49"),
              -1);
    // Without a number the text is the second name that all 48 share, and it reaches none of them.
    EXPECT_EQ(dictionary.FindSlot(
                  "zuduvevarov.telecom.stm16.au3muxconfiguration.individuallevelloopthrough"),
              -1);
    EXPECT_EQ(dictionary.GetEntry(8409)->GetValueList()->FindCode("48"), 47);
    EXPECT_EQ(dictionary.GetEntry(8463)->GetValueList()->FindCode("au-4-64c"), 6);
    // The STM-16 disruption-time names are the language-0 literals.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.stm16.disruponettiontime.criteria"), 8406);
    // The lookup wants the stored spelling, letter for letter apart from case. Scripts that use
    // the name above would no longer reach slot 8406 if the stored text were changed, so both the
    // hit and the miss are pinned.
    EXPECT_EQ(dictionary.FindSlot("zuduvevarov.telecom.stm16.disruptiontime.criteria"), -1);
    // The STM-4 AU-4 mode registration files EnableTCM with the AU-3 multiplex handler.
    EXPECT_EQ(dictionary.GetHandlerId(7471), dictionary.GetHandlerId(7472));
    // Handlers are compared between slots instead of against a named id. 7471 has to agree with
    // 7472 and differ from 7490, whatever the numbers behind them are.
    EXPECT_NE(dictionary.GetHandlerId(7471), dictionary.GetHandlerId(7490));
    // The STM-1 disruption-time results are registered for the SDH status handler.
    for (int slot = 6607; slot <= 6610; ++slot) {
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kSDHStatusVariable) << slot;
    }
    // A slot close by belongs to the other handler, so the handler can't be deduced from the slot
    // range; it depends on what the single registration passes.
    EXPECT_EQ(dictionary.GetHandlerId(6615), handler_ids::kSonetStatusVariable);
    // The Close buttons of the interface dialogs: id and page pair, no name, no handler.
    for (int slot : {8492, 7520, 6578, 7450}) {
        EXPECT_TRUE(dictionary.GetEntry(slot)->GetName().empty()) << slot;
        // All four buttons have the id 3038, so an id does not identify a slot; the page key is
        // needed to tell the dialogs apart.
        EXPECT_EQ(dictionary.GetEntry(slot)->GetId(), 3038) << slot;
        EXPECT_EQ(dictionary.GetHandlerId(slot), handler_ids::kNone) << slot;
    }
    // Under this key the STM-16 button is the last pair filed, which depends on the order in which
    // the registrations run.
    EXPECT_EQ(PageSlots(dictionary, 99996).back(), 8492);
    // The mode groups' second names leave the mode out.
    EXPECT_EQ(dictionary.GetEntry(7505)->GetSecondName(),
              "zuduvevarov.telecom.stm4.au4muxconfiguration.mode.stmn");
    EXPECT_EQ(dictionary.GetEntry(6592)->GetSecondName(),
              "zuduvevarov.telecom.stm1.au4muxconfiguration.mode.individuallevelloopthrough");
    EXPECT_EQ(dictionary.GetEntry(7438)->GetSecondName(),
              "zuduvevarov.telecom.stm1e.au3muxconfiguration.individuallevelloopthrough");
    EXPECT_TRUE(dictionary.GetEntry(6590)->GetValueList()->Pairs().empty());
    EXPECT_EQ(dictionary.GetEntry(7508)->GetValueList()->FindCode("ext.clock"), 2);
}

// The M13 rows before the language reset take the build language; every row after it is English.
// The 28-tributary multiplexes (M13, VT1.5, VC-11) offer every sequential timeslot; their
// 21-tributary neighbours (M13 over SDH, VT2, VC-12) refuse 22 to 28.
TEST(CarrierRowsTest, SequentialTimeslotsFollowTheTributaryCount) {
    // Both kinds of list are taken from the full dictionary, since the six slots belong to
    // different registrations.
    const CVariableDictionary dictionary(0, DictionaryRegistrationSteps(), {});
    struct Case {
        int slot;
        bool all28;
    };
    // Three slots whose list goes up to 28 and three whose list ends at 21. The flag selects which
    // answer is expected for timeslots 22 to 28.
    for (const Case c : {Case{84, true}, Case{169, true}, Case{10598, true}, Case{126, false},
                         Case{212, false}, Case{10640, false}}) {
        const auto* values = dictionary.GetEntry(c.slot)->GetValueList();
        EXPECT_EQ(values->FindCode("timeslot#1"), 0) << c.slot;
        EXPECT_EQ(values->FindCode("timeslot#21"), 20) << c.slot;
        // Timeslot n has code n - 1, so 22 to 28 are expected as 21 to 27 where they exist, and as
        // -1 in the shorter lists. The loop starts at 22 because 21 is the last timeslot that both
        // kinds share.
        for (int n = 22; n <= 28; ++n) {
            EXPECT_EQ(values->FindCode("timeslot#" + std::to_string(n)), c.all28 ? n - 1 : -1)
                << c.slot << " timeslot#" << n;
        }
        // The shorter lists leave the codes 21 to 27 unused instead of moving "[variable]" down,
        // so code 28 has the same meaning in all six slots.
        EXPECT_EQ(values->FindCode("[variable]"), 28) << c.slot;
    }
}

// Builds the whole list once per language and compares entries registered after the reset, where
// the build language must no longer make a difference. The references taken in the loop point into
// the two dictionaries, which live until the end of the test.
TEST(CarrierRowsTest, TheLanguageResetMakesLaterRowsEnglish) {
    const CVariableDictionary english(0, DictionaryRegistrationSteps(), {});
    const CVariableDictionary french(1, DictionaryRegistrationSteps(), {});
    for (int slot : {765, 406, 419, 844, 9458, 9549, 168, 211}) {
        const auto& a = english.GetEntry(slot)->GetValueList()->Pairs();
        const auto& b = french.GetEntry(slot)->GetValueList()->Pairs();
        // Has to be fatal: the loop runs to the size of the first list and indexes the second with
        // the same number.
        ASSERT_EQ(a.size(), b.size()) << slot;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].GetText(), b[i].GetText()) << slot;
        }
        EXPECT_EQ(english.GetEntry(slot)->GetName(), french.GetEntry(slot)->GetName()) << slot;
    }
    // Equal texts would also result if both builds had gone French. Asking the French build for an
    // English text rules that out.
    EXPECT_EQ(french.GetEntry(406)->GetValueList()->FindCode("ext.clock"), 2);
    // The French build must also go through without registration problems, as the English one does
    // in the test of the whole list.
    EXPECT_TRUE(french.RegistrationProblems().empty());
}

// Performance names are the same in either language.
TEST(CarrierRowsTest, AFrenchBuildHasTheSamePerformanceNames) {
    const CVariableDictionary english(0, DictionaryRegistrationSteps(), {});
    const CVariableDictionary french(1, DictionaryRegistrationSteps(), {});
    // The slots include the first variable of a block, such as 543, 9080 and 9730, and the last
    // one, such as 10513. Here just the first name is compared; the value texts are covered by the
    // test before.
    for (int slot : {543, 889, 6627, 7074, 8256, 9080, 9730, 10513}) {
        EXPECT_EQ(french.GetEntry(slot)->GetName(), english.GetEntry(slot)->GetName()) << slot;
    }
}

} // namespace carrier_rows_test
