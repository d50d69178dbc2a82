// The commands that have no cached record of their own: forwarded when connected; offline most
// answer 1, and those a page watches play the target's answer in the cache.

#include "src/data/UdsCommandService.h"
#include "src/data/RecordWords.h"

#include "platform/base/CodePage.h"
#include "platform/base/NetInfo.h"
#include "platform/base/Process.h"
#include "platform/base/UdpSocket.h"
#include "src/core/Trace.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsWriteJournal.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/CNetManageInfoOpcode.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace uds_command_service {

inline constexpr WORD kDS1Generator = 1;
inline constexpr WORD kDS3Generator = 3;
inline constexpr WORD kE3Generator = 68;
inline constexpr WORD kE1Generator = 72;
inline constexpr WORD kPingConfig = 126;
inline constexpr WORD kOhEngine = 152;
inline constexpr WORD kLockSource = 157;
inline constexpr WORD kDetectionStatus = 198;
inline constexpr WORD kRoundTripAnalyzer = 201;
inline constexpr WORD kRoundTripConfig = 202;
inline constexpr WORD kDetectionResult = 203;
inline constexpr WORD kFreqOffsetResult = 204;
inline constexpr DWORD kLockSize = 427;
inline constexpr DWORD kLockByte = 426;
inline constexpr DWORD kComputerNameAt = 186;
inline constexpr DWORD kUserNameAt = 246;
inline constexpr DWORD kHolderAt = 366;
inline constexpr DWORD kHolderMax = 24;
inline constexpr DWORD kHolderWidth = 58;
inline constexpr DWORD kTextWidth = 60;

constexpr uds::CommandRow kCommands[] = {
#define SUI_UDS_COMMAND_ROW(name, request, offline, word)                                          \
    {#name, uds::Request::request, uds::Offline::offline, word},
    SUI_UDS_COMMANDS(SUI_UDS_COMMAND_ROW)
#undef SUI_UDS_COMMAND_ROW
};
static_assert(std::size(kCommands) == static_cast<std::size_t>(uds::Command::Count));

using uds::PutWord32;
using uds::Word32;

// A text into a fixed field, cut to leave its terminating zero.
void PutText(BYTE* field, DWORD width, const std::string& text) {
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), width - 1));
}

} // namespace uds_command_service

const uds::CommandRow& uds::RowOf(Command command) {
    return uds_command_service::kCommands[static_cast<std::size_t>(command)];
}

