#include "src/setup/ChoiceKinds.h"

namespace setup {

const CzvtOCNRateConfig::KindRow& CzvtOCNRateConfig::RowOf(int kind) {
    using namespace choice_kinds;
    using C = CzvtOCNRateConfig;
    // What a row leaves out: the dialog's own help, a Back, no frequency offset or timing slip
    // button, the current value shown first with no effect until a choice, and Next and Back
    // leading nowhere.
    // clang-format off
    static const KindRow kRows[] = {
        // DS1/E1 and DS3/E3 rates: the first screens of their columns.
        {.kind = 0, .windowHelp = 123, .firstScreen = true, .offset = {true, 0},
         .list = &C::ListDs1E1, .apply = &C::ApplyDs1E1,
         .next = Next::Dialog, .nextTarget = {109, 0}},
        {.kind = 1, .windowHelp = 128, .firstScreen = true, .offset = {true, 1},
         .list = &C::ListDs3E3, .apply = &C::ApplyDs3E3,
         .next = Next::Dialog, .nextTarget = {118, 1}},
        // The optical rates: STM-N only (3), or OC-N and STM-N (4).
        {.kind = 3, .firstScreen = true, .offset = {true, -1},
         .list = &C::ListSdhRates, .apply = &C::ApplyOpticalRate,
         .next = Next::Dialog, .nextTarget = {112, 3}},
        {.kind = 4, .firstScreen = true, .offset = {true, -1},
         .list = &C::ListOpticalRates, .apply = &C::ApplyOpticalRate,
         .next = Next::Dialog, .nextTarget = {112, 4}},
        // The AU mapping of an STM-N or STM-1e line.
        {.kind = 5,
         .list = &C::ListAuMappings, .apply = &C::ApplyAuMapping,
         .next = Next::MuxStep, .back = Back::Dialog, .backTarget = {326, 5}},
        // The payload analyzed after a PDH multiplex or a tributary.
        {.kind = 8,
         .list = &C::ListPayloads, .apply = &C::ApplyPayload,
         .next = Next::TestName, .back = Back::PdhOfCategory},
        // An Ethernet port's analyzer and topology.
        {.kind = 12, .firstScreen = true,
         .list = &C::ListEthernetAnalyzers, .select = &C::SelectTopology,
         .shown = &C::ApplyEthernet, .shownOnEmptyList = true, .apply = &C::ApplyEthernet,
         .next = Next::EthernetRate, .nextTarget = {410, 0}},
        // The ends after a DS1 (13) or E1 (20) interface.
        {.kind = 13, .windowHelp = 123, .slip = {0, 0, 15}, .family = kNorthAmerican,
         .list = &C::ListLowRateEnds, .shown = &C::ShowLowRateEnd, .apply = &C::ApplyLowRateEnd,
         .next = Next::TestName, .back = Back::Dialog, .backTarget = {109, 13}},
        {.kind = 20, .windowHelp = 297, .slip = {0, 1, 15}, .family = kEuropean,
         .list = &C::ListLowRateEnds, .shown = &C::ShowLowRateEnd, .apply = &C::ApplyLowRateEnd,
         .next = Next::TestName, .back = Back::Dialog, .backTarget = {109, 20}},
        // The ends after a DS3 (14) or E3 (21) interface.
        {.kind = 14, .windowHelp = 128, .slip = {1, 0, 20}, .family = kNorthAmerican,
         .list = &C::ListMidRateEnds, .shown = &C::ShowMidRateEnd, .apply = &C::ApplyMidRateEnd,
         .next = Next::EndOrDialog, .nextTarget = {121, 14},
         .back = Back::Dialog, .backTarget = {118, 14}},
        {.kind = 21, .windowHelp = 294, .slip = {1, 1, 14}, .family = kEuropean,
         .list = &C::ListMidRateEnds, .shown = &C::ShowMidRateEnd, .apply = &C::ApplyMidRateEnd,
         .next = Next::EndOrDialog, .nextTarget = {121, 21},
         .back = Back::Dialog, .backTarget = {118, 21}},
        // The ends after an electrical SONET/SDH interface.
        {.kind = 15,
         .list = &C::ListElectricalEnds, .shown = &C::ShowCategory, .apply = &C::ApplyPathEnd,
         .next = Next::EndOrDialog, .nextTarget = {122, 15},
         .back = Back::Dialog, .backTarget = {110, 15}},
        // The ends after a multiplex step: OC-N, AU-3, the AU-4 overhead and the AU-4 payload.
        {.kind = 16,
         .list = &C::ListOcnEnds, .select = &C::SelectOrOverhead, .apply = &C::ApplyPathEnd,
         .next = Next::EndOrDialog, .nextTarget = {122, 16}, .back = Back::MuxStep},
        {.kind = 17,
         .list = &C::ListStsAuEnds, .select = &C::SelectOrOverhead, .apply = &C::ApplyPathEnd,
         .next = Next::EndOrDialog, .nextTarget = {122, 17}, .back = Back::MuxStep},
        {.kind = 18,
         .list = &C::ListOverheadEnds, .select = &C::SelectOverheadEnd, .apply = &C::ApplyPathEnd,
         .next = Next::EndOrDialog, .back = Back::MuxStep},
        // Reopened at the E4 analyzer or E34 of its list, the AU-4 end keeps that choice.
        {.kind = 19,
         .list = &C::ListAu4Ends, .select = &C::SelectOrOverhead, .apply = &C::ApplyPathEnd,
         .next = Next::EndOrDialog, .back = Back::MuxStep},
        {.kind = 29,
         .list = &C::ListAu4E4Ends, .select = &C::SelectE4End, .shown = &C::ShowE4Choice,
         .apply = &C::ApplyE4,
         .next = Next::EndOrE3InE4, .nextTarget = {406, 29}, .back = Back::MuxStep},
        // The electrical interface, and the ends that follow it without a multiplex step.
        {.kind = 25, .firstScreen = true, .offset = {true, 2},
         .list = &C::ListElectricalInterfaces, .apply = &C::ApplyElectricalInterface,
         .next = Next::Dialog, .nextTarget = {110, 15}},
        {.kind = 26, .firstScreen = true,
         .list = &C::ListE4Ends, .shown = &C::ShowCategory, .apply = &C::ApplyPathEnd,
         .next = Next::EndOrDialog},
        // The E4 interface's analyzer or E3-in-E4 multiplex, and the E3-in-E4 payload.
        {.kind = 27,
         .list = &C::ListE4Choices, .select = &C::SelectE4Choice, .shown = &C::ShowE4Choice,
         .apply = &C::ApplyE4,
         .next = Next::EndOrE3InE4, .nextTarget = {406, 27},
         .back = Back::Dialog, .backTarget = {110, 27}},
        {.kind = 28,
         .list = &C::ListE3InE4Payloads, .shown = &C::ShowE3InE4Payload,
         .apply = &C::ApplyE3InE4Payload,
         .next = Next::EndOrDialog, .nextTarget = {121, 28},
         .back = Back::Dialog, .backTarget = {406, 29}},
    };
    // clang-format on
    static const KindRow kUnknown{};
    for (const KindRow& row : kRows) {
        if (row.kind == kind) {
            return row;
        }
    }
    return kUnknown;
}

} // namespace setup
