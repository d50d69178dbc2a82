#pragma once
// The network management information family (opcode 39): the encryption check made first when a
// connection opens, the lock source information, and the text records (kinds 0 to 3).

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

using NET_MANAGE_TEXT_NODE = ListNode<NET_MANAGE_TEXT>;

class CNetManageInfoOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 39;
    static constexpr int kRight = 42;
    static constexpr const char* kName = "NetManageInfoOpcode";
    // The fixed text both ends hold; the target deciphers it to check key and mode. Not a secret.
    static constexpr char kValidationText[] = "SUI link validation";
    enum : BYTE {
        kText2 = 0,
        kText1 = 1,
        kText3 = 2,
        kTextList = 3,
        kValidate = 5,
        kGetLockSource = 6,
        kSetLockSource = 7,
        kEventLockSource = 8,
    };

    CNetManageInfoOpcode(void* owner, OpcodeEventCallback callback);

    BYTE TargetNetManageInfoCmd0(SessionHandle* s, const char* text1, const char* text2);
    BYTE TargetNetManageInfoCmd1(SessionHandle* s, const char* text1);
    BYTE TargetNetManageInfoCmd2(SessionHandle* s, const char* text1, const char* text2,
                                 const char* text3);
    BYTE TargetNetManageInfoCmd0b(SessionHandle* s, NET_MANAGE_TEXT_NODE* first, BYTE* count);
    BYTE ValidateTargetEncryption(SessionHandle* s);
    BYTE GetFromTargetLockSourceInfo(SessionHandle* s, LOCK_SOURCE_INFO* dest);
    BYTE SendToTargetLockSourceInfo(SessionHandle* s, const LOCK_SOURCE_INFO* source);

protected:
    // Any other kind calls nothing and leaves the status byte as it was.
    void OnUnknownEvent(SessionHandle* session, OpcodeHeader* header) override;

private:
    BYTE SendTexts(SessionHandle* s, BYTE kind, const char* text1, const char* text2,
                   const char* text3);
};
