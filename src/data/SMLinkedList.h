#pragma once
// Reads the structure a Smart Mode scan found back from the target for the Smart Mode page and
// the report writer, and turns path entries into texts.

#include "platform/base/Types.h"

#include <array>
#include <string>

class CUpdateDataStruct;

class SMLinkedList {
public:
    // A listener takes each path record read (its context, the record).
    using Listener = void (*)(void* context, const BYTE* record);

    explicit SMLinkedList(CUpdateDataStruct& uds) : m_uds(uds) {}

    // Slot 0 to 2; a null listener clears the slot.
    void SetHopListener(int slot, Listener listener, void* context);
    void SetLopListener(int slot, Listener listener, void* context);
    // Stores the pair in the first slot without a context unless a slot already holds it; a
    // full table leaves it out. Answers whether a slot holds the pair afterwards.
    bool AddHopListener(Listener listener, void* context);
    bool AddLopListener(Listener listener, void* context);
    // Clears every slot that holds the pair.
    void RemoveHopListener(Listener listener, void* context);
    void RemoveLopListener(Listener listener, void* context);
    // Reads every HOP from position 0 (and the LOPs of each when asked); answers the HOPs read.
    int LoadHopList(bool withLops);
    // Reads the LOPs of the HOP at `position`; answers the LOPs read.
    int LoadLopList(WORD position);
    // The status of the read that ended the last walk (for LoadHopList its own, whatever the
    // walks of the LOPs gave): the unit's refusal of the next path (the list's end), no answer
    // (a walk cut short, its list incomplete), or 1 when it ended without a refused read.
    BYTE EndStatus() const { return m_endStatus; }

    // With the position form "%d" of the position + 1; else the defined parts of the HOP number
    // and " (%d)" with a TUG-3 number other than -1 and 0.
    static std::string FormatPathName(const BYTE* hop, bool positionForm);
    static std::string FormatLOPNumber(const BYTE* lop);
    static std::string FormatBits(DWORD value, int count);
    // Format 0: the byte in hexadecimal; 1: "<crc7>" and 15 characters; else 64 characters.
    static std::string FormatTraceText(BYTE format, const BYTE* bytes, BYTE byte);
    // The received labels with their value, "n/a" where the target does not both support and
    // apply them: the HOP's C2 name and " (%02X H)"; the LOP's V5 label name and its three bits;
    // the interface's S1 message and its four bits. `sdhNaming`: the unit's naming mode is SDH.
    static std::string FormatHOPSignalLabel(const BYTE* hop, bool sdhNaming);
    static std::string FormatLOPSignalLabel(const BYTE* lop);
    static std::string FormatSSM(const BYTE* port);
    // The name of interface port 0 to 8 of the scan (the signals a port serves joined by "/");
    // "n/a" for any other index.
    static std::string FormatPortName(BYTE port);

    // The wording of the texts and of the page's help column: 1 SONET, 2 SDH.
    void SetWording(int wording) { m_wording = wording; }
    int Wording() const { return m_wording; }

private:
    struct Slot {
        Listener listener = nullptr;
        void* context = nullptr;
    };
    using Slots = std::array<Slot, 3>;
    static bool Add(Slots& slots, Listener listener, void* context);
    static void Remove(Slots& slots, Listener listener, void* context);

    CUpdateDataStruct& m_uds;
    BYTE m_endStatus = 0;
    std::array<Slot, 3> m_hopListeners{};
    std::array<Slot, 3> m_lopListeners{};
    int m_wording = 1;
};
