/*
 * Holds what the AU-3 and AU-4 steps share: one byte record, its change code, and the choice
 * between live data and the staged copy. IsLive decides per call where a read comes from and
 * whether SendChange sends. Derived steps write their fields into the record first and then report
 * them with a code, as a send passes the whole record.
 */
#include "src/setup/AuMuxStep.h"

#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/TextTable.h"

#include <cstring>

namespace au_mux_step {

// Equal by value only: the block selects the staged data, the slot a button of the host's diagram.
constexpr int kMuxBlock = 7;
constexpr int kMuxSlot = 7;

} // namespace au_mux_step

namespace setup {

CzvtAuMuxStep::CzvtAuMuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                             FrameButtonIds ids, int variant, const Accessors& access)
    : CSetupStepFrame(dialogTemplate, args, ids), m_variant(variant), m_access(access) {}

bool CzvtAuMuxStep::IsLive() const {
    return Host() != nullptr && Host()->IsDiagramButtonDown(au_mux_step::kMuxSlot) != 0;
}

void CzvtAuMuxStep::Send() {
    if (Data() == nullptr) {
        return;
    }
    uds::Args set;
    set.source = m_record.data();
    Data()->RunAccessor(m_access.set, set);
}

// Overwrites the earlier code instead of adding to it, so changes that go out together need one
// combined code, such as 3 for mode and timeslot.
void CzvtAuMuxStep::SetCode(DWORD code) {
    std::memcpy(m_record.data() + kCode, &code, 4);
}

void CzvtAuMuxStep::SendChange(DWORD code) {
    SetCode(code);
    Disarm();
    if (IsLive()) {
        Send();
    }
}

// The result tells which source applied, not whether data arrived: live without a data object
// returns true and leaves the record as it was.
bool CzvtAuMuxStep::ReadLiveOrStaged() {
    if (!IsLive()) {
        ReadStaged(au_mux_step::kMuxBlock, m_variant, m_record);
        return false;
    }
    if (Data() != nullptr) {
        uds::Args get;
        get.record = m_record.data();
        Data()->RunAccessor(m_access.get, get);
    }
    return true;
}

bool CzvtAuMuxStep::IsElectricalStm1Line() const {
    return Args().page != nullptr && (Args().page->Button(1859).GetValue() != 0 ||
                                      !Args().page->Label(1116).GetCaption().empty());
}

void CzvtAuMuxStep::UpdateTcmButton(bool stm1) {
    const int mode = m_record[kAuMode];
    // The bound keeps the index within the six per-mode capability bytes.
    const BYTE capable = mode < 6 ? m_record[static_cast<std::size_t>(kTcmCapable + mode)] : 0;
    bool enabled = capable != 0;
    if (stm1) {
        // STM-1 needs a capability of exactly 1, so a value of 2 still shows the stored state but
        // leaves the button disabled.
        enabled = capable == 1 && !(Mode() == 0 && Host() != nullptr &&
                                    Host()->IsDiagramButtonDown(kTributarySlot) != 0);
    }
    CTvkBttn& tcm = Control<CTvkBttn>(IDC_TCM);
    tcm.SetValue(capable != 0 ? m_record[kTcmActive] : 0);
    tcm.Enable(enabled);
}

void CzvtAuMuxStep::ActivateTcm(bool stm1, int finishId, int choiceLevel) {
    m_record[kTcmActive] = Control<CTvkBttn>(IDC_TCM).GetValue() != 0 ? 1 : 0;
    if (Mode() == 0) {
        ui::CWaitCursor wait;
        // In Mode() 0, STM-1 sends even when the step is not live and without calling Disarm; the
        // higher rates follow the usual SendChange path.
        if (stm1) {
            SetCode(128);
            Send();
        } else {
            SendChange(128);
        }
        return;
    }
    if (stm1 && Host() != nullptr) {
        const int column = Host()->GetCurrentColumn();
        if (column == 2 || column == 3) {
            EnableButton(finishId, Host()->IsChoiceAllowed(column, column + 2, choiceLevel,
                                                           m_record[kTcmActive]) != 0);
        } else {
            EnableButton(finishId, true);
        }
    }
}

void CzvtAuMuxStep::ApplyOwnFrameCaptions(const TextTable& table, std::size_t defaultsAt,
                                          int defaultsId, int finishId) {
    // The base captions go first so that the step's own texts replace them.
    CSetupStepFrame::ApplyFrameCaptions();
    Control<CTvkBttn>(defaultsId).SetCaption(table.Text(defaultsAt));
    if (Mode() == 1) {
        Control<CTvkBttn>(finishId).SetCaption(table.Text(defaultsAt + 1));
    }
}

void CzvtAuMuxStep::StoreStaged() {
    WriteStaged(au_mux_step::kMuxBlock, m_variant, m_record);
}

bool CzvtAuMuxStep::OpenBackTarget() {
    if (Host() != nullptr) {
        Host()->OpenConfigDialog(265, 5, 1);
    }
    return true;
}

// m_record is not touched here; the controls follow only after ReadRecord and ShowRecord.
void CzvtAuMuxStep::RestoreDefault() {
    if (Data() != nullptr) {
        uds::Args none;
        Data()->RunAccessor(m_access.restore, none);
    }
}

} // namespace setup
