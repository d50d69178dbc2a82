#pragma once
// The unit commands (protocol 3): the command link to a power-managed unit. The host opens it,
// asks for power, checks it and reads a slot's status, each request waiting for its reply; the
// layer also answers the requests a peer sends the host (client ids, the host's time, the outputs
// of the unit's output-switching device, the module EEPROM). Frames: [0] 7 (parameter offset),
// [1] unit byte, [2] command, [3] 1 in a request or the result in a reply, [4..5] link id,
// [6] 7, parameters from 7.

#include "src/core/CCallback.h"
#include "src/link/CBaseNetStack.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <memory>
#include <mutex>

// The status of a slot as reply 16 carries it.
struct BridgeSlotStatus {
    WORD word0 = 0;
    WORD word1 = 0;
    char text0[10] = {};
    char text1[113] = {};
};

// The host's time as command 14 sends it and reply 5 answers it. Flags: bit 0 the time, bit 1
// the bias, bit 2 the daylight offset; a bit whose value could not be filled is cleared.
struct BridgeTimeRecord {
    static constexpr WORD kTime = 0x1;
    static constexpr WORD kBias = 0x2;
    static constexpr WORD kDaylight = 0x4;
    WORD flags = 0;
    DWORD time = 0;           // seconds since 1 January 1970, UTC
    std::int16_t bias = 0;    // the zone's standard offset from UTC, minutes
    std::int8_t daylight = 0; // minutes added while daylight time is in force, else 0
};

// The 6-byte request of a slot status query: flags, shell id and status query byte (bytes 9 and
// 10 of the frame), unit and slot.
struct BridgeSlotQuery {
    WORD flags = 0;
    BYTE shell = 0;
    BYTE status = 0;
    BYTE unit = 0;
    BYTE slot = 0;
};

// What command 17 sets (flags bit 0 word0, bit 1 word1, bit 2 text0, bit 3 text1; bit 4 takes
// the unit and slot from the record rather than the layer's own).
struct BridgeSlotSettings {
    WORD flags = 0;
    BYTE unit = 0;
    BYTE slot = 0;
    WORD word0 = 0;
    WORD word1 = 0;
    char text0[10] = {};
    char text1[113] = {};
};

// The module EEPROM of a unit's slot.
class BridgeSlotStore {
public:
    virtual ~BridgeSlotStore() = default;
    virtual bool Read(BYTE unit, BYTE slot, BridgeSlotStatus& out) = 0;
    virtual bool Write(BYTE unit, BYTE slot, const BridgeSlotSettings& settings) = 0;
};

// The unit's output-switching device.
class BridgeOutputSwitch {
public:
    virtual ~BridgeOutputSwitch() = default;
    virtual bool SetLevel(BYTE level) = 0;
    // Switches four words of outputs on or off for the device parameter.
    virtual bool Switch(WORD parameter, const std::array<DWORD, 4>& words, bool on) = 0;
    // The extended part of a word set.
    virtual bool SwitchExtended(WORD parameter, DWORD value, bool on) = 0;
};

class UDPBridgeCommand : public CCallback, public CBaseNetStack {
public:
    enum : BYTE {
        kOpen = 0,
        kOpenReply = 1,
        kClose = 2,
        kCloseReply = 3,
        kTimeQuery = 4,
        kReadLevel = 6,
        kSetLevel = 8,
        kSetWords = 10,
        kReadWords = 12,
        kTimeMessage = 14,
        kSlotStatus = 15,
        kSlotStatusReply = 16,
        kSlotSettings = 17,
        kSlotSettingsReply = 18,
        kPowerRequest = 19,
        kPowerReply = 20,
        kLinkCheck = 21,
        kLinkCheckReply = 22,
        kNoRequest = 24,
    };
    // Results of the host's requests.
    enum : int {
        kOk = 0,
        kNoReply = 1,
        kArmFailed = 2,
        kMissingArgument = 3,
        kNotOpen = 4,
        kAlreadyOpen = 5,
        kNoBuffer = 8,
        kTimeNotSent = 18,
        kOtherPeerResult = -1,
    };
    static constexpr BYTE kParameterOffset = 7;
    static constexpr DWORD kSlotStatusReplyLength = 134;

    UDPBridgeCommand();
    ~UDPBridgeCommand() override;

