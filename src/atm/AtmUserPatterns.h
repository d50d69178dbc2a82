#pragma once
// The user-pattern controls of both cell-stream pop-ups: the pattern number, the hexadecimal and
// the binary field (each follows the other; a field is written only when its text differs, so
// the two never trade change notifications endlessly), their three labels, and the on-screen
// keyboard that follows the focus among the pop-up's edits.

#include "platform/base/Types.h"

#include <array>
#include <span>
#include <string>

class CDialog;
struct ATM_CONFIG;
namespace ui {
struct FocusPeer;
}

namespace atm {

struct PatternControls {
    int number;    // combo "1" to "10"
    int hex;       // masked edit "&&&&&&&&"
    int binary;    // masked edit "######## ######## ######## ########"
    int labels[3]; // greyed with the pattern controls
};

class UserPatternPair {
public:
    // Maps the change handlers; `config` is the pop-up's copy of the configuration.
    UserPatternPair(CDialog& dialog, const PatternControls& ids, ATM_CONFIG& config);
    // At initialisation: the masks.
    void SetMasks();
    // Selects pattern `number` of the stream's entry; below 10 the fields show that pattern of the
    // copy. A choice in the number list goes back into `number`, which Apply stores.
    void Load(BYTE& number);
    // The number, the fields and their labels are enabled exactly for the user-pattern payload.
    void Enable(bool enable);
    DWORD Current() const { return m_current; }

    void OnNumberChanged();
    void OnHexChanged();
    void OnBinaryChanged();

private:
    void Write(int id, const std::string& text);
    void ShowPattern();

    CDialog& m_dialog;
    PatternControls m_ids;
    ATM_CONFIG& m_config;
    DWORD m_current = 0;
    BYTE* m_number = nullptr;
    bool m_writing = false;
};

// The on-screen keyboard of a pop-up's edits: kind 1 for the binary field, kind 2 for the
// others, at the main window's corner plus `offset`, when one of `edits` takes the focus; taken
// away when the focus goes from one of `keptBy` to a window of the program that is none of them.
void FollowKeyboard(int controlId, bool gained, const ui::FocusPeer& other,
                    std::span<const int> edits, std::span<const int> keptBy, int binaryEdit,
                    int offsetX, int offsetY);

} // namespace atm
