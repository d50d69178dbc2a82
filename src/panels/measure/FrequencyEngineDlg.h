#pragma once
// "Frequency TX/RX" (panels 64 and 65, one per test): the received frequency of the test's
// interface with its offset and the offset range measured, and the transmitted frequency with
// the offset the user sets for the generator through the numeric keyboard.

#include "src/panel_base/PanelBase.h"

#include <cstdint>

class CLocalKeyboard;

namespace frequency_engine {

// Where the figures of one analyser record lie (offsets in the record as sent).
struct AnalyserFields {
    DWORD structId;
    std::size_t notAvailable;
    std::size_t rxFrequency;
    bool wide;              // 64-bit frequency, and 64-bit offset range (the SONET/SDH record)
    bool wideFrequencyOnly; // 64-bit frequency with a 32-bit range (the E4 record)
    std::size_t currentLed;
    std::size_t historyLed;
    std::size_t maxBps;
    std::size_t minBps;
    std::size_t offsetPpm; // 64-bit float
    std::size_t offsetBps; // 64-bit float
    std::size_t maxPpm;
    std::size_t minPpm;
};

// The analyser record the panel reads for an interface kind (null for a kind without one). The
// DS3 kind reads the M13 multiplex analyser while the DS3 multiplex is owned, the E3 kind the
// E1-in-E3 one while that multiplex is owned.
const AnalyserFields* AnalyserOf(int interfaceKind, bool ds3MuxOwned, bool e13MuxOwned);
// The window help id of an interface kind; 0 for none.
DWORD WindowHelpIdOf(int interfaceKind);

// The received figures an analyser record gives.
struct ReceivedFigures {
    BYTE notAvailable = 0;
    std::uint64_t frequency = 0;
    BYTE currentLed = 0;
    BYTE historyLed = 0;
    std::int64_t maxBps = 0;
    std::int64_t minBps = 0;
    double offsetPpm = 0;
    double offsetBps = 0;
    std::int64_t maxPpm = 0;
    std::int64_t minPpm = 0;
};
ReceivedFigures ReadFigures(const AnalyserFields& fields, const BYTE* record, std::size_t size);

} // namespace frequency_engine

class CzvtFrequencyEngineDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kFirstPanelId = 64;

    // `test`: 0 Test 1, 1 Test 2.
    CzvtFrequencyEngineDlg(CWnd* host, CUpdateDataStruct* data, int test);
    ~CzvtFrequencyEngineDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void CloseChildDialog() override;

    int HelpColumn() const { return m_helpColumn; }
    int TxDisplayState() const { return m_txState; }
    int InterfaceKindOfTest() const { return m_kind; }
    // The keyboard while it is open (a test seam answers it).
    CLocalKeyboard* OpenKeyboard() const { return m_keyboard; }

    void RefreshReceiveSide();
    void RefreshTransmitSide();
    void OnTxOffsetClicked();

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    // The "C" LED follows the test's start and stop even while a round-trip delay holds the
    // page.
    bool TakesTestCaseWhileLocked() const override { return true; }
    void SetSubscriptionsActive(bool active) override;

private:
    void ApplyTransmitState(DWORD word10, DWORD word14);
    void OnUnitChanged(int comboId);
    void DrawOffset(bool smallAsZero);
    void DrawRange();
    int UnitOf(int comboId);
    void OnReset(bool history);
    void OnDefault();
    const frequency_engine::AnalyserFields* Analyser() const;

    int m_kind = 0;
    bool m_ds3MuxOwned = false;
    bool m_e13MuxOwned = false;
    int m_helpColumn;
    int m_txState = 0;
    frequency_engine::ReceivedFigures m_rx{};
    CLocalKeyboard* m_keyboard = nullptr;
};
