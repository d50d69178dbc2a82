// The commands that have no cached record of their own: forwarded when connected; offline most
// answer 1, and those a page watches play the target's answer in the cache.

#include "platform/base/NetInfo.h"
#include "platform/base/Process.h"
#include "platform/base/UdpSocket.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsWriteJournal.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/CNetManageInfoOpcode.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace update_data_struct_commands {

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
inline constexpr DWORD kTextWidth = 60;

constexpr uds::CommandRow kCommands[] = {
#define SUI_UDS_COMMAND_ROW(name, request, offline, word)                                          \
    {#name, uds::Request::request, uds::Offline::offline, word},
    SUI_UDS_COMMANDS(SUI_UDS_COMMAND_ROW)
#undef SUI_UDS_COMMAND_ROW
};
static_assert(std::size(kCommands) == static_cast<std::size_t>(uds::Command::Count));

DWORD Word(const BYTE* at) {
    DWORD value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

void PutWord(BYTE* at, DWORD value) {
    std::memcpy(at, &value, 4);
}

// A text into a fixed field, cut to leave its terminating zero.
void PutText(BYTE* field, DWORD width, const std::string& text) {
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), width - 1));
}

} // namespace update_data_struct_commands

const uds::CommandRow& uds::RowOf(Command command) {
    return update_data_struct_commands::kCommands[static_cast<std::size_t>(command)];
}

BYTE CUpdateDataStruct::Forward(uds::Request request, uds::Call& call) {
    if (!IsConnected()) {
        return 1;
    }
    const BYTE status = Ask(request, call);
    if (status != 1) {
        TraceFailure(request, status);
    }
    return status;
}

BYTE CUpdateDataStruct::RunCommand(uds::Command command) {
    const uds::CommandRow& row = uds::RowOf(command);
    const uds::JournalScope journal(*m_writeJournal, row.name, 0);
    uds::Call call;
    call.index = row.word;
    if (row.offline == uds::Offline::Own) {
        // Sent without testing the connection: offline the request answers for itself.
        return Ask(row.request, call);
    }
    return Forward(row.request, call);
}

BYTE CUpdateDataStruct::SendTCMCommand(BYTE kind) {
    const uds::JournalScope journal(*m_writeJournal, "SendTCMCommand", 0, &kind, 1);
    if (kind > 1) {
        return 0;
    }
    uds::Call call;
    return Forward(
        kind == 0 ? uds::Request::TargetSonetCmd46API : uds::Request::TargetSonetCmd47API, call);
}

BYTE CUpdateDataStruct::DetectRemoteRudiVuv(DWORD first, DWORD second) {
    uds::Call call;
    call.index = first;
    call.extra = second;
    return Forward(uds::Request::DetectRemoteRudiVuvAPI, call);
}

BYTE CUpdateDataStruct::SendInterfaceSetupCommand(BYTE command) {
    const uds::JournalScope journal(*m_writeJournal, "SendInterfaceSetupCommand", 0, &command, 1);
    uds::Call call;
    call.index = command;
    return Forward(uds::Request::SendInterfaceSetupCommandAPI, call);
}

BYTE CUpdateDataStruct::SendEtherbertCommand(const ETHERBERT_COMMAND& record) {
    uds::Call call;
    call.record = const_cast<ETHERBERT_COMMAND*>(&record);
    return Forward(uds::Request::SendEtherbertCommandAPI, call);
}

BYTE CUpdateDataStruct::DeletePingEntry(BYTE value, BYTE index) {
    const Target entry = m_cache->TargetOf(update_data_struct_commands::kPingConfig, index);
    if (entry && entry.size >= 24) {
        std::lock_guard<std::mutex> guard(*entry.lock);
        std::memset(entry.cache + 7, 0, 17);
    }
    uds::Call call;
    call.index = value;
    call.extra = index;
    return Forward(uds::Request::DeletePingEntryAPI, call);
}

BYTE CUpdateDataStruct::StartGigaBertPort(BYTE port) {
    uds::Call call;
    call.index = port;
    return Forward(uds::Request::StartGigaBertPortAPI, call);
}

