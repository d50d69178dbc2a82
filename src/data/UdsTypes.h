#pragma once
// The types the data layer shares with its callers: the notification callback, the subscription
// entries, one record channel, and the small interfaces through which the update callback reaches
// the services built on top of the data layer.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

class RkObjectConnection;
struct SessionHandle;

// Called with (user data, struct id, record); the record is null when a setter reports a change
// offline and for records kept without a copy for the pages. A page passes itself as user data.
using UDSCallback = int (*)(void* userData, DWORD structId, void* record);

struct UDSClientPage {
    UDSCallback callback = nullptr;
    void* page = nullptr;
    BYTE callbackEnabled = 0;
    BYTE pollingEnabled = 0;
    UDSClientPage* next = nullptr;
};

struct UDSClient {
    DWORD clientId = 0;
    UDSClientPage* pages = nullptr;
    DWORD period = 0; // ms, rounded; 0 on a target-pushed channel
    BYTE notifyMode = 0;
    DWORD elapsed = 0; // ms since the client was last due
    UDSClient* next = nullptr;
};

// One per struct id. The lock guards the client list, the counters and the cached record.
struct UDSChannel {
    mutable std::mutex lock;
    UDSClient* clients = nullptr;
    DWORD period = 0;
    BYTE pollingClients = 0;
    BYTE callbackClients = 0;
    BYTE targetPushed = 1;
    // ms polled since the channel was last due: wide enough for every period a caller can set.
    DWORD pollAccumulator = 0;
    BYTE clientCount = 0;
    DWORD requestCounter = 0;
    DWORD updateCounter = 0;
    BYTE valid = 0;
};

