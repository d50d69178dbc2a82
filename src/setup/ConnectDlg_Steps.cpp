// The page side of the wizard's steps: opening a step by its dialog id, the multiplex step of the
// current rate, and the choice step's rows.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/UiServices.h"
#include "src/core/Trace.h"
#include "src/setup/SetupStepFactory.h"
#include "src/text/ConfigDialogTexts.h"

#include <algorithm>
#include <initializer_list>

namespace connect_dlg_steps {

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

} // namespace connect_dlg_steps

// --- Opening steps

void CConnectDlg::EndWizardOnNothing(int dialogId) {
    // Counterpart of EnablePageAndSwitching(FALSE): both openers disable the page before they try
    // to create a step, so each failure path must come through here or the page would stay
    // disabled with no step on it.
    TraceMsg("Connection page: dialog %d opens nothing now; the wizard ends\n", dialogId);
    EnablePageAndSwitching(TRUE);
    SetWizardMode(0);
    ResetDiagramHighlight();
}

// Maps the dialog id and the current choices to the id really opened, plus the positional values
// handed to it. An id still 0 after the switch means no step fits, and the wizard ends with false
// returned.
bool CConnectDlg::OpenConfigDialog(int dialogId, int argument, int mode) {
    using namespace diagram;
    using connect_dlg_steps::In;
    if (dialogId == kChoiceStep) {
        // For the choice step the two parameters change meaning: argument is the step number and
        // mode is the keep flag.
        return OpenChoiceStep(argument, mode);
    }
    ui::CWaitCursor wait;
    int id = 0;
    std::vector<int> values;
    std::string title;
    const int column = m_nCurrentColumn;
    switch (dialogId) {
    case 109:
        id = m_choices.ds1e1 == 0 ? 109 : 298;
        break;
    case 118:
        id = m_choices.ds3e3 == 0 ? 118 : 293;
        break;
    case 110: {
        const int e = m_choices.electrical;
        // Electrical choices 2 and 3 share dialog 110 and are told apart by the value passed; 4
        // and 5 have dialogs of their own. Any other choice leaves id at 0.
        if (e == 2 || e == 3) {
            id = 110;
            values = {e};
        } else if (e == 4) {
            id = 409;
        } else if (e == 5) {
            id = 404;
        }
        break;
    }
    case 112:
    case 326: {
        if (column == kColumnElectrical && m_choices.electrical == 4) {
            // Re-enters with 110, where electrical choice 4 selects dialog 409, so the optical
            // rate is not consulted in this case.
            return OpenConfigDialog(110, 15, 1);
        }
        // Indexed by optical rate. Slot 4 is a filler, because rate 4 selects no dialog. Rate 6,
        // for example, opens 326 with record 90.
        static constexpr int kRecords[9] = {28, 29, 30, 31, 0, 89, 90, 91, 118};
        const int rate = m_choices.opticalRate;
        if (rate >= 0 && rate <= 3) {
            id = 112;
        } else if (rate >= 5 && rate <= 8) {
            id = 326;
        }
        // A non-zero id proves that rate is 0 to 3 or 5 to 8, which keeps the table index in
        // range.
        if (id != 0) {
            values = {kRecords[rate]};
        }
        break;
    }
    case 121:
    case 122: {
        int ret = argument;
        // Dialog 122, or argument 28, keeps the caller's value. Otherwise ret is worked out from
        // the column, using numbers that OpenChoiceStep accepts as steps: in the optical column
        // rate 6 gives 17 and rate 2 gives 16.
        if (dialogId == 121 && argument != 28) {
            if (column == kColumnOptical) {
                ret = m_choices.opticalRate >= 5 ? 17 : 16;
            } else if (column == kColumnElectrical) {
                ret = 15;
            } else {
                ret = column == kColumnDs3E3 && m_choices.pdhMux == 1 ? 21 : 14;
            }
        }
        const int category = m_nCurrentCategory;
        if (category == 2) {
            SetPdhMuxChoice(0);
            SetLowRatePayloadChoice(0);
            id = 121;
            values = {0, ret};
        } else if (In(category, {3, 7, 8, 9})) {
            // Indexed by category: 3 gives 0, 7 gives 1, 8 gives 2 and 9 gives 3. Step 17 of
            // OpenChoiceStep computes the same numbers, so the two must change together.
            static constexpr int kTrib[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
            SetTributaryChoice(kTrib[category]);
            id = 405;
            values = {kTrib[category], ret};
        } else if (In(category, {4, 5, 6})) {
            // For categories 4 to 6 the multiplex choice already made decides the dialog: 1 opens
            // 304, and other values open 121 with the choice as its first value.
            if (m_choices.pdhMux == 1) {
                id = 304;
                values = {ret};
            } else {
                if (m_choices.pdhMux == 0) {
                    SetLowRatePayloadChoice(0);
                }
                id = 121;
                values = {m_choices.pdhMux, ret};
            }
            SetPdhMuxChoice(m_choices.pdhMux);
        } else if (category == 12) {
            SetPdhMuxChoice(1);
            id = 304;
            values = {ret};
        } else if (category == 13) {
            // Category 13 has a dialog here only while pdhMux is 1; with another value id stays 0
            // and the wizard ends.
            if (m_choices.pdhMux == 1) {
                SetLowRatePayloadChoice(1);
                id = 304;
                values = {ret};
            }
        } else if (category == 16) {
            SetPdhMuxChoice(2);
            id = 121;
            values = {2, ret};
        }
        break;
    }
    case kTestNameDialog: {
        const int test = TestToFill();
        id = kTestNameDialog;
        // The caller's mode travels to the dialog as a value, so it must be stored before mode is
        // overwritten with 1 for ArgsFor.
        values = {test, argument, mode};
        mode = 1;
        break;
    }
    case 406: {
        SetDS3E3AnalyzerChoice(1);
        int ret = argument;
        if (column == kColumnElectrical && m_choices.electrical == 5) {
            ret = 27;
        }
        // A category of 13 or 14 is kept; any other is derived from the column's test type.
        // Optical type 220 gives 13, while optical type 210 gives 14. Step 28 of OpenChoiceStep
        // applies the same ranges.
        if (m_nCurrentCategory != 13 && m_nCurrentCategory != 14) {
            const TestTypeCode entry =
                m_columnTypes.GetColumnTestType(column, ColumnChoiceIndex(column, m_choices));
            const bool e1 = (column == kColumnOptical && entry >= 217 && entry <= 226) ||
                            (column == kColumnElectrical && entry >= 215 && entry <= 216);
            m_nCurrentCategory = e1 ? 13 : 14;
        }
        id = 406;
        values = {ret};
        break;
    }
    case 410: {
        // Argument 1 means port index 0 and everything else index 1. The bert flag also requires
        // argument 1 or 2, so another argument shows the second port with the flag at 0.
        const int port = argument == 1 ? 0 : 1;
        const bool bert = m_choices.portAnalyzer[static_cast<std::size_t>(port)] == 2 &&
                          (argument == 1 || argument == 2);
        title = std::string(g_strWizardStepTitles.Text(9)) + (port == 0 ? " 1" : " 2");
        id = 410;
        values = {11, m_choices.portKind[static_cast<std::size_t>(port)], port, bert ? 1 : 0,
                  bert ? 1 : 0};
        break;
    }
    case 411:
        id = 411;
        values = {argument == 1 ? 1 : 2,
                  argument == 1 ? 1 : IsChoiceAllowed(5, m_choices.portKind[1], -1, -1)};
        // The interface step is always a step of the wizard: the rate step's Back to port 1
        // passes 0 here, which would leave a step without Back, Next or Cancel that never ends
        // the wizard.
        mode = 1;
        break;
    default:
        break;
    }
    if (id == 0) {
        EndWizardOnNothing(dialogId);
        return false;
    }
    EnablePageAndSwitching(FALSE);
    CDialog* step = OpenStep(id, ArgsFor(mode, std::move(values), std::move(title)));
    if (step == nullptr) {
        EndWizardOnNothing(dialogId);
        return false;
    }
    // Recorded only once the step exists; the failure path above returns without touching
    // m_pCurrentStep.
    m_pCurrentStep = step;
    step->ShowWindow(SW_SHOW);
    return true;
}

// Returns 0 when no dialog fits. Rates 0 to 3 ignore the mapping; rates 5 to 8 need mapping 6 or 5
// and index the tables from rate 5, so rate 7 with mapping 5 gives kAu3[2], which is 333.
int CConnectDlg::SonetSdhMuxDialogId(bool stm1e) const {
    static constexpr int kOc[4] = {114, 244, 245, 352};
    static constexpr int kAu4[4] = {329, 330, 334, 354};
    static constexpr int kAu3[4] = {331, 332, 333, 353};
    const int mapping = m_choices.stsMux;
    const int rate = m_choices.opticalRate;
    int id = 0;
    if (stm1e) {
        // The optical rate plays no part here; the ids equal the first entries of kAu4 and kAu3.
        id = mapping == 6 ? 329 : mapping == 5 ? 331 : 0;
    } else if (rate >= 0 && rate <= 3) {
        id = kOc[rate];
    } else if (rate >= 5 && rate <= 8) {
        id = mapping == 6 ? kAu4[rate - 5] : mapping == 5 ? kAu3[rate - 5] : 0;
    }
    return id;
}

bool CConnectDlg::OpenSonetSdhMuxDialog() {
    const int id = SonetSdhMuxDialogId(m_nCurrentColumn == diagram::kColumnElectrical);
    if (id == 0) {
        EndWizardOnNothing(id);
        return false;
    }
    EnablePageAndSwitching(FALSE);
    CDialog* step = OpenStep(id, ArgsFor(1, {}));
    if (step == nullptr) {
        EndWizardOnNothing(id);
        return false;
    }
    m_pCurrentStep = step;
    step->ShowWindow(SW_SHOW);
    return true;
}

bool CConnectDlg::OpenChoiceStep(int step, int keep) {
    using namespace diagram;
    using connect_dlg_steps::In;
    // Runs before the step number is checked, so with keep at 0 the rate dialog is closed even if
    // the step then turns out not to open.
    if (keep == 0) {
        CloseRateConfigDialog();
    }
    const bool sdhNaming = m_nRateFamilyMode == kSdhWording;
    const int family = m_nRateFamilyMode;
    const int column = m_nCurrentColumn;
    const TestTypeCode entry =
        m_columnTypes.GetColumnTestType(column, ColumnChoiceIndex(column, m_choices));
    // A reference, so assigning category below changes m_nCurrentCategory itself. current is a
    // copy taken before the switch, which is why cases that change category must set current
    // again.
    int& category = m_nCurrentCategory;
    std::string title = g_strWizardStepTitles.Text(12);
    int passed = step;
    int familyValue = family;
    int current = category;
    int allowed = 1;
    int last = 0;
    switch (step) {
    case 0:
    case 1:
        title = g_strWizardStepTitles.Text(0);
        // Steps 0 and 1 also serve as the first argument of IsChoiceAllowed, where other cases
        // pass a column constant.
        current = step == 0 ? m_choices.ds1e1 : m_choices.ds3e3;
        allowed = IsChoiceAllowed(step, current, -1, -1);
        break;
    case 2:
        title = g_strWizardStepTitles.Text(sdhNaming ? 2 : 3);
        // The dialog receives 3 or 4 instead of step 2, depending on the wording, and the family
        // slot carries the highest rate index instead.
        passed = sdhNaming ? 3 : 4;
        familyValue = kHighestOpticalRateIndex;
        current = m_choices.opticalRate;
        allowed = IsChoiceAllowed(kColumnOptical, current, -1, -1);
        break;
    case 5: {
        title = g_strWizardStepTitles.Text(6);
        familyValue = 0;
        const int rate = m_choices.opticalRate;
        if (column == kColumnOptical && rate >= 5 && rate <= 8) {
            current = m_choices.stsMux;
            allowed = IsChoiceAllowed(kColumnOptical, rate, m_choices.stsMux == 5 ? 11 : 10, -1);
        } else if (column == kColumnElectrical && m_choices.electrical == 4) {
            // Any mapping other than 5 or 6 is replaced by 6 first, because the value is read back
            // below as the current choice and for the allowed check.
            if (m_choices.stsMux != 5 && m_choices.stsMux != 6) {
                SetStsMuxChoice(6);
            }
            current = m_choices.stsMux;
            allowed = IsChoiceAllowed(kColumnElectrical, 4, m_choices.stsMux == 5 ? 11 : 10, -1);
        } else {
            EndWizardOnNothing(kChoiceStep);
            return false;
        }
        break;
    }
    case 8:
        title = g_strWizardStepTitles.Text(11);
        current = m_choices.lowRatePayload;
        last = 1;
        break;
    case 12:
    case 23:
        title = g_strWizardStepTitles.Text(10);
        // Steps 12 and 23 reach the dialog as the same step; current, 0 or 1, tells the ports
        // apart, and the family slot holds that port's analyzer choice.
        passed = 12;
        familyValue = m_choices.portAnalyzer[step == 12 ? 0 : 1];
        current = step == 12 ? 0 : 1;
        allowed = 0;
        break;
    case 13:
    case 20:
        title = g_strWizardStepTitles.Text(11);
        SetLowRatePayloadChoice(m_choices.ds1e1);
        last = 1;
        break;
    case 14:
    case 21: {
        SetDS3E3AnalyzerChoice(m_choices.ds3e3);
        // Brings the multiplex choice into line with category and ds3e3. Category 6 with ds3e3 at
        // 0 sets 2 on step 14 but not on step 21; combinations not listed leave the choice alone.
        if (category == 5 && m_choices.ds3e3 == 1) {
            SetPdhMuxChoice(1);
        } else if (category == 4 && m_choices.ds3e3 == 0) {
            SetPdhMuxChoice(0);
        } else if (step == 14 && category == 6 && m_choices.ds3e3 == 0) {
            SetPdhMuxChoice(2);
        }
        current = category;
        last = In(category, {0, 1, 2, 3, 7}) ? 1 : 0;
        break;
    }
    case 15:
        last = In(category, {0, 1, 4, 5, 6, 10, 11}) ? 1 : 0;
        break;
    case 16:
    case 18: {
        const int rate = m_choices.opticalRate;
        // The incoming 16 or 18 does not matter: the staged level decides. The range test comes
        // first, so StagedOcMuxLevel is asked only about rates 0 to 3.
        passed = rate >= 0 && rate <= 3 && StagedOcMuxLevel(View(), rate) != 0 ? 18 : 16;
        last = passed == 18 ? 1 : In(category, {0, 1, 4, 5, 10, 11}) ? 1 : 0;
        break;
    }
    case 17:
    case 19: {
        // The electrical column has no use for the optical rate here, so 5 stands in for it in the
        // staged payload lookup.
        const int rate = column == kColumnElectrical ? 5 : m_choices.opticalRate;
        passed = m_choices.stsMux == 6 && StagedAu4Payload(View(), rate) != 1 ? 19 : 17;
        // Only step 17 copies the category into the multiplex and tributary choices; when the step
        // becomes 19 they stay as they were.
        if (passed == 17) {
            if (category == 2) {
                SetPdhMuxChoice(0);
            } else if (In(category, {3, 7, 8, 9})) {
                SetTributaryChoice(category == 3 ? 0 : category - 6);
            } else if (category == 12) {
                SetPdhMuxChoice(1);
            } else if (category == 16) {
                SetPdhMuxChoice(2);
            }
        }
        last = passed == 19 ? 1 : In(category, {0, 1, 4, 5, 10, 11}) ? 1 : 0;
        break;
    }
    case 25:
    case 26:
        title = g_strWizardStepTitles.Text(0);
        current = m_choices.electrical;
        allowed = IsChoiceAllowed(kColumnElectrical, current, -1, -1);
        break;
    case 27:
        if (!In(category, {6, 15, 17})) {
            // Categories 6, 15 and 17 survive; any other is replaced according to the test type,
            // with 15 as the fallback.
            category = entry == 56 ? 6 : In(entry, {203, 204, 215, 216}) ? 17 : 15;
        }
        current = category;
        last = In(category, {15, 6}) ? 1 : 0;
        break;
    case 28:
    case 29:
        if (step == 28 && category != 13 && category != 14) {
            const bool e1 = (column == kColumnOptical && entry >= 217 && entry <= 226) ||
                            (column == kColumnElectrical && entry >= 215 && entry <= 216);
            category = e1 ? 13 : 14;
        }
        // Keeps categories 4, 5, 15 and 17, otherwise classifies by test type with separate ranges
        // for the electrical column. Type 200 gives 15 in the optical column but falls through to
        // 4 in the electrical one.
        if (step == 29 && !In(category, {4, 5, 15, 17})) {
            const bool electrical = column == kColumnElectrical;
            if ((electrical && entry == 192) || (!electrical && entry >= 193 && entry <= 202)) {
                category = 15;
            } else if ((electrical && (entry == 204 || entry == 216)) ||
                       (!electrical && entry >= 205 && entry <= 226)) {
                category = 17;
            } else {
                category = 4;
            }
        }
        current = category;
        break;
    default:
        EndWizardOnNothing(kChoiceStep);
        return false;
    }
    ui::CWaitCursor wait;
    EnablePageAndSwitching(FALSE);
    CDialog* dialog =
        OpenStep(kChoiceStep, ArgsFor(1, {passed, familyValue, current, allowed, last}, title));
    if (dialog == nullptr) {
        EndWizardOnNothing(kChoiceStep);
        return false;
    }
    m_pCurrentStep = dialog;
    dialog->ShowWindow(SW_SHOW);
    return true;
}