namespace uds {

namespace cmd = uds_command_service;
using Target = CacheTarget;

CommandService::CommandService(RecordCache& cache, const WriteJournal& journal, Needs needs)
    : m_cache(cache), m_journal(journal), m_needs(std::move(needs)) {}

BYTE CommandService::Forward(Request request, Call& call) {
    if (!m_needs.connected()) {
        return 1;
    }
    const BYTE status = m_needs.ask(request, call);
    if (status != 1) {
        m_needs.traceFailure(request, status);
    }
    return status;
}

BYTE CommandService::RunCommand(Command command) {
    const CommandRow& row = RowOf(command);
    const JournalScope journal(m_journal, row.name, 0);
    Call call;
    call.index = row.word;
    if (row.offline == Offline::Own) {
        // Sent without testing the connection: offline the request answers for itself.
        return m_needs.ask(row.request, call);
    }
    return Forward(row.request, call);
}

BYTE CommandService::SendTCMCommand(BYTE kind) {
    const JournalScope journal(m_journal, "SendTCMCommand", 0, &kind, 1);
    if (kind > 1) {
        return 0;
    }
    Call call;
    return Forward(kind == 0 ? Request::TargetSonetCmd46API : Request::TargetSonetCmd47API, call);
}

BYTE CommandService::DetectRemoteRudiVuv(DWORD first, DWORD second) {
    Call call;
    call.index = first;
    call.extra = second;
    return Forward(Request::DetectRemoteRudiVuvAPI, call);
}

BYTE CommandService::SendInterfaceSetupCommand(BYTE command) {
    const JournalScope journal(m_journal, "SendInterfaceSetupCommand", 0, &command, 1);
    Call call;
    call.index = command;
    return Forward(Request::SendInterfaceSetupCommandAPI, call);
}

BYTE CommandService::SendEtherbertCommand(const ETHERBERT_COMMAND& record) {
    Call call;
    call.record = const_cast<ETHERBERT_COMMAND*>(&record);
    return Forward(Request::SendEtherbertCommandAPI, call);
}

BYTE CommandService::DeletePingEntry(BYTE value, BYTE index) {
    const Target entry = m_cache.TargetOf(cmd::kPingConfig, index);
    if (entry && entry.size >= 24) {
        std::lock_guard<std::mutex> guard(*entry.lock);
        std::memset(entry.cache + 7, 0, 17);
    }
    Call call;
    call.index = value;
    call.extra = index;
    return Forward(Request::DeletePingEntryAPI, call);
}

BYTE CommandService::StartGigaBertPort(BYTE port) {
    Call call;
    call.index = port;
    return Forward(Request::StartGigaBertPortAPI, call);
}

BYTE CommandService::ResetGigaBertPort(BYTE port) {
    Call call;
    call.index = port;
    return Forward(Request::ResetGigaBertPortAPI, call);
}

BYTE CommandService::InjectGigaBertError(BYTE port) {
    Call call;
    call.index = port;
    return Forward(Request::InjectGigaBertErrorAPI, call);
}

BYTE CommandService::SetSystemManagerTimeout(DWORD value) {
    Call call;
    call.index = value;
    return Forward(Request::SetRudivuvModeAPI, call);
}

BYTE CommandService::EnableSystemManagerOption() {
    if (!m_needs.connected()) {
        m_systemManagerOption.store(1);
        return 1;
    }
    Call call;
    call.index = 1;
    const BYTE status = Forward(Request::SetRemoteControlAPI, call);
    if (status == 1) {
        m_systemManagerOption.store(1);
    }
    return status;
}

BYTE CommandService::DisableSystemManagerOption() {
    if (!m_needs.connected()) {
        m_systemManagerOption.store(0);
        return 1;
    }
    Call call;
    call.index = 0;
    const BYTE status = Forward(Request::SetRemoteControlAPI, call);
    if (status == 1) {
        m_systemManagerOption.store(0);
    }
    return status;
}

BYTE CommandService::SetFreqOffsetMode(DWORD mode) {

    const JournalScope journal(m_journal, "SetFreqOffsetMode", 0, &mode, sizeof mode);
    if (m_needs.connected()) {
        Call call;
        call.index = mode;
        return Forward(Request::SetFreqOffsetModeAPI, call);
    }
    // The pages see the new mode when they next read the record.
    const Target result = m_cache.TargetOf(cmd::kFreqOffsetResult, 0);
    if (result && result.size >= 18) {
        std::lock_guard<std::mutex> guard(*result.lock);
        cmd::PutWord32(result.cache, 6, 0);
        cmd::PutWord32(result.cache, 10, 0);
        cmd::PutWord32(result.cache, 14, mode);
    }
    return 1;
}

BYTE CommandService::SetSDTConfig(DWORD index, const SDT_CONFIG_STRUCT& record) {
    const JournalScope journal(m_journal, "SetSDTConfig", index == 1 ? 211 : 209, &record,
                               m_cache.SlotSizeOf(209));
    if (m_needs.connected()) {
        Call call;
        call.index = index;
        call.record = const_cast<SDT_CONFIG_STRUCT*>(&record);
        return Forward(Request::SendToTargetSDTConfigStructAPI, call);
    }
    m_needs.notify(index == 1 ? 211 : 209, nullptr);
    return 1;
}

BYTE CommandService::RemoveOHCapture() {
    const JournalScope journal(m_journal, "RemoveOHCapture", 0);
    if (m_needs.connected()) {
        Call call;
        return Forward(Request::RemoveOHCaptureAPI, call);
    }
    const Target engine = m_cache.TargetOf(cmd::kOhEngine, 0);
    if (engine && engine.size >= 33) {
        std::lock_guard<std::mutex> guard(*engine.lock);
        engine.cache[11] = 8;
        std::memset(engine.cache + 12, 0, 20);
        engine.cache[32] = 1;
    }
    m_needs.notify(cmd::kOhEngine, nullptr);
    return 1;
}

BYTE CommandService::ClearOHCapture() {
    const JournalScope journal(m_journal, "ClearOHCapture", 0);
    if (m_needs.connected()) {
        Call call;
        return Forward(Request::ClearOHCaptureAPI, call);
    }
    const Target engine = m_cache.TargetOf(cmd::kOhEngine, 0);
    if (engine && engine.size >= 58) {
        std::lock_guard<std::mutex> guard(*engine.lock);
        engine.cache[34] = 8;
        std::memset(engine.cache + 35, 0, 20);
        engine.cache[55] = 1;
        engine.cache[56] = 0;
        engine.cache[57] = 0;
    }
    m_needs.notify(cmd::kOhEngine, nullptr);
    return 1;
}

BYTE CommandService::GetAutoDetectionStatus(AUTOMATIC_DETECTION_STATUS& record, BYTE force) {
    const Target status = m_cache.TargetOf(cmd::kDetectionStatus, 0);
    if (force == 1 && m_needs.connected()) {
        Call call;
        call.record = &record;
        call.size = status.size;
        call.wait = 1;
        // The answer goes to the caller only; its status does not matter to the page.
        m_needs.ask(Request::GetFromTargetAutoDetectionStatusAPI, call);
        return 1;
    }
    m_cache.CopyOut(status, &record);
    return 1;
}

BYTE CommandService::GetAutoDetectionResult(AUTOMATIC_DETECTION_RESULT& record, BYTE force) {
    const Target result = m_cache.TargetOf(cmd::kDetectionResult, 0);
    if (force == 1 && m_needs.connected()) {
        Call call;
        call.record = &record;
        call.size = result.size;
        call.wait = 1;
        return m_needs.ask(Request::GetFromTargetAutoDetectionResultAPI, call);
    }
    m_cache.CopyOut(result, &record);
    return 1;
}

BYTE CommandService::Detection(Request request, DWORD interfaceCode, DWORD option, BYTE test) {

    if (m_needs.connected()) {
        Call call;
        call.index = interfaceCode;
        call.extra = option;
        call.third = test;
        return Forward(request, call);
    }
    BYTE state = 2;
    if (request == Request::StartAutoDetectionAPI) {
        state = 1;
        ResourceOwnership owners;
        m_needs.ownership(owners);
        // The generator of the first interface the test owns; what it sends is what the
        // detection finds.
        struct Source {
            int slot;
            WORD generator;
            bool ds1Style;  // status 8 = 2, 5 = g5, 7 = g4, 9 = g6
            DWORD fromFive; // status 5 from this generator byte (other style)
            DWORD fromNine; // status 9 from this generator byte (other style)
        };
        const Source sources[] = {
            {0, cmd::kDS1Generator, true, 0, 0},
            {1, cmd::kDS3Generator, false, 4, 8},
            {2, cmd::kE1Generator, true, 0, 0},
            {3, cmd::kE3Generator, false, 4, 5},
        };
        const Target status = m_cache.TargetOf(cmd::kDetectionStatus, 0);
        std::vector<BYTE> copy(status.size);
        m_cache.CopyOut(status, copy.data());
        if (copy.size() >= 11) {
            copy[4] = 2;
            copy[6] = 2;
            copy[10] = 2;
            for (const Source& source : sources) {
                if (owners[source.slot] != test) {
                    continue;
                }
                BYTE generator[16] = {};
                const DWORD read = m_cache.Read(source.generator, 0, generator, sizeof generator);
                if (source.ds1Style) {
                    copy[8] = 2;
                    copy[5] = read > 5 ? generator[5] : 0;
                    copy[7] = read > 4 ? generator[4] : 0;
                    copy[9] = read > 6 ? generator[6] : 0;
                } else {
                    copy[5] = read > source.fromFive ? generator[source.fromFive] : 0;
                    copy[9] = read > source.fromNine ? generator[source.fromNine] : 0;
                }
                break;
            }
            m_cache.CopyIn(status, copy.data());
        }
    } else if (request == Request::SynchronizeGeneratorAPI) {
        state = 3;
    }
    const Target result = m_cache.TargetOf(cmd::kDetectionResult, 0);
    if (result && result.size >= 15) {
        std::lock_guard<std::mutex> guard(*result.lock);
        result.cache[14] = state;
        // A started detection names its interface and test, as the target's result does.
        if (request == Request::StartAutoDetectionAPI) {
            const DWORD testWord = test;
            std::memcpy(result.cache + 6, &interfaceCode, sizeof interfaceCode);
            std::memcpy(result.cache + 10, &testWord, sizeof testWord);
        }
    }
    m_needs.notify(cmd::kDetectionResult, nullptr);
    return 1;
}

BYTE CommandService::StartAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const JournalScope journal(m_journal, "StartAutoDetection", 0, words, sizeof words);
    return Detection(Request::StartAutoDetectionAPI, interfaceCode, option, test);
}