BYTE CUpdateDataStruct::ResetGigaBertPort(BYTE port) {
    uds::Call call;
    call.index = port;
    return Forward(uds::Request::ResetGigaBertPortAPI, call);
}

BYTE CUpdateDataStruct::InjectGigaBertError(BYTE port) {
    uds::Call call;
    call.index = port;
    return Forward(uds::Request::InjectGigaBertErrorAPI, call);
}

BYTE CUpdateDataStruct::SetSystemManagerTimeout(DWORD value) {
    uds::Call call;
    call.index = value;
    return Forward(uds::Request::SetRudivuvModeAPI, call);
}

BYTE CUpdateDataStruct::EnableSystemManagerOption() {
    if (!IsConnected()) {
        m_systemManagerOption.store(1);
        return 1;
    }
    uds::Call call;
    call.index = 1;
    const BYTE status = Forward(uds::Request::SetRemoteControlAPI, call);
    if (status == 1) {
        m_systemManagerOption.store(1);
    }
    return status;
}

BYTE CUpdateDataStruct::DisableSystemManagerOption() {
    if (!IsConnected()) {
        m_systemManagerOption.store(0);
        return 1;
    }
    uds::Call call;
    call.index = 0;
    const BYTE status = Forward(uds::Request::SetRemoteControlAPI, call);
    if (status == 1) {
        m_systemManagerOption.store(0);
    }
    return status;
}

BYTE CUpdateDataStruct::SetFreqOffsetMode(DWORD mode) {
    namespace cmd = update_data_struct_commands;
    const uds::JournalScope journal(*m_writeJournal, "SetFreqOffsetMode", 0, &mode, sizeof mode);
    if (IsConnected()) {
        uds::Call call;
        call.index = mode;
        return Forward(uds::Request::SetFreqOffsetModeAPI, call);
    }
    // The pages see the new mode when they next read the record.
    const Target result = m_cache->TargetOf(cmd::kFreqOffsetResult, 0);
    if (result && result.size >= 18) {
        std::lock_guard<std::mutex> guard(*result.lock);
        cmd::PutWord(result.cache + 6, 0);
        cmd::PutWord(result.cache + 10, 0);
        cmd::PutWord(result.cache + 14, mode);
    }
    return 1;
}

BYTE CUpdateDataStruct::SetSDTConfig(DWORD index, const SDT_CONFIG_STRUCT& record) {
    const uds::JournalScope journal(*m_writeJournal, "SetSDTConfig", index == 1 ? 211 : 209,
                                    &record, m_cache->SlotSizeOf(209));
    if (IsConnected()) {
        uds::Call call;
        call.index = index;
        call.record = const_cast<SDT_CONFIG_STRUCT*>(&record);
        return Forward(uds::Request::SendToTargetSDTConfigStructAPI, call);
    }
    Notify(index == 1 ? 211 : 209, nullptr);
    return 1;
}

BYTE CUpdateDataStruct::RemoveOHCapture() {
    const uds::JournalScope journal(*m_writeJournal, "RemoveOHCapture", 0);
    if (IsConnected()) {
        uds::Call call;
        return Forward(uds::Request::RemoveOHCaptureAPI, call);
    }
    const Target engine = m_cache->TargetOf(update_data_struct_commands::kOhEngine, 0);
    if (engine && engine.size >= 33) {
        std::lock_guard<std::mutex> guard(*engine.lock);
        engine.cache[11] = 8;
        std::memset(engine.cache + 12, 0, 20);
        engine.cache[32] = 1;
    }
    Notify(update_data_struct_commands::kOhEngine, nullptr);
    return 1;
}

