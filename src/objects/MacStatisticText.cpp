#include "src/objects/MacStatistic.h"
#include "src/objects/ObjectText.h"

#include <cinttypes>
#include <cmath>

using objtext::Format;
using objtext::IsShown;

namespace mac_statistic_text {

using Base = RkMacStatisticBase;

struct ErrorRow {
    const char* label;
    RkData<DWORD> Base::*seconds;
    RkData<DWORD> Base::*count;
    RkData<double> Base::*rate;
};

// The three error tables, each a heading and its rows (the first table has no heading).
constexpr ErrorRow kLineErrors[] = {
    {"PHY Error", &Base::M_un32SecondRxError, &Base::M_un32EcRxError, &Base::M_dRerRxError},
    {"FCS Error", &Base::M_un32EscFCSError, &Base::M_un32EcFCSError, &Base::M_dRerFCSError},
};
constexpr ErrorRow kCollisionErrors[] = {
    {"Collision", &Base::M_un32SecondsCollisionError, &Base::M_un32CountCollisionError,
     &Base::M_dRerCollisionError},
    {"Late Collision", &Base::M_un32SecondsLateCollisionError, &Base::M_un32EcLateCollisionError,
     &Base::M_dRerLateCollisionError},
    {"Excessive Collision", &Base::M_un32SecondsExcessiveCollisionError,
     &Base::M_un32EcExcessiveCollisionError, &Base::M_dRerExcessiveCollisionError},
    {"Alignment Error", &Base::M_un32SecondsAlignmentError, &Base::M_un32EcAlignmentError,
     &Base::M_dRerAlignmentError},
};
constexpr ErrorRow kFrameSizeErrors[] = {
    {"Jabber/Giant", &Base::M_un32SecondsJabberError, &Base::M_un32EcJabberError,
     &Base::M_dRerJabberError},
    {"Runt", &Base::M_un32SecondRxRuntFrame, &Base::M_un32EcRxRuntFrame, &Base::M_dRerRxRuntFrame},
    {"Undersize", &Base::M_un32SecondRxUnderSizeFrame, &Base::M_un32EcRxUnderSizeFrame,
     &Base::M_dRerRxUnderSizeFrame},
    {"Oversize", &Base::M_un32SecondRxOverSizeFrame, &Base::M_un32EcRxOverSizeFrame,
     &Base::M_dRerRxOverSizeFrame},
};

struct SizeRow {
    const char* label;
    RkData<DWORD> Base::*count;
};

constexpr SizeRow kFrameSizes[] = {
    {"< 64", &Base::M_un32EcRxFrameLess64},
    {"  64", &Base::M_un32EcRxFrame64},
    {"65 -> 127", &Base::M_un32EcRxFrame65_127},
    {"128 -> 255", &Base::M_un32EcRxFrame128_255},
    {"256 -> 511", &Base::M_un32EcRxFrame256_511},
    {"512 -> 1023", &Base::M_un32EcRxFrame512_1023},
    {"1024 -> 1522", &Base::M_un32EcRxFrame1024_1518},
    {"> 1522", &Base::M_un32EcRxFrameMore1519},
};

std::string Int32(DWORD value) {
    return Format("%d", static_cast<int>(value));
}

std::string Int64(std::int64_t value) {
    return Format("%" PRId64, value);
}

} // namespace mac_statistic_text

