#pragma once
// The automatic detection dialog (323): the progress and result of the target's scan of a PDH
// port for its framing, line coding and test pattern, with Cancel and "Sync. Gen." (the
// generator takes what was found). The main window runs it while the target reports the
// detection and closes it when the detection ends.

#include "platform/ui/Dialog.h"
#include "src/app/PageClasses.h"
#include "src/opcodes/records/SignalFunctionRecords.h"

#include <cstdint>
#include <string>

class CUpdateDataStruct;
class TextTable;

namespace dsn_auto_detection {

inline constexpr int IDD = 323;
inline constexpr int IDC_TITLE = 3006;
inline constexpr int IDC_CODING_LABEL = 3011;
inline constexpr int IDC_CODING = 3004;
inline constexpr int IDC_FRAMING_LABEL = 3010;
inline constexpr int IDC_FRAMING = 3003;
inline constexpr int IDC_PATTERN_LABEL = 3012;
inline constexpr int IDC_PATTERN = 3005;
inline constexpr int IDC_FRAMING2_LABEL = 3017;
inline constexpr int IDC_FRAMING2 = 3014;
inline constexpr int IDC_PATTERN2_LABEL = 3019;
inline constexpr int IDC_PATTERN2 = 3018;
inline constexpr int IDC_SYNC = 3009;
inline constexpr int IDC_STOP = 3008;
inline constexpr int IDC_CANCEL = 3007;

// What an interface word selects: title in both namings, window help id, the two-row layout and
// the value tables (no line coding table in the two-row layout).
struct InterfaceRow {
    std::uint32_t word;
    const char* title;
    const char* titleSdh;
    DWORD helpId;
    bool twoRows;
    const TextTable* coding;
    const TextTable* framing;
    const TextTable* pattern;
};
// The row of a word; null for a word no interface has.
const InterfaceRow* InterfaceRowOf(std::uint32_t word);

// The text and colour of a field in a state, with the named value.
struct FieldLook {
    std::string text;
    COLORREF colour = 0;
};
FieldLook FieldLookOf(std::uint8_t state, const std::string& name);
// The name of a code in a table; empty (and traced) for a code the table does not hold.
std::string NameOf(const TextTable* table, std::uint8_t code);

} // namespace dsn_auto_detection

class CzvtDSNAutoDetection : public CDialog, public app::AutoDetectionDialog {
public:
    CzvtDSNAutoDetection(CWnd* owner, DWORD interfaceWord, DWORD test, CUpdateDataStruct* data);
    ~CzvtDSNAutoDetection() override;

    int RunModal() override;
    void RefreshDetectionStatus() override;
    void CloseDetection() override;

    DWORD InterfaceWord() const { return m_word; }
    const AUTOMATIC_DETECTION_STATUS& Status() const { return m_status; }
    int LabelUpdates() const { return m_labelUpdates; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void ShowField(int id, std::uint8_t state, const TextTable* table, std::uint8_t code);
    void UpdateLabels();
    void SetSubscription(bool on);

    void OnCancelDetection();
    void OnStop();
    void OnSync();

    DWORD m_word;
    DWORD m_test;
    CUpdateDataStruct* m_pUDS;
    AUTOMATIC_DETECTION_STATUS m_status{};
    bool m_bSubscribed = false;
    bool m_bCloseRecorded = false;
    int m_labelUpdates = 0;
};