BYTE CommandService::StopAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const JournalScope journal(m_journal, "StopAutoDetection", 0, words, sizeof words);
    return Detection(Request::StopAutoDetectionAPI, interfaceCode, option, test);
}

BYTE CommandService::CancelAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const JournalScope journal(m_journal, "CancelAutoDetection", 0, words, sizeof words);
    return Detection(Request::CancelAutoDetectionAPI, interfaceCode, option, test);
}

BYTE CommandService::SynchronizeGenerator(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const JournalScope journal(m_journal, "SynchronizeGenerator", 0, words, sizeof words);
    return Detection(Request::SynchronizeGeneratorAPI, interfaceCode, option, test);
}

BYTE CommandService::SetRoundTripDelayConfig(const ROUND_TRIP_DELAY_CONFIG& record) {

    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    const JournalScope journal(m_journal, "SetRoundTripDelayConfig", cmd::kRoundTripConfig, bytes,
                               30);
    if (m_needs.connected()) {
        Call call;
        call.record = const_cast<BYTE*>(bytes);
        call.size = 30;
        return Forward(Request::SendToTargetRoundTripDelayConfigAPI, call);
    }
    const DWORD index = cmd::Word32(bytes, 18);
    if (index > 1) {
        return 1;
    }
    m_cache.CopyIn(m_cache.TargetOf(cmd::kRoundTripConfig, index), bytes, 30);
    m_needs.notify(cmd::kRoundTripConfig, nullptr);
    const Target analyzer = m_cache.TargetOf(cmd::kRoundTripAnalyzer, index);
    if (analyzer && analyzer.size >= 39) {
        std::lock_guard<std::mutex> guard(*analyzer.lock);
        analyzer.cache[38] = bytes[23] == 1 ? 1 : 0;
    }
    m_needs.notify(cmd::kRoundTripAnalyzer, nullptr);
    m_needs.notify(cmd::kRoundTripConfig, nullptr);
    return 1;
}

