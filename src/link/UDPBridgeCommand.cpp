#include "src/link/UDPBridgeCommand.h"

#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"
#include "src/link/CommandExchange.h"
#include "src/link/LinkWire.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace udp_bridge_command {

constexpr BYTE kRequestMark = 1;
constexpr BYTE kDeviceFailure = 255;

// Lengths of the frames the host sends and the peer's requests it reads.
constexpr DWORD kHeadLength = 8;
constexpr DWORD kOpenLength = 13;
constexpr DWORD kSlotLength = 13;
constexpr DWORD kSettingsLength = 140;
constexpr DWORD kWordsLength = 27;

constexpr DWORD kTimeLength = 16;
constexpr BYTE kTimeFailure = 8;
constexpr BYTE kTimeMessageMark = 11;
constexpr WORD kNoLinkId = 65535;

void WriteTimeRecord(BYTE* frame, const BridgeTimeRecord& record) {
    platform::StoreBe16(frame + 7, record.flags);
    platform::StoreBe32(frame + 9, record.time);
    platform::StoreBe16(frame + 13, static_cast<WORD>(record.bias));
    frame[15] = static_cast<BYTE>(record.daylight);
}

void CopyText(char* dest, std::size_t size, const BYTE* source, std::size_t available) {
    const std::size_t n = std::min(size - 1, available);
    std::size_t len = 0;
    while (len < n && source[len] != 0) {
        ++len;
    }
    std::memset(dest, 0, size);
    std::memcpy(dest, source, len);
}

} // namespace udp_bridge_command

UDPBridgeCommand::UDPBridgeCommand() {
    Register(&UDPBridgeCommand::OnReceive, this, kOfferReceive, 0, 0, 0);
}

UDPBridgeCommand::~UDPBridgeCommand() {
    Unregister(kAllHandles);
}

BYTE UDPBridgeCommand::RequestOf(BYTE command) {
    switch (command) {
    case kOpenReply:
        return kOpen;
    case kCloseReply:
        return kClose;
    case kSlotStatusReply:
        return kSlotStatus;
    case kSlotSettingsReply:
        return kSlotSettings;
    case kPowerReply:
        return kPowerRequest;
    case kLinkCheckReply:
        return kLinkCheck;
    default:
        return kNoRequest;
    }
}

void UDPBridgeCommand::SetUnitAndSlot(BYTE unit, BYTE slot) {
    m_ownUnit = unit;
    m_ownSlot = slot;
}

void UDPBridgeCommand::SetSlotStore(std::shared_ptr<BridgeSlotStore> store) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_slotStore = std::move(store);
}

void UDPBridgeCommand::SetOutputSwitch(std::shared_ptr<BridgeOutputSwitch> device) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_outputs = std::move(device);
}

int UDPBridgeCommand::AllocateClientId() {
    std::lock_guard<std::mutex> lock(m_lock);
    for (std::size_t id = 0; id < m_clients.size(); ++id) {
        if (!m_clients.test(id)) {
            m_clients.set(id);
            return static_cast<int>(id);
        }
    }
    return -1;
}

bool UDPBridgeCommand::ReleaseClientId(BYTE id) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (id >= m_clients.size() || !m_clients.test(id)) {
        return false;
    }
    m_clients.reset(id);
    return true;
}

BYTE* UDPBridgeCommand::NewFrame(BYTE command, DWORD length) {
    DWORD room = m_lowerHeaderRoom;
    if (room < ProtocolIdHeader::kSize || room > MessageBufferPool::kBufferSize) {
        room = ProtocolIdHeader::kSize;
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return nullptr;
    }
    std::memset(buffer, 0, room + length);
    BYTE* frame = buffer + room;
    frame[0] = kParameterOffset;
    frame[1] = m_unitByte.load();
    frame[2] = command;
    frame[3] = udp_bridge_command::kRequestMark;
    platform::StoreBe16(frame + 4, m_linkId.load());
    frame[6] = kParameterOffset;
    return frame;
}

int UDPBridgeCommand::MapResult(BYTE result) const {
    switch (result) {
    case 0:
        return 0;
    case 2:
        return 9;
    case 3:
        return 10;
    case 8:
        return 15;
    case 9:
        return 16;
    case 10:
        return 17;
    case 12:
        return 19;
    default:
        return kOtherPeerResult;
    }
}