    int Connect(DWORD hostAddress, WORD hostPort, WORD linkId);
    int Disconnect();
    int ResetConnected();
    // `attempts` and `tryMs`, when set, replace the layer's tries and time-out for this command
    // alone (the link check's).
    int SendBridgeCommand19(BYTE* grant, DWORD attempts = kNotSet, DWORD tryMs = kNotSet);
    int SendBridgeCommand21(BYTE* state, DWORD attempts = kNotSet, DWORD tryMs = kNotSet);
    int GetSlotStatus(const WORD* flags, const BYTE* unit, const BYTE* slot, BridgeSlotStatus* out);
    int GetSlotStatus(const BridgeSlotQuery* query, BridgeSlotStatus* out);
    int SetSlotSettings(const BridgeSlotSettings* settings);
    // Sends the time message (command 14) through answer route 2 without waiting: 0, or
    // kTimeNotSent when the record could not be filled or the route refused it.
    int SendTime(WORD flags);
    // Fills `record` for `flags`; false (record flags 0) when the clock cannot be read.
    static bool FillTimeRecord(WORD flags, BridgeTimeRecord& record);

    // Sends a frame and, with `wait`, retries and waits for its reply; always consumes `frame`.
    int SendCommand(BYTE* frame, DWORD length, bool wait, DWORD attempts = kNotSet,
                    DWORD tryMs = kNotSet);
    static bool OnReceive(void* layer, BYTE* frame, DWORD length);

    bool IsOpen() const { return m_open.load(); }
    BYTE UnitByte() const { return m_unitByte.load(); }
    WORD LinkId() const { return m_linkId.load(); }
    // The layer's own unit and slot (for slot commands without their own).
    void SetUnitAndSlot(BYTE unit, BYTE slot);

    // The devices behind the peer's commands; none by default (those commands then fail).
    void SetSlotStore(std::shared_ptr<BridgeSlotStore> store);
    void SetOutputSwitch(std::shared_ptr<BridgeOutputSwitch> device);

    // The module record of a unit's slot, read and written through the slot store; false without
    // one or when it fails.
    bool QuerySlotSettings(WORD flags, BYTE unit, BYTE slot, BridgeSlotStatus& out);
    bool ApplySlotSettings(const BridgeSlotSettings& settings);
    // The device control behind the peer's output commands, made on first use: it needs the
    // output device and a module record of the layer's own unit and slot whose first field (the
    // device parameter) is not 0.
    bool CreateDeviceControl();
    // The default output words (none are set in this system).
    void SetDeviceControlParameters(const std::array<DWORD, 5>& defaultWords);
    // Switches the default words on unless they already are; false when the device control
    // cannot be made or the device refuses.
    bool ApplyDefaultOutputs();

    // Client ids handed out to peers, lowest free first; -1 when all 255 are taken.
    int AllocateClientId();
    bool ReleaseClientId(BYTE id);

    // The reply table: the request a reply answers, kNoRequest for anything else.
    static BYTE RequestOf(BYTE command);

private:
    BYTE* NewFrame(BYTE command, DWORD length);
    int MapResult(BYTE result) const;
    // Builds the answer to a peer's request in the received buffer and hands it to `route`.
    void Answer(BYTE* frame, DWORD length, BYTE reply, BYTE result, DWORD route);
    void HandlePeerRequest(BYTE* frame, DWORD length);
    bool SwitchOff();
    bool SwitchWords(BridgeOutputSwitch& device, const std::array<DWORD, 5>& words, bool on);

    std::atomic<BYTE> m_unitByte{255};
    std::atomic<WORD> m_linkId{65535};
    std::atomic<bool> m_open{false};
    std::atomic<BYTE> m_result{0};
    std::atomic<BYTE> m_grant{0};
    std::atomic<BYTE> m_linkState{0};
    std::atomic<BYTE> m_pending{kNoRequest};
    std::atomic<BYTE> m_ownUnit{1};
    std::atomic<BYTE> m_ownSlot{0};

    std::mutex m_lock; // the client ids, the slot status and the devices
    BridgeSlotStatus m_slotStatus;
    std::bitset<255> m_clients;
    std::shared_ptr<BridgeSlotStore> m_slotStore;
    std::shared_ptr<BridgeOutputSwitch> m_outputs;
    std::atomic<WORD> m_deviceParameter{0};
    BYTE m_level = 0;
    std::array<DWORD, 5> m_words{};
    bool m_deviceActive = false;
    bool m_defaultActive = false;
    std::array<DWORD, 5> m_defaultWords{};
};