BYTE CUpdateDataStruct::ClearOHCapture() {
    const uds::JournalScope journal(*m_writeJournal, "ClearOHCapture", 0);
    if (IsConnected()) {
        uds::Call call;
        return Forward(uds::Request::ClearOHCaptureAPI, call);
    }
    const Target engine = m_cache->TargetOf(update_data_struct_commands::kOhEngine, 0);
    if (engine && engine.size >= 58) {
        std::lock_guard<std::mutex> guard(*engine.lock);
        engine.cache[34] = 8;
        std::memset(engine.cache + 35, 0, 20);
        engine.cache[55] = 1;
        engine.cache[56] = 0;
        engine.cache[57] = 0;
    }
    Notify(update_data_struct_commands::kOhEngine, nullptr);
    return 1;
}

BYTE CUpdateDataStruct::GetAutoDetectionStatus(AUTOMATIC_DETECTION_STATUS& record, BYTE force) {
    const Target status = m_cache->TargetOf(update_data_struct_commands::kDetectionStatus, 0);
    if (force == 1 && IsConnected()) {
        uds::Call call;
        call.record = &record;
        call.size = status.size;
        call.wait = 1;
        // The answer goes to the caller only; its status does not matter to the page.
        Ask(uds::Request::GetFromTargetAutoDetectionStatusAPI, call);
        return 1;
    }
    m_cache->CopyOut(status, &record);
    return 1;
}

BYTE CUpdateDataStruct::GetAutoDetectionResult(AUTOMATIC_DETECTION_RESULT& record, BYTE force) {
    const Target result = m_cache->TargetOf(update_data_struct_commands::kDetectionResult, 0);
    if (force == 1 && IsConnected()) {
        uds::Call call;
        call.record = &record;
        call.size = result.size;
        call.wait = 1;
        return Ask(uds::Request::GetFromTargetAutoDetectionResultAPI, call);
    }
    m_cache->CopyOut(result, &record);
    return 1;
}

BYTE CUpdateDataStruct::Detection(uds::Request request, DWORD interfaceCode, DWORD option,
                                  BYTE test) {
    namespace cmd = update_data_struct_commands;
    if (IsConnected()) {
        uds::Call call;
        call.index = interfaceCode;
        call.extra = option;
        call.third = test;
        return Forward(request, call);
    }
    BYTE state = 2;
    if (request == uds::Request::StartAutoDetectionAPI) {
        state = 1;
        uds::ResourceOwnership owners;
        GetResourceOwnership(owners);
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
        const Target status = m_cache->TargetOf(cmd::kDetectionStatus, 0);
        std::vector<BYTE> copy(status.size);
        m_cache->CopyOut(status, copy.data());
        if (copy.size() >= 11) {
            copy[4] = 2;
            copy[6] = 2;
            copy[10] = 2;
            for (const Source& source : sources) {
                if (owners[source.slot] != test) {
                    continue;
                }
                BYTE generator[16] = {};
                const DWORD read = ReadCache(source.generator, 0, generator, sizeof generator);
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
            m_cache->CopyIn(status, copy.data());
        }
    } else if (request == uds::Request::SynchronizeGeneratorAPI) {
        state = 3;
    }
    const Target result = m_cache->TargetOf(cmd::kDetectionResult, 0);
    if (result && result.size >= 15) {
        std::lock_guard<std::mutex> guard(*result.lock);
        result.cache[14] = state;
        // A started detection names its interface and test, as the target's result does.
        if (request == uds::Request::StartAutoDetectionAPI) {
            const DWORD testWord = test;
            std::memcpy(result.cache + 6, &interfaceCode, sizeof interfaceCode);
            std::memcpy(result.cache + 10, &testWord, sizeof testWord);
        }
    }
    Notify(cmd::kDetectionResult, nullptr);
    return 1;
}

BYTE CUpdateDataStruct::StartAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const uds::JournalScope journal(*m_writeJournal, "StartAutoDetection", 0, words, sizeof words);
    return Detection(uds::Request::StartAutoDetectionAPI, interfaceCode, option, test);
}

BYTE CUpdateDataStruct::StopAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const uds::JournalScope journal(*m_writeJournal, "StopAutoDetection", 0, words, sizeof words);
    return Detection(uds::Request::StopAutoDetectionAPI, interfaceCode, option, test);
}