int UDPBridgeCommand::SendCommand(BYTE* frame, DWORD length, bool wait, DWORD attempts,
                                  DWORD tryMs) {
    if (frame == nullptr || length == 0) {
        if (frame != nullptr) {
            MessageBufferPool::Release(frame);
        }
        return kMissingArgument;
    }
    DWORD tries = !wait ? 1 : attempts != kNotSet ? attempts : m_retries.load();
    if (tries == kNotSet || tries == 0) {
        tries = wait ? kDefaultRetries : 1;
    }
    bool armed = false;
    const bool answered = ExchangeCommand(*this, *this, m_pending, frame[2], kNoRequest, frame,
                                          length, tries, nullptr, armed, tryMs);
    if (!armed) {
        return kArmFailed;
    }
    return answered ? MapResult(m_result.load()) : kNoReply;
}

int UDPBridgeCommand::Connect(DWORD hostAddress, WORD hostPort, WORD linkId) {
    if (m_open.load()) {
        return kAlreadyOpen;
    }
    m_linkId = linkId;
    BYTE* frame = NewFrame(kOpen, udp_bridge_command::kOpenLength);
    if (frame == nullptr) {
        return kNoBuffer;
    }
    frame[1] = 255;
    platform::StoreBe32(frame + 7, hostAddress);
    platform::StoreBe16(frame + 11, hostPort);
    const int answer = SendCommand(frame, udp_bridge_command::kOpenLength, true);
    m_open = answer == kOk;
    return answer;
}

int UDPBridgeCommand::Disconnect() {
    if (!m_open.load()) {
        return kNotOpen;
    }
    BYTE* frame = NewFrame(kClose, udp_bridge_command::kHeadLength);
    if (frame == nullptr) {
        return kNoBuffer;
    }
    const int answer = SendCommand(frame, udp_bridge_command::kHeadLength, true);
    if (answer == kOk) {
        ResetConnected();
    }
    return answer;
}

int UDPBridgeCommand::ResetConnected() {
    m_open = false;
    m_unitByte = 255;
    m_linkId = 65535;
    return kOk;
}

int UDPBridgeCommand::SendBridgeCommand19(BYTE* grant, DWORD attempts, DWORD tryMs) {
    if (!m_open.load()) {
        return kNotOpen;
    }
    BYTE* frame = NewFrame(kPowerRequest, udp_bridge_command::kHeadLength);
    if (frame == nullptr) {
        return kNoBuffer;
    }
    const int answer = SendCommand(frame, udp_bridge_command::kHeadLength, true, attempts, tryMs);
    if (grant != nullptr) {
        *grant = m_grant.load();
    }
    return answer;
}

int UDPBridgeCommand::SendBridgeCommand21(BYTE* state, DWORD attempts, DWORD tryMs) {
    if (!m_open.load()) {
        return kNotOpen;
    }
    BYTE* frame = NewFrame(kLinkCheck, udp_bridge_command::kHeadLength);
    if (frame == nullptr) {
        return kNoBuffer;
    }
    const int answer = SendCommand(frame, udp_bridge_command::kHeadLength, true, attempts, tryMs);
    if (state != nullptr) {
        *state = m_linkState.load();
    }
    return answer;
}

int UDPBridgeCommand::GetSlotStatus(const WORD* flags, const BYTE* unit, const BYTE* slot,
                                    BridgeSlotStatus* out) {
    if (flags == nullptr || unit == nullptr || slot == nullptr) {
        return kMissingArgument;
    }
    const BridgeSlotQuery query{*flags, 0, 0, *unit, *slot};
    return GetSlotStatus(&query, out);
}

int UDPBridgeCommand::GetSlotStatus(const BridgeSlotQuery* query, BridgeSlotStatus* out) {
    if (query == nullptr || out == nullptr) {
        return kMissingArgument;
    }
    BYTE* frame = NewFrame(kSlotStatus, udp_bridge_command::kSlotLength);
    if (frame == nullptr) {
        return kNoBuffer;
    }
    platform::StoreBe16(frame + 7, query->flags);
    frame[9] = query->shell;
    frame[10] = query->status;
    frame[11] = query->unit;
    frame[12] = query->slot;
    const int answer = SendCommand(frame, udp_bridge_command::kSlotLength, true);
    std::lock_guard<std::mutex> lock(m_lock);
    *out = m_slotStatus;
    return answer;
}

