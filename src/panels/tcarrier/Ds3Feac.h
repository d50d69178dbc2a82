#pragma once
// "DS3 FEAC" / "45M FEAC" (panel 38): the far-end alarm and control channel of a C-Bit Parity DS3.
// Its transmit side sends a loopback command (of the DS3 line, or of one or all multiplexed DS1
// lines) and an alarm/status code, continuously or in bursts; its receive side shows the last
// received loopback command and alarm/status code with their history and current LEDs.

#include "src/opcodes/records/Ds3Records.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ds3_feac {

inline constexpr int IDD = 291;
inline constexpr int IDC_TITLE = 2382;
inline constexpr int IDC_LOOPBACK_HEAD = 2397;
inline constexpr int IDC_LOOPBACK_LABEL = 2391;
inline constexpr int IDC_LOOPBACK = 2392;
inline constexpr int IDC_CHANNEL_LABEL = 2393;
inline constexpr int IDC_CHANNEL = 2394;
inline constexpr int IDC_LOOPBACK_SEND = 2387;
inline constexpr int IDC_STATUS_HEAD = 2402;
inline constexpr int IDC_STATUS_LABEL = 2396;
inline constexpr int IDC_STATUS = 2398;
inline constexpr int IDC_VALUE_LABEL = 2400;
inline constexpr int IDC_CONTINUOUS = 2401;
inline constexpr int IDC_BURST = 2403;
inline constexpr int IDC_CYCLES_LABEL = 2405;
inline constexpr int IDC_CYCLES = 2404;
inline constexpr int IDC_VALUE = 2407;
inline constexpr int IDC_ON = 2408;
inline constexpr int IDC_BURST_SEND = 2388;
inline constexpr int IDC_ANALYZER_HEAD = 2432;
inline constexpr int IDC_H = 2418;
inline constexpr int IDC_C = 2419;
inline constexpr int IDC_RX_LOOPBACK_LABEL = 2422;
inline constexpr int IDC_RX_LOOPBACK_H = 2420;
inline constexpr int IDC_RX_LOOPBACK_C = 2421;
inline constexpr int IDC_RX_COMMAND = 2426;
inline constexpr int IDC_RX_CHANNEL = 2429;
inline constexpr int IDC_RX_STATUS_LABEL = 2425;
inline constexpr int IDC_RX_STATUS_H = 2423;
inline constexpr int IDC_RX_STATUS_C = 2424;
inline constexpr int IDC_RX_STATUS = 2427;
inline constexpr int IDC_MESSAGE_HEAD = 2430;
inline constexpr int IDC_CHANNEL_HEAD = 2431;
inline constexpr int IDC_HISTORY_RESET = 2386;
inline constexpr int IDC_RESET = 2385;
inline constexpr int IDC_PANEL_CONFIG = 2384;

inline constexpr BYTE kActivate = 7;
inline constexpr BYTE kDeactivate = 28;
inline constexpr BYTE kDs3Line = 27;
inline constexpr BYTE kAllDs1Lines = 19;
inline constexpr BYTE kFirstDs1Line = 33;
inline constexpr BYTE kLastDs1Line = 60;
inline constexpr std::uint16_t kStatusMask = 0x69;
inline constexpr std::uint16_t kLoopbackMask = 0x92;

// Which lists the page offers, by the resource-ownership table.
enum class Lists : std::uint8_t { None, Ds3, Multiplex };
// Entries 1 (DS3), 2 (E1) and 5 (DS3 multiplex) owned or not.
Lists ListsOf(bool ds3Owned, bool e1Owned, bool multiplexOwned);

// The alarm/status codes in combo order.
std::vector<int> StatusCodes(Lists lists);
// A code's text as the lists name it (SDH naming "45M", "1.5M"; French "Equipement"); empty for a
// code the lists do not hold.
std::string StatusText(Lists lists, bool sdh, int code);

// A loopback entry: command and whether it addresses a DS1 line.
struct LoopbackEntry {
    BYTE command;
    bool ds1;
};
std::span<const LoopbackEntry> LoopbackEntries(Lists lists);
std::string LoopbackText(const LoopbackEntry& entry, bool sdh);
// The received channel's text: "1" to "28", "All", else "n/a".
std::string ChannelText(BYTE line);

} // namespace ds3_feac

class CzvtDS3FEAC : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 38;

    // `typeCode`: the test type the sub-page recorded for the page; the page serves the first test
    // of that type.
    CzvtDS3FEAC(CWnd* host, CUpdateDataStruct* data, int typeCode);
    ~CzvtDS3FEAC() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    ds3_feac::Lists ListsInUse() const { return m_lists; }
    const DS3_FEAC_CONFIG& Record() const { return m_record; }
    bool RefreshGateOpen() const { return IsPanelEnabled(); }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void SetSubscriptionsActive(bool active) override;

private:
    void FillLists();
    void RefreshConfig();
    void RefreshResults();
    void ApplyModeLayout(bool continuous, bool running);
    bool Running() const;
    int SelectedData(int comboId) const;
    bool SelectByData(int comboId, int data);
    const ds3_feac::LoopbackEntry* SelectedLoopback() const;
    void ShowChannelFor(const ds3_feac::LoopbackEntry* entry, BYTE line, bool allWhenMissing);
    void SendStatus(BYTE on);
    void Send(std::uint16_t mask);

    void OnLoopback();
    void OnLoopbackSend();
    void OnStatus();
    void OnMode(bool continuous);
    void OnOnOff();
    void OnBurstSend();

    int m_typeCode = 0;
    ds3_feac::Lists m_lists = ds3_feac::Lists::None;
    DS3_FEAC_CONFIG m_record{};
    DS3_FEAC_RESULT m_result{};
};
