#pragma once
// The variable and units selector: one drop-down list and "Ok". In variable list mode the user
// picks one of the macro variables the edited script declares; in unit mode the unit of a
// datacom value, then its number in a user input request that shows the unit's range.

#include "platform/ui/Dialog.h"

#include <string>

class CStringToStringDictionary;

class CVariableSelectorDlg : public CDialog {
public:
    static constexpr int IDD = 303;
    static constexpr int IDC_AVAILABLE = 1095;
    static constexpr int IDC_LIST = 2434;
    static constexpr int IDC_OK = 2435;
    static constexpr int IDC_TITLE = 2436;

    // Variable list mode over the tab's store (may be null).
    CVariableSelectorDlg(CWnd* owner, const CStringToStringDictionary* variables);
    // Unit mode for the script line being built.
    CVariableSelectorDlg(CWnd* owner, const std::string& line);

    const std::string& SelectedName() const { return m_strSelectedName; }
    const std::string& ValueWithUnit() const { return m_strValueWithUnit; }

    // The unit list a line takes: 0 time, 1 rate, -1 none.
    static int UnitListOf(const std::string& line);
    // "min - max" of the unit whose name the unit word contains; empty when none does.
    static std::string RangeCaption(const std::string& line, const std::string& unitWord);
    // The decimal number at the start of a text, up to its first non-digit (a sign or a blank
    // included); 0 when it starts with none.
    static int LeadingNumber(const std::string& text);

protected:
    BOOL OnInitDialog() override;
    // Escape ends the selector as Cancel, with the result left empty.
    bool EscapeCancels() const override { return true; }

private:
    void OnOkButton();

    const CStringToStringDictionary* m_pVariables = nullptr;
    CWnd* m_pOwner;
    std::string m_strSelectedName;
    std::string m_strValueWithUnit;
    std::string m_strLine;
    bool m_bUnitMode;
};