bool UDPBridgeCommand::FillTimeRecord(WORD flags, BridgeTimeRecord& record) {
    record = BridgeTimeRecord{};
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) {
        return false;
    }
    record.flags =
        flags & (BridgeTimeRecord::kTime | BridgeTimeRecord::kBias | BridgeTimeRecord::kDaylight);
    if ((record.flags & BridgeTimeRecord::kTime) != 0) {
        record.time = static_cast<DWORD>(now);
    }
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        // No usable zone information: only the time can be given.
        record.flags &= BridgeTimeRecord::kTime;
        return true;
    }
    // The zone's standard offset; tm_gmtoff includes the daylight shift while it is in force.
    tzset();
    const long standardMin = -timezone / 60;
    const long offsetMin = local.tm_gmtoff / 60;
    if ((record.flags & BridgeTimeRecord::kBias) != 0) {
        record.bias = static_cast<std::int16_t>(standardMin);
    }
    if ((record.flags & BridgeTimeRecord::kDaylight) != 0 && local.tm_isdst > 0) {
        record.daylight = static_cast<std::int8_t>(offsetMin - standardMin);
    }
    return true;
}

int UDPBridgeCommand::SendTime(WORD flags) {
    BridgeTimeRecord record;
    if (!FillTimeRecord(flags, record)) {
        return kTimeNotSent;
    }
    BYTE* frame = NewFrame(kTimeMessage, udp_bridge_command::kTimeLength);
    if (frame == nullptr) {
        return kTimeNotSent;
    }
    frame[3] = udp_bridge_command::kTimeMessageMark;
    platform::StoreBe16(frame + 4, udp_bridge_command::kNoLinkId);
    udp_bridge_command::WriteTimeRecord(frame, record);
    // Route 2 is the answer route; a route that refuses has released the frame.
    return Invoke(kSendDown, 2, 0, 0, frame, udp_bridge_command::kTimeLength) ? kOk : kTimeNotSent;
}

int UDPBridgeCommand::SetSlotSettings(const BridgeSlotSettings* settings) {
    if (settings == nullptr) {
        return kMissingArgument;
    }
    BYTE* frame = NewFrame(kSlotSettings, udp_bridge_command::kSettingsLength);
    if (frame == nullptr) {
        return kNoBuffer;
    }
    platform::StoreBe16(frame + 7, settings->flags);
    frame[11] = settings->unit;
    frame[12] = settings->slot;
    platform::StoreBe16(frame + 13, settings->word0);
    platform::StoreBe16(frame + 15, settings->word1);
    std::memcpy(frame + 17, settings->text0, sizeof settings->text0);
    std::memcpy(frame + 27, settings->text1, sizeof settings->text1);
    return SendCommand(frame, udp_bridge_command::kSettingsLength, true);
}

void UDPBridgeCommand::Answer(BYTE* frame, DWORD length, BYTE reply, BYTE result, DWORD route) {
    frame[0] = kParameterOffset;
    frame[2] = reply;
    frame[3] = result;
    frame[6] = kParameterOffset;
    // Nothing registers these routes in this system: the answer then goes back to the pool.
    Invoke(kSendDown, route, 0, 0, frame, length);
}

bool UDPBridgeCommand::SwitchOff() {
    std::shared_ptr<BridgeOutputSwitch> device;
    std::array<DWORD, 5> words{};
    std::array<DWORD, 5> defaults{};
    bool active = false;
    bool defaultActive = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        device = m_outputs;
        active = m_deviceActive;
        defaultActive = m_defaultActive;
        words = m_words;
        defaults = m_defaultWords;
        m_words = {};
        m_defaultActive = false;
        m_level = 0;
    }
    if (!device) {
        return false;
    }
    device->SetLevel(0);
    if (!active) {
        return true;
    }
    bool ok = true;
    if (defaultActive) {
        ok = SwitchWords(*device, defaults, false);
    }
    return SwitchWords(*device, words, false) && ok;
}

bool UDPBridgeCommand::SwitchWords(BridgeOutputSwitch& device, const std::array<DWORD, 5>& words,
                                   bool on) {
    const WORD parameter = m_deviceParameter.load();
    bool ok = device.Switch(parameter, {words[0], words[1], words[2], words[3]}, on);
    if (words[4] != 0) {
        ok = device.SwitchExtended(parameter, words[4] * 24, on) && ok;
    }
    return ok;
}

bool UDPBridgeCommand::QuerySlotSettings(WORD, BYTE unit, BYTE slot, BridgeSlotStatus& out) {
    std::shared_ptr<BridgeSlotStore> store;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        store = m_slotStore;
    }
    return store && store->Read(unit, slot, out);
}

bool UDPBridgeCommand::ApplySlotSettings(const BridgeSlotSettings& settings) {
    std::shared_ptr<BridgeSlotStore> store;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        store = m_slotStore;
    }
    return store && store->Write(settings.unit, settings.slot, settings);
}