BYTE CommandService::GetRoundTripDelayConfig(ROUND_TRIP_DELAY_CONFIG& record, BYTE force) {

    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const DWORD index = cmd::Word32(bytes, 18);
    if (index > 1) {
        if (m_needs.connected()) {
            TraceMsg("Error with GetFromTargetRoundTripDelayConfigAPI, Invalid Connection ID");
        }
        return 0;
    }
    const Target slot = m_cache.TargetOf(cmd::kRoundTripConfig, index);
    if (!slot || slot.size < 30) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    if (m_needs.connected()) {
        // The slot's size word stands in for the valid byte: an empty slot is read.
        std::vector<BYTE> scratch(slot.size);
        m_cache.CopyOut(slot, scratch.data());
        bool ask = cmd::Word32(scratch.data()) == 0 || force == 1;
        {
            std::lock_guard<std::mutex> guard(m_cache.Channel(cmd::kRoundTripConfig).lock);
            const UDSChannel& channel = m_cache.Channel(cmd::kRoundTripConfig);
            ask = ask || (channel.targetPushed == 0 && channel.pollingClients == 0);
        }
        if (ask) {
            cmd::PutWord32(scratch.data(), 18, index);
            Call call;
            call.record = scratch.data();
            call.size = static_cast<DWORD>(scratch.size());
            result = m_needs.ask(Request::GetFromTargetRoundTripDelayConfigAPI, call);
            if (result == 1) {
                m_cache.CopyIn(slot, scratch.data());
                std::lock_guard<std::mutex> guard(m_cache.Channel(cmd::kRoundTripConfig).lock);
                m_cache.Channel(cmd::kRoundTripConfig).valid = 1;
            } else {
                m_needs.traceFailure(Request::GetFromTargetRoundTripDelayConfigAPI, result);
            }
        }
    } else {
        std::lock_guard<std::mutex> guard(*slot.lock);
        cmd::PutWord32(slot.cache, 24, 3);
        cmd::PutWord32(slot.cache, 10, 31);
        const DWORD state = slot.cache[22] != 1 ? 19 : slot.cache[23] == 1 ? 21 : 31;
        cmd::PutWord32(slot.cache, 6, state);
    }
    m_cache.CopyOut(slot, bytes, 30);
    return result;
}