void RkMacStatistic::ToText(std::string separator, std::string& text) {
    const mac_statistic_text::Base& base = *this;
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "MAC Error Analysis", &port);

    // Frames too long open the error tables although no row shows them.
    const bool anyErrorSeconds =
        IsShown(M_un32SecondRxError) || IsShown(M_un32SecondsCollisionError) ||
        IsShown(M_un32SecondsExcessiveCollisionError) || IsShown(M_un32SecondsLateCollisionError) ||
        IsShown(M_un32SecondRxFrameTooLong) || IsShown(M_un32SecondRxRuntFrame) ||
        IsShown(M_un32SecondRxUnderSizeFrame) || IsShown(M_un32SecondRxOverSizeFrame) ||
        IsShown(M_un32EscFCSError) || IsShown(M_un32SecondsJabberError) ||
        IsShown(M_un32SecondsAlignmentError);
    if (anyErrorSeconds) {
        auto rows = [&](const auto& table) {
            for (const mac_statistic_text::ErrorRow& row : table) {
                if (IsShown(base.*row.seconds)) {
                    text += JoinPaddedFields(
                        separator, {{3, row.label},
                                    {30, mac_statistic_text::Int32((base.*row.seconds).GetValue())},
                                    {50, mac_statistic_text::Int32((base.*row.count).GetValue())},
                                    {70, Format("%.2E", (base.*row.rate).GetValue())}});
                }
            }
        };
        text += JoinPaddedFields(separator, {{3, "Alarm/Error Analysis"}});
        text += JoinPaddedFields(separator,
                                 {{3, "Error"}, {30, "Seconds"}, {50, "Count"}, {70, "Rate"}});
        rows(mac_statistic_text::kLineErrors);
        text += "\n";
        text += JoinPaddedFields(separator, {{3, "Collision and Alignment Analysis"}});
        rows(mac_statistic_text::kCollisionErrors);
        text += "\n";
        text += JoinPaddedFields(separator, {{3, "Frame Size Error Analysis"}});
        rows(mac_statistic_text::kFrameSizeErrors);
        text += "\n\n";
    }

    objtext::AppendTitle(separator, text, "Frame Analysis", &port);
    text += JoinPaddedFields(separator, {{3, "Traffic Analysis"}});

    if (IsShown(M_un32EcRxPauseFrame) || IsShown(M_n64EcRxUnitCast) ||
        IsShown(M_n64EcRxMultiCast) || IsShown(M_n64EcRxBoardCast) ||
        IsShown(M_n64EcRxTotalFrame)) {
        text += JoinPaddedFields(separator, {{3, ""}, {30, "TX Count"}, {50, "RX Count"}});
        const bool multicast = IsShown(M_n64EcRxMultiCast);
        const bool broadcast = IsShown(M_n64EcRxBoardCast);
        if (multicast) {
            text += JoinPaddedFields(
                separator, {{3, "Multicast"},
                            {30, mac_statistic_text::Int64(M_n64EcTxMultiCast.GetValue())},
                            {50, mac_statistic_text::Int64(M_n64EcRxMultiCast.GetValue())}});
        }
        if (broadcast) {
            text += JoinPaddedFields(
                separator, {{3, "Broadcast"},
                            {30, mac_statistic_text::Int64(M_n64EcTxBoardCast.GetValue())},
                            {50, mac_statistic_text::Int64(M_n64EcRxBoardCast.GetValue())}});
        }
        if (IsShown(M_n64EcRxUnitCast)) {
            text += JoinPaddedFields(
                separator, {{3, "Unicast"},
                            {30, mac_statistic_text::Int64(M_n64EcTxUnitCast.GetValue())},
                            {50, mac_statistic_text::Int64(M_n64EcRxUnitCast.GetValue())}});
        }
        if (multicast || broadcast) {
            text += JoinPaddedFields(
                separator, {{3, "N-Unicast"},
                            {30, mac_statistic_text::Int64(M_n64EcTxBoardCast.GetValue() +
                                                           M_n64EcTxMultiCast.GetValue())},
                            {50, mac_statistic_text::Int64(M_n64EcRxMultiCast.GetValue() +
                                                           M_n64EcRxBoardCast.GetValue())}});
        }
        if (IsShown(M_un32EcRxPauseFrame)) {
            text += JoinPaddedFields(
                separator, {{3, "Pause Frame"},
                            {30, mac_statistic_text::Int32(M_un32EcTxPauseFrame.GetValue())},
                            {50, mac_statistic_text::Int32(M_un32EcRxPauseFrame.GetValue())}});
        }
        // The row follows the transmit total, although only the receive total opens the table.
        if (IsShown(M_n64EcTxTotalFrame)) {
            text += JoinPaddedFields(
                separator, {{3, "Total Frame"},
                            {30, mac_statistic_text::Int64(M_n64EcTxTotalFrame.GetValue())},
                            {50, mac_statistic_text::Int64(M_n64EcRxTotalFrame.GetValue())}});
        }
        text += "\n";
    }

    bool anySize = IsShown(M_n64EcRxTotalFrameSize);
    for (const mac_statistic_text::SizeRow& row : mac_statistic_text::kFrameSizes) {
        anySize = anySize || IsShown(base.*row.count);
    }
    if (anySize) {
        text += JoinPaddedFields(separator, {{3, "Frame Size"}, {30, "Count"}});
        const std::int64_t total = M_n64EcRxTotalFrameSize.GetValue();
        for (const mac_statistic_text::SizeRow& row : mac_statistic_text::kFrameSizes) {
            const RkData<DWORD>& count = base.*row.count;
            if (!IsShown(count)) {
                continue;
            }
            // Hundredths of a percent, truncated: 2 of 3 is 66.66.
            double share = 0.0;
            if (total != 0) {
                share = std::trunc(count.GetValue() * 10000.0 / static_cast<double>(total)) * 0.01;
            }
            text += JoinPaddedFields(separator, {{3, row.label},
                                                 {30, mac_statistic_text::Int32(count.GetValue())},
                                                 {50, Format("%.2f%%", share)}});
        }
        if (IsShown(M_n64EcRxTotalFrameSize)) {
            text +=
                JoinPaddedFields(separator, {{3, "Total"}, {30, mac_statistic_text::Int64(total)}});
        }
        text += "\n";
    }

    if (IsShown(M_n64RxNumberOfByte) && IsShown(M_n64RxNumberOfFrame) &&
        IsShown(M_un32RxSamplingTime)) {
        const DWORD milliseconds = M_un32RxSamplingTime.GetValue();
        double frameRate = 0.0;
        double bandwidth = 0.0;
        if (milliseconds != 0) {
            frameRate =
                static_cast<double>(M_n64RxNumberOfFrame.GetValue()) / milliseconds * 1000.0;
            bandwidth =
                static_cast<double>(M_n64RxNumberOfByte.GetValue()) * 8.0 / milliseconds * 0.001;
        }
        text += JoinPaddedFields(
            separator, {{3, "Total Frame Rate"}, {30, Format("%.1f %s", frameRate, "fps")}});
        text += JoinPaddedFields(
            separator, {{3, "Total Bandwidth"}, {30, Format("%.2f %s", bandwidth, "Mbps")}});
        text += "\n";
    }
    text += "\n";
}
