#include "src/objects/ObjectText.h"

#include "src/core/objmodel/RkObjectH.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace objtext {

const char* const kBanner =
    "-==================================================================================-\n";

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

int ListIndex(const RkListData<BYTE>& indexes, WORD dimension) {
    const auto& sent = indexes.GetList();
    const auto& list = sent.empty() ? indexes.GetDefaultList() : sent;
    return dimension < list.size() ? list[dimension] : -1;
}

std::string PortLabel(int index) {
    switch (index) {
    case 0:
        return "--Port #1--";
    case 1:
        return "--Port #2--";
    case 2:
        return "--Port 3--";
    case 3:
        return "--Port 4--";
    default:
        return "n/a";
    }
}

std::string Ipv4Text(DWORD address) {
    return Format("%03d.%03d.%03d.%03d", static_cast<int>((address >> 24) & 0xFF),
                  static_cast<int>((address >> 16) & 0xFF), static_cast<int>((address >> 8) & 0xFF),
                  static_cast<int>(address & 0xFF));
}

std::string MacText(const BYTE* address) {
    return Format("%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1], address[2], address[3],
                  address[4], address[5]);
}

const char* RfcStatusText(DWORD messageId) {
    switch (messageId) {
    case 1:
        return "Sending learning frame";
    case 2:
        return "Sending route update frame";
    case 3:
        return "Management query frame";
    case 4:
        return "Sending management frames";
    case 5:
        return "Sending test frames";
    case 6:
        return "Test completed";
    case 7:
        return "Test not measurable";
    case 100:
        return "Test aborted by user";
    case 101:
        return "No more connected (link is down)";
    case 102:
        return "Communication loss with remote";
    default:
        return "n/a";
    }
}

void AppendTitle(const std::string& separator, std::string& text, const char* title,
                 const std::string* portLabel) {
    text += kBanner;
    text += "\n";
    if (portLabel != nullptr) {
        text += JoinPaddedFields(separator, {{0, title}, {0, *portLabel}});
    } else {
        text += JoinPaddedFields(separator, {{0, title}});
    }
    text += "\n";
}

void AppendRfcConfigHead(const std::string& separator, std::string& text, const char* title) {
    AppendTitle(separator, text, title);
}

void AppendRfcConfigTail(const std::string& separator, std::string& text,
                         const char* resultsTitle) {
    text += "\n";
    text += JoinPaddedFields(separator, {{0, resultsTitle}});
    text += "\n";
}

void AppendRfcSeconds(const std::string& separator, std::string& text, const char* label,
                      const RkData<DWORD>& seconds) {
    if (IsShown(seconds)) {
        text += JoinPaddedFields(
            separator,
            {{3, label}, {30, Format("%d", static_cast<int>(seconds.GetValue()))}, {1, "Seconds"}});
    }
}

void AppendRfcThreshold(const std::string& separator, std::string& text,
                        const RkData<DWORD>& threshold) {
    if (IsShown(threshold)) {
        text += JoinPaddedFields(separator,
                                 {{3, "Nb of acceptable errors:"},
                                  {30, Format("%d", static_cast<int>(threshold.GetValue()))}});
    }
}

void AppendRfcTrials(const std::string& separator, std::string& text, const RkData<BYTE>& trials) {
    if (IsShown(trials)) {
        text += JoinPaddedFields(
            separator, {{3, "Nb of trials to average:"}, {30, Format("%d", trials.GetValue())}});
    }
}

void AppendRfcResultHeader(const std::string& separator, std::string& text,
                           const RkData<WORD>& packetSize, const RkListData<BYTE>& listIndexes,
                           const RkData<DWORD>& messageId) {
    if (!IsShown(packetSize)) {
        return;
    }
    text +=
        JoinPaddedFields(separator, {{0, "Frame Size"}, {0, Format("%d", packetSize.GetValue())}});
    // The direction is the index in the last of the three result dimensions.
    const int direction = ListIndex(listIndexes, 2);
    if (direction == 0) {
        text += JoinPaddedFields(separator, {{0, "Port A"}});
    } else if (direction == 1) {
        text += JoinPaddedFields(separator, {{0, "Port B"}});
    }
    text += JoinPaddedFields(separator, {{0, "Status:"}, {0, RfcStatusText(messageId.GetValue())}});
    text += "\n";
}

} // namespace objtext