bool UDPBridgeCommand::CreateDeviceControl() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_deviceActive) {
            return true;
        }
        if (!m_outputs) {
            return false; // no device component on this unit
        }
    }
    // The device parameter is the first field of the unit's own module record.
    BridgeSlotStatus record;
    if (!QuerySlotSettings(0, m_ownUnit.load(), m_ownSlot.load(), record) || record.word0 == 0) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_deviceParameter = record.word0;
    m_deviceActive = true;
    return true;
}

void UDPBridgeCommand::SetDeviceControlParameters(const std::array<DWORD, 5>& defaultWords) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_defaultWords = defaultWords;
}

bool UDPBridgeCommand::ApplyDefaultOutputs() {
    if (!CreateDeviceControl()) {
        return false;
    }
    std::shared_ptr<BridgeOutputSwitch> device;
    std::array<DWORD, 5> defaults{};
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_defaultActive) {
            return true;
        }
        device = m_outputs;
        defaults = m_defaultWords;
    }
    return device && SwitchWords(*device, defaults, true);
}

void UDPBridgeCommand::HandlePeerRequest(BYTE* frame, DWORD length) {
    const BYTE command = frame[2];
    std::shared_ptr<BridgeOutputSwitch> device;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        device = m_outputs;
    }
    switch (command) {
    case kOpen: {
        const int id = AllocateClientId();
        if (id >= 0) {
            frame[1] = static_cast<BYTE>(id);
        }
        Answer(frame, length, kOpenReply, id >= 0 ? 0 : 2, 1);
        return;
    }
    case kClose: {
        const bool known = ReleaseClientId(frame[1]);
        bool none = false;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            none = m_clients.none();
        }
        if (known && none) {
            SwitchOff();
        }
        Answer(frame, length, kCloseReply, known ? 0 : 3, 1);
        return;
    }
    case kTimeQuery: {
        if (length < 9) {
            break;
        }
        BridgeTimeRecord record;
        const bool filled = FillTimeRecord(platform::LoadBe16(frame + 7), record);
        udp_bridge_command::WriteTimeRecord(frame, record);
        Answer(frame, udp_bridge_command::kTimeLength, kTimeQuery + 1,
               filled ? 0 : udp_bridge_command::kTimeFailure, 2);
        return;
    }
    case kReadLevel: {
        const bool created = CreateDeviceControl();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            frame[7] = m_level;
        }
        Answer(frame, udp_bridge_command::kHeadLength, kReadLevel + 1,
               created ? 0 : udp_bridge_command::kDeviceFailure, 2);
        return;
    }
    case kSetLevel: {
        if (length < udp_bridge_command::kHeadLength) {
            break;
        }
        const BYTE level = frame[7];
        BYTE result = udp_bridge_command::kDeviceFailure;
        if (device && CreateDeviceControl()) {
            BYTE current = 0;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                current = m_level;
            }
            // The component hears only of a change.
            result = level == current || device->SetLevel(level) ? 0 : 7;
            if (result == 0) {
                std::lock_guard<std::mutex> lock(m_lock);
                m_level = level;
            }
        }
        Answer(frame, udp_bridge_command::kHeadLength, kSetLevel + 1, result, 2);
        return;
    }
    case kSetWords: {
        if (length < udp_bridge_command::kWordsLength) {
            break;
        }
        std::array<DWORD, 5> words{};
        for (int i = 0; i < 5; ++i) {
            words[i] = platform::LoadBe32(frame + 7 + 4 * i);
        }
        BYTE result = udp_bridge_command::kDeviceFailure;
        if (device && CreateDeviceControl()) {
            std::array<DWORD, 5> old{};
            {
                std::lock_guard<std::mutex> lock(m_lock);
                old = m_words;
            }
            SwitchWords(*device, old, false);
            if (SwitchWords(*device, words, true)) {
                std::lock_guard<std::mutex> lock(m_lock);
                m_words = words;
                result = 0;
            } else {
                SwitchWords(*device, old, true);
                result = 5;
            }
        }
        Answer(frame, udp_bridge_command::kHeadLength, kSetWords + 1, result, 2);
        return;
    }
    case kReadWords: {
        const bool created = CreateDeviceControl();
        std::array<DWORD, 5> words{};
        {
            std::lock_guard<std::mutex> lock(m_lock);
            words = m_words;
            if (m_defaultActive) {
                for (std::size_t i = 0; i < words.size(); ++i) {
                    words[i] += m_defaultWords[i];
                }
            }
        }
        for (int i = 0; i < 5; ++i) {
            platform::StoreBe32(frame + 7 + 4 * i, words[static_cast<std::size_t>(i)]);
        }
        Answer(frame, udp_bridge_command::kWordsLength, kReadWords + 1,
               created ? 0 : udp_bridge_command::kDeviceFailure, 2);
        return;
    }
    case kSlotStatus: {
        BridgeSlotStatus status;
        const bool ok =
            length >= udp_bridge_command::kSlotLength &&
            QuerySlotSettings(platform::LoadBe16(frame + 7), frame[11], frame[12], status);
        if (ok) {
            platform::StoreBe16(frame + 7, status.word0);
            platform::StoreBe16(frame + 9, status.word1);
            std::memcpy(frame + 11, status.text0, sizeof status.text0);
            std::memcpy(frame + 21, status.text1, sizeof status.text1);
        }
        Answer(frame, kSlotStatusReplyLength, kSlotStatusReply, ok ? 0 : 9, 1);
        return;
    }
    case kSlotSettings: {
        bool ok = false;
        if (length >= udp_bridge_command::kSettingsLength) {
            BridgeSlotSettings settings;
            settings.flags = platform::LoadBe16(frame + 7);
            const bool own = (settings.flags & 0x10) == 0;
            settings.unit = own ? m_ownUnit.load() : frame[11];
            settings.slot = own ? m_ownSlot.load() : frame[12];
            settings.word0 = platform::LoadBe16(frame + 13);
            settings.word1 = platform::LoadBe16(frame + 15);
            udp_bridge_command::CopyText(settings.text0, sizeof settings.text0, frame + 17, 10);
            udp_bridge_command::CopyText(settings.text1, sizeof settings.text1, frame + 27, 113);
            ok = ApplySlotSettings(settings);
        }
        Answer(frame, udp_bridge_command::kHeadLength, kSlotSettingsReply, ok ? 0 : 10, 1);
        return;
    }
    case kPowerRequest: {
        const bool created = CreateDeviceControl();
        frame[7] = created && ApplyDefaultOutputs() ? 1 : 0;
        Answer(frame, udp_bridge_command::kHeadLength, kPowerReply,
               created ? 0 : udp_bridge_command::kDeviceFailure, 1);
        return;
    }
    case kLinkCheck:
        frame[7] = 0;
        Answer(frame, udp_bridge_command::kHeadLength, kLinkCheckReply, 0, 1);
        return;
    default:
        break;
    }
    MessageBufferPool::Release(frame);
}