BYTE CUpdateDataStruct::CancelAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const uds::JournalScope journal(*m_writeJournal, "CancelAutoDetection", 0, words, sizeof words);
    return Detection(uds::Request::CancelAutoDetectionAPI, interfaceCode, option, test);
}

BYTE CUpdateDataStruct::SynchronizeGenerator(DWORD interfaceCode, DWORD option, BYTE test) {
    const DWORD words[] = {interfaceCode, option, test};
    const uds::JournalScope journal(*m_writeJournal, "SynchronizeGenerator", 0, words,
                                    sizeof words);
    return Detection(uds::Request::SynchronizeGeneratorAPI, interfaceCode, option, test);
}

BYTE CUpdateDataStruct::SetRoundTripDelayConfig(const ROUND_TRIP_DELAY_CONFIG& record) {
    namespace cmd = update_data_struct_commands;
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    const uds::JournalScope journal(*m_writeJournal, "SetRoundTripDelayConfig",
                                    cmd::kRoundTripConfig, bytes, 30);
    if (IsConnected()) {
        uds::Call call;
        call.record = const_cast<BYTE*>(bytes);
        call.size = 30;
        return Forward(uds::Request::SendToTargetRoundTripDelayConfigAPI, call);
    }
    const DWORD index = cmd::Word(bytes + 18);
    if (index > 1) {
        return 1;
    }
    m_cache->CopyIn(m_cache->TargetOf(cmd::kRoundTripConfig, index), bytes, 30);
    Notify(cmd::kRoundTripConfig, nullptr);
    const Target analyzer = m_cache->TargetOf(cmd::kRoundTripAnalyzer, index);
    if (analyzer && analyzer.size >= 39) {
        std::lock_guard<std::mutex> guard(*analyzer.lock);
        analyzer.cache[38] = bytes[23] == 1 ? 1 : 0;
    }
    Notify(cmd::kRoundTripAnalyzer, nullptr);
    Notify(cmd::kRoundTripConfig, nullptr);
    return 1;
}

BYTE CUpdateDataStruct::GetRoundTripDelayConfig(ROUND_TRIP_DELAY_CONFIG& record, BYTE force) {
    namespace cmd = update_data_struct_commands;
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const DWORD index = cmd::Word(bytes + 18);
    if (index > 1) {
        if (IsConnected()) {
            TraceMsg("Error with GetFromTargetRoundTripDelayConfigAPI, Invalid Connection ID");
        }
        return 0;
    }
    const Target slot = m_cache->TargetOf(cmd::kRoundTripConfig, index);
    if (!slot || slot.size < 30) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    if (IsConnected()) {
        // The slot's size word stands in for the valid byte: an empty slot is read.
        std::vector<BYTE> scratch(slot.size);
        m_cache->CopyOut(slot, scratch.data());
        bool ask = cmd::Word(scratch.data()) == 0 || force == 1;
        {
            std::lock_guard<std::mutex> guard(m_cache->Channel(cmd::kRoundTripConfig).lock);
            const UDSChannel& channel = m_cache->Channel(cmd::kRoundTripConfig);
            ask = ask || (channel.targetPushed == 0 && channel.pollingClients == 0);
        }
        if (ask) {
            cmd::PutWord(scratch.data() + 18, index);
            uds::Call call;
            call.record = scratch.data();
            call.size = static_cast<DWORD>(scratch.size());
            result = Ask(uds::Request::GetFromTargetRoundTripDelayConfigAPI, call);
            if (result == 1) {
                m_cache->CopyIn(slot, scratch.data());
                std::lock_guard<std::mutex> guard(m_cache->Channel(cmd::kRoundTripConfig).lock);
                m_cache->Channel(cmd::kRoundTripConfig).valid = 1;
            } else {
                TraceFailure(uds::Request::GetFromTargetRoundTripDelayConfigAPI, result);
            }
        }
    } else {
        std::lock_guard<std::mutex> guard(*slot.lock);
        cmd::PutWord(slot.cache + 24, 3);
        cmd::PutWord(slot.cache + 10, 31);
        const DWORD state = slot.cache[22] != 1 ? 19 : slot.cache[23] == 1 ? 21 : 31;
        cmd::PutWord(slot.cache + 6, state);
    }
    m_cache->CopyOut(slot, bytes, 30);
    return result;
}

