#pragma once
// What the PDH generator pages share around their user pattern and their error rate: the
// hexadecimal and binary user pattern fields with their keypads, committed when the focus leaves
// the pair, and the rate field with its pop-up, ended with the page.

#include "src/panels/common/PanelBase.h"
#include "src/panels/common/RateField.h"
#include "src/panels/common/UserPatternFields.h"

namespace panels {

class CzvtPatternGeneratorBase : public CzvtPanelBase {
public:
    CzvtPatternGeneratorBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                             CUpdateDataStruct* data, const PanelParams& params, int hexId,
                             int binaryId, int rateId);

    // Ends an open rate pop-up with IDCANCEL.
    void CloseChildDialog() override;
    bool IsRatePopupOpen() const { return m_rate.IsOpen(); }

protected:
    // Hiding closes a displayed keypad (the focus goes to the sub-page); showing takes the focus
    // and runs the page's own show steps.
    void OnShowWindow(BOOL show) override;
    virtual void OnShown() = 0;
    void OnDestroy() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    // The focus left the pattern fields: the page compares its word with the cached record's.
    virtual void CommitUserPattern() = 0;
    // The shared commit rule on the page's record type: `send` when the selected word differs
    // from the cached one, `refresh` (from the cached record) for a word number beyond ten.
    template <class Record, class Send, class Refresh>
    static void Commit(const Record& cached, const Record& working, Send&& send,
                       Refresh&& refresh) {
        switch (PatternCommitOf(cached, working)) {
        case PatternCommit::Send:
            send();
            break;
        case PatternCommit::Refresh:
            refresh();
            break;
        case PatternCommit::Nothing:
            break;
        }
    }

    UserPatternFields m_pattern;
    RateField m_rate;
};

} // namespace panels