namespace uds {

// Slots: 0 DS1, 1 DS3, 2 E1, 3 E3, 4 E4 interfaces; 5 M13, 6 E13, 7 E34 multiplexers; 8 the
// SONET/SDH line; 9 its standard (1 SONET, 2 SDH); 10 its payload mapping; 11 and 12 the
// Ethernet ports; 13 and 14 the kind of Test 1 and Test 2. -1: no owner.
inline constexpr std::size_t kOwnershipSlots = 15;
using ResourceOwnership = std::array<int, kOwnershipSlots>;

// Told, after each member that stores or sends a record or a command, the member's name, the
// record's struct id (0 for a command) and the bytes stored or sent (see UdsWriteJournal.h).
using WriteObserver =
    std::function<void(std::string_view member, WORD structId, std::span<const BYTE> bytes)>;

// What the data layer needs of the connection: the session handle every request takes, and
// whether a live unit is connected (offline the data layer answers from its cache).
class Link {
public:
    virtual ~Link() = default;
    virtual SessionHandle* Session() const = 0;
    virtual bool Online() const = 0;
    // The session commands that take (true) and release the test set's lock with the user's
    // name and password; answers 0 when refused or when the link has no session layer.
    virtual BYTE SendLockCommand(bool /*take*/, const char* /*user*/, const char* /*password*/) {
        return 0;
    }
};

// The layer masks of the connection: the power-managed unit's link, and the transport, session
// and opcode layers.
inline constexpr DWORD kUnitLayers = 19;
inline constexpr DWORD kSessionLayers = 111;

// What opening and closing need of the connection beyond the session.
class Connection : public Link {
public:
    using StatusCallback = void (*)(void* context, BYTE linkUp);
    // 0 when no target is named (the demonstration runs offline).
    virtual BYTE OnlineByte() const = 0;
    // The kind of link (1 and 2 report their own failures, so a failed opening answers 14).
    virtual BYTE LinkByte() const = 0;
    virtual bool EncryptionOn() const = 0;
    virtual void ApplySettings() = 0;
    virtual bool NeedsLinkLayer() const = 0;
    virtual int Open(DWORD mask) = 0;
    virtual int Close(DWORD mask, bool orderly) = 0;
    // Asks a power-managed unit for power: -1 when the request could not be sent, else the
    // reply byte (0: refused).
    virtual int RequestPower() = 0;
    // Forgets the session and goes offline.
    virtual void ClearSession() = 0;
    virtual void SetStatusCallback(StatusCallback callback, void* context) = 0;
    virtual void ClearStatusCallback() = 0;
    // `ending` (a closing data layer joins the threads that may wait): ends the waits of the
    // exchanges under way, and later sends fail at once rather than wait for the link, until
    // called with false.
    virtual void EndWaits(bool /*ending*/) {}
    // What the object manager talks through (null: the link carries no object model).
    virtual RkObjectConnection* ObjectConnection() { return nullptr; }
    // The session layer's acknowledgement default, retry count and retry time-out; false
    // without a session layer.
    virtual bool SessionSettings(BYTE& /*ackDefault*/, DWORD& /*retries*/,
                                 DWORD& /*timeoutMs*/) const {
        return false;
    }
    // The link's state word (0 up, 1 and 2 down) and its outage list (three words each).
    virtual DWORD StateWord() const { return 0; }
    virtual bool PendingList(DWORD* /*words*/, DWORD /*capacity*/) const { return false; }
};

// The progress callback of a firmware update: (status, title, text).
using FirmwareProgress = void (*)(void* context, BYTE status, const char* title, const char* text);

// The flash operations of a firmware update (the flash, application-information and
// flash-information families).
class FirmwareFlash {
public:
    virtual ~FirmwareFlash() = default;
    virtual void RegisterFamilies() = 0;
    // Where the operations report their progress during one update (null: nowhere).
    virtual void SetProgress(FirmwareProgress /*progress*/, void* /*context*/) {}
    virtual BYTE SendAppInfoTable(BYTE entry) = 0;
    virtual BYTE Copy(DWORD address, BYTE first, BYTE second) = 0;
    virtual BYTE Download(const std::string& path) = 0;
    virtual BYTE ReadFlashInfo() = 0;
    // 1 when the image at `path` may be written by the step of application type `type`;
    // otherwise `refusal` says why. Changes nothing in the unit.
    virtual BYTE CheckImage(const std::string& path, BYTE type, std::string& refusal) = 0;
};

// The services that stand on the data layer and that its update callback calls. Every hook does
// nothing here; the services override what they own. The program installs none: the data layer
// itself recomputes the ownership, lets its loggers follow the test case, feeds them their
// records, restarts the discovery and keeps the pushed lists.
class Services {
public:
    virtual ~Services() = default;
    // A test's test-type word changed (test 0 or 1): its resource ownership is recomputed.
    virtual void TestTypeChanged(int /*test*/) {}
    // The event-logger clients follow a new test case.
    virtual void TestCaseChanged(const BYTE* /*record*/, DWORD /*length*/) {}
    // Logger n takes its status word or its entries (struct ids 217 and 218); answers whether
    // logger n exists.
    virtual bool LoggerStatus(DWORD /*logger*/, DWORD /*status*/) { return false; }
    virtual bool LoggerEntries(DWORD /*logger*/, const BYTE* /*record*/, DWORD /*length*/) {
        return false;
    }
    // The scan state asks for a restart of the Smart Mode discovery tasks.
    virtual void RestartDiscovery() {}
};

// How a message box looks and which answers it offers.
enum class MessageStyle : BYTE { Stop, YesNo, Exclamation, Information };
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The message boxes of the data layer. The application shows them on the GUI thread; a message
// with only an OK button never waits for the operator. Without one nothing is shown and the
// answer is OK (No for a question).
class Messages {
public:
    virtual ~Messages() = default;
    virtual int Show(const char* text, MessageStyle style) = 0;
};

// The message interface of the process: a data layer with none of its own shows its boxes there.
// The program installs the GUI's at start-up; null: none.
void SetProcessMessages(Messages* messages);
Messages* ProcessMessages();

} // namespace uds