BYTE CUpdateDataStruct::GetRoundTripDelayAnalyzer(ROUND_TRIP_DELAY_ANALYZER& record, BYTE force) {
    namespace cmd = update_data_struct_commands;
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const DWORD index = cmd::Word(bytes + 14);
    if (index > 1) {
        if (IsConnected()) {
            TraceMsg("Error with GetFromTargetRoundTripDelayAnalyzerAPI, Invalid Connection ID");
        }
        return 0;
    }
    const Target slot = m_cache->TargetOf(cmd::kRoundTripAnalyzer, index);
    if (!slot || slot.size < 39) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    if (IsConnected()) {
        bool ask = force == 1;
        {
            std::lock_guard<std::mutex> guard(m_cache->Channel(cmd::kRoundTripAnalyzer).lock);
            const UDSChannel& channel = m_cache->Channel(cmd::kRoundTripAnalyzer);
            ask = ask || channel.valid == 0 ||
                  (channel.targetPushed == 0 && channel.pollingClients == 0);
        }
        if (ask) {
            std::vector<BYTE> scratch(slot.size);
            m_cache->CopyOut(slot, scratch.data());
            cmd::PutWord(scratch.data() + 14, index);
            uds::Call call;
            call.record = scratch.data();
            call.size = static_cast<DWORD>(scratch.size());
            result = Ask(uds::Request::GetFromTargetRoundTripDelayAnalyzerAPI, call);
            if (result == 1) {
                m_cache->CopyIn(slot, scratch.data());
                std::lock_guard<std::mutex> guard(m_cache->Channel(cmd::kRoundTripAnalyzer).lock);
                m_cache->Channel(cmd::kRoundTripAnalyzer).valid = 1;
            } else {
                TraceFailure(uds::Request::GetFromTargetRoundTripDelayAnalyzerAPI, result);
            }
        }
    } else {
        std::lock_guard<std::mutex> guard(*slot.lock);
        cmd::PutWord(slot.cache + 6, 127);
        cmd::PutWord(slot.cache + 10, 127);
    }
    m_cache->CopyOut(slot, bytes, 39);
    return result;
}

BYTE CUpdateDataStruct::Lock(const BYTE* record, const char* user, const char* password,
                             bool take) {
    namespace cmd = update_data_struct_commands;
    const Target cache = m_cache->TargetOf(cmd::kLockSource, 0);
    if (!cache || cache.size < cmd::kLockSize) {
        return opstatus::kNotRegistered;
    }
    m_cache->CopyIn(cache, record, cmd::kLockSize);
    if (!IsConnected()) {
        {
            std::lock_guard<std::mutex> guard(*cache.lock);
            cache.cache[cmd::kLockByte] = take ? 1 : 0;
        }
        Notify(cmd::kLockSource, nullptr);
        return 1;
    }
    uds::Link* link = m_link.load();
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
    uds::Call call;
    call.record = out.data();
    call.size = cmd::kLockSize;
    const BYTE status = Ask(uds::Request::SendToTargetLockSourceInfoAPI, call);
    if (status != 1) {
        TraceFailure(uds::Request::SendToTargetLockSourceInfoAPI, status);
    }
    return status;
}

BYTE CUpdateDataStruct::SetLockSourceInfo(const LOCK_SOURCE_INFO& record, const char* user,
                                          const char* password) {
    return Lock(reinterpret_cast<const BYTE*>(&record), user, password, true);
}

BYTE CUpdateDataStruct::SetLockSourceInfoFromUser(const LOCK_SOURCE_INFO& record, const char* user,
                                                  const char* password) {
    return Lock(reinterpret_cast<const BYTE*>(&record), user, password, false);
}

