#include "src/panels/common/PatternGeneratorBase.h"

namespace panels {

CzvtPatternGeneratorBase::CzvtPatternGeneratorBase(const ui::DialogTemplate& dialogTemplate,
                                                   CWnd* host, CUpdateDataStruct* data,
                                                   const PanelParams& params, int hexId,
                                                   int binaryId, int rateId)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_pattern(*this, hexId, binaryId),
      m_rate(*this, rateId) {}

void CzvtPatternGeneratorBase::CloseChildDialog() {
    m_rate.Close();
}

void CzvtPatternGeneratorBase::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        UserPatternFields::CloseKeyboard(m_pHost);
        return;
    }
    SetFocus();
    OnShown();
}

void CzvtPatternGeneratorBase::OnDestroy() {
    UserPatternFields::CloseKeyboard(nullptr);
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

void CzvtPatternGeneratorBase::OnFocusChange(int controlId, bool gained,
                                             const ui::FocusPeer& other) {
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        CommitUserPattern();
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

} // namespace panels
