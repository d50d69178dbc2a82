#pragma once
// The permission handed to an opcode family with each unsolicited message. Every permission of
// this system is in the open mode, which grants every right.

class CPermission {
public:
    CPermission() = default;

    // True in the open mode.
    bool IsGranted(int right, int accessKind) const;
    // As IsGranted, for a permission that may be missing: a missing one is traced and grants.
    static bool IsGranted(const CPermission* permission, int right, int accessKind);

private:
    unsigned char m_mode = 0; // 0: open
};