BYTE CommandService::GetRoundTripDelayAnalyzer(ROUND_TRIP_DELAY_ANALYZER& record, BYTE force) {

    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const DWORD index = cmd::Word32(bytes, 14);
    if (index > 1) {
        if (m_needs.connected()) {
            TraceMsg("Error with GetFromTargetRoundTripDelayAnalyzerAPI, Invalid Connection ID");
        }
        return 0;
    }
    const Target slot = m_cache.TargetOf(cmd::kRoundTripAnalyzer, index);
    if (!slot || slot.size < 39) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    if (m_needs.connected()) {
        bool ask = force == 1;
        {
            std::lock_guard<std::mutex> guard(m_cache.Channel(cmd::kRoundTripAnalyzer).lock);
            const UDSChannel& channel = m_cache.Channel(cmd::kRoundTripAnalyzer);
            ask = ask || channel.valid == 0 ||
                  (channel.targetPushed == 0 && channel.pollingClients == 0);
        }
        if (ask) {
            std::vector<BYTE> scratch(slot.size);
            m_cache.CopyOut(slot, scratch.data());
            cmd::PutWord32(scratch.data(), 14, index);
            Call call;
            call.record = scratch.data();
            call.size = static_cast<DWORD>(scratch.size());
            result = m_needs.ask(Request::GetFromTargetRoundTripDelayAnalyzerAPI, call);
            if (result == 1) {
                m_cache.CopyIn(slot, scratch.data());
                std::lock_guard<std::mutex> guard(m_cache.Channel(cmd::kRoundTripAnalyzer).lock);
                m_cache.Channel(cmd::kRoundTripAnalyzer).valid = 1;
            } else {
                m_needs.traceFailure(Request::GetFromTargetRoundTripDelayAnalyzerAPI, result);
            }
        }
    } else {
        std::lock_guard<std::mutex> guard(*slot.lock);
        cmd::PutWord32(slot.cache, 6, 127);
        cmd::PutWord32(slot.cache, 10, 127);
    }
    m_cache.CopyOut(slot, bytes, 39);
    return result;
}

BYTE CommandService::Lock(const BYTE* record, const char* user, const char* password, bool take) {

    const Target cache = m_cache.TargetOf(cmd::kLockSource, 0);
    if (!cache || cache.size < cmd::kLockSize) {
        return opstatus::kNotRegistered;
    }
    m_cache.CopyIn(cache, record, cmd::kLockSize);
    if (!m_needs.connected()) {
        {
            std::lock_guard<std::mutex> guard(*cache.lock);
            cache.cache[cmd::kLockByte] = take ? 1 : 0;
        }
        m_needs.notify(cmd::kLockSource, nullptr);
        return 1;
    }
    Link* link = m_needs.link();
    if (link == nullptr || link->SendLockCommand(take, user != nullptr ? user : "",
                                                 password != nullptr ? password : "") == 0) {
        return 14;
    }
    // The target shows who holds the lock: this host's name and its IP address.
    std::string computer;
    std::string login;
    GetComputerName(computer);
    GetUserName(login);
    std::vector<BYTE> out(cmd::kLockSize);
    {
        std::lock_guard<std::mutex> guard(*cache.lock);
        cache.cache[cmd::kLockByte] = take ? 1 : 0;
        cmd::PutText(cache.cache + cmd::kComputerNameAt, cmd::kTextWidth, computer);
        cmd::PutText(cache.cache + cmd::kUserNameAt, cmd::kTextWidth, login);
        std::memcpy(out.data(), cache.cache, cmd::kLockSize);
    }
    Call call;
    call.record = out.data();
    call.size = cmd::kLockSize;
    const BYTE status = m_needs.ask(Request::SendToTargetLockSourceInfoAPI, call);
    if (status != 1) {
        m_needs.traceFailure(Request::SendToTargetLockSourceInfoAPI, status);
    }
    return status;
}

BYTE CommandService::SetLockSourceInfo(const LOCK_SOURCE_INFO& record, const char* user,
                                       const char* password) {
    return Lock(reinterpret_cast<const BYTE*>(&record), user, password, true);
}

