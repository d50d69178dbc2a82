#pragma once
// The fault-management family (opcode 47): the four dry contacts and four output relays, the
// alarm event types and the active alarms.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

using EVENT_TYPE_ENTRY_NODE = ListNode<EVENT_TYPE_ENTRY>;
using EVENT_TYPE_LIST_ENTRY_NODE = ListNode<EVENT_TYPE_LIST_ENTRY>;
using ACTIVE_ALARM_ENTRY_NODE = ListNode<ACTIVE_ALARM_ENTRY>;

class CFMSOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 47;
    static constexpr int kRight = 39;
    static constexpr const char* kName = "FMSOpcode";
    enum : BYTE {
        kGetDryContact = 0,
        kSetDryContact = 1,
        kGetOutputRelay = 2,
        kSetOutputRelay = 3,
        kGetEventTypes = 4,
        kSetEventType = 5,
        kEventTypeByName = 6,
        kEventEventTypes = 7,
        kGetEventTypeList = 8,
        kGetActiveAlarms = 9,
        kCommand10 = 10,
        kEventActiveAlarms = 11,
    };
    // The active alarm entries of an unsolicited message follow its head at this byte.
    static constexpr DWORD kFirstAlarmAt = 10;

    CFMSOpcode(void* owner, OpcodeEventCallback callback);

    // The requests carry only the caller's contact or relay number.
    BYTE GetFromTargetDryContact(SessionHandle* s, DRY_CONTACT* record);
    BYTE SendToTargetDryContact(SessionHandle* s, const DRY_CONTACT* source);
    BYTE GetFromTargetOutputRelay(SessionHandle* s, OUTPUT_RELAY* record);
    BYTE SendToTargetOutputRelay(SessionHandle* s, const OUTPUT_RELAY* source);
    BYTE GetFromTargetEventType(SessionHandle* s, EVENT_TYPE_ENTRY_NODE* first, BYTE* count);
    BYTE TargetFMSCmd5(SessionHandle* s, const EVENT_TYPE_ENTRY* entry);
    // The name is cut to the 15 characters its field holds.
    BYTE TargetFMSCmd6(SessionHandle* s, const char* name);
    BYTE GetFromTargetEventTypeList(SessionHandle* s, EVENT_TYPE_LIST_ENTRY_NODE* first,
                                    BYTE* count);
    // Bytes 8 and 9 of the answer's head go to `byteA` and `byteB`.
    BYTE GetFromTargetActiveAlarm(SessionHandle* s, ACTIVE_ALARM_ENTRY_NODE* first, BYTE* byteA,
                                  BYTE* byteB, WORD* count);
    BYTE TargetFMSCmd10(SessionHandle* s);

protected:
    // The list messages: their head and every entry in host order; a message whose entries do
    // not all lie within it reaches no callback.
    bool ConvertEvent(const EventEntry& entry, BYTE* body, DWORD present) override;

private:
    template <typename Record, typename Count>
    BYTE ReadList(SessionHandle* s, BYTE command, const records::RecordDesc& head,
                  ListNode<Record>* first, Count* count, BYTE* byteA, BYTE* byteB);
};