BYTE CUpdateDataStruct::IsLockSourceValid() {
    BYTE record[update_data_struct_commands::kLockSize] = {};
    ReadCache(update_data_struct_commands::kLockSource, 0, record, sizeof record);
    return record[update_data_struct_commands::kLockByte];
}

BYTE CUpdateDataStruct::MatchLockSource(const char* text) {
    namespace cmd = update_data_struct_commands;
    BYTE record[cmd::kLockSize] = {};
    ReadCache(cmd::kLockSource, 0, record, sizeof record);
    if (record[cmd::kLockByte] != 1) {
        return 0;
    }
    const std::string holder(
        reinterpret_cast<const char*>(record + cmd::kHolderAt),
        strnlen(reinterpret_cast<const char*>(record + cmd::kHolderAt), cmd::kTextWidth));
    return text != nullptr && holder == text ? 0 : 1;
}

BYTE CUpdateDataStruct::GetComputerName(std::string& text) {
    text = platform::HostName().substr(0, 15);
    return 1;
}

BYTE CUpdateDataStruct::GetUserName(std::string& text) {
    // The lock shows it as the holder's IP address: the host's LAN address, zeros without one.
    platform::Ipv4Interface lan;
    platform::FirstLanInterface(lan);
    text = platform::FormatIpv4(lan.address);
    return 1;
}

BYTE CUpdateDataStruct::SendTexts(uds::Request request, std::initializer_list<const char*> texts) {
    std::vector<const char*> list(texts);
    uds::Call call;
    call.record = list.data();
    call.index = static_cast<DWORD>(list.size());
    return Forward(request, call);
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd0API(const char* first, const char* second) {
    return SendTexts(uds::Request::TargetNetManageInfoCmd0API, {first, second});
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd1API(const char* text) {
    return SendTexts(uds::Request::TargetNetManageInfoCmd1API, {text});
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd2API(const char* first, const char* second,
                                                   const char* third) {
    return SendTexts(uds::Request::TargetNetManageInfoCmd2API, {first, second, third});
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd0bAPI(const char* /*text*/) {
    // The family's command carries no text: it reads the target's text list, which nothing
    // keeps.
    NET_MANAGE_TEXT_NODE first;
    uds::Call call;
    call.record = &first;
    return Forward(uds::Request::TargetNetManageInfoCmd0bAPI, call);
}

BYTE CUpdateDataStruct::TargetFMSCmd5API(const char* text, BYTE value, DWORD word) {
    // The event-type entry: size, version 1, a 16-character name, the byte and the word.
    BYTE record[27] = {};
    update_data_struct_commands::PutWord(record, sizeof record);
    record[4] = 1;
    if (text != nullptr) {
        std::memcpy(record + 6, text, strnlen(text, 16));
    }
    record[22] = value;
    update_data_struct_commands::PutWord(record + 23, word);
    uds::Call call;
    call.record = record;
    call.size = sizeof record;
    return Forward(uds::Request::TargetFMSCmd5API, call);
}

BYTE CUpdateDataStruct::TargetFMSCmd6API(const char* text) {
    return SendTexts(uds::Request::TargetFMSCmd6API, {text});
}

BYTE CUpdateDataStruct::TargetFMSCmd10API() {
    if (!IsConnected()) {
        std::lock_guard<std::mutex> guard(m_cache->FreeLock());
        m_alarmTotal = 0;
        return 1;
    }
    uds::Call call;
    return Forward(uds::Request::TargetFMSCmd10API, call);
}

BYTE CUpdateDataStruct::SendToTargetSESThresholdInfoAPI(const SES_THRESHOLD_INFO& record) {
    uds::Call call;
    call.record = const_cast<SES_THRESHOLD_INFO*>(&record);
    return Forward(uds::Request::SendToTargetSESThresholdInfoAPI, call);
}

BYTE CUpdateDataStruct::TargetEPMSCmd6API(const void* data) {
    uds::Call call;
    call.record = const_cast<void*>(data);
    return Forward(uds::Request::TargetEPMSCmd6API, call);
}
