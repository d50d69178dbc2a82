#include "src/setup/TestTypes.h"

namespace diagram {

namespace test_type_plans {

// The plan's notation: low E/D, an E/D, HR resolved with ATM.
struct PlanBuilder {
    bool atm;
    ApplyPlan plan;
    PlanBuilder& LowE() {
        plan.lowRatePayload = atm ? 3 : 1;
        return *this;
    }
    PlanBuilder& LowD() {
        plan.lowRatePayload = atm ? 2 : 0;
        return *this;
    }
    PlanBuilder& AnE() {
        plan.ds3e3Analyzer = atm ? 3 : 1;
        return *this;
    }
    PlanBuilder& AnD() {
        plan.ds3e3Analyzer = atm ? 2 : 0;
        return *this;
    }
    PlanBuilder& Hr() {
        plan.highRateAnalyzer = atm ? 1 : 0;
        return *this;
    }
    PlanBuilder& Rate(int code) {
        plan.opticalRate = GetTestTypeRate(code);
        return *this;
    }
    PlanBuilder& Sts(int value) {
        plan.stsMux = value;
        return *this;
    }
    PlanBuilder& Mux(int value) {
        plan.pdhMux = value;
        return *this;
    }
    PlanBuilder& Trib(int value) {
        plan.tributary = value;
        return *this;
    }
    PlanBuilder& E4(int marker) {
        plan.e4Marker = marker;
        return *this;
    }
    std::optional<ApplyPlan> Then(Continuation continuation) {
        plan.continuation = continuation;
        return plan;
    }
};

// The SDH block positions: analyzer, multiplex or tributary choices by offset 0-8.
std::optional<ApplyPlan> SdhBlock(PlanBuilder& b, int offset) {
    b.E4(-1);
    switch (offset) {
    case 0:
        return b.AnD().Then(Continuation::Ds3E3Analyzer);
    case 1:
        return b.AnE().Then(Continuation::Ds3E3Analyzer);
    case 2:
        return b.LowD().Mux(0).Then(Continuation::PdhMux);
    case 3:
        return b.LowE().Mux(2).Then(Continuation::PdhMux);
    case 4:
        return b.LowE().Mux(1).Then(Continuation::PdhMux);
    case 5:
        return b.LowD().Trib(1).Then(Continuation::Tributary);
    case 6:
        return b.LowE().Trib(1).Then(Continuation::Tributary);
    case 7:
        return b.LowD().Trib(2).Then(Continuation::Tributary);
    default:
        return b.Hr().Then(Continuation::OverheadProcessor);
    }
}

} // namespace test_type_plans

std::optional<ApplyPlan> ApplyTestTypePlan(TestTypeCode code, PayloadKind payloadKind) {
    using C = Continuation;
    test_type_plans::PlanBuilder b{(payloadKind & 3) != 0, {}};
    ApplyPlan& p = b.plan;
    switch (code) {
    case 1:
        p.ds1e1 = 0;
        return b.LowD().Then(C::LowRateGenerator);
    case 70:
        p.ds1e1 = 1;
        return b.LowE().Then(C::LowRateGenerator);
    case 2:
        p.ds3e3 = 0;
        return b.AnD().Then(C::Ds3E3Analyzer);
    case 71:
        p.ds3e3 = 1;
        return b.AnE().Then(C::Ds3E3Analyzer);
    case 3:
        p.ds3e3 = 0;
        return b.LowD().Mux(0).Then(C::PdhMux);
    case 72:
        p.ds3e3 = 1;
        return b.LowE().Mux(1).Then(C::PdhMux);
    case 73:
        p.ds3e3 = 0;
        return b.LowE().Mux(2).Then(C::PdhMux);
    case 4:
        return b.AnD().Then(C::Ds3E3Analyzer);
    case 5:
        return b.LowD().Mux(0).Then(C::PdhMux);
    case 6:
        return b.LowD().Trib(0).Then(C::Tributary);
    case 7:
    case 12:
    case 16:
    case 20:
        return b.AnD().Rate(code).Then(C::Ds3E3Analyzer);
    case 8:
    case 13:
    case 17:
    case 21:
        return b.Rate(code).LowD().Trib(0).Then(C::Tributary);
    case 9:
    case 14:
    case 18:
    case 22:
        return b.LowD().Rate(code).Mux(0).Then(C::PdhMux);
    case 10:
    case 15:
    case 19:
    case 23:
        return b.Rate(code).Hr().Then(C::OverheadProcessor);
    case 11:
        return b.Hr().Then(C::OverheadProcessor);
    case 28:
        return b.LowE().Trib(3).Then(C::Tributary);
    case 34:
        return b.LowE().Mux(2).Then(C::PdhMux);
    case 50:
    case 53:
        p.ds1e1 = code == 50 ? 0 : 1;
        return b.Then(C::SignalMeasurement);
    case 51:
    case 54:
        p.ds3e3 = code == 51 ? 0 : 1;
        return b.Then(C::SignalMeasurement);
    case 52:
    case 55:
    case 56:
        return b.Then(C::SignalMeasurement);
    case 61:
    case 62:
    case 63:
        p.ethernetPorts = code == 61 ? 1 : code == 62 ? 2 : 3;
        p.ethernetAnalyzerKind = 0;
        p.ethernetEndSlot = kSlotPacketAnalyzer;
        return b.Then(C::Ethernet);
    case 64:
    case 65:
        p.ethernetPorts = code == 64 ? 1 : 2;
        p.ethernetAnalyzerKind = 2;
        p.ethernetEndSlot = code == 64 ? kSlotPacketEngine1 : kSlotPacketAnalyzer;
        return b.Then(C::Ethernet);
    case 74:
        return b.AnD().E4(-1).Then(C::Ds3E3Analyzer);
    case 75:
        return b.AnE().E4(-1).Then(C::Ds3E3Analyzer);
    case 76:
        return b.LowD().Mux(0).E4(-1).Then(C::PdhMux);
    case 77:
        return b.LowE().Mux(2).E4(-1).Then(C::PdhMux);
    case 78:
        return b.LowE().Mux(1).E4(-1).Then(C::PdhMux);
    case 79:
        return b.LowD().Trib(1).E4(-1).Then(C::Tributary);
    case 80:
        return b.LowE().Trib(1).E4(-1).Then(C::Tributary);
    case 81:
        return b.LowD().Trib(2).E4(-1).Then(C::Tributary);
    case 82:
        return b.Hr().E4(-1).Then(C::OverheadProcessor);
    case 191:
        return b.Then(C::E4Analyzer);
    case 192:
        return b.Sts(6).E4(-1).Then(C::E4Analyzer);
    case 203:
    case 204:
        return b.AnE().Sts(6).E4(0).Then(C::Ds3E3Analyzer);
    case 215:
    case 216:
        return b.LowE().Sts(6).Mux(1).E4(0).Then(C::PdhMux);
    default:
        break;
    }
    if (code >= 29 && code <= 33)
        return b.Rate(code).LowE().Trib(3).Then(C::Tributary);
    if (code >= 35 && code <= 39)
        return b.LowE().Rate(code).Mux(2).Then(C::PdhMux);
    if (code >= 83 && code <= 154) {
        const int offset = (code - 83) % 18;
        b.Rate(code).Sts(offset < 9 ? 5 : 6);
        return test_type_plans::SdhBlock(b, offset % 9);
    }
    if (code >= 173 && code <= 190) {
        const int offset = code - 173;
        b.Sts(offset < 9 ? 5 : 6);
        return test_type_plans::SdhBlock(b, offset % 9);
    }
    // The SONET counterparts of the E4 groups: STS level by the OC rate (193 and 197 OC-3).
    const auto stsLevel = [](int first, int c) { return c == first + 4 ? 0 : c - first; };
    if (code >= 193 && code <= 197)
        return b.Rate(code).Sts(stsLevel(193, code)).Then(C::E4Analyzer);
    if (code >= 198 && code <= 202)
        return b.Rate(code).Sts(6).E4(-1).Then(C::E4Analyzer);
    if (code >= 205 && code <= 209)
        return b.AnE().Rate(code).Sts(stsLevel(205, code)).Then(C::Ds3E3Analyzer);
    if (code >= 210 && code <= 214)
        return b.AnE().Rate(code).E4(0).Sts(6).Then(C::Ds3E3Analyzer);
    if (code >= 217 && code <= 221)
        return b.LowE().Rate(code).Sts(stsLevel(217, code)).Mux(1).Then(C::PdhMux);
    if (code >= 222 && code <= 226)
        return b.LowE().Rate(code).Sts(6).Mux(1).E4(0).Then(C::PdhMux);
    return std::nullopt;
}

} // namespace diagram