bool UDPBridgeCommand::OnReceive(void* context, BYTE* frame, DWORD length) {
    auto* layer = static_cast<UDPBridgeCommand*>(context);
    if (frame == nullptr) {
        return false;
    }
    // Every field read below lies within the head; the parameters are checked where read.
    if (layer == nullptr || length < udp_bridge_command::kHeadLength ||
        frame[0] < kParameterOffset) {
        MessageBufferPool::Release(frame);
        return false;
    }
    const BYTE command = frame[2];
    const BYTE request = RequestOf(command);
    if (request != kNoRequest) {
        if (request != layer->m_pending.load()) {
            MessageBufferPool::Release(frame);
            return false;
        }
        const BYTE result = frame[3];
        switch (command) {
        case kOpenReply:
            layer->m_unitByte = frame[1];
            break;
        case kSlotStatusReply:
            if (length >= kSlotStatusReplyLength) {
                std::lock_guard<std::mutex> lock(layer->m_lock);
                layer->m_slotStatus.word0 = platform::LoadBe16(frame + 7);
                layer->m_slotStatus.word1 = platform::LoadBe16(frame + 9);
                udp_bridge_command::CopyText(layer->m_slotStatus.text0,
                                             sizeof layer->m_slotStatus.text0, frame + 11, 10);
                udp_bridge_command::CopyText(layer->m_slotStatus.text1,
                                             sizeof layer->m_slotStatus.text1, frame + 21, 113);
            }
            break;
        case kPowerReply:
            layer->m_grant = length > 7 ? frame[7] : 0;
            break;
        case kLinkCheckReply:
            layer->m_linkState = length > 7 ? frame[7] : 0;
            break;
        default:
            break;
        }
        layer->m_result = result;
        layer->SetAckFor(request);
        MessageBufferPool::Release(frame);
        return true;
    }
    layer->HandlePeerRequest(frame, length);
    return true;
}