BYTE CommandService::SetLockSourceInfoFromUser(const LOCK_SOURCE_INFO& record, const char* user,
                                               const char* password) {
    return Lock(reinterpret_cast<const BYTE*>(&record), user, password, false);
}

BYTE CommandService::IsLockSourceValid() {
    BYTE record[cmd::kLockSize] = {};
    m_cache.Read(cmd::kLockSource, 0, record, sizeof record);
    return record[cmd::kLockByte];
}

BYTE CommandService::MatchLockSource(const char* text) {
    BYTE record[cmd::kLockSize] = {};
    m_cache.Read(cmd::kLockSource, 0, record, sizeof record);
    // Only a lock byte of 1 names a holder: with any other value nobody is held out.
    if (record[cmd::kLockByte] != 1) {
        return 0;
    }
    const char* field = reinterpret_cast<const char*>(record + cmd::kHolderAt);
    const std::string_view holder(field, strnlen(field, cmd::kHolderWidth));
    // The holder is written in the record's code page, cut to its 24 characters: the user's
    // name is compared in that same form.
    char user[cmd::kHolderMax + 1] = {};
    platform::Utf8ToCp1252Field(text != nullptr ? text : "", user, sizeof user);
    return text != nullptr && holder == std::string_view(user) ? 0 : 1;
}

BYTE CommandService::GetComputerName(std::string& text) {
    text = platform::HostName().substr(0, 15);
    return 1;
}

BYTE CommandService::GetUserName(std::string& text) {
    // The lock shows it as the holder's IP address: the host's LAN address, zeros without one.
    platform::Ipv4Interface lan;
    platform::FirstLanInterface(lan);
    text = platform::FormatIpv4(lan.address);
    return 1;
}

BYTE CommandService::SendTexts(Request request, std::initializer_list<const char*> texts) {
    std::vector<const char*> list(texts);
    Call call;
    call.record = list.data();
    call.index = static_cast<DWORD>(list.size());
    return Forward(request, call);
}

BYTE CommandService::TargetNetManageInfoCmd0API(const char* first, const char* second) {
    return SendTexts(Request::TargetNetManageInfoCmd0API, {first, second});
}

BYTE CommandService::TargetNetManageInfoCmd1API(const char* text) {
    return SendTexts(Request::TargetNetManageInfoCmd1API, {text});
}

BYTE CommandService::TargetNetManageInfoCmd2API(const char* first, const char* second,
                                                const char* third) {
    return SendTexts(Request::TargetNetManageInfoCmd2API, {first, second, third});
}

BYTE CommandService::TargetNetManageInfoCmd0bAPI(const char* /*text*/) {
    // The family's command carries no text: it reads the target's text list, which nothing
    // keeps.
    NET_MANAGE_TEXT_NODE first;
    Call call;
    call.record = &first;
    return Forward(Request::TargetNetManageInfoCmd0bAPI, call);
}

BYTE CommandService::TargetFMSCmd5API(const char* text, BYTE value, DWORD word) {
    // The event-type entry: size, version 1, a 16-character name, the byte and the word.
    BYTE record[27] = {};
    cmd::PutWord32(record, 0, sizeof record);
    record[4] = 1;
    if (text != nullptr) {
        std::memcpy(record + 6, text, strnlen(text, 16));
    }
    record[22] = value;
    cmd::PutWord32(record, 23, word);
    Call call;
    call.record = record;
    call.size = sizeof record;
    return Forward(Request::TargetFMSCmd5API, call);
}

BYTE CommandService::TargetFMSCmd6API(const char* text) {
    return SendTexts(Request::TargetFMSCmd6API, {text});
}

BYTE CommandService::TargetFMSCmd10API() {
    if (!m_needs.connected()) {
        m_needs.clearAlarmTotal();
        return 1;
    }
    Call call;
    return Forward(Request::TargetFMSCmd10API, call);
}

BYTE CommandService::SendToTargetSESThresholdInfoAPI(const SES_THRESHOLD_INFO& record) {
    Call call;
    call.record = const_cast<SES_THRESHOLD_INFO*>(&record);
    return Forward(Request::SendToTargetSESThresholdInfoAPI, call);
}

BYTE CommandService::TargetEPMSCmd6API(const void* data) {
    Call call;
    call.record = const_cast<void*>(data);
    return Forward(Request::TargetEPMSCmd6API, call);
}
} // namespace uds
