#include "src/setup/DiagramCaptions.h"

#include "src/core/Trace.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/Ds1Texts.h"
#include "src/text/Ds3Texts.h"
#include "src/text/E1Texts.h"
#include "src/text/E3Texts.h"
#include "src/text/ElectricalInterfaceTexts.h"
#include "src/text/TestDiagramTexts.h"
#include "src/text/TextTable.h"

namespace diagram {

namespace diagram_captions {

constexpr std::uint32_t kLaserOnColour = 0x008000;
constexpr std::uint32_t kLaserOffColour = 0x0000FF;

std::string Checked(const TextTable& table, int value, int count, int language) {
    if (value < 0 || value >= count) {
        TraceMsg("Connection page: %s has no item %d\n", table.Name(), value);
        return {};
    }
    return table.TextIn(static_cast<std::size_t>(value), language);
}

std::string Up(int row, bool sdh) {
    return g_strDiagramUpCaptions.Entry(static_cast<std::size_t>(2 * row + (sdh ? 1 : 0)));
}

} // namespace diagram_captions

std::string DiagramCaption(DiagramChoice choice, int value, bool sdh, bool down, int language) {
    using diagram_captions::Checked;
    using diagram_captions::Up;
    switch (choice) {
    case DiagramChoice::OpticalRate:
        return down ? Checked(g_strOpticalRateNames, value, 9, language) : Up(0, sdh);
    case DiagramChoice::Ds1E1:
        return down ? Checked(NamingTwin(g_strDs1E1Names, g_strDs1E1NamesSdh, sdh), value, 2,
                              language)
                    : Up(1, sdh);
    case DiagramChoice::Ds3E3:
        return down ? Checked(NamingTwin(g_strDs3E3Names, g_strDs3E3NamesSdh, sdh), value, 2,
                              language)
                    : Up(2, sdh);
    case DiagramChoice::Electrical:
        return down ? Checked(NamingTwin(g_strHighRateInterfaceNames,
                                         g_strHighRateInterfaceNamesSdh, sdh),
                              value, 6, language)
                    : Up(3, sdh);
    case DiagramChoice::StsAu:
        return down ? Checked(g_strStsAuMappingNames, value, 7, language) : Up(4, sdh);
    case DiagramChoice::PdhMux:
        return Checked(g_strPdhMuxShortNames, value, 3, language);
    case DiagramChoice::Tributary:
        return Checked(g_strTributaryNames, value, 4, language);
    case DiagramChoice::LowRatePayload:
        return Checked(NamingTwin(g_strLowRatePayloadNames, g_strLowRatePayloadNamesSdh, sdh),
                       value, 4, language);
    case DiagramChoice::Ds3E3Analyzer:
        return Checked(NamingTwin(g_strMidRateAnalyzerNames, g_strMidRateAnalyzerNamesSdh, sdh),
                       value, 4, language);
    case DiagramChoice::HighRateAnalyzer:
        return Checked(NamingTwin(g_strOpticalAnalyzerNames, g_strOpticalAnalyzerNamesSdh, sdh),
                       value, 2, language);
    case DiagramChoice::EthernetAnalyzer:
        // Kinds 0 and 1 are both the packet analyzer; any other kind shows no caption.
        if (value == 0 || value == 1)
            return g_strDatacomAnalyzerNames.TextIn(0, language);
        if (value == 2)
            return g_strDatacomAnalyzerNames.TextIn(2, language);
        return {};
    case DiagramChoice::BitsReference:
        return Checked(NamingTwin(g_strExtClockInputNames, g_strExtClockInputNamesSdh, sdh), value,
                       3, language);
    }
    return {};
}

std::string EthernetPortCaption(int kind, int port, int language) {
    std::string text = diagram_captions::Checked(g_strEthernetRateNames, kind, 4, language);
    return text + (port == 0 ? " #1" : " #2");
}

HighRateWording HighRateAnalyzerWording(DiagramColumn column, ElectricalInterface electrical,
                                        int opticalRate) {
    if (column == kColumnElectrical) {
        if (electrical == 3 || electrical == 4)
            return HighRateWording::Sdh;
        if (electrical == 2)
            return HighRateWording::Sonet;
        return HighRateWording::Unchanged;
    }
    if (column == kColumnOptical)
        return opticalRate >= 5 ? HighRateWording::Sdh : HighRateWording::Sonet;
    return HighRateWording::Unchanged;
}

int BitsReferenceFor(const std::array<TestTypeCode, 2>& tests, bool ds1IsReference,
                     bool e1IsReference) {
    const bool ds1 = tests[0] == 1 || tests[1] == 1;
    const bool e1 = tests[0] == 70 || tests[1] == 70;
    if (ds1 && ds1IsReference)
        return 1;
    if (e1 && e1IsReference)
        return 2;
    return 0;
}

std::string BitsTitle(int reference, bool sdh, int language) {
    return diagram_captions::Checked(
        NamingTwin(g_strExtClockConfigTitles, g_strExtClockConfigTitlesSdh, sdh), reference, 3,
        language);
}

std::string RxModeText(RxModeTable table, int mode, int language) {
    using diagram_captions::Checked;
    switch (table) {
    case RxModeTable::Ds1:
        return Checked(g_strDs1RxTermination, mode, 3, language);
    case RxModeTable::E1:
        return Checked(g_strE1RxTermination, mode, 3, language);
    case RxModeTable::Ds3:
        return Checked(g_strDs3RxTermination, mode, 2, language);
    case RxModeTable::E3:
        return Checked(g_strE3RxTermination, mode, 2, language);
    case RxModeTable::Ec1:
    case RxModeTable::Stm1e:
    case RxModeTable::E4:
        return Checked(g_strSts1RxTermination, mode, 2, language);
    case RxModeTable::Stm0e:
        return Checked(g_strStm0eRxModes, mode, 4, language);
    }
    return {};
}

LaserButtons LaserButtonsFrom(const std::uint8_t* record) {
    LaserButtons b;
    if (record == nullptr)
        return b;
    b.arrowShown = record[6] == 0;
    const auto make = [](bool shown, bool on, std::size_t onItem) {
        LaserButton l;
        l.shown = shown;
        l.on = on;
        l.textColour = on ? diagram_captions::kLaserOnColour : diagram_captions::kLaserOffColour;
        l.caption = g_strLaserCaptions.Entry(onItem + (on ? 0 : 1));
        return l;
    };
    b.laser1310 = make((record[19] & 1) != 0, record[5] != 0, 0);
    b.laser1550 = make((record[19] & 2) != 0, record[10] != 0, 2);
    return b;
}

NameRows TestNameRows(TestTypeCode code) {
    constexpr int kDs1E1Row = 1109, kDs3E3Row = 1113, kElectricalRow = 1116, kOpticalRow = 1119,
                  kPort1Row = 1210, kPort2Row = 1214;
    const auto in = [code](int first, int last) { return code >= first && code <= last; };
    if (!in(1, 226) || in(24, 27) || in(40, 49) || in(57, 60) || in(66, 69))
        return {};
    if (code == 1 || code == 50 || code == 53 || code == 70)
        return {kDs1E1Row, 0};
    if (code == 2 || code == 3 || code == 51 || code == 54 || in(71, 73))
        return {kDs3E3Row, 0};
    if (in(4, 6) || code == 11 || code == 28 || code == 34 || code == 52 || code == 55 ||
        code == 56 || in(74, 82) || in(173, 192) || code == 203 || code == 204 || code == 215 ||
        code == 216)
        return {kElectricalRow, 0};
    if (code == 61 || code == 64)
        return {kPort1Row, 0};
    if (code == 62 || code == 65)
        return {kPort2Row, 0};
    if (code == 63)
        return {kPort1Row, kPort2Row};
    return {kOpticalRow, 0};
}

std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        out += ch;
        if (ch == '&')
            out += '&';
    }
    return out;
}

std::string FixedCaptionText(FixedCaption caption, int language) {
    switch (caption) {
    case FixedCaption::Out:
    case FixedCaption::In:
    case FixedCaption::Interfaces:
    case FixedCaption::MuxDemux:
    case FixedCaption::Analyzers:
    case FixedCaption::Clear:
        return g_strConfigDialogCaptions.TextIn(static_cast<std::size_t>(caption), language);
    case FixedCaption::StartStop:
        return g_strSidePanelCaptions.Entry(0);
    case FixedCaption::TestStartedAt:
        return g_strSidePanelCaptions.Entry(1);
    }
    return {};
}

std::string E4AnalyzerCaption(bool sdh, int language) {
    return g_strE4AnalyzerNames.TextIn(sdh ? 1 : 0, language);
}

} // namespace diagram
