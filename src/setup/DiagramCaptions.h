#pragma once
// Captions and labels of the test diagram as data: the caption of each choice's button by value,
// wording, button state and language; the receive-mode texts of the rows; the laser buttons; the
// BITS caption and its dialog title; the rows that show a test's name; the fixed captions.

#include "src/setup/DiagramModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace diagram {

enum class DiagramChoice : std::uint8_t {
    OpticalRate,      // slot 3
    Ds1E1,            // slot 0
    Ds3E3,            // slot 1
    Electrical,       // slot 2
    StsAu,            // slot 7
    PdhMux,           // slot 8
    Tributary,        // slot 9
    LowRatePayload,   // slot 11
    Ds3E3Analyzer,    // slot 12
    HighRateAnalyzer, // slot 13 (SDH wording picks the SDH texts)
    EthernetAnalyzer, // buttons 1207 and 1206
    BitsReference,    // button 1939
};

// The caption of a choice's button: the value's text while the button is down (or always, for the
// choices whose caption does not follow the button), the "up" caption otherwise. A value outside
// the choice's table gives "" and is traced.
std::string DiagramCaption(DiagramChoice choice, int value, bool sdhWording, bool down,
                           int language);

// Port button caption: the kind's text followed by " #1" or " #2" (port 0 or 1).
std::string EthernetPortCaption(int kind, int port, int language);

// Which wording the high-rate analyzer caption takes for the interface shown.
enum class HighRateWording : std::uint8_t { Sonet, Sdh, Unchanged };
HighRateWording HighRateAnalyzerWording(DiagramColumn column, ElectricalInterface electrical,
                                        int opticalRate);

// The BITS reference: 1 when a test is 1 and the DS1 connector serves as reference, 2 when a test
// is 70 and the E1 connector does, else 0.
int BitsReferenceFor(const std::array<TestTypeCode, 2>& tests, bool ds1IsReference,
                     bool e1IsReference);
// The BITS configuration dialog's title for a reference.
std::string BitsTitle(int reference, bool sdhWording, int language);

// Receive-mode tables of the rows.
enum class RxModeTable : std::uint8_t { Ds1, E1, Ds3, E3, Ec1, Stm0e, Stm1e, E4 };
// The text of a receive mode; a byte outside the table gives "" and is traced.
std::string RxModeText(RxModeTable table, int mode, int language);

// The laser buttons of the optical row, from an optical connector record (20 bytes).
struct LaserButton {
    bool shown = false;
    bool on = false;
    std::uint32_t textColour = 0; // COLORREF: 0x008000 on, 0x0000FF off
    std::string caption;
};
struct LaserButtons {
    bool arrowShown = false; // the optical row's marker (loopback byte 6 is 0)
    LaserButton laser1310;   // button 4234
    LaserButton laser1550;   // button 4235
};
LaserButtons LaserButtonsFrom(const std::uint8_t* opticalConnector20);

// The row labels that show a test's name, by its code: 1109 DS1/E1, 1113 DS3/E3, 1116 electrical,
// 1119 optical, 1210 port 1, 1214 port 2 (63: both). Empty for codes that name no row.
struct NameRows {
    int first = 0;
    int second = 0;
};
NameRows TestNameRows(TestTypeCode code);

// Every "&" doubled, so that a label shows it once.
std::string DoubleAmpersands(std::string_view text);

// The fixed captions of the page (column headings, Clear, Start/Stop, start-time heading).
enum class FixedCaption : std::uint8_t {
    Out,
    In,
    Interfaces,
    MuxDemux,
    Analyzers,
    Clear,
    StartStop,
    TestStartedAt
};
std::string FixedCaptionText(FixedCaption caption, int language);

// The high-rate (E4) analyzer button 1086: "140M Analyzer" in SDH wording, "E4 Analyzer" else.
std::string E4AnalyzerCaption(bool sdhWording, int language);

} // namespace diagram
