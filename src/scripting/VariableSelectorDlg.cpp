#include "src/scripting/VariableSelectorDlg.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Font.h"
#include "src/controls/CustomComboBox.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/scripting/UserInputRequest.h"
#include "src/text/EthernetSetupTexts.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include <QFont>

namespace variable_selector_dlg {

using ui::Ctl;
using V = CVariableSelectorDlg;

// Template 303 (dialog units).
constexpr ui::ControlTemplate kControls[] = {
    {V::IDC_TITLE, Ctl::Static, "Variable Selector", 0, false, {7, 7, 189, 17}},
    {V::IDC_AVAILABLE, Ctl::Static, "Available Variable", 0, false, {7, 32, 68, 18}},
    {V::IDC_LIST, Ctl::Combo, "", 0, false, {79, 35, 110, 14}},
    {V::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {79, 59, 45, 20}},
};

constexpr ui::DialogTemplate kTemplate{
    .id = V::IDD, .cx = 203, .cy = 86, .controls = kControls, .kind = ui::DlgKind::Popup};

struct Range {
    int minimum;
    int maximum;
};

// The offered units of each list (ending with -1) and the range of each unit number.
constexpr int kTimeUnits[] = {0, 1, -1};
constexpr int kRateUnits[] = {0, 1, 2, 3, -1};
constexpr Range kTimeRanges[] = {{1, 60}, {1, 60}};
constexpr Range kRateRanges[] = {{1, 5000}, {1, 5}, {1, 650}, {1, 10}};

struct UnitList {
    const int* units;
    const TextTable& names;
    const Range* ranges;
};
// The unit names are the throughput setup's own lists (the frame-loss time takes the same).
const UnitList kLists[] = {{kTimeUnits, g_strThroughputTimeUnits, kTimeRanges},
                           {kRateUnits, g_strThroughputRateUnits, kRateRanges}};

constexpr const char* kThroughputTime = "datacom.10-100.performance.throughput.testtime.value";
constexpr const char* kFrameLossTime = "datacom.10-100.performance.frameloss.testtime.value";
constexpr const char* kThroughputAccuracy =
    "datacom.10-100.performance.throughput.testaccuracy.value";

// Lower case without blanks: how a unit name stands in a value.
std::string UnitWord(const std::string& text) {
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return word;
}

std::string UnitName(const UnitList& list, int unit) {
    return list.names.Entry(static_cast<std::size_t>(2 * unit + (g_nLanguage != 0 ? 1 : 0)));
}

} // namespace variable_selector_dlg

CVariableSelectorDlg::CVariableSelectorDlg(CWnd* owner, const CStringToStringDictionary* variables)
    : CDialog(variable_selector_dlg::kTemplate, owner), m_pVariables(variables), m_pOwner(owner),
      m_bUnitMode(false) {}

CVariableSelectorDlg::CVariableSelectorDlg(CWnd* owner, const std::string& line)
    : CDialog(variable_selector_dlg::kTemplate, owner), m_pOwner(owner), m_strLine(line),
      m_bUnitMode(true) {}

int CVariableSelectorDlg::UnitListOf(const std::string& line) {
    using namespace variable_selector_dlg;
    if (line.find(kThroughputTime) != std::string::npos ||
        line.find(kFrameLossTime) != std::string::npos) {
        return 0;
    }
    return line.find(kThroughputAccuracy) != std::string::npos ? 1 : -1;
}

std::string CVariableSelectorDlg::RangeCaption(const std::string& line,
                                               const std::string& unitWord) {
    using namespace variable_selector_dlg;
    const int which = UnitListOf(line);
    if (which < 0) {
        return {};
    }
    const UnitList& list = kLists[which];
    for (int i = 0; list.units[i] != -1; ++i) {
        const int unit = list.units[i];
        if (unitWord.find(UnitWord(UnitName(list, unit))) != std::string::npos) {
            return std::to_string(list.ranges[unit].minimum) + " - " +
                   std::to_string(list.ranges[unit].maximum);
        }
    }
    return {};
}

int CVariableSelectorDlg::LeadingNumber(const std::string& text) {
    long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        // Held at the largest int rather than wrapping.
        number = std::min<long long>(number * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(number);
}

BOOL CVariableSelectorDlg::OnInitDialog() {
    using namespace variable_selector_dlg;
    CDialog::OnInitDialog();
    auto& list = Control<CCustomComboBox>(IDC_LIST);
    list.SetFont(ui::MakeLogicalFont("Tahoma", -11, 0, true));
    list.ResetContent();
    if (!m_bUnitMode) {
        std::string name;
        for (int i = 0; m_pVariables != nullptr && m_pVariables->GetNameAt(i, name); ++i) {
            if (list.FindStringExact(-1, name) == CB_ERR) {
                list.AddString(name);
            }
        }
    } else {
        SetDlgItemText(IDC_TITLE, "Units Selector");
        SetDlgItemText(IDC_AVAILABLE, "Availables Units ");
        const int which = UnitListOf(m_strLine);
        if (which >= 0) {
            const UnitList& units = kLists[which];
            for (int i = 0; units.units[i] != -1; ++i) {
                list.AddString(UnitName(units, units.units[i]));
            }
        }
    }
    MapClick(IDC_OK, [this] { OnOkButton(); });
    return TRUE;
}

void CVariableSelectorDlg::OnOkButton() {
    auto& list = Control<CCustomComboBox>(IDC_LIST);
    const int selected = list.GetCurSel();
    if (selected == CB_ERR) {
        return;
    }
    if (!m_bUnitMode) {
        m_strSelectedName = list.GetLBText(selected);
        EndDialog(IDOK);
        return;
    }
    const std::string unit = variable_selector_dlg::UnitWord(list.GetLBText(selected));
    CUserInputRequest input(this, 11, 0, 1);
    const std::string caption = RangeCaption(m_strLine, unit);
    if (!caption.empty()) {
        input.SetCaption(caption);
    }
    input.DoModal();
    m_strValueWithUnit = std::to_string(LeadingNumber(input.BinaryText())) + unit;
    EndDialog(IDOK);
}
