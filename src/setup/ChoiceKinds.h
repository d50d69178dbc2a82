#pragma once
// The kinds of the wizard's choice step as a table: a row per kind with its help context, its
// buttons, the staged byte it edits, its list, what a choice sets and where Next and Back lead.
// Only the choice step's own files include this.

#include "src/setup/ChoiceStep.h"

namespace choice_kinds {

// Where Next leads.
enum class Next {
    Nowhere,      // the step stays
    Dialog,       // the row's dialog
    MuxStep,      // the multiplex step of the line rate
    TestName,     // the test name step
    EndOrDialog,  // the test name when the choice ends the path, else the row's dialog (none:
                  // the step stays)
    EndOrE3InE4,  // the same, the row's dialog only for the E3-in-E4 choice
    EthernetRate, // the port's rate step, once the interface setup is written
};

// Where Back leads.
enum class Back {
    Nowhere,
    Dialog,        // the row's dialog
    MuxStep,       // the multiplex step of the line rate
    PdhOfCategory, // the PDH multiplex step (returning to the E3-in-E4 payload in category 13)
};

struct Target {
    int dialog = 0;
    int argument = 0;
};

// The staged block byte that "Enable Timing Slip" edits (type -1: the kind has no button).
struct SlipByte {
    int type = -1;
    int variant = 0;
    int offset = 0;
};

// What the frequency-offset button does on a kind.
struct Offset {
    bool shown = false;
    int column = -1; // the column whose Finish a click re-checks (-1: a click changes nothing)
};

inline constexpr Offset kNoOffset{};
inline constexpr SlipByte kNoSlip{};
inline constexpr Target kNone{};
// The low-order side of a pair of kinds: 0 the DS1/DS3 kind, 1 the E1/E3 kind.
inline constexpr int kNorthAmerican = 0;
inline constexpr int kEuropean = 1;

} // namespace choice_kinds

namespace setup {

struct CzvtOCNRateConfig::KindRow {
    int kind = -1;
    int windowHelp = IDD;     // the step's help context
    bool firstScreen = false; // the first screen of its column: no Back
    choice_kinds::Offset offset;
    choice_kinds::SlipByte slip;
    int family = 0; // the low-order side, where two kinds share their lists
    ListRule list = nullptr;
    ListRule select = &CzvtOCNRateConfig::SelectCurrent; // the entry shown first
    ChoiceRule shown = nullptr;    // the effects of the entry shown first (null: none)
    bool shownOnEmptyList = false; // ... even when the list is empty
    ChoiceRule apply = nullptr;    // the effects of a choice (null: none)
    choice_kinds::Next next = choice_kinds::Next::Nowhere;
    choice_kinds::Target nextTarget;
    choice_kinds::Back back = choice_kinds::Back::Nowhere;
    choice_kinds::Target backTarget;
};

} // namespace setup
